#include "app/windowmain.h"
#include "app/mainmenubar.h"
#include "app/toolbar1.h"
#include "catalog/catalogtable.h"
#include "catalog/mainstate.h"
#include "settings/nsuserdefaults.h"
#include "catalog/walkjob.h"
#include "outputs/csvexport.h"
#include "outputs/sqliteexport.h"
#include "settings/reporting.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QThread>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QDropEvent>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <QMessageBox>
#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QDateTime>
#include <QStandardPaths>

#include <optional>

#include "settings/locales.h"
#include "support/exportoffers.h"
#include "support/temphome.h"
#include "support/temptree.h"

namespace {
class WindowRun : public ::testing::Test {
protected:
    // The test program resets the state before the fixture and its window
    // are built, so the window shows the choices a program starts with.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("sub");
        for (const char* name : {"a.txt", "b.txt", "sub/c.txt"}) {
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        App::setFrontend(&window);
    }
    void TearDown() override { App::setFrontend(nullptr); }

    // Answers the print dialog once it is up, and notes what the window
    // looked like while the run waited in it.
    // The walk lets events through too, so look until the dialog is there.
    void cancelPrintDialog()
    {
        auto* poll = new QTimer(&window);
        QObject::connect(poll, &QTimer::timeout, [this, poll] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll->stop();
            poll->deleteLater();
            titleDuringPrint = window.windowTitle();
            stopEnabledDuringPrint = window.Button1->isEnabled();
            dialog->reject();
        });
        poll->start(10);
    }

    // Cancels every print dialog as it comes up, counting them in `prints`.
    void rejectEveryPrintDialog()
    {
        QObject::connect(&printPoll, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                ++prints;
                dialog->reject();
            }
        });
        printPoll.start(1);
    }

    QTemporaryDir dir;
    WindowMain window;
    int prints = 0;
    QTimer printPoll;
    QString titleDuringPrint = "unset";
    bool stopEnabledDuringPrint = true;
};
} // namespace

TEST_F(WindowRun, PopupsSetTheRunChoices)
{
    window.PopupMenu1->setCurrentIndex(3);
    window.PopupMenu2->setCurrentIndex(1);
    window.PopupMenu3->setCurrentIndex(8);
    EXPECT_EQ(Main::state().choices.sortField, Main::SortField::DateModified);
    EXPECT_EQ(Main::state().choices.sortSequence, Main::SortSequence::Descending);
    EXPECT_EQ(Main::state().choices.depth, 8);
}

TEST_F(WindowRun, RunEndsIdleWithBothExportsAvailable)
{
    window.PopupMenu3->setCurrentIndex(1);
    cancelPrintDialog();
    window.runCatalog(QFile::encodeName(dir.path()));

    EXPECT_EQ(titleDuringPrint, "");
    EXPECT_FALSE(stopEnabledDuringPrint);
    EXPECT_EQ(window.windowTitle(), "Select a folder");
    EXPECT_EQ(Main::state().catalog.fileArray.columnCount(), 11);
    EXPECT_EQ(Main::state().catalog.fileArray.rowCount(), 5); // the folder, a.txt, b.txt, sub, sub/c.txt
    EXPECT_TRUE(csvOffered());
    EXPECT_TRUE(sqliteOffered());
    EXPECT_TRUE(window.exportButton("CSV")->isEnabled());
    EXPECT_TRUE(window.exportButton("SQLite")->isEnabled());
    EXPECT_TRUE(window.folderAction->isEnabled());
    EXPECT_TRUE(window.PopupMenu1->isEnabled());
    EXPECT_FALSE(window.Button1->isEnabled());
    EXPECT_FALSE(window.ProgressBar1->isVisible());
    EXPECT_EQ(Main::state().remembered.lastFolderSelection, QFile::encodeName(dir.path()));
}

TEST_F(WindowRun, StopPressedDuringTheWalkEndsTheRunWithoutPrinting)
{
    // The walk waits in its first look at an item until Stop is pressed; a
    // print dialog, which must not come, is closed so the test cannot hang.
    Gate gate;
    FaultInjection faults;
    faults.holdAt(gate, FileSystem::Operation::StatItem);
    bool pressed = false;
    bool busyLooked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        if (!pressed && gate.waitUntilHeld(0)) {
            // The window shows the walk: Stop and the bar, nothing else.
            busyLooked = window.Button1->isEnabled() && !window.ProgressBar1->isHidden()
                && !window.PopupMenu1->isEnabled() && !window.PopupMenu3->isEnabled()
                && !window.folderAction->isEnabled() && !window.menuBar->item("FileSelect")->isEnabled();
            pressed = true;
            window.Button1->click();
            gate.open();
        }
    });
    poll.start(1);
    window.runCatalog(QFile::encodeName(dir.path()));
    poll.stop();
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(busyLooked);
    EXPECT_EQ(Main::state().run.stop, 1);
    EXPECT_EQ(Main::state().catalog.fileArray.columnCount(), 10);
    EXPECT_FALSE(csvOffered());
    EXPECT_FALSE(sqliteOffered());
    EXPECT_FALSE(window.exportButton("CSV")->isEnabled());
    EXPECT_FALSE(window.Button1->isEnabled());
    EXPECT_TRUE(window.PopupMenu3->isEnabled());
    EXPECT_TRUE(window.ProgressBar1->isHidden());
}

