<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Locales</name>
    <message>
        <source>Text_Error</source>
        <extracomment>Error</extracomment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Exception_in_App_HandleException</source>
        <extracomment>Exception in App.HandleException</extracomment>
        <translation>Eccezione in App.HandleException</translation>
    </message>
    <message>
        <source>Stack_exception</source>
        <extracomment>Stack exception</extracomment>
        <translation>Eccezione dello stack</translation>
    </message>
    <message>
        <source>Folder_access_error</source>
        <extracomment>Folder access error</extracomment>
        <translation>Errore di accesso alla cartella</translation>
    </message>
    <message>
        <source>Users_home_folder</source>
        <extracomment>Users home folder</extracomment>
        <translation>Cartella Inizio dell’utente</translation>
    </message>
    <message>
        <source>Folder_create_error</source>
        <extracomment>Folder create error</extracomment>
        <translation>Errore durante la creazione della cartella</translation>
    </message>
    <message>
        <source>Preferences_access_error</source>
        <extracomment>Preferences access error</extracomment>
        <translation>Errore di accesso alle preferenze</translation>
    </message>
    <message>
        <source>Read_error</source>
        <extracomment>Read error</extracomment>
        <translation>Errore di lettura</translation>
    </message>
    <message>
        <source>Write_error</source>
        <extracomment>Write error</extracomment>
        <translation>Errore di scrittura</translation>
    </message>
    <message>
        <source>Folder_not_found</source>
        <extracomment>Folder not found</extracomment>
        <translation>Cartella non trovata</translation>
    </message>
    <message>
        <source>Folder_read_error</source>
        <extracomment>Folder read error</extracomment>
        <translation>Errore durante la lettura della cartella</translation>
    </message>
    <message>
        <source>Folder_read_exception</source>
        <extracomment>Folder read exception</extracomment>
        <translation>Eccezione durante la lettura della cartella</translation>
    </message>
    <message>
        <source>Database_create_error</source>
        <extracomment>Database create error</extracomment>
        <translation>Errore durante la creazione del database</translation>
    </message>
    <message>
        <source>Database_connect_error</source>
        <extracomment>Database connect error</extracomment>
        <translation>Errore di connessione al database</translation>
    </message>
    <message>
        <source>Database_load_error</source>
        <extracomment>Database load error</extracomment>
        <translation>Errore durante il caricamento del database</translation>
    </message>
    <message>
        <source>Database_load_exception</source>
        <extracomment>Database load exception</extracomment>
        <translation>Eccezione durante il caricamento del database</translation>
    </message>
    <message>
        <source>Database_read_error</source>
        <extracomment>Database read error</extracomment>
        <translation>Errore durante la lettura del database</translation>
    </message>
    <message>
        <source>Database_read_exception</source>
        <extracomment>Database read exception</extracomment>
        <translation>Eccezione durante la lettura del database</translation>
    </message>
    <message>
        <source>Array_load_error</source>
        <extracomment>Array load error</extracomment>
        <translation>Errore durante il caricamento dell’array</translation>
    </message>
    <message>
        <source>Print_error</source>
        <extracomment>Print error</extracomment>
        <translation>Errore di stampa</translation>
    </message>
    <message>
        <source>CSV_file_IO_error</source>
        <extracomment>CSV file input/output error</extracomment>
        <translation>Errore di input/output del file CSV</translation>
    </message>
    <message>
        <source>CSV_export_error</source>
        <extracomment>CSV export error</extracomment>
        <translation>Errore durante l’esportazione CSV</translation>
    </message>
    <message>
        <source>CSV_export_exception</source>
        <extracomment>CSV export exception</extracomment>
        <translation>Eccezione durante l’esportazione CSV</translation>
    </message>
    <message>
        <source>Database_IO_error</source>
        <extracomment>Database input/output error</extracomment>
        <translation>Errore di input/output del database</translation>
    </message>
    <message>
        <source>Database_export_error</source>
        <extracomment>Database export error</extracomment>
        <translation>Errore durante l’esportazione del database</translation>
    </message>
    <message>
        <source>Database_export_exception</source>
        <extracomment>Database export exception</extracomment>
        <translation>Eccezione durante l’esportazione del database</translation>
    </message>
    <message>
        <source>Standard_output</source>
        <extracomment>standard output</extracomment>
        <translation>output standard</translation>
    </message>
    <message>
        <source>No_response_from_the_server</source>
        <extracomment>No response from the server</extracomment>
        <translation>Nessuna risposta dal server</translation>
    </message>
    <message>
        <source>Invalid_response_from_the_server</source>
        <extracomment>Invalid response from the server</extracomment>
        <translation>Risposta del server non valida</translation>
    </message>
    <message>
        <source>is_up_to_date</source>
        <extracomment>is up-to-date</extracomment>
        <translation>è aggiornato</translation>
    </message>
    <message>
        <source>an_update_is_available</source>
        <extracomment>an update is available</extracomment>
        <translation>è disponibile un aggiornamento</translation>
    </message>
    <message>
        <source>Click_Download_to_get_version</source>
        <extracomment>Click Download to get version</extracomment>
        <translation>Fai clic su Scarica per ottenere la versione</translation>
    </message>
    <message>
        <source>Out_of_memory</source>
        <extracomment>Out of memory</extracomment>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>MIME_database_not_found</source>
        <extracomment>MIME database not found</extracomment>
        <translation>Database MIME non trovato</translation>
    </message>
    <message>
        <source>Saved_location_ignored</source>
        <extracomment>Saved location ignored</extracomment>
        <translation>Posizione salvata ignorata</translation>
    </message>
    <message>
        <source>Temporary_file_not_removed</source>
        <extracomment>Temporary file not removed</extracomment>
        <translation>File temporaneo non rimosso</translation>
    </message>
    <message>
        <source>Window_Main</source>
        <extracomment>Select a folder</extracomment>
        <translation>Seleziona una cartella</translation>
    </message>
    <message>
        <source>Label_Sort_by</source>
        <extracomment>Sort by:</extracomment>
        <translation>Ordina per:</translation>
    </message>
    <message>
        <source>Label_Sequence</source>
        <extracomment>Sequence:</extracomment>
        <translation>Ordine:</translation>
    </message>
    <message>
        <source>Label_Depth</source>
        <extracomment>Depth:</extracomment>
        <translation>Profondità:</translation>
    </message>
    <message>
        <source>Button_Stop</source>
        <extracomment>Stop</extracomment>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Tooltip_Stop_the_currently_running_process</source>
        <extracomment>Stop the current process</extracomment>
        <translation>Interrompi il processo in corso</translation>
    </message>
    <message>
        <source>Tooltip_Set_subfolder_depth_level</source>
        <extracomment>Set subfolder depth level</extracomment>
        <translation>Imposta il livello di profondità delle sottocartelle</translation>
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
        <translation>Dim.</translation>
    </message>
    <message>
        <source>PopupMenu1_Date_Modified</source>
        <extracomment>Date Modified</extracomment>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>PopupMenu1_Date_Created</source>
        <extracomment>Date Created</extracomment>
        <translation>Creato</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>Menu_Edit</source>
        <extracomment>Edit</extracomment>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Menu_Help</source>
        <extracomment>Help</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Text_Select</source>
        <extracomment>Select…</extracomment>
        <translation>Seleziona…</translation>
    </message>
    <message>
        <source>Menu_Export</source>
        <extracomment>Export</extracomment>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Menu_Page_Setup</source>
        <extracomment>Page Setup…</extracomment>
        <translation>Imposta pagina…</translation>
    </message>
    <message>
        <source>Print_Progress</source>
        <extracomment>Printing page %1 of %2…</extracomment>
        <translation>Stampa della pagina %1 di %2…</translation>
    </message>
    <message>
        <source>Menu_Preferences</source>
        <extracomment>Preferences…</extracomment>
        <translation>Preferenze…</translation>
    </message>
    <message>
        <source>Menu_Settings</source>
        <extracomment>Settings…</extracomment>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Menu_About_Zendrik</source>
        <extracomment>About zendrik</extracomment>
        <translation>Informazioni su zendrik</translation>
    </message>
    <message>
        <source>Menu_Zendrik_Help</source>
        <extracomment>zendrik Help</extracomment>
        <translation>Aiuto di zendrik</translation>
    </message>
    <message>
        <source>Menu_Support</source>
        <extracomment>Support</extracomment>
        <translation>Supporto</translation>
    </message>
    <message>
        <source>Menu_Privacy</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Menu_Check_for_Updates</source>
        <extracomment>Check for Updates</extracomment>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Folder_Literal</source>
        <extracomment>Folder</extracomment>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Toolbar_Export_CSV</source>
        <extracomment>Export as CSV file</extracomment>
        <translation>Esporta come file CSV</translation>
    </message>
    <message>
        <source>Toolbar_Export_HTML</source>
        <extracomment>Export as HTML page</extracomment>
        <translation>Esporta come pagina HTML</translation>
    </message>
    <message>
        <source>HTML_file_IO_error</source>
        <extracomment>HTML file input/output error</extracomment>
        <translation>Errore di input/output del file HTML</translation>
    </message>
    <message>
        <source>HTML_export_error</source>
        <extracomment>HTML export error</extracomment>
        <translation>Errore durante l’esportazione HTML</translation>
    </message>
    <message>
        <source>HTML_export_exception</source>
        <extracomment>HTML export exception</extracomment>
        <translation>Eccezione durante l’esportazione HTML</translation>
    </message>
    <message>
        <source>Html_Find</source>
        <extracomment>Find</extracomment>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Html_Find_hint</source>
        <extracomment>Name, or a pattern with * ? [ ]</extracomment>
        <translation>Nome, o un modello con * ? [ ]</translation>
    </message>
    <message>
        <source>Html_Found</source>
        <extracomment>Found: %1</extracomment>
        <translation>Trovati: %1</translation>
    </message>
    <message>
        <source>Html_First_shown</source>
        <extracomment>(the first %1 are listed)</extracomment>
        <translation>(sono elencati i primi %1)</translation>
    </message>
    <message>
        <source>Html_Catalogued</source>
        <extracomment>Catalogued %1</extracomment>
        <translation>Catalogato il %1</translation>
    </message>
    <message>
        <source>Html_Folders</source>
        <extracomment>Folders: %1</extracomment>
        <translation>Cartelle: %1</translation>
    </message>
    <message>
        <source>Html_Files</source>
        <extracomment>Files: %1</extracomment>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Html_Total</source>
        <extracomment>Total size: %1</extracomment>
        <translation>Dimensione totale: %1</translation>
    </message>
    <message>
        <source>Toolbar_Export_SQLite</source>
        <extracomment>Export as SQLite database</extracomment>
        <translation>Esporta come database SQLite</translation>
    </message>
    <message>
        <source>Status_Items_read</source>
        <extracomment>%1 items read</extracomment>
        <translation>%1 elementi letti</translation>
    </message>
    <message>
        <source>Status_Catalogued</source>
        <extracomment>Catalogued %1 items</extracomment>
        <translation>%1 elementi catalogati</translation>
    </message>
    <message>
        <source>Status_Stopped_after</source>
        <extracomment>Stopped after %1 items</extracomment>
        <translation>Interrotto dopo %1 elementi</translation>
    </message>
    <message>
        <source>Status_Saved_rows</source>
        <extracomment>Saved %1 rows to %2</extracomment>
        <translation>%1 righe salvate in %2</translation>
    </message>
    <message>
        <source>Status_Printed</source>
        <extracomment>Printed %1 pages</extracomment>
        <translation>%1 pagine stampate</translation>
    </message>
    <message>
        <source>Address_not_opened</source>
        <extracomment>No program opened this address. You can copy it from here:</extracomment>
        <translation>Nessun programma ha aperto questo indirizzo. Puoi copiarlo da qui:</translation>
    </message>
    <message>
        <source>Menu_Quit</source>
        <extracomment>&amp;Quit</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Menu_Undo</source>
        <extracomment>&amp;Undo</extracomment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Menu_Cut</source>
        <extracomment>Cu&amp;t</extracomment>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Menu_Copy</source>
        <extracomment>&amp;Copy</extracomment>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Menu_Paste</source>
        <extracomment>&amp;Paste</extracomment>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Menu_Delete</source>
        <extracomment>&amp;Delete</extracomment>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Menu_Select_All</source>
        <extracomment>Select &amp;All</extracomment>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>Report1_Version</source>
        <extracomment>Version</extracomment>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Report1_Page</source>
        <extracomment>Page</extracomment>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Field_ID</source>
        <extracomment>ID</extracomment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Field_Level</source>
        <extracomment>Level</extracomment>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Field_Path</source>
        <extracomment>Path</extracomment>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Field_Length</source>
        <extracomment>Length</extracomment>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Field_Items</source>
        <extracomment>Items</extracomment>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Table_Files</source>
        <extracomment>Files</extracomment>
        <translation>File</translation>
    </message>
    <message>
        <source>Catalog_open_error</source>
        <extracomment>Catalog open error</extracomment>
        <translation>Errore di apertura del catalogo</translation>
    </message>
    <message>
        <source>Not_a_catalog</source>
        <extracomment>Not a catalog that zendrik saved</extracomment>
        <translation>Non è un catalogo salvato da zendrik</translation>
    </message>
    <message>
        <source>Catalog_damaged</source>
        <extracomment>The catalog is damaged or incomplete</extracomment>
        <translation>Il catalogo è danneggiato o incompleto</translation>
    </message>
    <message>
        <source>Catalog_in_use</source>
        <extracomment>The catalog is in use by another program</extracomment>
        <translation>Il catalogo è in uso da un altro programma</translation>
    </message>
    <message>
        <source>Menu_Open_Catalog</source>
        <extracomment>Open Catalog…</extracomment>
        <translation>Apri catalogo…</translation>
    </message>
    <message>
        <source>Menu_Find</source>
        <extracomment>Find…</extracomment>
        <translation>Trova…</translation>
    </message>
    <message>
        <source>Find_prompt</source>
        <extracomment>Keep the items whose names match:</extracomment>
        <translation>Mantieni gli elementi il cui nome corrisponde a:</translation>
    </message>
    <message>
        <source>Catalog_files</source>
        <extracomment>Catalogs</extracomment>
        <translation>Cataloghi</translation>
    </message>
    <message>
        <source>Menu_About_All_rights_reserved</source>
        <extracomment>All rights reserved.</extracomment>
        <translation>Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Window_Preferences</source>
        <extracomment>Preferences</extracomment>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Window_Settings</source>
        <extracomment>Settings</extracomment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>CheckBox1_Caption</source>
        <extracomment>Include pre-installed macOS applications</extracomment>
        <translation>Includi le applicazioni macOS preinstallate</translation>
    </message>
    <message>
        <source>Tooltip_System_Applications_folder_contents</source>
        <extracomment>/System/Applications folder contents</extracomment>
        <translation>Contenuto della cartella /System/Applications</translation>
    </message>
    <message>
        <source>CheckBox_Folder_totals</source>
        <extracomment>Folder totals</extracomment>
        <translation>Totali delle cartelle</translation>
    </message>
    <message>
        <source>Tooltip_Folder_totals</source>
        <extracomment>Each folder's size and number of items, counted at any depth</extracomment>
        <translation>Dimensione e numero di elementi di ogni cartella, contati a qualsiasi profondità</translation>
    </message>
    <message>
        <source>CheckBox_Show_hidden_items</source>
        <extracomment>Show hidden items</extracomment>
        <translation>Mostra elementi nascosti</translation>
    </message>
    <message>
        <source>Label_Exclude_patterns</source>
        <extracomment>Leave out items whose names match (one pattern a line):</extracomment>
        <translation>Escludi gli elementi il cui nome corrisponde (un modello per riga):</translation>
    </message>
    <message>
        <source>Tooltip_Exclude_patterns</source>
        <extracomment>Shell patterns such as node_modules or *.tmp; letter case is ignored</extracomment>
        <translation>Modelli della shell come node_modules o *.tmp; maiuscole e minuscole sono ignorate</translation>
    </message>
    <message>
        <source>Text_Not_a_pattern</source>
        <extracomment>Not a usable pattern:</extracomment>
        <translation>Modello non utilizzabile:</translation>
    </message>
    <message>
        <source>Button_Close</source>
        <extracomment>Close</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Button_Download</source>
        <extracomment>Download</extracomment>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Field_Change</source>
        <extracomment>Change</extracomment>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Field_Old_value</source>
        <extracomment>Old value</extracomment>
        <translation>Valore precedente</translation>
    </message>
    <message>
        <source>Change_added</source>
        <extracomment>added</extracomment>
        <translation>aggiunto</translation>
    </message>
    <message>
        <source>Change_removed</source>
        <extracomment>removed</extracomment>
        <translation>rimosso</translation>
    </message>
    <message>
        <source>Change_changed</source>
        <extracomment>changed</extracomment>
        <translation>modificato</translation>
    </message>
    <message>
        <source>Change_moved</source>
        <extracomment>moved</extracomment>
        <translation>spostato</translation>
    </message>
    <message>
        <source>Compare_summary</source>
        <extracomment>%1 added, %2 removed, %3 changed, %4 moved</extracomment>
        <translation>%1 aggiunti, %2 rimossi, %3 modificati, %4 spostati</translation>
    </message>
    <message>
        <source>Compare_net_change</source>
        <extracomment>Net change: %1 bytes</extracomment>
        <translation>Variazione netta: %1 byte</translation>
    </message>
    <message>
        <source>Compare_error</source>
        <extracomment>Compare error</extracomment>
        <translation>Errore di confronto</translation>
    </message>
    <message>
        <source>Menu_Compare_With</source>
        <extracomment>Compare With</extracomment>
        <translation>Confronta con</translation>
    </message>
    <message>
        <source>Menu_Compare_Saved_Catalog</source>
        <extracomment>Saved Catalog…</extracomment>
        <translation>Catalogo salvato…</translation>
    </message>
    <message>
        <source>Menu_Compare_Folder</source>
        <extracomment>Folder…</extracomment>
        <translation>Cartella…</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Kind_Application</source>
        <extracomment>Application</extracomment>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Kind_GarageBand_project</source>
        <extracomment>GarageBand project</extracomment>
        <translation>Progetto GarageBand</translation>
    </message>
    <message>
        <source>Kind_iBooks_Author_book</source>
        <extracomment>iBooks Author book</extracomment>
        <translation>Libro di iBooks Author</translation>
    </message>
    <message>
        <source>Kind_Installer_package</source>
        <extracomment>Installer package</extracomment>
        <translation>Pacchetto di installazione</translation>
    </message>
    <message>
        <source>Kind_Interface_Builder_document</source>
        <extracomment>Interface Builder document</extracomment>
        <translation>Documento di Interface Builder</translation>
    </message>
    <message>
        <source>Kind_Xcode_playground</source>
        <extracomment>Xcode playground</extracomment>
        <translation>Playground di Xcode</translation>
    </message>
    <message>
        <source>Kind_Settings_pane</source>
        <extracomment>Settings pane</extracomment>
        <translation>Pannello delle impostazioni</translation>
    </message>
    <message>
        <source>Kind_Timestamp_package</source>
        <extracomment>Timestamp package</extracomment>
        <translation>Pacchetto di marca temporale</translation>
    </message>
    <message>
        <source>Kind_Xcode_project</source>
        <extracomment>Xcode project</extracomment>
        <translation>Progetto Xcode</translation>
    </message>
    <message>
        <source>Kind_Package</source>
        <extracomment>Package</extracomment>
        <translation>Pacchetto</translation>
    </message>
</context>
</TS>
