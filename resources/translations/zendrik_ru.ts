<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Locales</name>
    <message>
        <source>Text_Error</source>
        <extracomment>Error</extracomment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Exception_in_App_HandleException</source>
        <extracomment>Exception in App.HandleException</extracomment>
        <translation>Исключение в App.HandleException</translation>
    </message>
    <message>
        <source>Stack_exception</source>
        <extracomment>Stack exception</extracomment>
        <translation>Исключение стека</translation>
    </message>
    <message>
        <source>Folder_access_error</source>
        <extracomment>Folder access error</extracomment>
        <translation>Ошибка доступа к папке</translation>
    </message>
    <message>
        <source>Users_home_folder</source>
        <extracomment>Users home folder</extracomment>
        <translation>Домашняя папка пользователя</translation>
    </message>
    <message>
        <source>Folder_create_error</source>
        <extracomment>Folder create error</extracomment>
        <translation>Ошибка создания папки</translation>
    </message>
    <message>
        <source>Preferences_access_error</source>
        <extracomment>Preferences access error</extracomment>
        <translation>Ошибка доступа к настройкам</translation>
    </message>
    <message>
        <source>Read_error</source>
        <extracomment>Read error</extracomment>
        <translation>Ошибка чтения</translation>
    </message>
    <message>
        <source>Write_error</source>
        <extracomment>Write error</extracomment>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>Folder_not_found</source>
        <extracomment>Folder not found</extracomment>
        <translation>Папка не найдена</translation>
    </message>
    <message>
        <source>Folder_read_error</source>
        <extracomment>Folder read error</extracomment>
        <translation>Ошибка чтения папки</translation>
    </message>
    <message>
        <source>Folder_read_exception</source>
        <extracomment>Folder read exception</extracomment>
        <translation>Исключение при чтении папки</translation>
    </message>
    <message>
        <source>Database_create_error</source>
        <extracomment>Database create error</extracomment>
        <translation>Ошибка создания базы данных</translation>
    </message>
    <message>
        <source>Database_connect_error</source>
        <extracomment>Database connect error</extracomment>
        <translation>Ошибка подключения к базе данных</translation>
    </message>
    <message>
        <source>Database_load_error</source>
        <extracomment>Database load error</extracomment>
        <translation>Ошибка загрузки базы данных</translation>
    </message>
    <message>
        <source>Database_load_exception</source>
        <extracomment>Database load exception</extracomment>
        <translation>Исключение при загрузке базы данных</translation>
    </message>
    <message>
        <source>Database_read_error</source>
        <extracomment>Database read error</extracomment>
        <translation>Ошибка чтения базы данных</translation>
    </message>
    <message>
        <source>Database_read_exception</source>
        <extracomment>Database read exception</extracomment>
        <translation>Исключение при чтении базы данных</translation>
    </message>
    <message>
        <source>Array_load_error</source>
        <extracomment>Array load error</extracomment>
        <translation>Ошибка загрузки массива</translation>
    </message>
    <message>
        <source>Print_error</source>
        <extracomment>Print error</extracomment>
        <translation>Ошибка печати</translation>
    </message>
    <message>
        <source>CSV_file_IO_error</source>
        <extracomment>CSV file input/output error</extracomment>
        <translation>Ошибка ввода-вывода файла CSV</translation>
    </message>
    <message>
        <source>CSV_export_error</source>
        <extracomment>CSV export error</extracomment>
        <translation>Ошибка экспорта в CSV</translation>
    </message>
    <message>
        <source>CSV_export_exception</source>
        <extracomment>CSV export exception</extracomment>
        <translation>Исключение при экспорте в CSV</translation>
    </message>
    <message>
        <source>Database_IO_error</source>
        <extracomment>Database input/output error</extracomment>
        <translation>Ошибка ввода-вывода базы данных</translation>
    </message>
    <message>
        <source>Database_export_error</source>
        <extracomment>Database export error</extracomment>
        <translation>Ошибка экспорта базы данных</translation>
    </message>
    <message>
        <source>Database_export_exception</source>
        <extracomment>Database export exception</extracomment>
        <translation>Исключение при экспорте базы данных</translation>
    </message>
    <message>
        <source>Standard_output</source>
        <extracomment>standard output</extracomment>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>No_response_from_the_server</source>
        <extracomment>No response from the server</extracomment>
        <translation>Нет ответа от сервера</translation>
    </message>
    <message>
        <source>Invalid_response_from_the_server</source>
        <extracomment>Invalid response from the server</extracomment>
        <translation>Недопустимый ответ сервера</translation>
    </message>
    <message>
        <source>is_up_to_date</source>
        <extracomment>is up-to-date</extracomment>
        <translation>не требует обновления</translation>
    </message>
    <message>
        <source>an_update_is_available</source>
        <extracomment>an update is available</extracomment>
        <translation>доступно обновление</translation>
    </message>
    <message>
        <source>Click_Download_to_get_version</source>
        <extracomment>Click Download to get version</extracomment>
        <translation>Нажмите «Загрузить», чтобы получить версию</translation>
    </message>
    <message>
        <source>Out_of_memory</source>
        <extracomment>Out of memory</extracomment>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>MIME_database_not_found</source>
        <extracomment>MIME database not found</extracomment>
        <translation>База данных MIME не найдена</translation>
    </message>
    <message>
        <source>Saved_location_ignored</source>
        <extracomment>Saved location ignored</extracomment>
        <translation>Сохранённое расположение пропущено</translation>
    </message>
    <message>
        <source>Temporary_file_not_removed</source>
        <extracomment>Temporary file not removed</extracomment>
        <translation>Временный файл не удалён</translation>
    </message>
    <message>
        <source>Window_Main</source>
        <extracomment>Select a folder</extracomment>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>Label_Sort_by</source>
        <extracomment>Sort by:</extracomment>
        <translation>Сортировать по:</translation>
    </message>
    <message>
        <source>Label_Sequence</source>
        <extracomment>Sequence:</extracomment>
        <translation>Порядок:</translation>
    </message>
    <message>
        <source>Label_Depth</source>
        <extracomment>Depth:</extracomment>
        <translation>Глубина:</translation>
    </message>
    <message>
        <source>Button_Stop</source>
        <extracomment>Stop</extracomment>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Tooltip_Stop_the_currently_running_process</source>
        <extracomment>Stop the current process</extracomment>
        <translation>Остановить текущий процесс</translation>
    </message>
    <message>
        <source>Tooltip_Set_subfolder_depth_level</source>
        <extracomment>Set subfolder depth level</extracomment>
        <translation>Задать глубину вложенных папок</translation>
    </message>
    <message>
        <source>PopupMenu1_Name</source>
        <extracomment>Name</extracomment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>PopupMenu1_Kind</source>
        <extracomment>Kind</extracomment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>PopupMenu1_Size</source>
        <extracomment>Size</extracomment>
        <translation>Размер</translation>
    </message>
    <message>
        <source>PopupMenu1_Date_Modified</source>
        <extracomment>Date Modified</extracomment>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>PopupMenu1_Date_Created</source>
        <extracomment>Date Created</extracomment>
        <translation>Создано</translation>
    </message>
    <message>
        <source>PopupMenu2_Ascending</source>
        <extracomment>Ascending</extracomment>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>PopupMenu2_Descending</source>
        <extracomment>Descending</extracomment>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>Menu_File</source>
        <extracomment>File</extracomment>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Menu_Edit</source>
        <extracomment>Edit</extracomment>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Menu_Help</source>
        <extracomment>Help</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Text_Select</source>
        <extracomment>Select…</extracomment>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Menu_Export</source>
        <extracomment>Export</extracomment>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Menu_Page_Setup</source>
        <extracomment>Page Setup…</extracomment>
        <translation>Параметры страницы…</translation>
    </message>
    <message>
        <source>Print_Progress</source>
        <extracomment>Printing page %1 of %2…</extracomment>
        <translation>Печать страницы %1 из %2…</translation>
    </message>
    <message>
        <source>Menu_Preferences</source>
        <extracomment>Preferences…</extracomment>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Menu_Settings</source>
        <extracomment>Settings…</extracomment>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Menu_About_Zendrik</source>
        <extracomment>About zendrik</extracomment>
        <translation>О программе zendrik</translation>
    </message>
    <message>
        <source>Menu_Zendrik_Help</source>
        <extracomment>zendrik Help</extracomment>
        <translation>Справка zendrik</translation>
    </message>
    <message>
        <source>Menu_Support</source>
        <extracomment>Support</extracomment>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Menu_Privacy</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Menu_Check_for_Updates</source>
        <extracomment>Check for Updates</extracomment>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Folder_Literal</source>
        <extracomment>Folder</extracomment>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Toolbar_Export_CSV</source>
        <extracomment>Export as CSV file</extracomment>
        <translation>Экспорт в файл CSV</translation>
    </message>
    <message>
        <source>Toolbar_Export_HTML</source>
        <extracomment>Export as HTML page</extracomment>
        <translation>Экспорт в страницу HTML</translation>
    </message>
    <message>
        <source>HTML_file_IO_error</source>
        <extracomment>HTML file input/output error</extracomment>
        <translation>Ошибка ввода-вывода файла HTML</translation>
    </message>
    <message>
        <source>HTML_export_error</source>
        <extracomment>HTML export error</extracomment>
        <translation>Ошибка экспорта в HTML</translation>
    </message>
    <message>
        <source>HTML_export_exception</source>
        <extracomment>HTML export exception</extracomment>
        <translation>Исключение при экспорте в HTML</translation>
    </message>
    <message>
        <source>Html_Find</source>
        <extracomment>Find</extracomment>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Html_Find_hint</source>
        <extracomment>Name, or a pattern with * ? [ ]</extracomment>
        <translation>Имя или шаблон с * ? [ ]</translation>
    </message>
    <message>
        <source>Html_Found</source>
        <extracomment>Found: %1</extracomment>
        <translation>Найдено: %1</translation>
    </message>
    <message>
        <source>Html_First_shown</source>
        <extracomment>(the first %1 are listed)</extracomment>
        <translation>(показаны первые %1)</translation>
    </message>
    <message>
        <source>Html_Catalogued</source>
        <extracomment>Catalogued %1</extracomment>
        <translation>Каталог создан %1</translation>
    </message>
    <message>
        <source>Html_Folders</source>
        <extracomment>Folders: %1</extracomment>
        <translation>Папок: %1</translation>
    </message>
    <message>
        <source>Html_Files</source>
        <extracomment>Files: %1</extracomment>
        <translation>Файлов: %1</translation>
    </message>
    <message>
        <source>Html_Total</source>
        <extracomment>Total size: %1</extracomment>
        <translation>Общий размер: %1</translation>
    </message>
    <message>
        <source>Toolbar_Export_SQLite</source>
        <extracomment>Export as SQLite database</extracomment>
        <translation>Экспорт в базу данных SQLite</translation>
    </message>
    <message>
        <source>Status_Items_read</source>
        <extracomment>%1 items read</extracomment>
        <translation>Прочитано объектов: %1</translation>
    </message>
    <message>
        <source>Status_Catalogued</source>
        <extracomment>Catalogued %1 items</extracomment>
        <translation>Внесено в каталог объектов: %1</translation>
    </message>
    <message>
        <source>Status_Stopped_after</source>
        <extracomment>Stopped after %1 items</extracomment>
        <translation>Остановлено после объектов: %1</translation>
    </message>
    <message>
        <source>Status_Saved_rows</source>
        <extracomment>Saved %1 rows to %2</extracomment>
        <translation>Сохранено строк: %1 в %2</translation>
    </message>
    <message>
        <source>Status_Printed</source>
        <extracomment>Printed %1 pages</extracomment>
        <translation>Напечатано страниц: %1</translation>
    </message>
    <message>
        <source>Address_not_opened</source>
        <extracomment>No program opened this address. You can copy it from here:</extracomment>
        <translation>Ни одна программа не открыла этот адрес. Его можно скопировать отсюда:</translation>
    </message>
    <message>
        <source>Menu_Quit</source>
        <extracomment>&amp;Quit</extracomment>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Menu_Undo</source>
        <extracomment>&amp;Undo</extracomment>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Menu_Cut</source>
        <extracomment>Cu&amp;t</extracomment>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>Menu_Copy</source>
        <extracomment>&amp;Copy</extracomment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Menu_Paste</source>
        <extracomment>&amp;Paste</extracomment>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Menu_Delete</source>
        <extracomment>&amp;Delete</extracomment>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Menu_Select_All</source>
        <extracomment>Select &amp;All</extracomment>
        <translation>В&amp;ыделить всё</translation>
    </message>
    <message>
        <source>Report1_Version</source>
        <extracomment>Version</extracomment>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Report1_Page</source>
        <extracomment>Page</extracomment>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Field_ID</source>
        <extracomment>ID</extracomment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Field_Level</source>
        <extracomment>Level</extracomment>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Field_Path</source>
        <extracomment>Path</extracomment>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Field_Length</source>
        <extracomment>Length</extracomment>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Field_Items</source>
        <extracomment>Items</extracomment>
        <translation>Элементы</translation>
    </message>
    <message>
        <source>Table_Files</source>
        <extracomment>Files</extracomment>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Catalog_open_error</source>
        <extracomment>Catalog open error</extracomment>
        <translation>Ошибка открытия каталога</translation>
    </message>
    <message>
        <source>Not_a_catalog</source>
        <extracomment>Not a catalog that zendrik saved</extracomment>
        <translation>Это не каталог, сохранённый zendrik</translation>
    </message>
    <message>
        <source>Catalog_damaged</source>
        <extracomment>The catalog is damaged or incomplete</extracomment>
        <translation>Каталог повреждён или неполон</translation>
    </message>
    <message>
        <source>Catalog_in_use</source>
        <extracomment>The catalog is in use by another program</extracomment>
        <translation>Каталог используется другой программой</translation>
    </message>
    <message>
        <source>Menu_Open_Catalog</source>
        <extracomment>Open Catalog…</extracomment>
        <translation>Открыть каталог…</translation>
    </message>
    <message>
        <source>Menu_Find</source>
        <extracomment>Find…</extracomment>
        <translation>Найти…</translation>
    </message>
    <message>
        <source>Find_prompt</source>
        <extracomment>Keep the items whose names match:</extracomment>
        <translation>Оставить элементы, имена которых соответствуют:</translation>
    </message>
    <message>
        <source>Catalog_files</source>
        <extracomment>Catalogs</extracomment>
        <translation>Каталоги</translation>
    </message>
    <message>
        <source>Menu_About_All_rights_reserved</source>
        <extracomment>All rights reserved.</extracomment>
        <translation>Все права защищены.</translation>
    </message>
    <message>
        <source>Window_Preferences</source>
        <extracomment>Preferences</extracomment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Window_Settings</source>
        <extracomment>Settings</extracomment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>CheckBox1_Caption</source>
        <extracomment>Include pre-installed macOS applications</extracomment>
        <translation>Включать предустановленные приложения macOS</translation>
    </message>
    <message>
        <source>Tooltip_System_Applications_folder_contents</source>
        <extracomment>/System/Applications folder contents</extracomment>
        <translation>Содержимое папки /System/Applications</translation>
    </message>
    <message>
        <source>CheckBox_Folder_totals</source>
        <extracomment>Folder totals</extracomment>
        <translation>Итоги по папкам</translation>
    </message>
    <message>
        <source>Tooltip_Folder_totals</source>
        <extracomment>Each folder's size and number of items, counted at any depth</extracomment>
        <translation>Размер и число объектов каждой папки на любой глубине</translation>
    </message>
    <message>
        <source>CheckBox_Show_hidden_items</source>
        <extracomment>Show hidden items</extracomment>
        <translation>Показывать скрытые объекты</translation>
    </message>
    <message>
        <source>Label_Exclude_patterns</source>
        <extracomment>Leave out items whose names match (one pattern a line):</extracomment>
        <translation>Пропускать объекты, имена которых совпадают (один шаблон в строке):</translation>
    </message>
    <message>
        <source>Tooltip_Exclude_patterns</source>
        <extracomment>Shell patterns such as node_modules or *.tmp; letter case is ignored</extracomment>
        <translation>Шаблоны оболочки, например node_modules или *.tmp; регистр букв не учитывается</translation>
    </message>
    <message>
        <source>Text_Not_a_pattern</source>
        <extracomment>Not a usable pattern:</extracomment>
        <translation>Недопустимый шаблон:</translation>
    </message>
    <message>
        <source>Button_Close</source>
        <extracomment>Close</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Button_Download</source>
        <extracomment>Download</extracomment>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Field_Change</source>
        <extracomment>Change</extracomment>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>Field_Old_value</source>
        <extracomment>Old value</extracomment>
        <translation>Прежнее значение</translation>
    </message>
    <message>
        <source>Change_added</source>
        <extracomment>added</extracomment>
        <translation>добавлен</translation>
    </message>
    <message>
        <source>Change_removed</source>
        <extracomment>removed</extracomment>
        <translation>удалён</translation>
    </message>
    <message>
        <source>Change_changed</source>
        <extracomment>changed</extracomment>
        <translation>изменён</translation>
    </message>
    <message>
        <source>Change_moved</source>
        <extracomment>moved</extracomment>
        <translation>перемещён</translation>
    </message>
    <message>
        <source>Compare_summary</source>
        <extracomment>%1 added, %2 removed, %3 changed, %4 moved</extracomment>
        <translation>добавлено: %1, удалено: %2, изменено: %3, перемещено: %4</translation>
    </message>
    <message>
        <source>Compare_net_change</source>
        <extracomment>Net change: %1 bytes</extracomment>
        <translation>Чистое изменение: %1 байт</translation>
    </message>
    <message>
        <source>Compare_error</source>
        <extracomment>Compare error</extracomment>
        <translation>Ошибка сравнения</translation>
    </message>
    <message>
        <source>Menu_Compare_With</source>
        <extracomment>Compare With</extracomment>
        <translation>Сравнить с</translation>
    </message>
    <message>
        <source>Menu_Compare_Saved_Catalog</source>
        <extracomment>Saved Catalog…</extracomment>
        <translation>Сохранённый каталог…</translation>
    </message>
    <message>
        <source>Menu_Compare_Folder</source>
        <extracomment>Folder…</extracomment>
        <translation>Папка…</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Kind_Application</source>
        <extracomment>Application</extracomment>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Kind_GarageBand_project</source>
        <extracomment>GarageBand project</extracomment>
        <translation>Проект GarageBand</translation>
    </message>
    <message>
        <source>Kind_iBooks_Author_book</source>
        <extracomment>iBooks Author book</extracomment>
        <translation>Книга iBooks Author</translation>
    </message>
    <message>
        <source>Kind_Installer_package</source>
        <extracomment>Installer package</extracomment>
        <translation>Установочный пакет</translation>
    </message>
    <message>
        <source>Kind_Interface_Builder_document</source>
        <extracomment>Interface Builder document</extracomment>
        <translation>Документ Interface Builder</translation>
    </message>
    <message>
        <source>Kind_Xcode_playground</source>
        <extracomment>Xcode playground</extracomment>
        <translation>Playground Xcode</translation>
    </message>
    <message>
        <source>Kind_Settings_pane</source>
        <extracomment>Settings pane</extracomment>
        <translation>Панель настроек</translation>
    </message>
    <message>
        <source>Kind_Timestamp_package</source>
        <extracomment>Timestamp package</extracomment>
        <translation>Пакет с отметкой времени</translation>
    </message>
    <message>
        <source>Kind_Xcode_project</source>
        <extracomment>Xcode project</extracomment>
        <translation>Проект Xcode</translation>
    </message>
    <message>
        <source>Kind_Package</source>
        <extracomment>Package</extracomment>
        <translation>Пакет</translation>
    </message>
</context>
</TS>