TEST_F(WindowRun, StopAnswersWithinATenthOfASecondWhileTheWalkIsStuckInARead)
{
    // A read that does not come back, as on a hung network mount. (Let go
    // after a while all the same, so that a window that does not answer
    // fails the test instead of hanging it.)
    Gate gate;
    FaultInjection faults;
    faults.holdAt(gate, FileSystem::Operation::ReadFolder);
    // The window keeps handling events while the walk is stuck.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(5);
    QElapsedTimer sinceStop;
    int ticksBeforeStop = -1;
    QObject timers; // goes before the locals its timers hold
    QTimer::singleShot(3000, &timers, [&] { gate.open(); });
    QTimer::singleShot(0, &timers, [&] {
        ASSERT_TRUE(gate.waitUntilHeld(5000));
        QTimer::singleShot(100, &timers, [&] {
            ticksBeforeStop = ticks;
            sinceStop.start();
            window.Button1->click();
        });
    });
    window.runCatalog(QFile::encodeName(dir.path()));
    const qint64 answeredIn = sinceStop.elapsed();
    ticker.stop();

    EXPECT_GE(ticksBeforeStop, 5) << "the window handled no events while the walk was stuck";
    EXPECT_LT(answeredIn, 100);
    EXPECT_FALSE(window.Button1->isEnabled());
    EXPECT_TRUE(window.PopupMenu1->isEnabled());
    EXPECT_TRUE(window.folderAction->isEnabled());
    EXPECT_TRUE(window.ProgressBar1->isHidden());
    EXPECT_EQ(Main::state().catalog.fileArray.rowCount(), 0); // what the stuck walk recorded is dropped

    // The walk that was given up on comes back later, finishes on its own
    // and changes nothing.
    gate.open();
    QElapsedTimer waiting;
    waiting.start();
    while (WalkJob::running() > 0 && waiting.elapsed() < 5000)
        QThread::msleep(1);
    EXPECT_EQ(WalkJob::running(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Main::state().catalog.fileArray.rowCount(), 0);
    EXPECT_FALSE(window.Button1->isEnabled());
    EXPECT_EQ(Main::state().run.phase, Main::RunPhase::Idle);
}

TEST_F(WindowRun, AWalkFailureHidesTheBarForTheRestOfTheWalk)
{
    // The subfolder cannot be read: the message comes while the walk runs.
    FaultInjection faults;
    faults.fail(FileSystem::Operation::ReadFolder, QFile::encodeName(dir.filePath("sub")), EACCES);
    window.PopupMenu3->setCurrentIndex(1);
    bool messageSeen = false;
    bool barDuringMessage = true;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messageSeen = box->text() == "Folder read error";
            barDuringMessage = !window.ProgressBar1->isHidden();
            box->buttons().first()->click();
        }
    });
    poll.start(1);
    window.runCatalog(QFile::encodeName(dir.path()));
    poll.stop();
    EXPECT_TRUE(messageSeen);
    EXPECT_FALSE(barDuringMessage);
    EXPECT_TRUE(window.ProgressBar1->isHidden());
    EXPECT_TRUE(csvOffered()); // the run went on without the folder
    EXPECT_TRUE(window.exportButton("CSV")->isEnabled());
}

TEST(WindowMessage, OneCloseButtonInTheInterfaceLanguage)
{
    struct Case {
        const char* interfaceLanguage;
        const char* popupLanguage;
        QString explanation;
        QString cause = {};   // a failure's, said on a line after the explanation
        QString shown = "\x01"; // the smaller text, when not the explanation
    } cases[] = {
        {"en", "en", "/some/path"},
        {"de", "fr", "/some/path"}, // the button follows the interface, not the pop-up language
        {"ja", "en", ""},           // no explanation: the message alone
        {"en", "en", "/some/path", "No space left on device", "/some/path\nNo space left on device"},
        {"en", "en", "", "Not a directory", "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interfaceLanguage);
        Locales::setInterfaceLanguage(c.interfaceLanguage);
        Main::state().languageCode = c.popupLanguage;
        WindowMain window;
        QStringList buttons;
        QString text, informative;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QObject timers; // goes before the locals its timers hold
        QTimer::singleShot(0, &timers, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            text = box->text();
            informative = box->informativeText();
            icon = box->icon();
            box->buttons().first()->click();
        });
        if (c.cause.isEmpty())
            window.showMessage("Folder not found", c.explanation);
        else
            window.showFailure("Folder not found", c.explanation, c.cause);
        EXPECT_EQ(buttons, QStringList({Locales::Button_Close(c.interfaceLanguage)}));
        EXPECT_EQ(text, "Folder not found");
        // A failure's box says its path and cause as paragraphs: their text.
        const QString shownText =
            Qt::mightBeRichText(informative) ? QTextDocumentFragment::fromHtml(informative).toPlainText() : informative;
        EXPECT_EQ(shownText, c.shown == "\x01" ? c.explanation : c.shown);
        EXPECT_EQ(icon, QMessageBox::Warning);
    }
    Locales::setInterfaceLanguage("en");
    Main::state().languageCode = "en";
}

// ---- The window as it opens ---------------------------------------------

namespace {

QRect placeOf(QWidget* widget)
{
    return widget->geometry();
}

} // namespace

