/*
 * Drives the application's start-up and shut-down (App::Event_Opening and App::Event_Closing) in a
 * throwaway home folder, as successive launches would. The Lifecycle fixture resets Main's state
 * around each test and records every message the front end would show. Each test can then check
 * both the files left in the support folder and the settings store, and the exact message,
 * explanation and cause of each failure. Table-driven tests clear the home and the state before
 * each case so that the cases stay independent. The later tests open the main window and drive its
 * menus, with timers that fire inside modal loops to inspect and close whatever appears.
 */
#include "app/app.h"
#include "app/mainmenubar.h"
#include "app/windowmain.h"
#include "catalog/mainstate.h"
#include "settings/locales.h"
#include "settings/nsuserdefaults.h"
#include "settings/windows/windowhelp.h"
#include "support/exportoffers.h"
#include "support/recordingfrontend.h"
#include "support/temphome.h"
#include "support/temptree.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <QApplication>
#include <QDialog>
#include <QTest>

namespace {

// Start-up and shut-down in a home folder of the test's own.
class Lifecycle : public ::testing::Test {
public:
    void SetUp() override { Main::resetState(); }
    void TearDown() override
    {
        // Windows that a test left open are closed before the state is reset for the next test.
        App::CloseShell();
        Main::resetState();
    }
    QString support() const { return App::supportFolder(); }
    QString tokenFile(const char* name) const { return support() + '/' + name; }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        // A missing file reads as "<missing>", so it never equals the expected contents, not even
        // the empty token of a 0-byte file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        // The parent folders are made first; when path is where a folder should be, this leaves a
        // file in its place.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        // ASSERT_TRUE in a void helper only returns from the helper; the test itself goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // A folder where a file should be: reading or writing it fails.
    static void block(const QString& path) { QDir().mkpath(path); }

    TempHome home;
    RecordingFrontend ui;
};

// The explicit length keeps the bytes after the first nul, which building from a bare C string
// would cut off. Bytes that are not valid UTF-8, a newline and nuls check that tokens are kept as
// raw bytes.
const QByteArray OddToken("/mnt/\xff\xfe odd\nname\0with nul", 26);

} // namespace

TEST_F(Lifecycle, FirstLaunchMakesTheSupportFolderAndWritesTheSettings)
{
    ASSERT_TRUE(support().startsWith(home.path()));
    EXPECT_FALSE(QFileInfo::exists(support()));
    EXPECT_FALSE(QFileInfo::exists(NSUserDefaults::fileName()));
    ASSERT_TRUE(App::Event_Opening());
    EXPECT_TRUE(QFileInfo(support()).isDir());
    EXPECT_TRUE(QFileInfo::exists(NSUserDefaults::fileName()));
    // A first launch writes the defaults at once, macOSApps among them as the text true.
    EXPECT_EQ(QSettings(NSUserDefaults::fileName(), QSettings::IniFormat).value("macOSApps").toString(), "true");
    EXPECT_TRUE(Main::state().remembered.lastFolderCSV.isEmpty());
    EXPECT_TRUE(Main::state().remembered.lastFolderSelection.isEmpty());
    EXPECT_TRUE(Main::state().remembered.lastFolderSQLite.isEmpty());
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join('\n').toStdString();
}

