/*
 * Tests Locales, the lookup of interface texts and kind texts by key and language code. English
 * texts are checked against the table kept here. Other languages are checked against their
 * compiled .qm files, read through a separate QTranslator, so the expected value never comes from
 * the lookup under test. The tests also fix the order and count of keys, the fallback to English,
 * the empty code that follows the interface language, and how system locale names map to supported
 * codes. One test changes the process-wide interface language, and InterfaceLanguage puts English
 * back afterwards.
 */
#include "settings/locales.h"
#include "settings/reporting.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTranslator>
#include <map>

namespace {
// Sets the interface language for one scope and restores English when destroyed, even when an
// ASSERT ends the test early. It restores "en", not whatever language was set before.
struct InterfaceLanguage {
    explicit InterfaceLanguage(const QString& code) { Locales::setInterfaceLanguage(code); }
    ~InterfaceLanguage() { Locales::setInterfaceLanguage("en"); }
};

// Every key with its exact English text, in table order.
const struct EnglishText {
    // The bare key; text also accepts it with a "Locales." prefix.
    const char* key;
    const char* text; // UTF-8
} englishTexts[] = {
    {"Text_Error", "Error"},
    {"Exception_in_App_HandleException", "Exception in App.HandleException"},
    {"Stack_exception", "Stack exception"},
    {"Folder_access_error", "Folder access error"},
    {"Users_home_folder", "Users home folder"},
    {"Folder_create_error", "Folder create error"},
    {"Preferences_access_error", "Preferences access error"},
    {"Read_error", "Read error"},
    {"Write_error", "Write error"},
    {"Folder_not_found", "Folder not found"},
    {"Folder_read_error", "Folder read error"},
    {"Folder_read_exception", "Folder read exception"},
    {"Database_create_error", "Database create error"},
    {"Database_connect_error", "Database connect error"},
    {"Database_load_error", "Database load error"},
    {"Database_load_exception", "Database load exception"},
    {"Database_read_error", "Database read error"},
    {"Database_read_exception", "Database read exception"},
    {"Array_load_error", "Array load error"},
    {"Print_error", "Print error"},
    {"CSV_file_IO_error", "CSV file input/output error"},
    {"CSV_export_error", "CSV export error"},
    {"CSV_export_exception", "CSV export exception"},
    {"Database_IO_error", "Database input/output error"},
    {"Database_export_error", "Database export error"},
    {"Database_export_exception", "Database export exception"},
    {"Standard_output", "standard output"}, // "-" named in a message
    {"No_response_from_the_server", "No response from the server"},
    {"Invalid_response_from_the_server", "Invalid response from the server"},
    {"is_up_to_date", "is up-to-date"},
    {"an_update_is_available", "an update is available"},
    {"Click_Download_to_get_version", "Click Download to get version"},
    {"Out_of_memory", "Out of memory"},
    {"MIME_database_not_found", "MIME database not found"},
    {"Saved_location_ignored", "Saved location ignored"},
    {"Temporary_file_not_removed", "Temporary file not removed"},
    {"Window_Main", "Select a folder"},
    {"Label_Sort_by", "Sort by:"},
    {"Label_Sequence", "Sequence:"},
    {"Label_Depth", "Depth:"},
    {"Button_Stop", "Stop"},
    {"Tooltip_Stop_the_currently_running_process", "Stop the current process"},
    {"Tooltip_Set_subfolder_depth_level", "Set subfolder depth level"},
    {"PopupMenu1_Name", "Name"},
    {"PopupMenu1_Kind", "Kind"},
    {"PopupMenu1_Size", "Size"},
    {"PopupMenu1_Date_Modified", "Date Modified"},
    {"PopupMenu1_Date_Created", "Date Created"},
    {"PopupMenu2_Ascending", "Ascending"},
    {"PopupMenu2_Descending", "Descending"},
    {"Menu_File", "File"},
    {"Menu_Edit", "Edit"},
    {"Menu_Help", "Help"},
    {"Text_Select", "Select…"},
    {"Menu_Export", "Export"},
    {"Menu_Page_Setup", "Page Setup…"},
    {"Print_Progress", "Printing page %1 of %2…"},
    {"Menu_Preferences", "Preferences…"},
    {"Menu_Settings", "Settings…"},
    {"Menu_About_Zendrik", "About zendrik"},
    {"Menu_Zendrik_Help", "zendrik Help"},
    {"Menu_Support", "Support"},
    {"Menu_Privacy", "Privacy Policy"},
    {"Menu_Check_for_Updates", "Check for Updates"},
    {"Folder_Literal", "Folder"},
    {"Toolbar_Export_CSV", "Export as CSV file"},
    {"Toolbar_Export_HTML", "Export as HTML page"},
    {"HTML_file_IO_error", "HTML file input/output error"},
    {"HTML_export_error", "HTML export error"},
    {"HTML_export_exception", "HTML export exception"},
    {"Html_Find", "Find"},
    {"Html_Find_hint", "Name, or a pattern with * ? [ ]"},
    {"Html_Found", "Found: %1"},
    {"Html_First_shown", "(the first %1 are listed)"},
    {"Html_Catalogued", "Catalogued %1"},
    {"Html_Folders", "Folders: %1"},
    {"Html_Files", "Files: %1"},
    {"Html_Total", "Total size: %1"},
    {"Toolbar_Export_SQLite", "Export as SQLite database"},
    {"Status_Items_read", "%1 items read"},
    {"Status_Catalogued", "Catalogued %1 items"},
    {"Status_Stopped_after", "Stopped after %1 items"},
    {"Status_Saved_rows", "Saved %1 rows to %2"},
    {"Status_Printed", "Printed %1 pages"},
    {"Address_not_opened", "No program opened this address. You can copy it from here:"},
    {"Menu_Quit", "&Quit"},
    {"Menu_Undo", "&Undo"},
    {"Menu_Cut", "Cu&t"},
    {"Menu_Copy", "&Copy"},
    {"Menu_Paste", "&Paste"},
    {"Menu_Delete", "&Delete"},
    {"Menu_Select_All", "Select &All"},
    {"Report1_Version", "Version"},
    {"Report1_Page", "Page"},
    {"Field_ID", "ID"},
    {"Field_Level", "Level"},
    {"Field_Path", "Path"},
    {"Field_Length", "Length"},
    {"Field_Items", "Items"},
    {"Table_Files", "Files"},
    {"Catalog_open_error", "Catalog open error"},
    {"Not_a_catalog", "Not a catalog that zendrik saved"},
    {"Catalog_damaged", "The catalog is damaged or incomplete"},
    {"Catalog_in_use", "The catalog is in use by another program"},
    {"Menu_Open_Catalog", "Open Catalog…"},
    {"Menu_Find", "Find…"},
    {"Find_prompt", "Keep the items whose names match:"},
    {"Catalog_files", "Catalogs"},
    {"Menu_About_All_rights_reserved", "All rights reserved."},
    {"Window_Preferences", "Preferences"},
    {"Window_Settings", "Settings"},
    {"CheckBox1_Caption", "Include pre-installed macOS applications"},
    {"Tooltip_System_Applications_folder_contents", "/System/Applications folder contents"},
    {"CheckBox_Folder_totals", "Folder totals"},
    {"Tooltip_Folder_totals", "Each folder's size and number of items, counted at any depth"},
    {"CheckBox_Show_hidden_items", "Show hidden items"},
    {"Label_Exclude_patterns", "Leave out items whose names match (one pattern a line):"},
    {"Tooltip_Exclude_patterns", "Shell patterns such as node_modules or *.tmp; letter case is ignored"},
    {"Text_Not_a_pattern", "Not a usable pattern:"},
    {"Button_Close", "Close"},
    {"Button_Download", "Download"},
    {"Field_Change", "Change"},
    {"Field_Old_value", "Old value"},
    {"Change_added", "added"},
    {"Change_removed", "removed"},
    {"Change_changed", "changed"},
    {"Change_moved", "moved"},
    {"Compare_summary", "%1 added, %2 removed, %3 changed, %4 moved"},
    {"Compare_net_change", "Net change: %1 bytes"},
    {"Compare_error", "Compare error"},
    {"Menu_Compare_With", "Compare With"},
    {"Menu_Compare_Saved_Catalog", "Saved Catalog\u2026"},
    {"Menu_Compare_Folder", "Folder\u2026"},
};

// Texts that a language writes as English does: the only keys whose
// translation may equal the English text.
const std::map<QString, QStringList> sameAsEnglish = {
    {"da", {"Button_Stop", "Menu_Support", "Report1_Version", "Field_ID"}},
    {"de", {"PopupMenu1_Name", "Menu_Support", "Report1_Version", "Field_ID"}},
    {"es", {"Text_Error", "Field_ID"}},
    {"fr", {"Report1_Version", "Report1_Page", "Field_ID"}},
    {"it", {"Menu_File", "Field_ID"}},
    {"ja", {"Field_ID"}},
    {"nl", {"is_up_to_date", "Button_Stop", "Menu_Help", "Field_ID", "Button_Download"}},
    {"pt", {"Field_ID"}},
    {"ru", {"Field_ID"}},
    {"sv", {"Menu_Support", "Report1_Version", "Field_ID"}},
    {"zh_CN", {"Field_ID"}},
};
} // namespace

