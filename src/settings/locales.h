/*
 * Keeps every user-visible text and every package kind text as an X-macro list of key and English
 * text, so one edit to a list reaches all of its uses: the declarations below, and the per-key
 * functions and lookup tables that locales.cpp builds from the same lists. Each lookup passes the
 * key's own name as the translation source, with context "Locales" or "Kinds". The language is the
 * code passed in or, when that is empty, interfaceLanguage(). That value is worked out from the
 * environment on first use unless setInterfaceLanguage has already chosen one.
 */
#pragma once

#include <QString>
#include <QStringList>

// Every text the user sees, by key, with its English text. Translations
// live in resources/translations/zendrik_<code>.ts (context "Locales",
// source = key); a key without a translation gives the English text.
// The lookups share one translator per language, loaded on first use:
// the interface thread's alone (a walk gets the texts it needs with its
// choices).
#define ZENDRIK_LOCALES(X)                                                                  \
    X(Text_Error, "Error")                                                                  \
    X(Exception_in_App_HandleException, "Exception in App.HandleException")                 \
    X(Stack_exception, "Stack exception")                                                   \
    X(Folder_access_error, "Folder access error")                                           \
    X(Users_home_folder, "Users home folder")                                               \
    X(Folder_create_error, "Folder create error")                                           \
    X(Preferences_access_error, "Preferences access error")                                 \
    X(Read_error, "Read error")                                                             \
    X(Write_error, "Write error")                                                           \
    X(Folder_not_found, "Folder not found")                                                 \
    X(Folder_read_error, "Folder read error")                                               \
    X(Folder_read_exception, "Folder read exception")                                       \
    X(Database_create_error, "Database create error")                                       \
    X(Database_connect_error, "Database connect error")                                     \
    X(Database_load_error, "Database load error")                                           \
    X(Database_load_exception, "Database load exception")                                   \
    X(Database_read_error, "Database read error")                                           \
    X(Database_read_exception, "Database read exception")                                   \
    X(Array_load_error, "Array load error")                                                 \
    X(Print_error, "Print error")                                                           \
    X(CSV_file_IO_error, "CSV file input/output error")                                     \
    X(CSV_export_error, "CSV export error")                                                 \
    X(CSV_export_exception, "CSV export exception")                                         \
    X(Database_IO_error, "Database input/output error")                                     \
    X(Database_export_error, "Database export error")                                       \
    X(Database_export_exception, "Database export exception")                               \
    X(Standard_output, "standard output")                                                   \
    X(No_response_from_the_server, "No response from the server")                           \
    X(Invalid_response_from_the_server, "Invalid response from the server")                 \
    X(is_up_to_date, "is up-to-date")                                                       \
    X(an_update_is_available, "an update is available")                                     \
    X(Click_Download_to_get_version, "Click Download to get version")                       \
    X(Out_of_memory, "Out of memory")                                                       \
    X(MIME_database_not_found, "MIME database not found")                                   \
    X(Saved_location_ignored, "Saved location ignored")                                     \
    X(Temporary_file_not_removed, "Temporary file not removed")                             \
    X(Window_Main, "Select a folder")                                                       \
    X(Label_Sort_by, "Sort by:")                                                            \
    X(Label_Sequence, "Sequence:")                                                          \
    X(Label_Depth, "Depth:")                                                                \
    X(Button_Stop, "Stop")                                                                  \
    X(Tooltip_Stop_the_currently_running_process, "Stop the current process")               \
    X(Tooltip_Set_subfolder_depth_level, "Set subfolder depth level")                       \
    X(PopupMenu1_Name, "Name")                                                              \
    X(PopupMenu1_Kind, "Kind")                                                              \
    X(PopupMenu1_Size, "Size")                                                              \
    X(PopupMenu1_Date_Modified, "Date Modified")                                            \
    X(PopupMenu1_Date_Created, "Date Created")                                              \
    X(PopupMenu2_Ascending, "Ascending")                                                    \
    X(PopupMenu2_Descending, "Descending")                                                  \
    X(Menu_File, "File")                                                                    \
    X(Menu_Edit, "Edit")                                                                    \
    X(Menu_Help, "Help")                                                                    \
    X(Text_Select, "Select\u2026")                                                          \
    X(Menu_Export, "Export")                                                                \
    X(Menu_Page_Setup, "Page Setup\u2026")                                                  \
    X(Print_Progress, "Printing page %1 of %2\u2026")                                       \
    X(Menu_Preferences, "Preferences\u2026")                                                \
    X(Menu_Settings, "Settings\u2026")                                                      \
    X(Menu_About_Zendrik, "About zendrik")                                                  \
    X(Menu_Zendrik_Help, "zendrik Help")                                                    \
    X(Menu_Support, "Support")                                                              \
    X(Menu_Privacy, "Privacy Policy")                                                       \
    X(Menu_Check_for_Updates, "Check for Updates")                                          \
    X(Folder_Literal, "Folder")                                                             \
    X(Toolbar_Export_CSV, "Export as CSV file")                                             \
    X(Toolbar_Export_HTML, "Export as HTML page")                                           \
    X(HTML_file_IO_error, "HTML file input/output error")                                   \
    X(HTML_export_error, "HTML export error")                                               \
    X(HTML_export_exception, "HTML export exception")                                       \
    X(Html_Find, "Find")                                                                    \
    X(Html_Find_hint, "Name, or a pattern with * ? [ ]")                                    \
    X(Html_Found, "Found: %1")                                                              \
    X(Html_First_shown, "(the first %1 are listed)")                                        \
    X(Html_Catalogued, "Catalogued %1")                                                     \
    X(Html_Folders, "Folders: %1")                                                          \
    X(Html_Files, "Files: %1")                                                              \
    X(Html_Total, "Total size: %1")                                                         \
    X(Toolbar_Export_SQLite, "Export as SQLite database")                                   \
    X(Status_Items_read, "%1 items read")                                                   \
    X(Status_Catalogued, "Catalogued %1 items")                                             \
    X(Status_Stopped_after, "Stopped after %1 items")                                       \
    X(Status_Saved_rows, "Saved %1 rows to %2")                                             \
    X(Status_Printed, "Printed %1 pages")                                                   \
    X(Address_not_opened, "No program opened this address. You can copy it from here:")     \
    X(Menu_Quit, "&Quit")                                                                   \
    X(Menu_Undo, "&Undo")                                                                   \
    X(Menu_Cut, "Cu&t")                                                                     \
    X(Menu_Copy, "&Copy")                                                                   \
    X(Menu_Paste, "&Paste")                                                                 \
    X(Menu_Delete, "&Delete")                                                               \
    X(Menu_Select_All, "Select &All")                                                       \
    X(Report1_Version, "Version")                                                           \
    X(Report1_Page, "Page")                                                                 \
    X(Field_ID, "ID")                                                                       \
    X(Field_Level, "Level")                                                                 \
    X(Field_Path, "Path")                                                                   \
    X(Field_Length, "Length")                                                               \
    X(Field_Items, "Items")                                                                 \
    X(Table_Files, "Files")                                                                 \
    X(Catalog_open_error, "Catalog open error")                                             \
    X(Not_a_catalog, "Not a catalog that zendrik saved")                                    \
    X(Catalog_damaged, "The catalog is damaged or incomplete")                              \
    X(Catalog_in_use, "The catalog is in use by another program")                           \
    X(Menu_Open_Catalog, "Open Catalog\u2026")                                              \
    X(Menu_Find, "Find\u2026")                                                              \
    X(Find_prompt, "Keep the items whose names match:")                                     \
    X(Catalog_files, "Catalogs")                                                            \
    X(Menu_About_All_rights_reserved, "All rights reserved.")                               \
    X(Window_Preferences, "Preferences")                                                    \
    X(Window_Settings, "Settings")                                                          \
    X(CheckBox1_Caption, "Include pre-installed macOS applications")                        \
    X(Tooltip_System_Applications_folder_contents, "/System/Applications folder contents") \
    X(CheckBox_Folder_totals, "Folder totals")                                              \
    X(Tooltip_Folder_totals, "Each folder's size and number of items, counted at any depth") \
    X(CheckBox_Show_hidden_items, "Show hidden items")                                      \
    X(Label_Exclude_patterns, "Leave out items whose names match (one pattern a line):")    \
    X(Tooltip_Exclude_patterns, "Shell patterns such as node_modules or *.tmp; letter case is ignored") \
    X(Text_Not_a_pattern, "Not a usable pattern:")                                          \
    X(Button_Close, "Close")                                                                \
    X(Button_Download, "Download")                                                          \
    X(Field_Change, "Change")                                                               \
    X(Field_Old_value, "Old value")                                                         \
    X(Change_added, "added")                                                                \
    X(Change_removed, "removed")                                                            \
    X(Change_changed, "changed")                                                            \
    X(Change_moved, "moved")                                                                \
    X(Compare_summary, "%1 added, %2 removed, %3 changed, %4 moved")                        \
    X(Compare_net_change, "Net change: %1 bytes")                                           \
    X(Compare_error, "Compare error")                                                       \
    X(Menu_Compare_With, "Compare With")                                                    \
    X(Menu_Compare_Saved_Catalog, "Saved Catalog\u2026")                                    \
    X(Menu_Compare_Folder, "Folder\u2026")