TEST_F(Lifecycle, EverythingRememberedComesBackAtTheNextLaunch)
{
    ASSERT_TRUE(App::Event_Opening());
    Main::State& s = Main::state();
    s.remembered.lastFolderCSV = OddToken;
    s.remembered.lastFolderSelection = "/home/ann/Photos";
    // lastFolderSQLite stays empty: a file of 0 bytes.
    s.choices.depth = 6;
    // Index 2 is read back as SortField::Length at the next launch.
    s.choices.setSortFieldIndex(2);
    App::Event_Closing();
    EXPECT_EQ(read(tokenFile("lastFolderCSV.info")), OddToken);
    EXPECT_EQ(read(tokenFile("lastFolderSelection.info")), "/home/ann/Photos");
    EXPECT_EQ(read(tokenFile("lastFolderSQLite.info")), "");
    // Three entries, the three token files: the settings file lives outside the support folder.
    EXPECT_EQ(QDir(support()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3)
        << "nothing but the three files";

    // The next launch.
    NSUserDefaults::Close();
    // Closing the settings store and resetting the state behaves like a new process; s still
    // refers to the same state object, refilled by the launch below.
    Main::resetState();
    ASSERT_TRUE(App::Event_Opening());
    EXPECT_EQ(s.remembered.lastFolderCSV, OddToken);
    EXPECT_EQ(s.remembered.lastFolderSelection, "/home/ann/Photos");
    EXPECT_TRUE(s.remembered.lastFolderSQLite.isEmpty());
    EXPECT_EQ(s.choices.depth, 6);
    EXPECT_EQ(s.choices.sortField, Main::SortField::Length);
    // Unchanged tokens are written back byte for byte.
    App::Event_Closing();
    EXPECT_EQ(read(tokenFile("lastFolderCSV.info")), OddToken);
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join('\n').toStdString();
}

TEST_F(Lifecycle, StartUpFailuresAreSaidAndOpenNoWindow)
{
    // The cause is given in the system's own words for ENOTDIR, so the expectation is built the
    // same way rather than as fixed English.
    const QString notAFolder = QString::fromLocal8Bit(std::strerror(ENOTDIR));
    // Each case names the three parts of the one message: the message, ending with the error's
    // number; the explanation, naming the path; and the cause, giving the error in words and, for
    // a folder above, the path where it struck.
    const struct {
        const char* name;
        std::function<void(Lifecycle&)> arrange;
        QString message;
        std::function<QString(Lifecycle&)> explanation;
        std::function<QString(Lifecycle&)> cause; // the number in words, and where
    } cases[] = {
        {"the data home cannot hold the support folder",
         [](Lifecycle& t) { write(t.support(), "a file where the folder should be"); },
         Locales::Folder_create_error() + " 20", [](Lifecycle& t) { return t.support(); },
         [&](Lifecycle&) { return notAFolder; }},
        {"a file where a folder above it should be",
         [](Lifecycle& t) { write(QFileInfo(t.support()).path(), "a file where the data home should be"); },
         Locales::Folder_create_error() + " 20", [](Lifecycle& t) { return t.support(); },
         [&](Lifecycle& t) { return QFileInfo(t.support()).path() + ": " + notAFolder; }},
        {"a saved-location file cannot be read",
         [](Lifecycle& t) { block(t.tokenFile("lastFolderSelection.info")); }, Locales::Read_error(),
         [](Lifecycle& t) { return t.tokenFile("lastFolderSelection.info") + "\nIs a directory"; },
         [](Lifecycle&) { return QString(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an emptied home, with no open settings store, no messages and a
        // fresh state, so one case's files cannot reach the next.
        QDir(home.path()).removeRecursively();
        QDir().mkpath(home.path());
        NSUserDefaults::Close();
        ui.messages.clear();
        Main::resetState();
        NSUserDefaults::Close();
        c.arrange(*this);
        // A failed start-up returns false, reports exactly one message and leaves no main window.
        EXPECT_FALSE(App::Event_Opening());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].message, c.message);
        EXPECT_EQ(ui.messages[0].explanation, c.explanation(*this));
        EXPECT_EQ(ui.messages[0].cause, c.cause(*this));
        EXPECT_EQ(App::windowMain(), nullptr);
    }
}

// A saved-location file that cannot hold a token (it would be read without
// end, or it is far longer than any path) is left unread: start-up says so
// once and goes on with an empty token, and quitting neither waits on it
// nor feeds it.
TEST_F(Lifecycle, SavedLocationsThatCannotBeTokensAreIgnoredOnce)
{
    // Exactly PATH_MAX bytes is still read as a token; one byte more is refused with the text for
    // EFBIG.
    const QByteArray longest(PATH_MAX, 'a');
    // Reading /dev/zero through a link never reaches an end, and reading a FIFO waits for a
    // writer, so both cases expect to be refused as not regular files.
    const struct {
        const char* name;
        std::function<void(const QString& path)> arrange;
        QString cause; // empty: the file is read as usual
        QByteArray token;
    } cases[] = {
        {"a link to an endless device", [](const QString& p) { ASSERT_TRUE(QFile::link("/dev/zero", p)); },
         "Not a regular file", {}},
        {"a FIFO", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
         "Not a regular file", {}},
        {"one byte longer than a path can be", [](const QString& p) { write(p, QByteArray(PATH_MAX + 1, 'a')); },
         QString::fromLocal8Bit(std::strerror(EFBIG)), {}},
        {"as long as a path can be", [&](const QString& p) { write(p, longest); }, QString(), longest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(home.path()).removeRecursively();
        QDir().mkpath(home.path());
        QDir().mkpath(support());
        NSUserDefaults::Close();
        ui.messages.clear();
        Main::resetState();
        const QString path = tokenFile("lastFolderSelection.info");
        c.arrange(path);
        ASSERT_TRUE(App::Event_Opening());
        EXPECT_EQ(Main::state().remembered.lastFolderSelection, c.token);
        // An empty cause means that the file was read as usual: no message, and the token is the
        // file's bytes.
        if (c.cause.isEmpty()) {
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].message, Locales::Saved_location_ignored());
        EXPECT_EQ(ui.messages[0].explanation, path);
        EXPECT_EQ(ui.messages[0].cause, c.cause);
        // Quitting returns, and leaves a device or a FIFO as it was.
        App::Event_Closing();
        EXPECT_EQ(ui.messages.size(), 1u);
        // Afterwards the path is still the link, is still not a regular file (the FIFO), or is a
        // regular file of 0 bytes, the empty token having been written over the overlong one.
        EXPECT_TRUE(QFileInfo(path).isSymLink() || !QFileInfo(path).isFile() || QFileInfo(path).size() == 0);
    }
}

TEST_F(Lifecycle, SettingsThatCannotBeWrittenNameTheirFileAndWhy)
{
    // The settings' folder is a file: the first launch cannot write them.
    const QString settings = NSUserDefaults::fileName();
    write(QFileInfo(settings).path(), "a file where the settings folder should be");
    NSUserDefaults::Close();
    // The launch still succeeds; the failed settings write is reported once, naming the file and
    // giving the ENOTDIR text as its cause.
    EXPECT_TRUE(App::Event_Opening());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].message, Locales::Text_Error() + " 20");
    EXPECT_EQ(ui.messages[0].explanation, "RuntimeException\nMain.SavePreferences");
    EXPECT_EQ(ui.messages[0].cause, settings + ": " + QString::fromLocal8Bit(std::strerror(ENOTDIR)));
}