TEST(Locales, EnglishTextsAreExact)
{
    QStringList keys;
    for (const EnglishText& e : englishTexts) {
        SCOPED_TRACE(e.key);
        keys << QString::fromLatin1(e.key);
        // The bare key and the prefixed key must give the same text.
        EXPECT_EQ(Locales::text(e.key, "en"), QString::fromUtf8(e.text));
        EXPECT_EQ(Locales::text(QStringLiteral("Locales.") + e.key, "en"), QString::fromUtf8(e.text));
    }
    // Every key, in table order, and no other.
    EXPECT_EQ(Locales::keys(), keys);
    // The table holds 133 entries, so a key added to Locales fails here until the table grows with
    // it.
    EXPECT_EQ(Locales::keys().size(), 133);

    // The accessors give the same texts.
    EXPECT_EQ(Locales::Text_Select("en"), QString::fromUtf8("Select\u2026"));
    // "Select" is 6 characters, so a length of 7 proves the ellipsis is the single character
    // U+2026, not three dots.
    EXPECT_EQ(Locales::Text_Select("en").size(), 7); // one ellipsis character
    EXPECT_EQ(Locales::CSV_file_IO_error("en"), "CSV file input/output error");
    EXPECT_EQ(Locales::Tooltip_Stop_the_currently_running_process("en"), "Stop the current process");
    EXPECT_EQ(Locales::Menu_About_All_rights_reserved("en"), "All rights reserved.");
    EXPECT_EQ(Locales::Database_load_error("en"), "Database load error");
}

