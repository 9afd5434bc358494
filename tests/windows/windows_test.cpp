/*
 * Tests the About, Preferences and Help windows by running their menu commands. About and
 * Preferences are modal, so each test arms a WhenShown watch before the command, checks the window
 * inside the watch's callback and closes it so the command returns, then checks the copied values
 * and the saved settings. Help is not modal: tests find it through whenOpen() and pump events with
 * waitFor until its page loads or its history buttons change. The fixture puts the program state
 * back, with English texts, on both sides of each test, and records the titles and addresses the
 * frontend was given.
 */
#include "catalog/mainstate.h"
#include "settings/locales.h"
#include "settings/nsuserdefaults.h"
#include "settings/windows/helpview.h"
#include "settings/windows/helpviews.h"
#include "settings/windows/windowabout.h"
#include "settings/windows/windowhelp.h"
#include "settings/windows/windowpreferences.h"
#include "support/recordingfrontend.h"
#include "support/temphome.h"
#include "support/whenshown.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QScreen>
#include <memory>

namespace {

// Fresh state, a home of the test's own, English texts.
class AuxiliaryWindows : public ::testing::Test {
protected:
    // Reset at set-up as well as at tear-down, so each test starts from the defaults with English
    // texts whatever ran before it.
    void SetUp() override
    {
        Main::resetState();
        Locales::setInterfaceLanguage("en");
    }
    void TearDown() override
    {
        Locales::setInterfaceLanguage("en");
        Main::resetState();
    }
    // Pumps events in slices of up to 20 ms until the condition holds or the limit passes. It
    // tests the condition once more at the end, so one that came true just at the deadline still
    // counts.
    static bool waitFor(const std::function<bool()>& condition, int milliseconds = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < milliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    // Notes the loads of the Help window's page. What it notes in lives as
    // long as the window's callback, which may outlive the test: a page
    // that finishes loading after the test has ended (a window closes
    // later than it is told to) must not write into the test's locals.
    struct Loads {
        int finished = 0;
        bool lastOk = false;
    };
    // The callback holds Loads through a shared pointer captured by value, so the counts live as
    // long as the callback does. The test only gets a const view of them.
    static std::shared_ptr<const Loads> watchLoads(WindowHelp& help)
    {
        auto loads = std::make_shared<Loads>();
        help.HTMLViewer1->onLoadFinished = [loads](bool ok) {
            ++loads->finished;
            loads->lastOk = ok;
        };
        return loads;
    }

    TempHome home;
    // Records the titles set for the frontend and the addresses it was asked to open.
    RecordingFrontend ui;
};

} // namespace

TEST_F(AuxiliaryWindows, AboutShowsNameVersionAndCopyright)
{
    bool flagWhileOpen = false;
    QString version, copyright, title;
    QSize size;
    QRect icon, button;
    {
        // The watch lives in this block, so its destructor checks that About showed before the
        // expectations below run.
        WhenShown<WindowAbout> shown([&](WindowAbout& about) {
            // The flag is read while About is up; once it has closed, it must be false.
            flagWhileOpen = Main::state().windows.flagWindowAbout;
            version = about.Label2->text();
            copyright = about.Label3->text();
            title = about.windowTitle();
            size = about.size();
            icon = about.Canvas1->geometry();
            button = about.Button1->geometry();
            EXPECT_FALSE(about.Canvas1->pixmap().isNull());
            EXPECT_TRUE(about.Button1->isDefault());
            // 48 points where the name fits its box at that size; every text
            // is whole in its box.
            EXPECT_LE(about.Label1->font().pointSize(), 48);
            EXPECT_GE(about.Label1->font().pointSize(), 36);
            // Each line of each label, split at newlines, must fit the label's width in the
            // label's own font.
            for (QLabel* label : {about.Label1, about.Label2, about.Label3}) {
                const QFontMetrics metrics(label->font());
                for (const QString& line : label->text().split('\n'))
                    EXPECT_LE(metrics.horizontalAdvance(line), label->width()) << line.toStdString();
            }
            about.close();
        });
        App::_About_Action();
    }
    EXPECT_TRUE(flagWhileOpen);
    EXPECT_FALSE(Main::state().windows.flagWindowAbout);
    EXPECT_EQ(version, "Version 1.2.4");
    EXPECT_EQ(copyright, "Copyright © 2026 zendrik developers\nAll rights reserved.");
    EXPECT_EQ(title, "About zendrik");
    EXPECT_EQ(size, QSize(480, 210));
    EXPECT_EQ(icon, QRect(60, 27, 128, 128));
    EXPECT_EQ(button, QRect(272, 170, 100, 20));
    // The frontend's title changes to About's while it is open, then back to the folder prompt
    // when it closes.
    EXPECT_EQ(ui.titles, QStringList({"About zendrik", "Select a folder"}));
}

TEST(AboutCopyright, CutAtThirtyFiveCharacters)
{
    EXPECT_EQ(WindowAbout::copyrightLine("Short notice"), "Short notice");
    EXPECT_EQ(WindowAbout::copyrightLine(QString(35, 'x')), QString(35, 'x'));
    EXPECT_EQ(WindowAbout::copyrightLine(QString(36, 'x')), QString(35, 'x'));
    EXPECT_EQ(WindowAbout::copyrightLine(WindowAbout::copyrightNotice()), "Copyright © 2026 zendrik developers");
}

// Each case starts with no settings file, so the file exists afterwards only if the window saved.
// Opening and closing alone writes nothing, while any click saves, even two clicks that bring the
// value back to where it was.
TEST_F(AuxiliaryWindows, SettingsTakesEffectAtOnceAndIsSavedWhenChanged)
{
    const struct {
        const char* name;
        bool macOSApps;
        int toggles;
        bool saved;
    } cases[] = {
        {"opened and closed", true, 0, false},
        {"unchecked", true, 1, true},
        {"toggled back to where it was", true, 2, true},
        {"opens unchecked when the setting is off", false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is removed and the store closed, so that whether the file exists afterwards
        // shows whether this case saved.
        QFile::remove(NSUserDefaults::fileName());
        NSUserDefaults::Close();
        Main::state().choices.macOSApps = c.macOSApps;
        ui.titles.clear();
        // Starts as the opposite of the expected value, so a callback that never ran fails the
        // check below.
        bool checkedAtOpen = !c.macOSApps;
        bool flagWhileOpen = false;
        {
            WhenShown<WindowPreferences> shown([&](WindowPreferences& settings) {
                checkedAtOpen = settings.CheckBox1->isChecked();
                flagWhileOpen = Main::state().windows.flagWindowPreferences;
                EXPECT_EQ(settings.windowTitle(), "Preferences");
                EXPECT_EQ(settings.CheckBox1->text(), "Include pre-installed macOS applications");
                EXPECT_EQ(settings.CheckBox1->toolTip(), "/System/Applications folder contents");
                EXPECT_EQ(settings.CheckBox1->geometry(), QRect(40, 40, 400, 20));
                // Each click must change the choice at once, while the window is still open.
                for (int i = 0; i < c.toggles; ++i) {
                    settings.CheckBox1->click();
                    EXPECT_EQ(Main::state().choices.macOSApps, settings.CheckBox1->isChecked()); // at once
                }
                // Button1 closes the window, which lets the command return.
                settings.Button1->click();
            });
            App::_Preferences_Action();
        }
        EXPECT_EQ(checkedAtOpen, c.macOSApps);
        EXPECT_TRUE(flagWhileOpen);
        EXPECT_FALSE(Main::state().windows.flagWindowPreferences);
        EXPECT_EQ(QFile::exists(NSUserDefaults::fileName()), c.saved);
        if (c.saved) {
            EXPECT_EQ(QSettings(NSUserDefaults::fileName(), QSettings::IniFormat).value("macOSApps").toBool(),
                      Main::state().choices.macOSApps);
        }
        // The frontend is given "Settings", while the window's own title is "Preferences".
        EXPECT_EQ(ui.titles, QStringList({"Settings", "Select a folder"}));
    }
}

// Clicking turns folder totals on and hidden items off. Afterwards folderTotals is written to the
// file as true, and hiddenItems, now false, is absent.
TEST_F(AuxiliaryWindows, SettingsHoldTheOptionalChoicesBelowTheFirstCheckBox)
{
    QFile::remove(NSUserDefaults::fileName());
    NSUserDefaults::Close();
    Main::State& s = Main::state();
    s.choices.folderTotals = false;
    s.choices.hiddenItems = true;
    // Set before the window opens, to check that it opens showing them.
    s.choices.exclusions = {"node_modules"};
    {
        WhenShown<WindowPreferences> shown([&](WindowPreferences& settings) {
            // The first check box keeps its place; the others follow it, and
            // everything lies inside the window.
            EXPECT_EQ(settings.CheckBox1->geometry(), QRect(40, 40, 400, 20));
            EXPECT_EQ(settings.CheckBoxTotals->text(), "Folder totals");
            EXPECT_EQ(settings.CheckBoxHidden->text(), "Show hidden items");
            EXPECT_GT(settings.CheckBoxTotals->y(), settings.CheckBox1->y());
            const QRect inside = settings.rect();
            // The list is typed as QWidget* because its members are different widget classes.
            for (QWidget* w : std::initializer_list<QWidget*>{settings.CheckBoxTotals, settings.CheckBoxHidden,
                                                              settings.LabelExclusions, settings.EditExclusions,
                                                              settings.LabelPatternProblem, settings.Button1})
                EXPECT_TRUE(inside.contains(w->geometry())) << w->metaObject()->className();
            EXPECT_GT(settings.Button1->y(), settings.EditExclusions->geometry().bottom());
            // They open as the choices stand.
            EXPECT_FALSE(settings.CheckBoxTotals->isChecked());
            EXPECT_TRUE(settings.CheckBoxHidden->isChecked());
            EXPECT_EQ(settings.EditExclusions->toPlainText(), "node_modules");

            settings.CheckBoxTotals->click();
            settings.CheckBoxHidden->click();
            EXPECT_TRUE(s.choices.folderTotals); // at once
            EXPECT_FALSE(s.choices.hiddenItems);
            // A pattern that cannot be used is named and left out.
            settings.EditExclusions->setPlainText("*.tmp\n\n[a\nnode_modules");
            EXPECT_EQ(s.choices.exclusions, QStringList({"*.tmp", "node_modules"}));
            EXPECT_FALSE(settings.LabelPatternProblem->isHidden());
            EXPECT_EQ(settings.LabelPatternProblem->text(), "Not a usable pattern: [a");
            // Once every line is usable, the problem label hides again.
            settings.EditExclusions->setPlainText("*.tmp\nnode_modules");
            EXPECT_TRUE(settings.LabelPatternProblem->isHidden());
            settings.Button1->click();
        });
        App::_Preferences_Action();
    }
    // Read straight from the file after the window has closed, to see what was written.
    const QSettings saved(NSUserDefaults::fileName(), QSettings::IniFormat);
    EXPECT_EQ(saved.value("folderTotals").toBool(), true);
    EXPECT_FALSE(saved.contains("hiddenItems"));
    EXPECT_EQ(saved.value("exclusions").toString(), "*.tmp\nnode_modules");
}

// A window opened from inside the other's callback closes the other. The inner watch ends inside
// the outer callback, and the titles show one window opening and closing, then the second.
TEST_F(AuxiliaryWindows, EachClosesTheOther)
{
    // About opens while Settings is open (as a command can): Settings goes.
    {
        WhenShown<WindowPreferences> settingsShown([&](WindowPreferences&) {
            // Nested, so this watch's destructor runs inside the outer callback, after About has
            // closed.
            WhenShown<WindowAbout> aboutShown([&](WindowAbout& about) {
                EXPECT_FALSE(Main::state().windows.flagWindowPreferences);
                // Preferences is already gone while About is up.
                EXPECT_EQ(WindowPreferences::whenOpen(), nullptr);
                about.close();
            });
            App::_About_Action();
        });
        App::_Preferences_Action();
    }
    EXPECT_EQ(ui.titles, QStringList({"Settings", "Select a folder", "About zendrik", "Select a folder"}));

    ui.titles.clear();
    {
        WhenShown<WindowAbout> aboutShown([&](WindowAbout&) {
            WhenShown<WindowPreferences> settingsShown([&](WindowPreferences& settings) {
                EXPECT_FALSE(Main::state().windows.flagWindowAbout);
                settings.close();
            });
            App::_Preferences_Action();
        });
        App::_About_Action();
    }
    EXPECT_EQ(ui.titles, QStringList({"About zendrik", "Select a folder", "Settings", "Select a folder"}));
    EXPECT_FALSE(Main::state().windows.flagWindowAbout || Main::state().windows.flagWindowPreferences);
}

TEST_F(AuxiliaryWindows, TextsInEveryLanguage)
{
    // For every supported language, the texts must be that language's strings. Outside English the
    // check box caption must also differ from the English one, so an untranslated caption fails.
    for (const QString& code : Locales::supportedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        Locales::setInterfaceLanguage(code);
        QString version, copyright, close, caption;
        {
            WhenShown<WindowAbout> shown([&](WindowAbout& about) {
                version = about.Label2->text();
                copyright = about.Label3->text();
                close = about.Button1->text();
                about.close();
            });
            App::_About_Action();
        }
        {
            WhenShown<WindowPreferences> shown([&](WindowPreferences& settings) {
                caption = settings.CheckBox1->text();
                settings.close();
            });
            App::_Preferences_Action();
        }
        // The version label is the translated word, then a space and the running version.
        EXPECT_EQ(version, Locales::Report1_Version() + " 1.2.4");
        EXPECT_TRUE(copyright.endsWith('\n' + Locales::Menu_About_All_rights_reserved()));
        EXPECT_EQ(close, Locales::Button_Close());
        EXPECT_EQ(caption, Locales::CheckBox1_Caption());
        if (code != "en") {
            EXPECT_NE(caption, Locales::CheckBox1_Caption("en"));
        }
    }
}

TEST_F(AuxiliaryWindows, HelpShowsTheBuiltInPageOfTheLanguageAndKeepsItsPlace)
{
    // Without a help view module the page cannot be shown, so the test stops here.
    ASSERT_FALSE(helpViewModule().isEmpty());
    const struct {
        const char* code;
        const char* language; // the page's own lang attribute
    } cases[] = {{"en", "en"}, {"de", "de"}, {"zh_CN", "zh-CN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Main::state().languageCode = c.code;
        // The saved place is an "x, y" text, and the window must open there.
        Main::state().app.windowHelpXY = "150, 60";
        App::_HelpzendrikHelp_Action();
        WindowHelp* help = WindowHelp::whenOpen();
        ASSERT_NE(help, nullptr);
        // Closes the window on every way out of an iteration, including a failed ASSERT, which
        // returns from the test.
        struct CloseAtTheEnd {
            WindowHelp* window;
            ~CloseAtTheEnd() { window->close(); }
        } closeAtTheEnd{help};
        const auto loads = watchLoads(*help);
        // Waits for a load that succeeded, not merely one that finished.
        ASSERT_TRUE(waitFor([&] { return loads->lastOk; })) << "the page did not load";
        EXPECT_EQ(help->HTMLViewer1->url().toString(),
                  QStringLiteral("qrc:/help/zendrik/%1_zendrikHelp.html").arg(c.code));
        EXPECT_FALSE(help->HTMLViewer1->title().isEmpty());
        EXPECT_EQ(help->windowTitle(), "zendrik Help");
        EXPECT_EQ(help->pos(), QPoint(150, 60));
        EXPECT_EQ(help->size(), QSize(400, 500));
        EXPECT_EQ(help->minimumSize(), QSize(400, 500));
        EXPECT_EQ(help->maximumSize(), QSize(800, 1000));
        EXPECT_EQ(help->HTMLViewer1->geometry(), QRect(0, 0, 400, 470));
        EXPECT_EQ(help->Button1->geometry(), QRect(165, 474, 30, 20));
        // The buttons keep to the bottom edge as the window grows.
        help->resize(700, 900);
        EXPECT_EQ(help->HTMLViewer1->geometry(), QRect(0, 0, 700, 870));
        EXPECT_EQ(help->Button2->geometry(), QRect(205, 874, 30, 20));
        EXPECT_FALSE(help->Button1->isEnabled()); // nowhere to go back to yet

        // Only the place is remembered, when it closes.
        help->move(210, 90);
        help->close();
        NSUserDefaults::Close();
        EXPECT_EQ(NSUserDefaults::GetString("windowHelpXY"), "210, 90");
        EXPECT_EQ(WindowHelp::whenOpen(), nullptr);
    }
}

// A second page is loaded, then Back must return to the first and Forward to the second. Each step
// waits, because pages load while events run.
TEST_F(AuxiliaryWindows, HelpGoesBackAndForward)
{
    App::_HelpzendrikHelp_Action();
    WindowHelp* help = WindowHelp::whenOpen();
    ASSERT_NE(help, nullptr);
    const auto loads = watchLoads(*help);
    // The first page must finish loading before the second load, so that there is a page to go
    // back to.
    ASSERT_TRUE(waitFor([&] { return loads->finished >= 1; }));
    help->HTMLViewer1->load(QUrl("qrc:/help/zendrik/de_zendrikHelp.html"));
    ASSERT_TRUE(waitFor([&] { return loads->finished >= 2; }));
    EXPECT_TRUE(help->Button1->isEnabled());
    help->Button1->click();
    ASSERT_TRUE(waitFor([&] { return help->HTMLViewer1->url().toString().contains("en_zendrikHelp"); }));
    EXPECT_TRUE(waitFor([&] { return help->Button2->isEnabled(); }));
    help->Button2->click();
    EXPECT_TRUE(waitFor([&] { return help->HTMLViewer1->url().toString().contains("de_zendrikHelp"); }));
    help->close();
}

TEST_F(AuxiliaryWindows, HelpFitsASmallScreenAndClosesFromTheKeyboard)
{
    // The small screen, 640 × 480 at x 1280, is one of the three the tests run on.
    ASSERT_EQ(QGuiApplication::screens().size(), 3) << "the tests run on three screens (tests/app/screens.json)";
    const QRect small(1280, 0, 640, 480);
    // Left at the bottom of the small screen: its buttons would be out of
    // view, and its minimum height is more than the screen has.
    Main::state().app.windowHelpXY = "1400, 300";
    App::_HelpzendrikHelp_Action();
    WindowHelp* help = WindowHelp::whenOpen();
    ASSERT_NE(help, nullptr);
    // The whole frame, not just the content, must lie on the small screen, so the window has been
    // moved and shrunk.
    EXPECT_TRUE(small.contains(help->frameGeometry())) << help->x() << "," << help->y() << " " << help->width()
                                                       << "x" << help->height();
    EXPECT_LE(help->minimumHeight(), 480);
    EXPECT_TRUE(small.contains(help->Button2->mapToGlobal(help->Button2->rect().bottomRight())));
    // The fitting is not stored as a place the user chose.
    EXPECT_EQ(Main::state().app.windowHelpXY, "1400, 300"); // not a move of the user's

    const struct {
        const char* name;
        QKeyCombination keys;
    } cases[] = {{"Escape", Qt::Key_Escape}, {"Ctrl+W", Qt::CTRL | Qt::Key_W}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App::_HelpzendrikHelp_Action();
        help = WindowHelp::whenOpen();
        ASSERT_NE(help, nullptr);
        // The window is made active and the viewer focused, so the key goes where a user's would;
        // the window takes it if nothing has focus.
        QApplication::setActiveWindow(help);
        help->HTMLViewer1->setFocus();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : help, c.keys.key(),
                        c.keys.keyboardModifiers());
        // Either key closes the window, which then no longer appears as open.
        EXPECT_EQ(WindowHelp::whenOpen(), nullptr);
    }
}

// A link to a section of the same page makes a history entry. Back returns to the page top,
// Forward to the section again, and then Forward is disabled.
TEST_F(AuxiliaryWindows, HelpGoesForwardWithinItsPage)
{
    App::_HelpzendrikHelp_Action();
    WindowHelp* help = WindowHelp::whenOpen();
    ASSERT_NE(help, nullptr);
    const auto loads = watchLoads(*help);
    ASSERT_TRUE(waitFor([&] { return loads->finished >= 1; }));
    // The page's own contents: a link to a section of the same page.
    const QUrl top = help->HTMLViewer1->url();
    QUrl section = top;
    section.setFragment("command-line");
    help->HTMLViewer1->load(section);
    ASSERT_TRUE(waitFor([&] { return help->HTMLViewer1->url() == section; }));
    ASSERT_TRUE(waitFor([&] { return help->Button1->isEnabled(); }));
    help->Button1->click();
    ASSERT_TRUE(waitFor([&] { return help->HTMLViewer1->url() == top; }));
    ASSERT_TRUE(waitFor([&] { return help->Button2->isEnabled(); }));
    help->Button2->click();
    EXPECT_TRUE(waitFor([&] { return help->HTMLViewer1->url() == section; }, 5000))
        << help->HTMLViewer1->url().toString().toStdString();
    // The section is the newest entry, so Forward has nowhere further to go.
    EXPECT_TRUE(waitFor([&] { return !help->Button2->isEnabled(); }, 5000)); // nowhere further to go
    help->close();
}
