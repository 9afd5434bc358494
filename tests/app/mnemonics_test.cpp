/*
 * Checks how Mnemonics::assign gives each menu text one distinct keyboard letter, and checks that
 * the menu bar built for every supported language keeps its mnemonics distinct within each menu.
 * It also checks that adding mnemonics leaves the translated words themselves unchanged. The
 * second test switches the interface language for every locale, so it sets English back at the
 * end.
 */
#include "app/mainmenubar.h"
#include "app/mnemonics.h"
#include "settings/locales.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>

// Each case lists the texts of one menu in order. The optional English texts supply letters when a
// text has none of its own.
TEST(Mnemonics, OneFreeLetterPerText)
{
    // An empty english list means no fallback is offered. The expected list is the full output of
    // assign for those texts.
    const struct {
        const char* name;
        QStringList texts;
        QStringList english;
        QStringList expected;
    } cases[] = {
        {"first letters", {"File", "Edit", "Help"}, {}, {"&File", "&Edit", "&Help"}},
        {"a clash takes the next word, then any letter",
         {"Settings…", "Support", "Save As"},
         {},
         {"&Settings…", "S&upport", "Save &As"}},
        {"a text's own mnemonic is kept, even against an earlier text",
         {"Print", "&Quit", "Paste", "Cu&t"},
         {},
         {"&Print", "&Quit", "P&aste", "Cu&t"}},
        {"an own mnemonic that clashes gives way", {"&Alles auswählen", "&Ausschneiden"}, {}, {"&Alles auswählen", "A&usschneiden"}},
        {"Cyrillic letters are typed letters", {"Файл", "Формат"}, {}, {"&Файл", "Ф&ормат"}},
        {"no letter of its own: the English one, before the ellipsis",
         {"ファイル", "選択…", "終了(&Q)"},
         {"File", "Select…", "&Quit"},
         {"ファイル(&F)", "選択(&S)…", "終了(&Q)"}},
        {"a borrowed letter that is taken moves on",
         {"ファイル", "フォルダ"},
         {"File", "Folder"},
         {"ファイル(&F)", "フォルダ(&O)"}},
        {"an appended mnemonic that clashes is replaced whole",
         {"終了(&Q)", "質問(&Q)"},
         {"Quit", "Question"},
         {"終了(&Q)", "質問(&U)"}},
        {"digits and signs are no mnemonics", {"123", "CSV"}, {"123", "CSV"}, {"123", "&CSV"}},
        {"a literal ampersand stays one", {"Q&&A"}, {}, {"&Q&&A"}},
    };
    // SCOPED_TRACE attaches the case name to any failure, so a failed comparison shows which rule
    // broke.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Mnemonics::assign(c.texts, c.english), c.expected);
    }
}

namespace {
// The texts of a menu without their mnemonics, as a reader sees them.
QString withoutMnemonic(QString text)
{
    // Drops an appended "(&X)" group first, so "終了(&Q)" becomes "終了" and compares equal to the
    // bare translation.
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    // A doubled ampersand is parked as \x01 before the single ampersands are removed and is then
    // restored as one ampersand. So "Q&&A" gives "Q&A", and "Cu&t" gives "Cut".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
}

// Fails when a visible action has no mnemonic or repeats one already seen in the same list.
// Separators have no text, so they are skipped.
void expectDistinctMnemonics(const QList<QAction*>& actions, const QString& where)
{
    SCOPED_TRACE(where.toStdString());
    QSet<QString> seen;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        // QKeySequence::mnemonic yields the key after a single ampersand, or an empty sequence
        // when the text has none.
        const QString key = QKeySequence::mnemonic(action->text()).toString();
        EXPECT_FALSE(key.isEmpty()) << action->text().toStdString();
        EXPECT_FALSE(seen.contains(key)) << action->text().toStdString();
        seen.insert(key);
    }
}
} // namespace

TEST(Mnemonics, EveryMenuOfEveryLanguageCanBeWalkedByKeyboard)
{
    for (const QString& code : Locales::supportedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        // The bar is built after the language is set, so its titles come from that language's
        // translations.
        Locales::setInterfaceLanguage(code);
        MainMenuBar bar;
        expectDistinctMnemonics(bar.actions(), "menu bar");
        // The texts stay the translations' own.
        EXPECT_EQ(withoutMnemonic(bar.menu("FileMenu")->title()), Locales::Menu_File(code));
        EXPECT_EQ(withoutMnemonic(bar.item("FileSelect")->text()), Locales::Text_Select(code));
        EXPECT_EQ(withoutMnemonic(bar.item("Quit")->text()), withoutMnemonic(Locales::Menu_Quit(code)));
        EXPECT_EQ(withoutMnemonic(bar.item("EditSelectAll")->text()), withoutMnemonic(Locales::Menu_Select_All(code)));
        // The menus are checked separately because a mnemonic only has to be unique among its
        // siblings, not across the whole bar.
        for (const char* menu : {"FileMenu", "Export", "EditMenu", "HelpMenu"})
            expectDistinctMnemonics(bar.menu(menu)->actions(), menu);
    }
    // Restores English so that later tests do not run in the last language of the list.
    Locales::setInterfaceLanguage("en");
}