TEST(Locales, EveryKeyIsTranslatedInEveryLanguage)
{
    // English comes first, and this list fixes which languages the loop below covers.
    EXPECT_EQ(Locales::supportedLanguages(),
              QStringList({"en", "da", "de", "es", "fr", "it", "ja", "nl", "pt", "ru", "sv", "zh_CN"}));
    for (const QString& code : Locales::supportedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        // A language's texts, read here from its compiled file rather than
        // through the lookup under test; English is the table above.
        QTranslator translations;
        const bool english = code == "en";
        if (!english) {
            // Each non-English code needs a compiled file at :/i18n/zendrik_<code>.qm in the
            // resources; ASSERT stops the test if one is missing.
            ASSERT_TRUE(translations.load(":/i18n/zendrik_" + code + ".qm"));
        }
        // std::map::at throws if a supported language has no entry in sameAsEnglish, so every
        // language needs one.
        const QStringList same = english ? QStringList() : sameAsEnglish.at(code);
        for (const EnglishText& e : englishTexts) {
            SCOPED_TRACE(e.key);
            const QString englishText = QString::fromUtf8(e.text);
            // Translations are looked up under the "Locales" context with the bare key.
            const QString expected = english ? englishText : translations.translate("Locales", e.key);
            // A whitespace-only text counts as missing.
            EXPECT_FALSE(expected.trimmed().isEmpty()) << "no translation";
            EXPECT_FALSE(expected.contains('\n'));
            // hasTranslation must hold for English as well.
            EXPECT_TRUE(Locales::hasTranslation(e.key, code));
            EXPECT_EQ(Locales::text(e.key, code), expected);
            if (!english && expected == englishText) {
                // A non-English text equal to the English one passes only for keys in that
                // language's list, such as Field_ID everywhere.
                EXPECT_TRUE(same.contains(e.key)) << "left in English";
            }
        }
    }
}