TEST(WindowLayout, ControlsAtTheirPlacesWithTheirTextsAndStates)
{
    Main::resetState();
    WindowMain window;
    const struct {
        const char* name;
        QWidget* control;
        QRect place;
        QString text;
        QString tooltip;
    } cases[] = {
        {"Label1", window.Label1, {80, 40, 146, 20}, "Sort by:", ""},
        {"PopupMenu1", window.PopupMenu1, {236, 40, 120, 20}, "", ""},
        {"Label2", window.Label2, {80, 72, 146, 20}, "Sequence:", ""},
        {"PopupMenu2", window.PopupMenu2, {236, 72, 120, 20}, "", ""},
        {"Label3", window.Label3, {80, 104, 146, 20}, "Depth:", "Set subfolder depth level"},
        {"PopupMenu3", window.PopupMenu3, {236, 104, 46, 20}, "", "Set subfolder depth level"},
        {"ProgressBar1", window.ProgressBar1, {40, 142, 268, 20}, "", ""},
        {"Button1", window.Button1, {320, 142, 120, 20}, "Stop", "Stop the current process"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(placeOf(c.control), c.place);
        if (auto* label = qobject_cast<QLabel*>(c.control)) {
            EXPECT_EQ(label->text(), c.text);
        }
        if (auto* button = qobject_cast<QPushButton*>(c.control)) {
            EXPECT_EQ(button->text(), c.text);
        }
        EXPECT_EQ(c.control->toolTip(), c.tooltip);
    }
    EXPECT_EQ(window.centralWidget()->size(), QSize(480, 182));
    EXPECT_EQ(window.windowTitle(), "Select a folder");

    // Idle: pop-ups enabled, Stop disabled, no bar, Folder but no export.
    EXPECT_TRUE(window.PopupMenu1->isEnabled());
    EXPECT_FALSE(window.Button1->isEnabled());
    EXPECT_TRUE(window.ProgressBar1->isHidden());
    EXPECT_TRUE(window.folderAction->isEnabled());
    EXPECT_FALSE(window.exportButton("CSV")->isEnabled());
    EXPECT_FALSE(window.exportButton("SQLite")->isEnabled());
    EXPECT_FALSE(window.menuBar->item("CSV")->isEnabled());
    EXPECT_FALSE(window.menuBar->item("SQLite")->isEnabled());
    EXPECT_EQ(window.PopupMenu3->count(), 9);

    // Tab order: the three pop-ups, then Stop (once it can take the focus).
    window.Button1->setEnabled(true);
    const auto nextTabStop = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (next != from && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    EXPECT_EQ(nextTabStop(window.PopupMenu1), window.PopupMenu2);
    EXPECT_EQ(nextTabStop(window.PopupMenu2), window.PopupMenu3);
    EXPECT_EQ(nextTabStop(window.PopupMenu3), window.Button1);
}

TEST(WindowLayout, SortPopupsSpeakTheLocalesLanguageAtTheirWidth)
{
    const struct {
        const char* code;
        int width;
        QString first;
    } cases[] = {
        {"en", 120, "Name"},
        {"es", 171, Locales::PopupMenu1_Name("es")},
        {"fr", 120, Locales::PopupMenu1_Name("fr")},
        {"de", 135, Locales::PopupMenu1_Name("de")},
        {"nl", 141, Locales::PopupMenu1_Name("nl")},
        {"ru", 138, Locales::PopupMenu1_Name("ru")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Main::resetState();
        Main::state().languageCode = c.code;
        Main::state().choices.sortFieldIndex = 3;
        Main::state().choices.sortSequenceIndex = 1;
        Main::state().choices.depth = 8;
        WindowMain window;
        EXPECT_EQ(window.PopupMenu1->width(), c.width);
        EXPECT_EQ(window.PopupMenu2->width(), c.width);
        EXPECT_EQ(window.PopupMenu1->itemText(0), c.first);
        EXPECT_EQ(window.PopupMenu2->itemText(1), Locales::PopupMenu2_Descending(c.code));
        // The stored rows, and what they stand for.
        EXPECT_EQ(window.PopupMenu1->currentIndex(), 3);
        EXPECT_EQ(Main::state().choices.sortField, Main::SortField::DateModified);
        EXPECT_EQ(window.PopupMenu2->currentIndex(), 1);
        EXPECT_EQ(Main::state().choices.sortSequence, Main::SortSequence::Descending);
        EXPECT_EQ(window.PopupMenu3->currentIndex(), 8);
        EXPECT_EQ(Main::state().choices.depth, 8);
    }
    // Rows a hand-edited settings file asks for that the pop-ups do not have.
    Main::resetState();
    Main::state().choices.sortFieldIndex = 9;
    Main::state().choices.depth = -3;
    WindowMain window;
    EXPECT_EQ(window.PopupMenu1->currentIndex(), 0);
    EXPECT_EQ(Main::state().choices.sortFieldIndex, 0);
    EXPECT_EQ(window.PopupMenu3->currentIndex(), 0);
    EXPECT_EQ(Main::state().choices.depth, 0);
    Main::resetState();
}

TEST(WindowMenus, EveryItemWithItsTextAndShortcut)
{
    Main::resetState();
    WindowMain window;
    MainMenuBar* bar = window.menuBar;
    const struct {
        const char* menu;
        const char* item;
        QString text;
        QKeySequence shortcut;
    } cases[] = {
        {"FileMenu", "FileSelect", "&Select…", QKeySequence("Ctrl+N")},
        {"Export", "CSV", "&CSV", {}},
        {"Export", "SQLite", "&SQLite", {}},
        {"Export", "HTML", "&HTML", {}},
        {"FileMenu", "PageSetup", "&Page Setup…", QKeySequence("Ctrl+Shift+P")},
        {"FileMenu", "Quit", "&Quit", QKeySequence("Ctrl+Q")},
        {"EditMenu", "EditUndo", "&Undo", QKeySequence("Ctrl+Z")},
        {"EditMenu", "EditCut", "Cu&t", QKeySequence("Ctrl+X")},
        {"EditMenu", "EditCopy", "&Copy", QKeySequence("Ctrl+C")},
        {"EditMenu", "EditPaste", "&Paste", QKeySequence("Ctrl+V")},
        {"EditMenu", "EditClear", "&Delete", {}},
        {"EditMenu", "EditSelectAll", "Select &All", QKeySequence("Ctrl+A")},
        {"HelpMenu", "About", "&About zendrik", {}},
        {"HelpMenu", "Preferences", "&Settings…", QKeySequence("Ctrl+,")},
        {"HelpMenu", "CheckforUpdates", "&Check for Updates", {}},
        {"HelpMenu", "HelpzendrikHelp", "&zendrik Help", {}},
        {"HelpMenu", "HelpSupport", "S&upport", {}},
        {"HelpMenu", "HelpPrivacy", "&Privacy Policy", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        QAction* item = bar->item(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->parent(), bar->menu(c.menu));
        EXPECT_EQ(item->text(), c.text);
        EXPECT_EQ(item->shortcut(), c.shortcut);
    }
    // The menus, in order, in the interface language.
    QStringList menus;
    for (QAction* action : bar->actions())
        menus << action->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&Help"}));
    // Separators where they belong.
    QStringList help;
    for (QAction* action : bar->menu("HelpMenu")->actions())
        help << (action->isSeparator() ? QString("-") : action->objectName());
    EXPECT_EQ(help, QStringList({"About", "-", "Preferences", "CheckforUpdates", "-", "HelpzendrikHelp", "-",
                                 "HelpSupport", "HelpPrivacy"}));
}

TEST(WindowMenus, EditItemsActOnTheFocusedControl)
{
    Main::resetState();
    WindowMain window;
    QLineEdit field(&window);
    window.show();
    field.setText("hello");
    field.setFocus();
    QApplication::setActiveWindow(&window);
    field.selectAll();
    QMenu* edit = window.menuBar->menu("EditMenu");
    emit edit->aboutToShow();
    EXPECT_TRUE(window.menuBar->item("EditCopy")->isEnabled());
    window.menuBar->item("EditCut")->trigger();
    EXPECT_EQ(field.text(), "");
    window.menuBar->item("EditPaste")->trigger();
    EXPECT_EQ(field.text(), "hello");
    window.menuBar->item("EditUndo")->trigger();
    EXPECT_EQ(field.text(), "");

    // A control without such commands: the items do not apply.
    window.PopupMenu1->setFocus();
    emit edit->aboutToShow();
    EXPECT_FALSE(window.menuBar->item("EditCopy")->isEnabled());
}

TEST(WindowToolbar, ItsItemsAndADispatchByName)
{
    Main::resetState();
    WindowMain window;
    QStringList names;
    for (QAction* action : window.ToolbarWindowMain->actions())
        names << action->objectName();
    EXPECT_EQ(names, QStringList({"ToolItem8", "Folder", "CSV", "SQLite", "HTML", "ToolItem9"}));
    EXPECT_EQ(window.folderAction->text(), "Folder");
    EXPECT_EQ(window.folderAction->toolTip(), "Select a folder");
    EXPECT_EQ(window.exportButton("CSV")->toolTip(), "Export as CSV file");
    EXPECT_EQ(window.exportButton("SQLite")->toolTip(), "Export as SQLite database");
    EXPECT_EQ(window.exportButton("HTML")->toolTip(), "Export as HTML page");
    EXPECT_FALSE(window.exportButton("HTML")->icon().isNull());
    EXPECT_FALSE(window.folderAction->icon().isNull());

    // A name in any case dispatches alike: a folder dialog for "folder".
    // The dialog keeps its own settings as it closes: in the test's home,
    // never in the real one.
    const QString realSettings =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/QtProject.conf";
    const QFileInfo realBefore(realSettings);
    const bool realExisted = realBefore.exists();
    const QDateTime realModified = realBefore.lastModified();
    std::optional<TempHome> home(std::in_place);
    const QString ownSettings = home->path() + "/.qttest/config/QtProject.conf";
    QAction other(QStringLiteral("x"));
    other.setObjectName("fOLDER");
    QString shown;
    QObject timers; // goes before the locals its timers hold
    QTimer::singleShot(0, &timers, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            shown = dialog->labelText(QFileDialog::Accept);
            dialog->reject();
        }
    });
    App::setFrontend(&window);
    window.ToolbarWindowMain_Pressed(&other);
    App::setFrontend(nullptr);
    EXPECT_EQ(shown, "Select");
    EXPECT_TRUE(QFileInfo::exists(ownSettings));
    home.reset();
    const QFileInfo realAfter(realSettings);
    EXPECT_EQ(realAfter.exists(), realExisted) << realSettings.toStdString();
    if (realExisted) {
        EXPECT_EQ(realAfter.lastModified(), realModified) << realSettings.toStdString();
    }
    other.setObjectName("Untitled");
    window.ToolbarWindowMain_Pressed(&other); // nothing at all
}

TEST_F(WindowRun, DropsStartARunOnAnOrdinaryFolderOnly)
{
    QDir(dir.path()).mkpath("Tool.app/Contents");
    const auto drop = [&](const QStringList& paths) {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        window.Event_DropObject(urls);
        QApplication::processEvents(); // the run starts once the drag is over
    };
    rejectEveryPrintDialog();
    window.show();

    const struct {
        const char* name;
        QStringList paths;
        bool runs;
        std::function<void()> arrange;
    } cases[] = {
        {"a file", {dir.filePath("a.txt")}, false, nullptr},
        {"a package", {dir.filePath("Tool.app")}, false, nullptr},
        {"while About is open", {dir.filePath("sub")}, false,
         [] { Main::state().windows.flagWindowAbout = true; }},
        {"while Settings is open", {dir.filePath("sub")}, false,
         [] { Main::state().windows.flagWindowPreferences = true; }},
        {"a folder, the first of several items", {dir.filePath("sub"), dir.filePath("a.txt")}, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Main::state().windows = Main::WindowFlags();
        Main::state().remembered.lastFolderSelection.clear();
        if (c.arrange)
            c.arrange();
        const int before = prints;
        drop(c.paths);
        EXPECT_EQ(prints - before, c.runs ? 1 : 0);
        EXPECT_EQ(Main::state().remembered.lastFolderSelection,
                  c.runs ? QFile::encodeName(dir.filePath("sub")) : QByteArray());
    }
    Main::state().windows = Main::WindowFlags();
}

// A saved catalog dropped on the window opens as after a run: the print
// dialog, the exports; the sort pop-ups then sort it anew, without reading
// it again; anything that is no catalog is said, and changes nothing.
TEST_F(WindowRun, ASavedCatalogOpensAndSortsAnew)
{
    QDir(dir.path()).mkpath("sub/deeper");
    window.PopupMenu3->setCurrentIndex(2);
    cancelPrintDialog();
    window.runCatalog(QFile::encodeName(dir.path()));
    const QByteArray saved = QFile::encodeName(dir.filePath("saved.sqlite"));
    ASSERT_EQ(Main::ExportSQLite(saved), 0);
    const int rows = Main::state().catalog.fileArray.rowCount();

    Main::resetState();
    rejectEveryPrintDialog();
    window.show();
    window.Event_DropObject({QUrl::fromLocalFile(QFile::decodeName(saved))});
    QApplication::processEvents(); // it opens once the drag is over
    EXPECT_EQ(prints, 1);
    const Catalog& catalog = Main::state().catalog;
    EXPECT_EQ(catalog.origin, Catalog::Origin::File);
    EXPECT_EQ(catalog.fileArray.rowCount(), rows); // every level recorded, whatever the depth pop-up says
    EXPECT_TRUE(window.exportButton("CSV")->isEnabled());
    EXPECT_EQ(catalog.fileArray.string(1, Main::Report::LocalName), "a.txt");

    window.PopupMenu2->setCurrentIndex(1); // descending: sorted again, and offered to print again
    EXPECT_EQ(prints, 2);
    EXPECT_EQ(catalog.fileArray.rowCount(), rows);
    EXPECT_EQ(catalog.fileArray.string(1, Main::Report::LocalName), "sub");
    EXPECT_TRUE(window.exportButton("CSV")->isEnabled());

    // A file that is no catalog: said, and the open one stays.
    const QString text = dir.filePath("notes.csv");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just,some,text\n");
    }
    QString said;
    QObject timers; // goes before the locals its timers hold
    QTimer::singleShot(0, &timers, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            said = box->text();
            box->buttons().first()->click();
        }
    });
    window.openCatalog(QFile::encodeName(text));
    EXPECT_EQ(said, Locales::Catalog_open_error());
    EXPECT_EQ(catalog.fileArray.rowCount(), rows);
}