// zendrik's own kind texts, for the packages that the mime database does
// not describe; context "Kinds" of the same translations.
#define ZENDRIK_KINDS(X)                                                  \
    X(Kind_Application, "Application")                                    \
    X(Kind_GarageBand_project, "GarageBand project")                      \
    X(Kind_iBooks_Author_book, "iBooks Author book")                      \
    X(Kind_Installer_package, "Installer package")                        \
    X(Kind_Interface_Builder_document, "Interface Builder document")      \
    X(Kind_Xcode_playground, "Xcode playground")                          \
    X(Kind_Settings_pane, "Settings pane")                                \
    X(Kind_Timestamp_package, "Timestamp package")                        \
    X(Kind_Xcode_project, "Xcode project")                                \
    X(Kind_Package, "Package")

namespace Locales {

// One lookup per key: Locales::Folder_Literal(), Locales::Folder_Literal("de").
// An empty code asks for the interface language.
#define ZENDRIK_DECLARE_TEXT(name, english) QString name(const QString& languageCode = QString());
// Each list entry becomes one declaration: X(Menu_Find, "Find…") expands to QString
// Menu_Find(const QString& languageCode = QString()), and the English text is dropped here,
// reaching only the definitions. Kind texts get the same signature, but their definitions look up
// under context "Kinds". Because the key's spelling is the translation source, renaming an entry
// leaves its existing translations unmatched, and the English text shows until the translation
// files use the new key.
ZENDRIK_LOCALES(ZENDRIK_DECLARE_TEXT)
ZENDRIK_KINDS(ZENDRIK_DECLARE_TEXT)
#undef ZENDRIK_DECLARE_TEXT

// The twelve codes, English first.
const QStringList& supportedLanguages();
// Every key, without the "Locales." prefix, in table order.
QStringList keys();
// Lookup by key ("Database_load_error" or "Locales.Database_load_error").
QString text(const QString& key, const QString& languageCode = QString());
// true when the language has its own text for the key.
bool hasTranslation(const QString& key, const QString& languageCode);
// The same three for the kind texts ("Kind_Package").
QStringList kindKeys();
// Finds the key in the kind list by plain comparison. Unlike text(), it does not strip a
// "Locales." prefix, so "Locales.Kind_Package" and any unknown key give an empty string rather
// than English. A found key is looked up under context "Kinds" in the given language, or in
// interfaceLanguage() when the code is empty. For "en" it returns the English text without loading
// a translator.
QString kindText(const QString& key, const QString& languageCode = QString());
// A known key is always true for "en". For any other code, the language's translator is loaded
// once and cached, and a failed load is cached too. The answer is then true only when that
// translator has non-empty text for the key under "Kinds". An unknown key is false. Unlike
// kindText, an empty code is not replaced by the interface language here.
bool hasKindTranslation(const QString& key, const QString& languageCode);

// The language the interface speaks: the first that zendrik provides of
// those LANGUAGE lists, then LC_ALL's, LC_MESSAGES's and LANG's, else
// English. Fixed at first use.
QString interfaceLanguage();
// For tests and for the start-up's choice; empty restores the platform's.
void setInterfaceLanguage(const QString& languageCode);
// The supported code for one UI language name ("de-DE", "zh-Hant-TW",
// "pt_BR"), or empty when zendrik does not speak it.
QString supportedCodeFor(const QString& uiLanguage);

} // namespace Locales