TEST(Locales, EveryKindTextIsTranslatedInEveryLanguage)
{
    // zendrik's own kind texts, exactly, in table order.
    const struct {
        const char* key;
        const char* text;
    } englishKinds[] = {
        {"Kind_Application", "Application"},
        {"Kind_GarageBand_project", "GarageBand project"},
        {"Kind_iBooks_Author_book", "iBooks Author book"},
        {"Kind_Installer_package", "Installer package"},
        {"Kind_Interface_Builder_document", "Interface Builder document"},
        {"Kind_Xcode_playground", "Xcode playground"},
        {"Kind_Settings_pane", "Settings pane"},
        {"Kind_Timestamp_package", "Timestamp package"},
        {"Kind_Xcode_project", "Xcode project"},
        {"Kind_Package", "Package"},
    };
    QStringList keys;
    for (const auto& k : englishKinds)
        keys << QString::fromLatin1(k.key);
    // kindKeys must give exactly these ten keys, in this order.
    EXPECT_EQ(Locales::kindKeys(), keys);
    EXPECT_EQ(Locales::Kind_Installer_package("en"), "Installer package");

    // A kind is named as a file manager of the language names it; only
    // where that is the English word may the text be the same.
    const QSet<QString> sameAsEnglish = {"fr Kind_Application"};
    for (const QString& code : Locales::supportedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        // Read here from the compiled file, not through the lookup under test.
        QTranslator translations;
        const bool english = code == "en";
        if (!english) {
            ASSERT_TRUE(translations.load(":/i18n/zendrik_" + code + ".qm"));
        }
        QSet<QString> seen;
        for (const auto& k : englishKinds) {
            SCOPED_TRACE(k.key);
            const QString englishText = QString::fromUtf8(k.text);
            // Kind texts live under their own "Kinds" context, not "Locales".
            const QString expected = english ? englishText : translations.translate("Kinds", k.key);
            EXPECT_FALSE(expected.trimmed().isEmpty()) << "no translation";
            // No leading or trailing whitespace is allowed.
            EXPECT_EQ(expected, expected.trimmed());
            EXPECT_FALSE(expected.contains('\n'));
            EXPECT_TRUE(Locales::hasKindTranslation(k.key, code));
            EXPECT_EQ(Locales::kindText(k.key, code), expected);
            if (!english && expected == englishText) {
                EXPECT_TRUE(sameAsEnglish.contains(code + ' ' + k.key)) << "left in English";
            }
            seen.insert(expected);
        }
        // Within one language the ten kinds must give ten different texts, so no two kinds read
        // alike.
        EXPECT_EQ(seen.size(), keys.size()) << "two kinds share a text";
    }
    // The kinds are a context of their own: no interface text is among them.
    EXPECT_FALSE(Locales::hasKindTranslation("Folder_Literal", "de"));
    // For an interface key, kindText gives an empty string, neither the interface text nor
    // English.
    EXPECT_EQ(Locales::kindText("Folder_Literal", "de"), "");
}