TEST_F(WindowRun, TheExportsFollowHowTheRunEnded)
{
    const struct {
        const char* name;
        std::function<void(Database&)> breakTable;
        bool csv, sqlite;
    } cases[] = {
        {"complete", nullptr, true, true},
        {"the listing fails", interruptSortedQueries, false, true},
        {"the table load fails", [](Database& db) { db.execute("CREATE INDEX FilesByPath ON Files(Kind);"); }, false,
         false},
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject(); // the print dialog, or the message of a failure
    });
    poll.start(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogTable::setTableCreatedHook(c.breakTable);
        window.runCatalog(QFile::encodeName(dir.path()));
        CatalogTable::setTableCreatedHook({});
        EXPECT_EQ(window.exportButton("CSV")->isEnabled(), c.csv);
        EXPECT_EQ(window.menuBar->item("CSV")->isEnabled(), c.csv);
        EXPECT_EQ(window.exportButton("SQLite")->isEnabled(), c.sqlite);
        EXPECT_EQ(window.menuBar->item("SQLite")->isEnabled(), c.sqlite);
        // The page needs the listing, as CSV does.
        EXPECT_EQ(window.exportButton("HTML")->isEnabled(), c.csv);
        EXPECT_EQ(window.menuBar->item("HTML")->isEnabled(), c.csv);
    }
}