TEST_F(Lifecycle, AFileThatCannotBeWrittenAtQuitStopsTheRest)
{
    ASSERT_TRUE(App::Event_Opening());
    App::Event_Closing();
    write(tokenFile("lastFolderSelection.info"), "/kept");
    write(tokenFile("lastFolderSQLite.info"), "/kept too");
    // The CSV token file is turned into a folder, which no file write can replace; a folder with
    // .blocked added to the name is made as well.
    block(tokenFile("lastFolderCSV.info") + ".blocked");
    QFile::remove(tokenFile("lastFolderCSV.info"));
    block(tokenFile("lastFolderCSV.info")); // a folder: no file can replace it

    Main::state().remembered.lastFolderSelection = "/new";
    Main::state().remembered.lastFolderSQLite = "/new too";
    Main::state().choices.depth = 7; // a settings change since launch
    App::Event_Closing();
    // The CSV token is written first, and its failure stops the rest. The other two files keep
    // their old contents although the state changed, and depth 7 never reaches the settings.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].message, Locales::Write_error());
    EXPECT_TRUE(ui.messages[0].explanation.startsWith(tokenFile("lastFolderCSV.info") + '\n'));
    EXPECT_EQ(read(tokenFile("lastFolderSelection.info")), "/kept");
    EXPECT_EQ(read(tokenFile("lastFolderSQLite.info")), "/kept too");
    NSUserDefaults::Close();
    EXPECT_EQ(QSettings(NSUserDefaults::fileName(), QSettings::IniFormat).value("depth").toInt(), 0);
}

