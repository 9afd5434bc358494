<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Locales</name>
    <message>
        <source>Text_Error</source>
        <extracomment>Error</extracomment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Exception_in_App_HandleException</source>
        <extracomment>Exception in App.HandleException</extracomment>
        <translation>App.HandleException で例外が発生しました</translation>
    </message>
    <message>
        <source>Stack_exception</source>
        <extracomment>Stack exception</extracomment>
        <translation>スタック例外</translation>
    </message>
    <message>
        <source>Folder_access_error</source>
        <extracomment>Folder access error</extracomment>
        <translation>フォルダアクセスエラー</translation>
    </message>
    <message>
        <source>Users_home_folder</source>
        <extracomment>Users home folder</extracomment>
        <translation>ユーザのホームフォルダ</translation>
    </message>
    <message>
        <source>Folder_create_error</source>
        <extracomment>Folder create error</extracomment>
        <translation>フォルダ作成エラー</translation>
    </message>
    <message>
        <source>Preferences_access_error</source>
        <extracomment>Preferences access error</extracomment>
        <translation>環境設定アクセスエラー</translation>
    </message>
    <message>
        <source>Read_error</source>
        <extracomment>Read error</extracomment>
        <translation>読み取りエラー</translation>
    </message>
    <message>
        <source>Write_error</source>
        <extracomment>Write error</extracomment>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <source>Folder_not_found</source>
        <extracomment>Folder not found</extracomment>
        <translation>フォルダが見つかりません</translation>
    </message>
    <message>
        <source>Folder_read_error</source>
        <extracomment>Folder read error</extracomment>
        <translation>フォルダ読み取りエラー</translation>
    </message>
    <message>
        <source>Folder_read_exception</source>
        <extracomment>Folder read exception</extracomment>
        <translation>フォルダ読み取り例外</translation>
    </message>
    <message>
        <source>Database_create_error</source>
        <extracomment>Database create error</extracomment>
        <translation>データベース作成エラー</translation>
    </message>
    <message>
        <source>Database_connect_error</source>
        <extracomment>Database connect error</extracomment>
        <translation>データベース接続エラー</translation>
    </message>
    <message>
        <source>Database_load_error</source>
        <extracomment>Database load error</extracomment>
        <translation>データベース読み込みエラー</translation>
    </message>
    <message>
        <source>Database_load_exception</source>
        <extracomment>Database load exception</extracomment>
        <translation>データベース読み込み例外</translation>
    </message>
    <message>
        <source>Database_read_error</source>
        <extracomment>Database read error</extracomment>
        <translation>データベース読み取りエラー</translation>
    </message>
    <message>
        <source>Database_read_exception</source>
        <extracomment>Database read exception</extracomment>
        <translation>データベース読み取り例外</translation>
    </message>
    <message>
        <source>Array_load_error</source>
        <extracomment>Array load error</extracomment>
        <translation>配列読み込みエラー</translation>
    </message>
    <message>
        <source>Print_error</source>
        <extracomment>Print error</extracomment>
        <translation>印刷エラー</translation>
    </message>
    <message>
        <source>CSV_file_IO_error</source>
        <extracomment>CSV file input/output error</extracomment>
        <translation>CSV ファイル入出力エラー</translation>
    </message>
    <message>
        <source>CSV_export_error</source>
        <extracomment>CSV export error</extracomment>
        <translation>CSV 書き出しエラー</translation>
    </message>
    <message>
        <source>CSV_export_exception</source>
        <extracomment>CSV export exception</extracomment>
        <translation>CSV 書き出し例外</translation>
    </message>
    <message>
        <source>Database_IO_error</source>
        <extracomment>Database input/output error</extracomment>
        <translation>データベース入出力エラー</translation>
    </message>
    <message>
        <source>Database_export_error</source>
        <extracomment>Database export error</extracomment>
        <translation>データベース書き出しエラー</translation>
    </message>
    <message>
        <source>Database_export_exception</source>
        <extracomment>Database export exception</extracomment>
        <translation>データベース書き出し例外</translation>
    </message>
    <message>
        <source>Standard_output</source>
        <extracomment>standard output</extracomment>
        <translation>標準出力</translation>
    </message>
    <message>
        <source>No_response_from_the_server</source>
        <extracomment>No response from the server</extracomment>
        <translation>サーバから応答がありません</translation>
    </message>
    <message>
        <source>Invalid_response_from_the_server</source>
        <extracomment>Invalid response from the server</extracomment>
        <translation>サーバからの応答が無効です</translation>
    </message>
    <message>
        <source>is_up_to_date</source>
        <extracomment>is up-to-date</extracomment>
        <translation>は最新です</translation>
    </message>
    <message>
        <source>an_update_is_available</source>
        <extracomment>an update is available</extracomment>
        <translation>アップデートが利用可能です</translation>
    </message>
    <message>
        <source>Click_Download_to_get_version</source>
        <extracomment>Click Download to get version</extracomment>
        <translation>「ダウンロード」をクリックすると次のバージョンを入手できます:</translation>
    </message>
    <message>
        <source>Out_of_memory</source>
        <extracomment>Out of memory</extracomment>
        <translation>メモリ不足</translation>
    </message>
    <message>
        <source>MIME_database_not_found</source>
        <extracomment>MIME database not found</extracomment>
        <translation>MIME データベースが見つかりません</translation>
    </message>
    <message>
        <source>Saved_location_ignored</source>
        <extracomment>Saved location ignored</extracomment>
        <translation>保存された場所を無視しました</translation>
    </message>
    <message>
        <source>Temporary_file_not_removed</source>
        <extracomment>Temporary file not removed</extracomment>
        <translation>一時ファイルを削除できませんでした</translation>
    </message>
    <message>
        <source>Window_Main</source>
        <extracomment>Select a folder</extracomment>
        <translation>フォルダを選択</translation>
    </message>
    <message>
        <source>Label_Sort_by</source>
        <extracomment>Sort by:</extracomment>
        <translation>並べ替え:</translation>
    </message>
    <message>
        <source>Label_Sequence</source>
        <extracomment>Sequence:</extracomment>
        <translation>順序:</translation>
    </message>
    <message>
        <source>Label_Depth</source>
        <extracomment>Depth:</extracomment>
        <translation>階層:</translation>
    </message>
    <message>
        <source>Button_Stop</source>
        <extracomment>Stop</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Tooltip_Stop_the_currently_running_process</source>
        <extracomment>Stop the current process</extracomment>
        <translation>現在の処理を停止</translation>
    </message>
    <message>
        <source>Tooltip_Set_subfolder_depth_level</source>
        <extracomment>Set subfolder depth level</extracomment>
        <translation>サブフォルダの階層の深さを設定</translation>
    </message>
    <message>
        <source>PopupMenu1_Name</source>
        <extracomment>Name</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>PopupMenu1_Kind</source>
        <extracomment>Kind</extracomment>
        <translation>種類</translation>
    </message>
    <message>
        <source>PopupMenu1_Size</source>
        <extracomment>Size</extracomment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>PopupMenu1_Date_Modified</source>
        <extracomment>Date Modified</extracomment>
        <translation>変更日</translation>
    </message>
    <message>
        <source>PopupMenu1_Date_Created</source>
        <extracomment>Date Created</extracomment>
        <translation>作成日</translation>
    </message>
    <message>
        <source>PopupMenu2_Ascending</source>
        <extracomment>Ascending</extracomment>
        <translation>昇順</translation>
    </message>
    <message>
        <source>PopupMenu2_Descending</source>
        <extracomment>Descending</extracomment>
        <translation>降順</translation>
    </message>
    <message>
        <source>Menu_File</source>
        <extracomment>File</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Menu_Edit</source>
        <extracomment>Edit</extracomment>
        <translation>編集</translation>
    </message>
    <message>
        <source>Menu_Help</source>
        <extracomment>Help</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Text_Select</source>
        <extracomment>Select…</extracomment>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Menu_Export</source>
        <extracomment>Export</extracomment>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>Menu_Page_Setup</source>
        <extracomment>Page Setup…</extracomment>
        <translation>ページ設定…</translation>
    </message>
    <message>
        <source>Print_Progress</source>
        <extracomment>Printing page %1 of %2…</extracomment>
        <translation>%2 ページ中 %1 ページを印刷しています…</translation>
    </message>
    <message>
        <source>Menu_Preferences</source>
        <extracomment>Preferences…</extracomment>
        <translation>環境設定…</translation>
    </message>
    <message>
        <source>Menu_Settings</source>
        <extracomment>Settings…</extracomment>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Menu_About_Zendrik</source>
        <extracomment>About zendrik</extracomment>
        <translation>zendrik について</translation>
    </message>
    <message>
        <source>Menu_Zendrik_Help</source>
        <extracomment>zendrik Help</extracomment>
        <translation>zendrik ヘルプ</translation>
    </message>
    <message>
        <source>Menu_Support</source>
        <extracomment>Support</extracomment>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Menu_Privacy</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Menu_Check_for_Updates</source>
        <extracomment>Check for Updates</extracomment>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Folder_Literal</source>
        <extracomment>Folder</extracomment>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Toolbar_Export_CSV</source>
        <extracomment>Export as CSV file</extracomment>
        <translation>CSV ファイルとして書き出す</translation>
    </message>
    <message>
        <source>Toolbar_Export_HTML</source>
        <extracomment>Export as HTML page</extracomment>
        <translation>HTML ページとして書き出す</translation>
    </message>
    <message>
        <source>HTML_file_IO_error</source>
        <extracomment>HTML file input/output error</extracomment>
        <translation>HTML ファイル入出力エラー</translation>
    </message>
    <message>
        <source>HTML_export_error</source>
        <extracomment>HTML export error</extracomment>
        <translation>HTML 書き出しエラー</translation>
    </message>
    <message>
        <source>HTML_export_exception</source>
        <extracomment>HTML export exception</extracomment>
        <translation>HTML 書き出し例外</translation>
    </message>
    <message>
        <source>Html_Find</source>
        <extracomment>Find</extracomment>
        <translation>検索</translation>
    </message>
    <message>
        <source>Html_Find_hint</source>
        <extracomment>Name, or a pattern with * ? [ ]</extracomment>
        <translation>名前、または * ? [ ] を使ったパターン</translation>
    </message>
    <message>
        <source>Html_Found</source>
        <extracomment>Found: %1</extracomment>
        <translation>見つかった項目: %1</translation>
    </message>
    <message>
        <source>Html_First_shown</source>
        <extracomment>(the first %1 are listed)</extracomment>
        <translation>(最初の %1 件を表示)</translation>
    </message>
    <message>
        <source>Html_Catalogued</source>
        <extracomment>Catalogued %1</extracomment>
        <translation>カタログ作成日時 %1</translation>
    </message>
    <message>
        <source>Html_Folders</source>
        <extracomment>Folders: %1</extracomment>
        <translation>フォルダ: %1</translation>
    </message>
    <message>
        <source>Html_Files</source>
        <extracomment>Files: %1</extracomment>
        <translation>ファイル: %1</translation>
    </message>
    <message>
        <source>Html_Total</source>
        <extracomment>Total size: %1</extracomment>
        <translation>合計サイズ: %1</translation>
    </message>
    <message>
        <source>Toolbar_Export_SQLite</source>
        <extracomment>Export as SQLite database</extracomment>
        <translation>SQLite データベースとして書き出す</translation>
    </message>
    <message>
        <source>Status_Items_read</source>
        <extracomment>%1 items read</extracomment>
        <translation>%1 項目を読み込み済み</translation>
    </message>
    <message>
        <source>Status_Catalogued</source>
        <extracomment>Catalogued %1 items</extracomment>
        <translation>%1 項目をカタログ化しました</translation>
    </message>
    <message>
        <source>Status_Stopped_after</source>
        <extracomment>Stopped after %1 items</extracomment>
        <translation>%1 項目で停止しました</translation>
    </message>
    <message>
        <source>Status_Saved_rows</source>
        <extracomment>Saved %1 rows to %2</extracomment>
        <translation>%1 行を %2 に保存しました</translation>
    </message>
    <message>
        <source>Status_Printed</source>
        <extracomment>Printed %1 pages</extracomment>
        <translation>%1 ページを印刷しました</translation>
    </message>
    <message>
        <source>Address_not_opened</source>
        <extracomment>No program opened this address. You can copy it from here:</extracomment>
        <translation>このアドレスを開けるプログラムがありません。ここからコピーできます:</translation>
    </message>
    <message>
        <source>Menu_Quit</source>
        <extracomment>&amp;Quit</extracomment>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Menu_Undo</source>
        <extracomment>&amp;Undo</extracomment>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Menu_Cut</source>
        <extracomment>Cu&amp;t</extracomment>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>Menu_Copy</source>
        <extracomment>&amp;Copy</extracomment>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Menu_Paste</source>
        <extracomment>&amp;Paste</extracomment>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Menu_Delete</source>
        <extracomment>&amp;Delete</extracomment>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Menu_Select_All</source>
        <extracomment>Select &amp;All</extracomment>
        <translation>すべてを選択(&amp;A)</translation>
    </message>
    <message>
        <source>Report1_Version</source>
        <extracomment>Version</extracomment>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Report1_Page</source>
        <extracomment>Page</extracomment>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Field_ID</source>
        <extracomment>ID</extracomment>
        <translation>ID</translation>
    </message>
    <message>
        <source>Field_Level</source>
        <extracomment>Level</extracomment>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Field_Path</source>
        <extracomment>Path</extracomment>
        <translation>パス</translation>
    </message>
    <message>
        <source>Field_Length</source>
        <extracomment>Length</extracomment>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Field_Items</source>
        <extracomment>Items</extracomment>
        <translation>項目数</translation>
    </message>
    <message>
        <source>Table_Files</source>
        <extracomment>Files</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Catalog_open_error</source>
        <extracomment>Catalog open error</extracomment>
        <translation>カタログを開くときのエラー</translation>
    </message>
    <message>
        <source>Not_a_catalog</source>
        <extracomment>Not a catalog that zendrik saved</extracomment>
        <translation>zendrik が保存したカタログではありません</translation>
    </message>
    <message>
        <source>Catalog_damaged</source>
        <extracomment>The catalog is damaged or incomplete</extracomment>
        <translation>カタログが壊れているか不完全です</translation>
    </message>
    <message>
        <source>Catalog_in_use</source>
        <extracomment>The catalog is in use by another program</extracomment>
        <translation>カタログは別のプログラムが使用中です</translation>
    </message>
    <message>
        <source>Menu_Open_Catalog</source>
        <extracomment>Open Catalog…</extracomment>
        <translation>カタログを開く…</translation>
    </message>
    <message>
        <source>Menu_Find</source>
        <extracomment>Find…</extracomment>
        <translation>検索…</translation>
    </message>
    <message>
        <source>Find_prompt</source>
        <extracomment>Keep the items whose names match:</extracomment>
        <translation>名前が次に一致する項目を残す:</translation>
    </message>
    <message>
        <source>Catalog_files</source>
        <extracomment>Catalogs</extracomment>
        <translation>カタログ</translation>
    </message>
    <message>
        <source>Menu_About_All_rights_reserved</source>
        <extracomment>All rights reserved.</extracomment>
        <translation>無断転載を禁じます。</translation>
    </message>
    <message>
        <source>Window_Preferences</source>
        <extracomment>Preferences</extracomment>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Window_Settings</source>
        <extracomment>Settings</extracomment>
        <translation>設定</translation>
    </message>
    <message>
        <source>CheckBox1_Caption</source>
        <extracomment>Include pre-installed macOS applications</extracomment>
        <translation>macOS にプリインストールされているアプリケーションを含める</translation>
    </message>
    <message>
        <source>Tooltip_System_Applications_folder_contents</source>
        <extracomment>/System/Applications folder contents</extracomment>
        <translation>/System/Applications フォルダの内容</translation>
    </message>
    <message>
        <source>CheckBox_Folder_totals</source>
        <extracomment>Folder totals</extracomment>
        <translation>フォルダの合計</translation>
    </message>
    <message>
        <source>Tooltip_Folder_totals</source>
        <extracomment>Each folder's size and number of items, counted at any depth</extracomment>
        <translation>各フォルダのサイズと項目数(すべての階層を数える)</translation>
    </message>
    <message>
        <source>CheckBox_Show_hidden_items</source>
        <extracomment>Show hidden items</extracomment>
        <translation>隠し項目を表示</translation>
    </message>
    <message>
        <source>Label_Exclude_patterns</source>
        <extracomment>Leave out items whose names match (one pattern a line):</extracomment>
        <translation>名前が一致する項目を除外(1行に1パターン):</translation>
    </message>
    <message>
        <source>Tooltip_Exclude_patterns</source>
        <extracomment>Shell patterns such as node_modules or *.tmp; letter case is ignored</extracomment>
        <translation>node_modules や *.tmp のようなシェルパターン。大文字と小文字は区別しません</translation>
    </message>
    <message>
        <source>Text_Not_a_pattern</source>
        <extracomment>Not a usable pattern:</extracomment>
        <translation>使用できないパターン:</translation>
    </message>
    <message>
        <source>Button_Close</source>
        <extracomment>Close</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Button_Download</source>
        <extracomment>Download</extracomment>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Field_Change</source>
        <extracomment>Change</extracomment>
        <translation>変更</translation>
    </message>
    <message>
        <source>Field_Old_value</source>
        <extracomment>Old value</extracomment>
        <translation>以前の値</translation>
    </message>
    <message>
        <source>Change_added</source>
        <extracomment>added</extracomment>
        <translation>追加</translation>
    </message>
    <message>
        <source>Change_removed</source>
        <extracomment>removed</extracomment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Change_changed</source>
        <extracomment>changed</extracomment>
        <translation>変更</translation>
    </message>
    <message>
        <source>Change_moved</source>
        <extracomment>moved</extracomment>
        <translation>移動</translation>
    </message>
    <message>
        <source>Compare_summary</source>
        <extracomment>%1 added, %2 removed, %3 changed, %4 moved</extracomment>
        <translation>追加 %1、削除 %2、変更 %3、移動 %4</translation>
    </message>
    <message>
        <source>Compare_net_change</source>
        <extracomment>Net change: %1 bytes</extracomment>
        <translation>正味の変化: %1 バイト</translation>
    </message>
    <message>
        <source>Compare_error</source>
        <extracomment>Compare error</extracomment>
        <translation>比較エラー</translation>
    </message>
    <message>
        <source>Menu_Compare_With</source>
        <extracomment>Compare With</extracomment>
        <translation>比較する相手</translation>
    </message>
    <message>
        <source>Menu_Compare_Saved_Catalog</source>
        <extracomment>Saved Catalog…</extracomment>
        <translation>保存したカタログ…</translation>
    </message>
    <message>
        <source>Menu_Compare_Folder</source>
        <extracomment>Folder…</extracomment>
        <translation>フォルダ…</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Kind_Application</source>
        <extracomment>Application</extracomment>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Kind_GarageBand_project</source>
        <extracomment>GarageBand project</extracomment>
        <translation>GarageBand プロジェクト</translation>
    </message>
    <message>
        <source>Kind_iBooks_Author_book</source>
        <extracomment>iBooks Author book</extracomment>
        <translation>iBooks Author ブック</translation>
    </message>
    <message>
        <source>Kind_Installer_package</source>
        <extracomment>Installer package</extracomment>
        <translation>インストーラパッケージ</translation>
    </message>
    <message>
        <source>Kind_Interface_Builder_document</source>
        <extracomment>Interface Builder document</extracomment>
        <translation>Interface Builder 書類</translation>
    </message>
    <message>
        <source>Kind_Xcode_playground</source>
        <extracomment>Xcode playground</extracomment>
        <translation>Xcode プレイグラウンド</translation>
    </message>
    <message>
        <source>Kind_Settings_pane</source>
        <extracomment>Settings pane</extracomment>
        <translation>設定パネル</translation>
    </message>
    <message>
        <source>Kind_Timestamp_package</source>
        <extracomment>Timestamp package</extracomment>
        <translation>タイムスタンプパッケージ</translation>
    </message>
    <message>
        <source>Kind_Xcode_project</source>
        <extracomment>Xcode project</extracomment>
        <translation>Xcode プロジェクト</translation>
    </message>
    <message>
        <source>Kind_Package</source>
        <extracomment>Package</extracomment>
        <translation>パッケージ</translation>
    </message>
</context>
</TS>