// ---- Where the window opens ----------------------------------------------

namespace {

// The settings the window reads and writes, in a home folder of the test's.
class WindowPlace : public ::testing::Test {
protected:
    void SetUp() override { Main::resetState(); }
    void TearDown() override { Main::resetState(); }
    TempHome home;
};

} // namespace

TEST_F(WindowPlace, AStoredPositionIsRestoredWhereAScreenShowsIt)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 3) << "the tests run on three screens (tests/app/screens.json)";
    const QRect main = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* stored;
        bool centred;
        QPoint place;
    } cases[] = {
        {"", true, {}},
        {"120, 80", false, {120, 80}},
        {"-1200, 40", false, {-1200, 40}}, // on the screen to the left
        {"-9000, 40", true, {}},           // a screen since unplugged
        {"40, 5000", true, {}},
        {"not a position", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Main::state().app.windowMainXY = c.stored;
        WindowMain window;
        window.show();
        const QPoint centred = main.center() - QPoint(window.width() / 2, window.height() / 2);
        EXPECT_EQ(window.pos(), c.centred ? centred : c.place);
        // An empty or unreadable position becomes the window's own; one that
        // is kept but not applied stays as it was stored.
        if (c.stored[0] == 0 || QString(c.stored) == "not a position")
            EXPECT_EQ(Main::state().app.windowMainXY, WindowPosition::text(centred.x(), centred.y()));
        else
            EXPECT_EQ(Main::state().app.windowMainXY, c.stored);

        // Moving it is remembered, and closing stores it.
        window.move(300, 200);
        EXPECT_EQ(Main::state().app.windowMainXY, "300, 200");
        window.close();
        NSUserDefaults::Close();
        EXPECT_EQ(NSUserDefaults::GetString("windowMainXY"), "300, 200");
    }
}

