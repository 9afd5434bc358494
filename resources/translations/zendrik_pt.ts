<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Locales</name>
    <message>
        <source>Text_Error</source>
        <extracomment>Error</extracomment>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Exception_in_App_HandleException</source>
        <extracomment>Exception in App.HandleException</extracomment>
        <translation>Exceção em App.HandleException</translation>
    </message>
    <message>
        <source>Stack_exception</source>
        <extracomment>Stack exception</extracomment>
        <translation>Exceção de pilha</translation>
    </message>
    <message>
        <source>Folder_access_error</source>
        <extracomment>Folder access error</extracomment>
        <translation>Erro de acesso à pasta</translation>
    </message>
    <message>
        <source>Users_home_folder</source>
        <extracomment>Users home folder</extracomment>
        <translation>Pasta de início do usuário</translation>
    </message>
    <message>
        <source>Folder_create_error</source>
        <extracomment>Folder create error</extracomment>
        <translation>Erro ao criar a pasta</translation>
    </message>
    <message>
        <source>Preferences_access_error</source>
        <extracomment>Preferences access error</extracomment>
        <translation>Erro de acesso às preferências</translation>
    </message>
    <message>
        <source>Read_error</source>
        <extracomment>Read error</extracomment>
        <translation>Erro de leitura</translation>
    </message>
    <message>
        <source>Write_error</source>
        <extracomment>Write error</extracomment>
        <translation>Erro de gravação</translation>
    </message>
    <message>
        <source>Folder_not_found</source>
        <extracomment>Folder not found</extracomment>
        <translation>Pasta não encontrada</translation>
    </message>
    <message>
        <source>Folder_read_error</source>
        <extracomment>Folder read error</extracomment>
        <translation>Erro ao ler a pasta</translation>
    </message>
    <message>
        <source>Folder_read_exception</source>
        <extracomment>Folder read exception</extracomment>
        <translation>Exceção ao ler a pasta</translation>
    </message>
    <message>
        <source>Database_create_error</source>
        <extracomment>Database create error</extracomment>
        <translation>Erro ao criar o banco de dados</translation>
    </message>
    <message>
        <source>Database_connect_error</source>
        <extracomment>Database connect error</extracomment>
        <translation>Erro ao conectar ao banco de dados</translation>
    </message>
    <message>
        <source>Database_load_error</source>
        <extracomment>Database load error</extracomment>
        <translation>Erro ao carregar o banco de dados</translation>
    </message>
    <message>
        <source>Database_load_exception</source>
        <extracomment>Database load exception</extracomment>
        <translation>Exceção ao carregar o banco de dados</translation>
    </message>
    <message>
        <source>Database_read_error</source>
        <extracomment>Database read error</extracomment>
        <translation>Erro ao ler o banco de dados</translation>
    </message>
    <message>
        <source>Database_read_exception</source>
        <extracomment>Database read exception</extracomment>
        <translation>Exceção ao ler o banco de dados</translation>
    </message>
    <message>
        <source>Array_load_error</source>
        <extracomment>Array load error</extracomment>
        <translation>Erro ao carregar o array</translation>
    </message>
    <message>
        <source>Print_error</source>
        <extracomment>Print error</extracomment>
        <translation>Erro de impressão</translation>
    </message>
    <message>
        <source>CSV_file_IO_error</source>
        <extracomment>CSV file input/output error</extracomment>
        <translation>Erro de entrada/saída do arquivo CSV</translation>
    </message>
    <message>
        <source>CSV_export_error</source>
        <extracomment>CSV export error</extracomment>
        <translation>Erro ao exportar CSV</translation>
    </message>
    <message>
        <source>CSV_export_exception</source>
        <extracomment>CSV export exception</extracomment>
        <translation>Exceção ao exportar CSV</translation>
    </message>
    <message>
        <source>Database_IO_error</source>
        <extracomment>Database input/output error</extracomment>
        <translation>Erro de entrada/saída do banco de dados</translation>
    </message>
    <message>
        <source>Database_export_error</source>
        <extracomment>Database export error</extracomment>
        <translation>Erro ao exportar o banco de dados</translation>
    </message>
    <message>
        <source>Database_export_exception</source>
        <extracomment>Database export exception</extracomment>
        <translation>Exceção ao exportar o banco de dados</translation>
    </message>
    <message>
        <source>Standard_output</source>
        <extracomment>standard output</extracomment>
        <translation>saída padrão</translation>
    </message>
    <message>
        <source>No_response_from_the_server</source>
        <extracomment>No response from the server</extracomment>
        <translation>Sem resposta do servidor</translation>
    </message>
    <message>
        <source>Invalid_response_from_the_server</source>
        <extracomment>Invalid response from the server</extracomment>
        <translation>Resposta inválida do servidor</translation>
    </message>
    <message>
        <source>is_up_to_date</source>
        <extracomment>is up-to-date</extracomment>
        <translation>está atualizado</translation>
    </message>
    <message>
        <source>an_update_is_available</source>
        <extracomment>an update is available</extracomment>
        <translation>há uma atualização disponível</translation>
    </message>
    <message>
        <source>Click_Download_to_get_version</source>
        <extracomment>Click Download to get version</extracomment>
        <translation>Clique em Baixar para obter a versão</translation>
    </message>
    <message>
        <source>Out_of_memory</source>
        <extracomment>Out of memory</extracomment>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>MIME_database_not_found</source>
        <extracomment>MIME database not found</extracomment>
        <translation>Banco de dados MIME não encontrado</translation>
    </message>
    <message>
        <source>Saved_location_ignored</source>
        <extracomment>Saved location ignored</extracomment>
        <translation>Local salvo ignorado</translation>
    </message>
    <message>
        <source>Temporary_file_not_removed</source>
        <extracomment>Temporary file not removed</extracomment>
        <translation>Arquivo temporário não removido</translation>
    </message>
    <message>
        <source>Window_Main</source>
        <extracomment>Select a folder</extracomment>
        <translation>Selecione uma pasta</translation>
    </message>
    <message>
        <source>Label_Sort_by</source>
        <extracomment>Sort by:</extracomment>
        <translation>Ordenar por:</translation>
    </message>
    <message>
        <source>Label_Sequence</source>
        <extracomment>Sequence:</extracomment>
        <translation>Ordem:</translation>
    </message>
    <message>
        <source>Label_Depth</source>
        <extracomment>Depth:</extracomment>
        <translation>Profundidade:</translation>
    </message>
    <message>
        <source>Button_Stop</source>
        <extracomment>Stop</extracomment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Tooltip_Stop_the_currently_running_process</source>
        <extracomment>Stop the current process</extracomment>
        <translation>Parar o processo atual</translation>
    </message>
    <message>
        <source>Tooltip_Set_subfolder_depth_level</source>
        <extracomment>Set subfolder depth level</extracomment>
        <translation>Definir o nível de profundidade das subpastas</translation>
    </message>
    <message>
        <source>PopupMenu1_Name</source>
        <extracomment>Name</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>PopupMenu1_Kind</source>
        <extracomment>Kind</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>PopupMenu1_Size</source>
        <extracomment>Size</extracomment>
        <translation>Tam.</translation>
    </message>
    <message>
        <source>PopupMenu1_Date_Modified</source>
        <extracomment>Date Modified</extracomment>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>PopupMenu1_Date_Created</source>
        <extracomment>Date Created</extracomment>
        <translation>Criado</translation>
    </message>
    <message>
        <source>PopupMenu2_Ascending</source>
        <extracomment>Ascending</extracomment>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>PopupMenu2_Descending</source>
        <extracomment>Descending</extracomment>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Menu_File</source>
        <extracomment>File</extracomment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Menu_Edit</source>
        <extracomment>Edit</extracomment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Menu_Help</source>
        <extracomment>Help</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Text_Select</source>
        <extracomment>Select…</extracomment>
        <translation>Selecionar…</translation>
    </message>
    <message>
        <source>Menu_Export</source>
        <extracomment>Export</extracomment>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Menu_Page_Setup</source>
        <extracomment>Page Setup…</extracomment>
        <translation>Configurar página…</translation>
    </message>
    <message>
        <source>Print_Progress</source>
        <extracomment>Printing page %1 of %2…</extracomment>
        <translation>Imprimindo a página %1 de %2…</translation>
    </message>
    <message>
        <source>Menu_Preferences</source>
        <extracomment>Preferences…</extracomment>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Menu_Settings</source>
        <extracomment>Settings…</extracomment>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Menu_About_Zendrik</source>
        <extracomment>About zendrik</extracomment>
        <translation>Sobre o zendrik</translation>
    </message>
    <message>
        <source>Menu_Zendrik_Help</source>
        <extracomment>zendrik Help</extracomment>
        <translation>Ajuda do zendrik</translation>
    </message>
    <message>
        <source>Menu_Support</source>
        <extracomment>Support</extracomment>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Menu_Privacy</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Menu_Check_for_Updates</source>
        <extracomment>Check for Updates</extracomment>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Folder_Literal</source>
        <extracomment>Folder</extracomment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Toolbar_Export_CSV</source>
        <extracomment>Export as CSV file</extracomment>
        <translation>Exportar como arquivo CSV</translation>
    </message>
    <message>
        <source>Toolbar_Export_HTML</source>
        <extracomment>Export as HTML page</extracomment>
        <translation>Exportar como página HTML</translation>
    </message>
    <message>
        <source>HTML_file_IO_error</source>
        <extracomment>HTML file input/output error</extracomment>
        <translation>Erro de entrada/saída do arquivo HTML</translation>
    </message>
    <message>
        <source>HTML_export_error</source>
        <extracomment>HTML export error</extracomment>
        <translation>Erro ao exportar HTML</translation>
    </message>
    <message>
        <source>HTML_export_exception</source>
        <extracomment>HTML export exception</extracomment>
        <translation>Exceção ao exportar HTML</translation>
    </message>
    <message>
        <source>Html_Find</source>
        <extracomment>Find</extracomment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Html_Find_hint</source>
        <extracomment>Name, or a pattern with * ? [ ]</extracomment>
        <translation>Nome, ou um padrão com * ? [ ]</translation>
    </message>
    <message>
        <source>Html_Found</source>
        <extracomment>Found: %1</extracomment>
        <translation>Encontrados: %1</translation>
    </message>
    <message>
        <source>Html_First_shown</source>
        <extracomment>(the first %1 are listed)</extracomment>
        <translation>(os primeiros %1 são listados)</translation>
    </message>
    <message>
        <source>Html_Catalogued</source>
        <extracomment>Catalogued %1</extracomment>
        <translation>Catalogado em %1</translation>
    </message>
    <message>
        <source>Html_Folders</source>
        <extracomment>Folders: %1</extracomment>
        <translation>Pastas: %1</translation>
    </message>
    <message>
        <source>Html_Files</source>
        <extracomment>Files: %1</extracomment>
        <translation>Arquivos: %1</translation>
    </message>
    <message>
        <source>Html_Total</source>
        <extracomment>Total size: %1</extracomment>
        <translation>Tamanho total: %1</translation>
    </message>
    <message>
        <source>Toolbar_Export_SQLite</source>
        <extracomment>Export as SQLite database</extracomment>
        <translation>Exportar como banco de dados SQLite</translation>
    </message>
    <message>
        <source>Status_Items_read</source>
        <extracomment>%1 items read</extracomment>
        <translation>%1 itens lidos</translation>
    </message>
    <message>
        <source>Status_Catalogued</source>
        <extracomment>Catalogued %1 items</extracomment>
        <translation>%1 itens catalogados</translation>
    </message>
    <message>
        <source>Status_Stopped_after</source>
        <extracomment>Stopped after %1 items</extracomment>
        <translation>Parado após %1 itens</translation>
    </message>
    <message>
        <source>Status_Saved_rows</source>
        <extracomment>Saved %1 rows to %2</extracomment>
        <translation>%1 linhas salvas em %2</translation>
    </message>
    <message>
        <source>Status_Printed</source>
        <extracomment>Printed %1 pages</extracomment>
        <translation>%1 páginas impressas</translation>
    </message>
    <message>
        <source>Address_not_opened</source>
        <extracomment>No program opened this address. You can copy it from here:</extracomment>
        <translation>Nenhum programa abriu este endereço. Você pode copiá-lo daqui:</translation>
    </message>
    <message>
        <source>Menu_Quit</source>
        <extracomment>&amp;Quit</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Menu_Undo</source>
        <extracomment>&amp;Undo</extracomment>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Menu_Cut</source>
        <extracomment>Cu&amp;t</extracomment>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>Menu_Copy</source>
        <extracomment>&amp;Copy</extracomment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Menu_Paste</source>
        <extracomment>&amp;Paste</extracomment>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Menu_Delete</source>
        <extracomment>&amp;Delete</extracomment>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Menu_Select_All</source>
        <extracomment>Select &amp;All</extracomment>
        <translation>Selecionar t&amp;udo</translation>
    </message>
    <message>
        <source>Report1_Version</source>
        <extracomment>Version</extracomment>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Report1_Page</source>
        <extracomment>Page</extracomment>
        <translation>Página</translation>
    </message>
    <message>
        <source>Field_ID</source>
        <extracomment>ID</extracomment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Field_Level</source>
        <extracomment>Level</extracomment>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Field_Path</source>
        <extracomment>Path</extracomment>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Field_Length</source>
        <extracomment>Length</extracomment>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Field_Items</source>
        <extracomment>Items</extracomment>
        <translation>Itens</translation>
    </message>
    <message>
        <source>Table_Files</source>
        <extracomment>Files</extracomment>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Catalog_open_error</source>
        <extracomment>Catalog open error</extracomment>
        <translation>Erro ao abrir o catálogo</translation>
    </message>
    <message>
        <source>Not_a_catalog</source>
        <extracomment>Not a catalog that zendrik saved</extracomment>
        <translation>Não é um catálogo guardado pelo zendrik</translation>
    </message>
    <message>
        <source>Catalog_damaged</source>
        <extracomment>The catalog is damaged or incomplete</extracomment>
        <translation>O catálogo está danificado ou incompleto</translation>
    </message>
    <message>
        <source>Catalog_in_use</source>
        <extracomment>The catalog is in use by another program</extracomment>
        <translation>O catálogo está a ser usado por outro programa</translation>
    </message>
    <message>
        <source>Menu_Open_Catalog</source>
        <extracomment>Open Catalog…</extracomment>
        <translation>Abrir catálogo…</translation>
    </message>
    <message>
        <source>Menu_Find</source>
        <extracomment>Find…</extracomment>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Find_prompt</source>
        <extracomment>Keep the items whose names match:</extracomment>
        <translation>Manter os itens cujo nome corresponde a:</translation>
    </message>
    <message>
        <source>Catalog_files</source>
        <extracomment>Catalogs</extracomment>
        <translation>Catálogos</translation>
    </message>
    <message>
        <source>Menu_About_All_rights_reserved</source>
        <extracomment>All rights reserved.</extracomment>
        <translation>Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Window_Preferences</source>
        <extracomment>Preferences</extracomment>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Window_Settings</source>
        <extracomment>Settings</extracomment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>CheckBox1_Caption</source>
        <extracomment>Include pre-installed macOS applications</extracomment>
        <translation>Incluir aplicativos do macOS pré-instalados</translation>
    </message>
    <message>
        <source>Tooltip_System_Applications_folder_contents</source>
        <extracomment>/System/Applications folder contents</extracomment>
        <translation>Conteúdo da pasta /System/Applications</translation>
    </message>
    <message>
        <source>CheckBox_Folder_totals</source>
        <extracomment>Folder totals</extracomment>
        <translation>Totais das pastas</translation>
    </message>
    <message>
        <source>Tooltip_Folder_totals</source>
        <extracomment>Each folder's size and number of items, counted at any depth</extracomment>
        <translation>Tamanho e número de itens de cada pasta, contados em qualquer profundidade</translation>
    </message>
    <message>
        <source>CheckBox_Show_hidden_items</source>
        <extracomment>Show hidden items</extracomment>
        <translation>Mostrar itens ocultos</translation>
    </message>
    <message>
        <source>Label_Exclude_patterns</source>
        <extracomment>Leave out items whose names match (one pattern a line):</extracomment>
        <translation>Omitir itens cujo nome corresponda (um padrão por linha):</translation>
    </message>
    <message>
        <source>Tooltip_Exclude_patterns</source>
        <extracomment>Shell patterns such as node_modules or *.tmp; letter case is ignored</extracomment>
        <translation>Padrões de shell como node_modules ou *.tmp; maiúsculas e minúsculas são ignoradas</translation>
    </message>
    <message>
        <source>Text_Not_a_pattern</source>
        <extracomment>Not a usable pattern:</extracomment>
        <translation>Padrão inutilizável:</translation>
    </message>
    <message>
        <source>Button_Close</source>
        <extracomment>Close</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Button_Download</source>
        <extracomment>Download</extracomment>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Field_Change</source>
        <extracomment>Change</extracomment>
        <translation>Alteração</translation>
    </message>
    <message>
        <source>Field_Old_value</source>
        <extracomment>Old value</extracomment>
        <translation>Valor anterior</translation>
    </message>
    <message>
        <source>Change_added</source>
        <extracomment>added</extracomment>
        <translation>adicionado</translation>
    </message>
    <message>
        <source>Change_removed</source>
        <extracomment>removed</extracomment>
        <translation>removido</translation>
    </message>
    <message>
        <source>Change_changed</source>
        <extracomment>changed</extracomment>
        <translation>alterado</translation>
    </message>
    <message>
        <source>Change_moved</source>
        <extracomment>moved</extracomment>
        <translation>movido</translation>
    </message>
    <message>
        <source>Compare_summary</source>
        <extracomment>%1 added, %2 removed, %3 changed, %4 moved</extracomment>
        <translation>%1 adicionados, %2 removidos, %3 alterados, %4 movidos</translation>
    </message>
    <message>
        <source>Compare_net_change</source>
        <extracomment>Net change: %1 bytes</extracomment>
        <translation>Variação líquida: %1 bytes</translation>
    </message>
    <message>
        <source>Compare_error</source>
        <extracomment>Compare error</extracomment>
        <translation>Erro de comparação</translation>
    </message>
    <message>
        <source>Menu_Compare_With</source>
        <extracomment>Compare With</extracomment>
        <translation>Comparar com</translation>
    </message>
    <message>
        <source>Menu_Compare_Saved_Catalog</source>
        <extracomment>Saved Catalog…</extracomment>
        <translation>Catálogo guardado…</translation>
    </message>
    <message>
        <source>Menu_Compare_Folder</source>
        <extracomment>Folder…</extracomment>
        <translation>Pasta…</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Kind_Application</source>
        <extracomment>Application</extracomment>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Kind_GarageBand_project</source>
        <extracomment>GarageBand project</extracomment>
        <translation>Projeto do GarageBand</translation>
    </message>
    <message>
        <source>Kind_iBooks_Author_book</source>
        <extracomment>iBooks Author book</extracomment>
        <translation>Livro do iBooks Author</translation>
    </message>
    <message>
        <source>Kind_Installer_package</source>
        <extracomment>Installer package</extracomment>
        <translation>Pacote de instalação</translation>
    </message>
    <message>
        <source>Kind_Interface_Builder_document</source>
        <extracomment>Interface Builder document</extracomment>
        <translation>Documento do Interface Builder</translation>
    </message>
    <message>
        <source>Kind_Xcode_playground</source>
        <extracomment>Xcode playground</extracomment>
        <translation>Playground do Xcode</translation>
    </message>
    <message>
        <source>Kind_Settings_pane</source>
        <extracomment>Settings pane</extracomment>
        <translation>Painel de ajustes</translation>
    </message>
    <message>
        <source>Kind_Timestamp_package</source>
        <extracomment>Timestamp package</extracomment>
        <translation>Pacote de carimbo de data/hora</translation>
    </message>
    <message>
        <source>Kind_Xcode_project</source>
        <extracomment>Xcode project</extracomment>
        <translation>Projeto do Xcode</translation>
    </message>
    <message>
        <source>Kind_Package</source>
        <extracomment>Package</extracomment>
        <translation>Pacote</translation>
    </message>
</context>
</TS>