TEST_F(Lifecycle, TheMenuCommandsAreBoundByName)
{
    MainMenuBar* bar = App::CreateMenuBar();
    ASSERT_TRUE(App::Event_Opening());
    EXPECT_TRUE(bar->menu("FileMenu")->isEnabled());
    WindowMain* window = App::OpenMainWindow();
    ASSERT_EQ(window->menuBar, bar);
    // Disabled until a run offers them; the menus follow the flags as they
    // open.
    EXPECT_FALSE(bar->item("CSV")->isEnabled());
    // Sets up a finished run: both exports offered, a header row in the file array and an
    // in-memory database with the Files table.
    offerBothExports();
    Main::state().catalog.fileArray.appendRow(Main::Report::Columns);
    Main::state().catalog.fileDatabase = std::make_unique<Database>(":memory:");
    Main::state().catalog.fileDatabase->execute("CREATE TABLE Files(ID INTEGER PRIMARY KEY AUTOINCREMENT,Level INTEGER,"
                                                "Name TEXT,Kind TEXT,Length INTEGER,Version TEXT,\"Date Created\" "
                                                "INTEGER,\"Date Modified\" INTEGER,Path TEXT,LocalPath TEXT,"
                                                "LocalName TEXT);");
    // Emitting aboutToShow makes the menu bring its items in line with the flags, as opening it
    // would.
    emit bar->menu("FileMenu")->aboutToShow();
    EXPECT_TRUE(bar->item("CSV")->isEnabled());

    // Each command shows its own dialog; the test says which came and
    // closes it.
    const struct {
        const char* item;
        const char* dialog;
    } cases[] = {
        {"CSV", "QFileDialog"},
        {"SQLite", "QFileDialog"},
        {"PageSetup", "QPageSetupDialog"},
        {"FileSelect", "QFileDialog"}, // a run: it takes the exports of the last one away
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        QString shown;
        QObject timers; // goes before the locals its timers hold
        // The zero-delay timer fires inside the modal loop that trigger() starts. It records the
        // dialog's class and rejects the dialog so that trigger() returns. If no modal dialog
        // came, shown stays empty and the check below fails.
        QTimer::singleShot(0, &timers, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = QString::fromLatin1(modal->metaObject()->className());
                qobject_cast<QDialog*>(modal)->reject();
            }
        });
        bar->item(c.item)->trigger();
        EXPECT_EQ(shown, c.dialog);
    }

    EXPECT_FALSE(bar->item("SQLite")->isEnabled());
    EXPECT_FALSE(bar->item("CSV")->isEnabled());

    // Quit closes the window, which ends the application.
    bar->item("Quit")->trigger();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Lifecycle, ClosingTheMainWindowClosesHelp)
{
    App::CreateMenuBar();
    ASSERT_TRUE(App::Event_Opening());
    WindowMain* window = App::OpenMainWindow();
    App::_HelpzendrikHelp_Action();
    ASSERT_NE(WindowHelp::whenOpen(), nullptr);
    window->close();
    EXPECT_EQ(WindowHelp::whenOpen(), nullptr);
    // Its place went to the store as it closed.
    NSUserDefaults::Close();
    // windowMainXY also reaches the store when the main window closes.
    EXPECT_FALSE(NSUserDefaults::GetString("windowHelpXY").isEmpty());
    EXPECT_FALSE(NSUserDefaults::GetString("windowMainXY").isEmpty());
}

TEST_F(Lifecycle, CtrlQDuringAWalkStopsItQuitsAndWritesTheSettings)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("sub");
    App::CreateMenuBar();
    ASSERT_TRUE(App::Event_Opening());
    WindowMain* window = App::OpenMainWindow();
    QApplication::setActiveWindow(window);
    Main::state().choices.depth = 4; // a choice of this session, to be written
    Gate gate;
    FaultInjection faults;
    // The walk is held at its first folder read, so the timer below acts while a run is actually
    // going on.
    faults.holdAt(gate, FileSystem::Operation::ReadFolder);
    bool quitWasAvailable = false;
    QObject timers; // goes before the locals its timers hold
    QTimer::singleShot(0, &timers, [&] {
        // Waits up to 5000 ms for the walk to reach the gate; a failed ASSERT returns only from
        // this lambda.
        ASSERT_TRUE(gate.waitUntilHeld(5000));
        quitWasAvailable = window->menuBar->item("Quit")->isEnabled() && window->FileMenu->isEnabled();
        // Ctrl+Q is pressed while the walk waits; opening the gate afterwards lets the run see the
        // stop request and finish.
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        gate.open();
    });
    window->runCatalog(QFile::encodeName(dir.path()));
    EXPECT_TRUE(quitWasAvailable);
    // The key press reached the run as a stop request, setting run.stop to 1.
    EXPECT_EQ(Main::state().run.stop, 1);
    EXPECT_FALSE(window->isVisible()); // closed once the run was over
    App::Event_Closing(); // as the application does when its loop ends
    NSUserDefaults::Close();
    EXPECT_EQ(QSettings(NSUserDefaults::fileName(), QSettings::IniFormat).value("depth").toString(), "4");
    // The walked folder becomes the remembered selection, stored as its encoded path bytes.
    EXPECT_EQ(read(tokenFile("lastFolderSelection.info")), QFile::encodeName(dir.path()));
}