TEST_F(WindowPlace, ClosingDuringARunStopsItFirst)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("sub");
    Gate gate;
    FaultInjection faults;
    faults.holdAt(gate, FileSystem::Operation::ReadFolder);
    WindowMain window;
    App::setFrontend(&window);
    window.show();
    bool closedEarly = true;
    QObject timers; // goes before the locals its timers hold
    QTimer::singleShot(0, &timers, [&] {
        ASSERT_TRUE(gate.waitUntilHeld(5000));
        window.close();
        closedEarly = !window.isVisible(); // not while the run unwinds
        gate.open();
    });
    window.runCatalog(QFile::encodeName(dir.path()));
    App::setFrontend(nullptr);
    EXPECT_FALSE(closedEarly);
    EXPECT_EQ(Main::state().run.stop, 1);
    EXPECT_FALSE(window.isVisible()); // closed once the run was over
    EXPECT_EQ(Main::state().run.phase, Main::RunPhase::Idle);
}

// ---- The keyboard's road and what the window says -----------------------

namespace {

// The window shown and active, as keys need it.
void activate(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
}

QWidget* buttonOf(WindowMain& window, QAction* item)
{
    return window.ToolbarWindowMain->widgetForAction(item);
}

} // namespace

TEST_F(WindowRun, DuringTheWalkQuitStaysAvailableAndEscapeStops)
{
    Gate gate;
    FaultInjection faults;
    faults.holdAt(gate, FileSystem::Operation::StatItem);
    activate(window);
    bool looked = false;
    bool fileMenu = false, quit = false, select = true, pageSetup = true, exports = true;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        if (!looked && gate.waitUntilHeld(0)) {
            looked = true;
            fileMenu = window.FileMenu->isEnabled();
            quit = window.menuBar->item("Quit")->isEnabled();
            select = window.menuBar->item("FileSelect")->isEnabled();
            pageSetup = window.menuBar->item("PageSetup")->isEnabled();
            exports = window.menuBar->menu("Export")->isEnabled();
            QTest::keyClick(&window, Qt::Key_Escape);
            gate.open();
        }
    });
    poll.start(1);
    window.runCatalog(QFile::encodeName(dir.path()));
    poll.stop();
    ASSERT_TRUE(looked);
    EXPECT_TRUE(fileMenu);
    EXPECT_TRUE(quit);
    EXPECT_FALSE(select);
    EXPECT_FALSE(pageSetup);
    EXPECT_FALSE(exports);
    EXPECT_EQ(Main::state().run.stop, 1); // Escape stopped the walk
    EXPECT_TRUE(window.StatusLine->text().startsWith("Stopped after ")) << window.StatusLine->text().toStdString();
    // Idle again: the whole File menu.
    EXPECT_TRUE(window.menuBar->item("FileSelect")->isEnabled());
    EXPECT_TRUE(window.menuBar->menu("Export")->isEnabled());
}

