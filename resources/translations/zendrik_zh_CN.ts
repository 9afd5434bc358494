<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Locales</name>
    <message>
        <source>Text_Error</source>
        <extracomment>Error</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>Exception_in_App_HandleException</source>
        <extracomment>Exception in App.HandleException</extracomment>
        <translation>App.HandleException 中发生异常</translation>
    </message>
    <message>
        <source>Stack_exception</source>
        <extracomment>Stack exception</extracomment>
        <translation>堆栈异常</translation>
    </message>
    <message>
        <source>Folder_access_error</source>
        <extracomment>Folder access error</extracomment>
        <translation>文件夹访问错误</translation>
    </message>
    <message>
        <source>Users_home_folder</source>
        <extracomment>Users home folder</extracomment>
        <translation>用户个人文件夹</translation>
    </message>
    <message>
        <source>Folder_create_error</source>
        <extracomment>Folder create error</extracomment>
        <translation>文件夹创建错误</translation>
    </message>
    <message>
        <source>Preferences_access_error</source>
        <extracomment>Preferences access error</extracomment>
        <translation>偏好设置访问错误</translation>
    </message>
    <message>
        <source>Read_error</source>
        <extracomment>Read error</extracomment>
        <translation>读取错误</translation>
    </message>
    <message>
        <source>Write_error</source>
        <extracomment>Write error</extracomment>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>Folder_not_found</source>
        <extracomment>Folder not found</extracomment>
        <translation>找不到文件夹</translation>
    </message>
    <message>
        <source>Folder_read_error</source>
        <extracomment>Folder read error</extracomment>
        <translation>文件夹读取错误</translation>
    </message>
    <message>
        <source>Folder_read_exception</source>
        <extracomment>Folder read exception</extracomment>
        <translation>文件夹读取异常</translation>
    </message>
    <message>
        <source>Database_create_error</source>
        <extracomment>Database create error</extracomment>
        <translation>数据库创建错误</translation>
    </message>
    <message>
        <source>Database_connect_error</source>
        <extracomment>Database connect error</extracomment>
        <translation>数据库连接错误</translation>
    </message>
    <message>
        <source>Database_load_error</source>
        <extracomment>Database load error</extracomment>
        <translation>数据库载入错误</translation>
    </message>
    <message>
        <source>Database_load_exception</source>
        <extracomment>Database load exception</extracomment>
        <translation>数据库载入异常</translation>
    </message>
    <message>
        <source>Database_read_error</source>
        <extracomment>Database read error</extracomment>
        <translation>数据库读取错误</translation>
    </message>
    <message>
        <source>Database_read_exception</source>
        <extracomment>Database read exception</extracomment>
        <translation>数据库读取异常</translation>
    </message>
    <message>
        <source>Array_load_error</source>
        <extracomment>Array load error</extracomment>
        <translation>数组载入错误</translation>
    </message>
    <message>
        <source>Print_error</source>
        <extracomment>Print error</extracomment>
        <translation>打印错误</translation>
    </message>
    <message>
        <source>CSV_file_IO_error</source>
        <extracomment>CSV file input/output error</extracomment>
        <translation>CSV 文件输入/输出错误</translation>
    </message>
    <message>
        <source>CSV_export_error</source>
        <extracomment>CSV export error</extracomment>
        <translation>CSV 导出错误</translation>
    </message>
    <message>
        <source>CSV_export_exception</source>
        <extracomment>CSV export exception</extracomment>
        <translation>CSV 导出异常</translation>
    </message>
    <message>
        <source>Database_IO_error</source>
        <extracomment>Database input/output error</extracomment>
        <translation>数据库输入/输出错误</translation>
    </message>
    <message>
        <source>Database_export_error</source>
        <extracomment>Database export error</extracomment>
        <translation>数据库导出错误</translation>
    </message>
    <message>
        <source>Database_export_exception</source>
        <extracomment>Database export exception</extracomment>
        <translation>数据库导出异常</translation>
    </message>
    <message>
        <source>Standard_output</source>
        <extracomment>standard output</extracomment>
        <translation>标准输出</translation>
    </message>
    <message>
        <source>No_response_from_the_server</source>
        <extracomment>No response from the server</extracomment>
        <translation>服务器无响应</translation>
    </message>
    <message>
        <source>Invalid_response_from_the_server</source>
        <extracomment>Invalid response from the server</extracomment>
        <translation>服务器响应无效</translation>
    </message>
    <message>
        <source>is_up_to_date</source>
        <extracomment>is up-to-date</extracomment>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>an_update_is_available</source>
        <extracomment>an update is available</extracomment>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>Click_Download_to_get_version</source>
        <extracomment>Click Download to get version</extracomment>
        <translation>点击“下载”以获取版本</translation>
    </message>
    <message>
        <source>Out_of_memory</source>
        <extracomment>Out of memory</extracomment>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>MIME_database_not_found</source>
        <extracomment>MIME database not found</extracomment>
        <translation>未找到 MIME 数据库</translation>
    </message>
    <message>
        <source>Saved_location_ignored</source>
        <extracomment>Saved location ignored</extracomment>
        <translation>已忽略保存的位置</translation>
    </message>
    <message>
        <source>Temporary_file_not_removed</source>
        <extracomment>Temporary file not removed</extracomment>
        <translation>未删除临时文件</translation>
    </message>
    <message>
        <source>Window_Main</source>
        <extracomment>Select a folder</extracomment>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Label_Sort_by</source>
        <extracomment>Sort by:</extracomment>
        <translation>排序方式:</translation>
    </message>
    <message>
        <source>Label_Sequence</source>
        <extracomment>Sequence:</extracomment>
        <translation>顺序:</translation>
    </message>
    <message>
        <source>Label_Depth</source>
        <extracomment>Depth:</extracomment>
        <translation>深度:</translation>
    </message>
    <message>
        <source>Button_Stop</source>
        <extracomment>Stop</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Tooltip_Stop_the_currently_running_process</source>
        <extracomment>Stop the current process</extracomment>
        <translation>停止当前进程</translation>
    </message>
    <message>
        <source>Tooltip_Set_subfolder_depth_level</source>
        <extracomment>Set subfolder depth level</extracomment>
        <translation>设置子文件夹深度级别</translation>
    </message>
    <message>
        <source>PopupMenu1_Name</source>
        <extracomment>Name</extracomment>
        <translation>名称</translation>
    </message>
    <message>
        <source>PopupMenu1_Kind</source>
        <extracomment>Kind</extracomment>
        <translation>种类</translation>
    </message>
    <message>
        <source>PopupMenu1_Size</source>
        <extracomment>Size</extracomment>
        <translation>大小</translation>
    </message>
    <message>
        <source>PopupMenu1_Date_Modified</source>
        <extracomment>Date Modified</extracomment>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>PopupMenu1_Date_Created</source>
        <extracomment>Date Created</extracomment>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>PopupMenu2_Ascending</source>
        <extracomment>Ascending</extracomment>
        <translation>升序</translation>
    </message>
    <message>
        <source>PopupMenu2_Descending</source>
        <extracomment>Descending</extracomment>
        <translation>降序</translation>
    </message>
    <message>
        <source>Menu_File</source>
        <extracomment>File</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>Menu_Edit</source>
        <extracomment>Edit</extracomment>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Menu_Help</source>
        <extracomment>Help</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Text_Select</source>
        <extracomment>Select…</extracomment>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Menu_Export</source>
        <extracomment>Export</extracomment>
        <translation>导出</translation>
    </message>
    <message>
        <source>Menu_Page_Setup</source>
        <extracomment>Page Setup…</extracomment>
        <translation>页面设置…</translation>
    </message>
    <message>
        <source>Print_Progress</source>
        <extracomment>Printing page %1 of %2…</extracomment>
        <translation>正在打印第 %1 页，共 %2 页…</translation>
    </message>
    <message>
        <source>Menu_Preferences</source>
        <extracomment>Preferences…</extracomment>
        <translation>偏好设置…</translation>
    </message>
    <message>
        <source>Menu_Settings</source>
        <extracomment>Settings…</extracomment>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Menu_About_Zendrik</source>
        <extracomment>About zendrik</extracomment>
        <translation>关于 zendrik</translation>
    </message>
    <message>
        <source>Menu_Zendrik_Help</source>
        <extracomment>zendrik Help</extracomment>
        <translation>zendrik 帮助</translation>
    </message>
    <message>
        <source>Menu_Support</source>
        <extracomment>Support</extracomment>
        <translation>支持</translation>
    </message>
    <message>
        <source>Menu_Privacy</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Menu_Check_for_Updates</source>
        <extracomment>Check for Updates</extracomment>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Folder_Literal</source>
        <extracomment>Folder</extracomment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Toolbar_Export_CSV</source>
        <extracomment>Export as CSV file</extracomment>
        <translation>导出为 CSV 文件</translation>
    </message>
    <message>
        <source>Toolbar_Export_HTML</source>
        <extracomment>Export as HTML page</extracomment>
        <translation>导出为 HTML 页面</translation>
    </message>
    <message>
        <source>HTML_file_IO_error</source>
        <extracomment>HTML file input/output error</extracomment>
        <translation>HTML 文件输入/输出错误</translation>
    </message>
    <message>
        <source>HTML_export_error</source>
        <extracomment>HTML export error</extracomment>
        <translation>HTML 导出错误</translation>
    </message>
    <message>
        <source>HTML_export_exception</source>
        <extracomment>HTML export exception</extracomment>
        <translation>HTML 导出异常</translation>
    </message>
    <message>
        <source>Html_Find</source>
        <extracomment>Find</extracomment>
        <translation>查找</translation>
    </message>
    <message>
        <source>Html_Find_hint</source>
        <extracomment>Name, or a pattern with * ? [ ]</extracomment>
        <translation>名称，或含 * ? [ ] 的模式</translation>
    </message>
    <message>
        <source>Html_Found</source>
        <extracomment>Found: %1</extracomment>
        <translation>找到：%1</translation>
    </message>
    <message>
        <source>Html_First_shown</source>
        <extracomment>(the first %1 are listed)</extracomment>
        <translation>（列出前 %1 项）</translation>
    </message>
    <message>
        <source>Html_Catalogued</source>
        <extracomment>Catalogued %1</extracomment>
        <translation>编目时间 %1</translation>
    </message>
    <message>
        <source>Html_Folders</source>
        <extracomment>Folders: %1</extracomment>
        <translation>文件夹：%1</translation>
    </message>
    <message>
        <source>Html_Files</source>
        <extracomment>Files: %1</extracomment>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>Html_Total</source>
        <extracomment>Total size: %1</extracomment>
        <translation>总大小：%1</translation>
    </message>
    <message>
        <source>Toolbar_Export_SQLite</source>
        <extracomment>Export as SQLite database</extracomment>
        <translation>导出为 SQLite 数据库</translation>
    </message>
    <message>
        <source>Status_Items_read</source>
        <extracomment>%1 items read</extracomment>
        <translation>已读取 %1 项</translation>
    </message>
    <message>
        <source>Status_Catalogued</source>
        <extracomment>Catalogued %1 items</extracomment>
        <translation>已编目 %1 项</translation>
    </message>
    <message>
        <source>Status_Stopped_after</source>
        <extracomment>Stopped after %1 items</extracomment>
        <translation>在 %1 项后停止</translation>
    </message>
    <message>
        <source>Status_Saved_rows</source>
        <extracomment>Saved %1 rows to %2</extracomment>
        <translation>已将 %1 行保存到 %2</translation>
    </message>
    <message>
        <source>Status_Printed</source>
        <extracomment>Printed %1 pages</extracomment>
        <translation>已打印 %1 页</translation>
    </message>
    <message>
        <source>Address_not_opened</source>
        <extracomment>No program opened this address. You can copy it from here:</extracomment>
        <translation>没有程序能打开此地址。您可以从这里复制:</translation>
    </message>
    <message>
        <source>Menu_Quit</source>
        <extracomment>&amp;Quit</extracomment>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Menu_Undo</source>
        <extracomment>&amp;Undo</extracomment>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Menu_Cut</source>
        <extracomment>Cu&amp;t</extracomment>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>Menu_Copy</source>
        <extracomment>&amp;Copy</extracomment>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Menu_Paste</source>
        <extracomment>&amp;Paste</extracomment>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Menu_Delete</source>
        <extracomment>&amp;Delete</extracomment>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Menu_Select_All</source>
        <extracomment>Select &amp;All</extracomment>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Report1_Version</source>
        <extracomment>Version</extracomment>
        <translation>版本</translation>
    </message>
    <message>
        <source>Report1_Page</source>
        <extracomment>Page</extracomment>
        <translation>页码</translation>
    </message>
    <message>
        <source>Field_ID</source>
        <extracomment>ID</extracomment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Field_Level</source>
        <extracomment>Level</extracomment>
        <translation>级别</translation>
    </message>
    <message>
        <source>Field_Path</source>
        <extracomment>Path</extracomment>
        <translation>路径</translation>
    </message>
    <message>
        <source>Field_Length</source>
        <extracomment>Length</extracomment>
        <translation>长度</translation>
    </message>
    <message>
        <source>Field_Items</source>
        <extracomment>Items</extracomment>
        <translation>项目数</translation>
    </message>
    <message>
        <source>Table_Files</source>
        <extracomment>Files</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>Catalog_open_error</source>
        <extracomment>Catalog open error</extracomment>
        <translation>打开目录时出错</translation>
    </message>
    <message>
        <source>Not_a_catalog</source>
        <extracomment>Not a catalog that zendrik saved</extracomment>
        <translation>不是 zendrik 保存的目录</translation>
    </message>
    <message>
        <source>Catalog_damaged</source>
        <extracomment>The catalog is damaged or incomplete</extracomment>
        <translation>目录已损坏或不完整</translation>
    </message>
    <message>
        <source>Catalog_in_use</source>
        <extracomment>The catalog is in use by another program</extracomment>
        <translation>目录正被另一个程序使用</translation>
    </message>
    <message>
        <source>Menu_Open_Catalog</source>
        <extracomment>Open Catalog…</extracomment>
        <translation>打开目录…</translation>
    </message>
    <message>
        <source>Menu_Find</source>
        <extracomment>Find…</extracomment>
        <translation>查找…</translation>
    </message>
    <message>
        <source>Find_prompt</source>
        <extracomment>Keep the items whose names match:</extracomment>
        <translation>保留名称匹配以下内容的项目：</translation>
    </message>
    <message>
        <source>Catalog_files</source>
        <extracomment>Catalogs</extracomment>
        <translation>目录</translation>
    </message>
    <message>
        <source>Menu_About_All_rights_reserved</source>
        <extracomment>All rights reserved.</extracomment>
        <translation>保留所有权利。</translation>
    </message>
    <message>
        <source>Window_Preferences</source>
        <extracomment>Preferences</extracomment>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Window_Settings</source>
        <extracomment>Settings</extracomment>
        <translation>设置</translation>
    </message>
    <message>
        <source>CheckBox1_Caption</source>
        <extracomment>Include pre-installed macOS applications</extracomment>
        <translation>包括预装的 macOS 应用程序</translation>
    </message>
    <message>
        <source>Tooltip_System_Applications_folder_contents</source>
        <extracomment>/System/Applications folder contents</extracomment>
        <translation>/System/Applications 文件夹内容</translation>
    </message>
    <message>
        <source>CheckBox_Folder_totals</source>
        <extracomment>Folder totals</extracomment>
        <translation>文件夹合计</translation>
    </message>
    <message>
        <source>Tooltip_Folder_totals</source>
        <extracomment>Each folder's size and number of items, counted at any depth</extracomment>
        <translation>每个文件夹的大小和项目数(计入所有层级)</translation>
    </message>
    <message>
        <source>CheckBox_Show_hidden_items</source>
        <extracomment>Show hidden items</extracomment>
        <translation>显示隐藏项目</translation>
    </message>
    <message>
        <source>Label_Exclude_patterns</source>
        <extracomment>Leave out items whose names match (one pattern a line):</extracomment>
        <translation>排除名称匹配的项目(每行一个模式):</translation>
    </message>
    <message>
        <source>Tooltip_Exclude_patterns</source>
        <extracomment>Shell patterns such as node_modules or *.tmp; letter case is ignored</extracomment>
        <translation>Shell 模式,例如 node_modules 或 *.tmp;不区分大小写</translation>
    </message>
    <message>
        <source>Text_Not_a_pattern</source>
        <extracomment>Not a usable pattern:</extracomment>
        <translation>无法使用的模式:</translation>
    </message>
    <message>
        <source>Button_Close</source>
        <extracomment>Close</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Button_Download</source>
        <extracomment>Download</extracomment>
        <translation>下载</translation>
    </message>
    <message>
        <source>Field_Change</source>
        <extracomment>Change</extracomment>
        <translation>变更</translation>
    </message>
    <message>
        <source>Field_Old_value</source>
        <extracomment>Old value</extracomment>
        <translation>原值</translation>
    </message>
    <message>
        <source>Change_added</source>
        <extracomment>added</extracomment>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Change_removed</source>
        <extracomment>removed</extracomment>
        <translation>已删除</translation>
    </message>
    <message>
        <source>Change_changed</source>
        <extracomment>changed</extracomment>
        <translation>已更改</translation>
    </message>
    <message>
        <source>Change_moved</source>
        <extracomment>moved</extracomment>
        <translation>已移动</translation>
    </message>
    <message>
        <source>Compare_summary</source>
        <extracomment>%1 added, %2 removed, %3 changed, %4 moved</extracomment>
        <translation>添加 %1，删除 %2，更改 %3，移动 %4</translation>
    </message>
    <message>
        <source>Compare_net_change</source>
        <extracomment>Net change: %1 bytes</extracomment>
        <translation>净变化：%1 字节</translation>
    </message>
    <message>
        <source>Compare_error</source>
        <extracomment>Compare error</extracomment>
        <translation>比较错误</translation>
    </message>
    <message>
        <source>Menu_Compare_With</source>
        <extracomment>Compare With</extracomment>
        <translation>比较对象</translation>
    </message>
    <message>
        <source>Menu_Compare_Saved_Catalog</source>
        <extracomment>Saved Catalog…</extracomment>
        <translation>已保存的目录…</translation>
    </message>
    <message>
        <source>Menu_Compare_Folder</source>
        <extracomment>Folder…</extracomment>
        <translation>文件夹…</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Kind_Application</source>
        <extracomment>Application</extracomment>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Kind_GarageBand_project</source>
        <extracomment>GarageBand project</extracomment>
        <translation>GarageBand 项目</translation>
    </message>
    <message>
        <source>Kind_iBooks_Author_book</source>
        <extracomment>iBooks Author book</extracomment>
        <translation>iBooks Author 图书</translation>
    </message>
    <message>
        <source>Kind_Installer_package</source>
        <extracomment>Installer package</extracomment>
        <translation>安装器软件包</translation>
    </message>
    <message>
        <source>Kind_Interface_Builder_document</source>
        <extracomment>Interface Builder document</extracomment>
        <translation>Interface Builder 文稿</translation>
    </message>
    <message>
        <source>Kind_Xcode_playground</source>
        <extracomment>Xcode playground</extracomment>
        <translation>Xcode Playground</translation>
    </message>
    <message>
        <source>Kind_Settings_pane</source>
        <extracomment>Settings pane</extracomment>
        <translation>设置面板</translation>
    </message>
    <message>
        <source>Kind_Timestamp_package</source>
        <extracomment>Timestamp package</extracomment>
        <translation>时间戳包</translation>
    </message>
    <message>
        <source>Kind_Xcode_project</source>
        <extracomment>Xcode project</extracomment>
        <translation>Xcode 项目</translation>
    </message>
    <message>
        <source>Kind_Package</source>
        <extracomment>Package</extracomment>
        <translation>包</translation>
    </message>
</context>
</TS>
