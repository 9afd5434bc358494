#include "settings/locales.h"
#include "settings/reporting.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {
struct InterfaceLanguage {
    explicit InterfaceLanguage(const QString& code) { Locales::setInterfaceLanguage(code); }
    ~InterfaceLanguage() { Locales::setInterfaceLanguage("en"); }
};
} // namespace

TEST(Locales, EnglishTextsAreExact)
{
    EXPECT_EQ(Locales::Text_Select("en"), QString::fromUtf8("Select\u2026"));
    EXPECT_EQ(Locales::Text_Select("en").size(), 7); // one ellipsis character
    EXPECT_EQ(Locales::CSV_file_IO_error("en"), "CSV file input/output error");
    EXPECT_EQ(Locales::Tooltip_Stop_the_currently_running_process("en"), "Stop the current process");
    EXPECT_EQ(Locales::Menu_About_All_rights_reserved("en"), "All rights reserved.");
    EXPECT_EQ(Locales::text("Locales.Database_load_error", "en"), "Database load error");
    EXPECT_EQ(Locales::keys().size(), 75);
}

TEST(Locales, EveryKeyIsTranslatedInEveryLanguage)
{
    for (const QString& code : Locales::supportedLanguages()) {
        for (const QString& key : Locales::keys()) {
            SCOPED_TRACE((code + " " + key).toStdString());
            EXPECT_TRUE(Locales::hasTranslation(key, code));
            const QString text = Locales::text(key, code);
            EXPECT_FALSE(text.trimmed().isEmpty());
            EXPECT_FALSE(text.contains('\n'));
        }
    }
}

TEST(Locales, EllipsisTextsKeepOneEllipsisCharacter)
{
    for (const QString& code : Locales::supportedLanguages()) {
        for (const char* key : {"Text_Select", "Menu_Page_Setup", "Menu_Preferences", "Menu_Settings"}) {
            SCOPED_TRACE((code + " " + key).toStdString());
            const QString text = Locales::text(key, code);
            EXPECT_TRUE(text.endsWith(QChar(0x2026)));
            EXPECT_FALSE(text.contains("..."));
        }
    }
}

TEST(Locales, ExportColumnNamesAreDistinctInEveryLanguage)
{
    // They become the columns of one SQL table, where names ignore case.
    const char* columns[] = {"Field_ID",       "Field_Level",   "PopupMenu1_Name",         "PopupMenu1_Kind",
                             "Field_Length",   "Report1_Version", "PopupMenu1_Date_Created", "PopupMenu1_Date_Modified",
                             "Field_Path"};
    for (const QString& code : Locales::supportedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        QSet<QString> seen;
        for (const char* key : columns) {
            const QString name = Locales::text(key, code);
            EXPECT_FALSE(name.contains('"'));
            EXPECT_EQ(name, name.trimmed());
            seen.insert(name.toLower());
        }
        EXPECT_EQ(seen.size(), 9);
    }
}

TEST(Locales, MissingTranslationFallsBackToEnglish)
{
    EXPECT_EQ(Locales::Folder_Literal("fi"), "Folder");
    EXPECT_EQ(Locales::Folder_Literal("xx"), "Folder");
    EXPECT_EQ(Locales::text("No_such_key", "de"), "");
}

TEST(Locales, EmptyCodeFollowsTheInterfaceLanguage)
{
    InterfaceLanguage german("de");
    EXPECT_EQ(Locales::Folder_Literal(), Locales::Folder_Literal("de"));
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
        EXPECT_EQ(Locales::supportedCodeFor(c.ui), QString::fromLatin1(c.code));
    }
}