TEST_F(WindowRun, TheProgressCountsTheItemsWalked)
{
    activate(window);
    window.runStarted();
    window.walkProgress(51200);
    EXPECT_EQ(window.StatusLine->text(), "51,200 items read");
    Locales::setInterfaceLanguage("de");
    window.walkProgress(51200);
    EXPECT_EQ(window.StatusLine->text(), "51.200 Objekte gelesen");
    Locales::setInterfaceLanguage("en");
    // The folder being read, as far as it fits; the count always.
    window.walkFolder("/usr/share/doc");
    EXPECT_EQ(window.StatusLine->text(), "51,200 items read \u2014 /usr/share/doc");
    const QString deep = "/srv/" + QString("very long folder name/").repeated(20) + "end";
    window.walkFolder(deep);
    const QString shown = window.StatusLine->text();
    EXPECT_TRUE(shown.startsWith("51,200 items read \u2014 /srv/")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("/end")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(window.StatusLine->fontMetrics().horizontalAdvance(shown), window.centralWidget()->width());
    // Given up on after a stop, the walk left no records: its last count.
    Main::state().catalog.fileArray.clear();
    window.walkEnded(Frontend::WalkEnd::Stopped);
    EXPECT_EQ(window.StatusLine->text(), "Stopped after 51,200 items");
    // The next run starts with nothing said.
    window.runStarted();
    EXPECT_EQ(window.StatusLine->text(), "");
    // The status line is below the controls, which keep their 480 x 182.
    EXPECT_EQ(window.centralWidget()->size(), QSize(480, 182));
    EXPECT_GE(window.StatusLine->mapTo(&window, QPoint(0, 0)).y(), window.centralWidget()->geometry().bottom());
    window.walkProgress(qint64(1) << 40);
    EXPECT_EQ(window.width(), window.centralWidget()->width()); // a long text never widens the window
}

TEST_F(WindowRun, TabReachesEveryControlAndTheFocusShows)
{
    activate(window);
    window.exportButton("CSV")->setEnabled(true);
    window.exportButton("SQLite")->setEnabled(true);
    window.Button1->setEnabled(true);
    window.PopupMenu1->setFocus();
    QList<QWidget*> reached;
    for (int i = 0; i < 8; ++i) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QList<QWidget*> expected = {window.PopupMenu1,
                                      window.PopupMenu2,
                                      window.PopupMenu3,
                                      window.Button1,
                                      buttonOf(window, window.folderAction),
                                      buttonOf(window, window.exportButton("CSV")),
                                      buttonOf(window, window.exportButton("SQLite")),
                                      window.PopupMenu1};
    EXPECT_EQ(reached, expected);

    // Each control looks different with the focus than without.
    for (QWidget* control : expected) {
        SCOPED_TRACE(control->metaObject()->className());
        control->setFocus();
        QApplication::processEvents();
        const QImage focused = control->grab().toImage();
        window.centralWidget()->setFocus();
        window.ToolbarWindowMain->setFocus();
        control->clearFocus();
        QApplication::processEvents();
        EXPECT_NE(control->grab().toImage(), focused);
    }
}

TEST_F(WindowRun, F10AltAndTheMnemonicsOpenTheMenus)
{
    activate(window);
    window.PopupMenu1->setFocus();
    const auto closeMenus = [&] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        window.menuBar->setActiveAction(nullptr);
        window.PopupMenu1->setFocus();
    };
    // Alt alone: the menu bar takes the keys, its first menu highlighted.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
    EXPECT_EQ(window.menuBar->activeAction(), window.FileMenu->menuAction());
    QTest::keyClick(window.menuBar, Qt::Key_Down);
    EXPECT_EQ(QApplication::activePopupWidget(), window.FileMenu);
    closeMenus();
    QTest::keyClick(&window, Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), window.FileMenu);
    closeMenus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), window.menuBar->menu("HelpMenu"));
    closeMenus();
}