TEST(Locales, EllipsisTextsKeepOneEllipsisCharacter)
{
    for (const QString& code : Locales::supportedLanguages()) {
        for (const char* key :
             {"Text_Select", "Menu_Page_Setup", "Print_Progress", "Menu_Preferences", "Menu_Settings"}) {
            SCOPED_TRACE((code + " " + key).toStdString());
            const QString text = Locales::text(key, code);
            // QChar(0x2026) is the horizontal ellipsis; each language must end these five texts
            // with it.
            EXPECT_TRUE(text.endsWith(QChar(0x2026)));
            EXPECT_FALSE(text.contains("..."));
        }
    }
}

// The printing progress is filled in with QString::arg: a translation that
// lost a place holder would show the total as the page, or no number.
TEST(Locales, ProgressTextsKeepBothNumbersInEveryLanguage)
{
    for (const QString& code : Locales::supportedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        // arg fills the lowest-numbered place holder first: "Printing page %1 of %2…" becomes
        // "Printing page 7 of 1234…".
        const QString text = Locales::Print_Progress(code).arg(7).arg(1234);
        EXPECT_TRUE(text.contains("7")) << text.toStdString();
        EXPECT_TRUE(text.contains("1234")) << text.toStdString();
        // A % left over means a place holder that neither arg call reached.
        EXPECT_FALSE(text.contains('%')) << text.toStdString();
    }
}

TEST(Locales, ExportColumnNamesAreDistinctInEveryLanguage)
{
    // They become the columns of one SQL table, where names ignore case.
    const char* columns[] = {"Field_ID",       "Field_Level",   "PopupMenu1_Name",         "PopupMenu1_Kind",
                             "Field_Length",   "Report1_Version", "PopupMenu1_Date_Created", "PopupMenu1_Date_Modified",
                             "Field_Path",     "Field_Items"};
    for (const QString& code : Locales::supportedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        QSet<QString> seen;
        for (const char* key : columns) {
            const QString name = Locales::text(key, code);
            // No name may hold a double quote, the character that delimits a quoted SQL
            // identifier.
            EXPECT_FALSE(name.contains('"'));
            EXPECT_EQ(name, name.trimmed());
            // Lower-casing makes "Name" and "name" one entry, so a set smaller than 10 means two
            // columns clash.
            seen.insert(name.toLower());
        }
        EXPECT_EQ(seen.size(), 10);
    }
}

TEST(Locales, MissingTranslationFallsBackToEnglish)
{
    // fi is a language with no translation and xx no language at all; both give the English text.
    EXPECT_EQ(Locales::Folder_Literal("fi"), "Folder");
    EXPECT_EQ(Locales::Folder_Literal("xx"), "Folder");
    // An unknown key gives an empty string, not the key itself.
    EXPECT_EQ(Locales::text("No_such_key", "de"), "");
}

TEST(Locales, EmptyCodeFollowsTheInterfaceLanguage)
{
    // Switches the interface to German until the end of this test.
    InterfaceLanguage german("de");
    // A call without a code uses the current interface language.
    EXPECT_EQ(Locales::Folder_Literal(), Locales::Folder_Literal("de"));
    // The German text differs from English, so the check above cannot pass by falling back.
    EXPECT_NE(Locales::Folder_Literal(), Locales::Folder_Literal("en"));
    EXPECT_EQ(Locales::Folder_Literal("en"), "Folder");
}

TEST(Locales, InterfaceLanguageComesFromPreferredUiLanguages)
{
    struct Case {
        const char* ui;
        const char* code;
    } cases[] = {
        {"de-DE", "de"},  {"de-Latn-DE", "de"}, {"pt_BR", "pt"}, {"zh-Hant-TW", "zh_CN"}, {"zh-Hans", "zh_CN"},
        {"sv", "sv"},     {"fi-FI", ""},        {"C", ""},       {"en-US", "en"},       {"nb-NO", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ui);
        // Only the language part counts, whether followed by '-' or '_', so script and region are
        // dropped, as de-Latn-DE and pt_BR show. Every Chinese name maps to zh_CN, Hant included.
        // A language without a translation (fi, nb) or the C locale gives an empty code.
        EXPECT_EQ(Locales::supportedCodeFor(c.ui), QString::fromLatin1(c.code));
    }
}