namespace {

// Answers the next save dialog: notes the name it proposes, then chooses
// `file` (or cancels when it is empty).
void answerSaveDialog(QWidget& owner, const QString& file, QString* proposed)
{
    auto* poll = new QTimer(&owner);
    QObject::connect(poll, &QTimer::timeout, [poll, file, proposed] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        *proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        // The dialog's list fills on a thread of its own and may select
        // its proposal after selectFile(): the typed name is what counts.
        dialog->selectFile(file);
        if (auto* typed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            typed->setText(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    poll->start(5);
}

// Closes the next message box, noting what it said.
void readMessageBox(QWidget& owner, QString* text, QString* informative, bool* selectable)
{
    auto* poll = new QTimer(&owner);
    QObject::connect(poll, &QTimer::timeout, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        *text = box->text();
        *informative = box->informativeText();
        *selectable = box->textInteractionFlags() & Qt::TextSelectableByMouse;
        box->buttons().first()->click();
    });
    poll->start(5);
}

} // namespace

TEST_F(WindowRun, TheStatusLineSaysWhatAnExportCameTo)
{
    TempHome home;
    window.PopupMenu3->setCurrentIndex(1);
    cancelPrintDialog();
    window.runCatalog(QFile::encodeName(dir.path()));
    const QString folderName = QFileInfo(dir.path()).fileName();
    EXPECT_EQ(window.StatusLine->text(), "Catalogued 5 items");

    // A failed export: the path on one line, the system's reason below it,
    // nothing said in the status line, and no folder remembered.
    const QString missing = dir.filePath("no/such/folder/x.csv");
    QString proposed, text, informative;
    bool selectable = false;
    answerSaveDialog(window, missing, &proposed);
    readMessageBox(window, &text, &informative, &selectable);
    window.runExport(*Exports::find("CSV"));
    EXPECT_EQ(proposed, folderName + ".csv"); // the catalogued folder's name
    EXPECT_EQ(text, "CSV export error");
    // (The dialog takes a folder it cannot enter as relative to its own.)
    EXPECT_TRUE(informative.contains(
        QRegularExpression("^<p style=\"white-space:pre\">/[^<]*/no/such/folder/x.csv</p><p>")))
        << informative.toStdString();
    EXPECT_TRUE(informative.contains("No such file or directory")) << informative.toStdString();
    EXPECT_TRUE(selectable) << informative.toStdString();
    EXPECT_EQ(window.StatusLine->text(), "");
    EXPECT_TRUE(Main::state().remembered.lastFolderCSV.isEmpty());

    // Cancelled: nothing to say.
    answerSaveDialog(window, QString(), &proposed);
    window.runExport(*Exports::find("CSV"));
    EXPECT_EQ(window.StatusLine->text(), "");

    // Saved: how many rows went to which file.
    const QString target = dir.filePath("out.csv");
    answerSaveDialog(window, target, &proposed);
    window.runExport(*Exports::find("CSV"));
    EXPECT_EQ(window.StatusLine->text(), "Saved 5 rows to out.csv");
    EXPECT_EQ(Main::state().remembered.lastFolderCSV, QFile::encodeName(dir.path()));
    answerSaveDialog(window, dir.filePath("out.sqlite"), &proposed);
    window.runExport(*Exports::find("SQLite"));
    EXPECT_EQ(proposed, folderName + ".sqlite");
    EXPECT_EQ(window.StatusLine->text(), "Saved 5 rows to out.sqlite");
}

TEST(WindowMessage, AnAddressNoProgramOpensIsShownToCopy)
{
    Main::resetState();
    WindowMain window;
    QString text, informative;
    bool selectable = false;
    readMessageBox(window, &text, &informative, &selectable);
    showAddressBox(&window, "support@zendrik.example");
    EXPECT_EQ(text, "No program opened this address. You can copy it from here:");
    EXPECT_EQ(informative, "support@zendrik.example");
    EXPECT_TRUE(selectable);

    // The offscreen platform opens no address at all: the window says so,
    // with a mail address without its scheme and subject.
    if (QDesktopServices::openUrl(QUrl("https://zendrik.example/privacy-policy.html")))
        GTEST_SKIP() << "this platform opens addresses";
    readMessageBox(window, &text, &informative, &selectable);
    window.openUrl("mailto:support@zendrik.example?subject=zendrik");
    EXPECT_EQ(informative, "support@zendrik.example");
    readMessageBox(window, &text, &informative, &selectable);
    window.openUrl("https://zendrik.example/privacy-policy.html");
    EXPECT_EQ(informative, "https://zendrik.example/privacy-policy.html");
}

TEST_F(WindowPlace, AStoredPlaceIsAppliedOnlyWhereItsTitleBarCanBeGrabbed)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 3) << "the tests run on three screens (tests/app/screens.json)";
    const QRect main = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect small(1280, 0, 640, 480);
    const struct {
        const char* stored;
        bool centred;
        QPoint place; // (for a window that fits) where it opens
    } cases[] = {
        {"600, 400", false, {600, 400}},
        {"1880, 400", true, {}},  // 40 points of the title bar on the small screen
        {"1821, 100", true, {}},  // 99 points of it on a screen: not enough
        {"1820, 100", false, {}}, // 100 points: grabbable, then moved in
        {"1250, 100", false, {}}, // across two screens: fitted to the small one
        {"1300, 400", false, {}}, // its bottom off the small screen: moved up
        {"600, -5", true, {}},    // its title bar above every screen
        {"-2147483648, -2147483648", true, {}},
        {"2147483647, 2147483647", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Main::state().app.windowMainXY = c.stored;
        WindowMain window;
        window.show();
        const QRect frame = window.frameGeometry();
        if (c.centred) {
            EXPECT_EQ(window.pos(), main.center() - QPoint(window.width() / 2, window.height() / 2));
        } else if (!c.place.isNull()) {
            EXPECT_EQ(window.pos(), c.place);
        } else {
            // The whole window on the small screen, as near as it can be to
            // where it was left.
            EXPECT_TRUE(small.contains(frame)) << frame.x() << "," << frame.y();
        }
        EXPECT_EQ(Main::state().app.windowMainXY, c.stored); // what was stored stays
        window.close();
    }
}

// File > Compare With: the other side chosen in a dialog, the change report
// printed once (the walked folder's own catalog never), then exported.
TEST_F(WindowRun, CompareWithAFolderPrintsTheChangesOnceAndOffersThem)
{
    window.PopupMenu3->setCurrentIndex(1);
    Main::state().choices.depth = 1; // whatever index the pop-up had
    Main::announceExports(); // the window sets its items from the state it has now
    EXPECT_FALSE(window.menuBar->menu("CompareWith")->isEnabled()); // no catalog yet
    cancelPrintDialog();
    window.runCatalog(QFile::encodeName(dir.path()));
    EXPECT_TRUE(window.menuBar->menu("CompareWith")->isEnabled());

    QTemporaryDir other;
    QDir(other.path()).mkpath("sub");
    for (const char* name : {"a.txt", "sub/c.txt", "sub/new.txt"}) {
        QFile f(other.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name == QByteArray("a.txt") ? "grown" : "x");
    }
    int prints = 0;
    QTimer answers;
    QObject::connect(&answers, &QTimer::timeout, [&] {
        if (auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            ++prints;
            print->reject();
        }
    });
    answers.start(10);
    // What the menu item does once its folder dialog has chosen the folder.
    window.compareWithOther(QFile::encodeName(other.path()));
    answers.stop();

    EXPECT_EQ(prints, 1);
    const Catalog& report = Main::state().catalog;
    ASSERT_TRUE(report.changeCounts);
    EXPECT_EQ(report.changeCounts->added, 1);
    EXPECT_EQ(report.changeCounts->removed, 1); // b.txt
    QStringList changes;
    for (int row = 1; row < report.fileArray.rowCount(); ++row)
        changes << report.fileArray.string(row, report.cellOf(Catalog::ExtraColumn::Change)) + ' '
                + report.fileArray.string(row, Main::Report::LocalName).trimmed();
    EXPECT_TRUE(changes.contains("removed b.txt")) << changes.join(", ").toStdString();
    EXPECT_TRUE(changes.contains("added new.txt")) << changes.join(", ").toStdString();
    EXPECT_TRUE(window.exportButton("CSV")->isEnabled());
    EXPECT_TRUE(window.exportButton("SQLite")->isEnabled());
    // A change report is compared with nothing more.
    EXPECT_FALSE(window.menuBar->menu("CompareWith")->isEnabled());
    EXPECT_EQ(Main::state().run.phase, Main::RunPhase::Idle);
}
