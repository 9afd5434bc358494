#include "catalog/catalogrun.h"
#include "catalog/filesystem.h"
#include "catalog/mainstate.h"
#include "catalog/walker.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "support/recordingfrontend.h"
#include "support/temptree.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using Main::fileArray;
namespace Record = Main::Record;

namespace {

const Control RunningControls[] = {Control::FolderButton, Control::PopupMenu1, Control::PopupMenu2,
                                   Control::PopupMenu3, Control::FileMenu};

// A frontend whose dialog or message box can fail.
class FailingFrontend : public RecordingFrontend {
public:
    std::function<void()> onChooseFolder;
    // The first message that starts with this text raises RuntimeError.
    QString failMessageOnce;

    std::optional<QByteArray> chooseFolder(const QByteArray& initial, const QString& caption) override
    {
        if (onChooseFolder)
            onChooseFolder();
        return RecordingFrontend::chooseFolder(initial, caption);
    }
    void showMessage(const QString& message, const QString& explanation) override
    {
        if (!failMessageOnce.isEmpty() && message.startsWith(failMessageOnce)) {
            failMessageOnce.clear();
            throw RuntimeError(11, "message box failed");
        }
        RecordingFrontend::showMessage(message, explanation);
    }
};

class CatalogRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main::resetState();
        Locales::setInterfaceLanguage(QStringLiteral("en"));
        tree.file("a.txt", "hello");
        tree.file("Sub/b.txt", "x");
        Main::depth = 1;
    }
    void TearDown() override
    {
        Locales::setInterfaceLanguage(QString());
        Main::resetState();
    }

    void expectIdle()
    {
        for (Control control : RunningControls)
            EXPECT_TRUE(frontend.enabled[control]) << int(control);
        EXPECT_FALSE(frontend.enabled[Control::Button1]);
        EXPECT_FALSE(frontend.visible[Control::ProgressBar1]);
    }
    void expectNoExports()
    {
        EXPECT_FALSE(Main::flagCSV);
        EXPECT_FALSE(Main::flagSQLite);
        EXPECT_FALSE(frontend.enabled[Control::CsvButton]);
        EXPECT_FALSE(frontend.enabled[Control::SqliteButton]);
    }

    TempTree tree;
    FailingFrontend frontend;
};

} // namespace

TEST_F(CatalogRun, CancellingTheDialogChangesNothingButTheExports)
{
    fileArray.appendRow(Main::Report::Columns);
    fileArray.setText(0, 0, "from the last run");
    Main::flagCSV = Main::flagSQLite = Main::flagException = true;
    frontend.enabled[Control::CsvButton] = frontend.enabled[Control::SqliteButton] = true;

    Main::Main();

    ASSERT_EQ(frontend.folderRequests.size(), 1u);
    EXPECT_EQ(frontend.folderRequests[0].initialFolder, FileSystem::homeFolder());
    EXPECT_EQ(frontend.folderRequests[0].actionCaption, "Select");
    expectNoExports();
    EXPECT_FALSE(Main::flagException);
    EXPECT_EQ(fileArray.rowCount(), 1);
    EXPECT_EQ(fileArray.text(0, 0), "from the last run");
    EXPECT_TRUE(frontend.messages.empty());
    EXPECT_EQ(frontend.enabled.count(Control::Button1), 0u);
    EXPECT_EQ(frontend.visible.count(Control::ProgressBar1), 0u);
}

TEST_F(CatalogRun, TheDialogStartsInTheLastChosenFolderWhileItExists)
{
    tree.folder("Gone");
    const QByteArray gone = tree.path("Gone");
    ::rmdir(gone.constData());
    const struct {
        const char* name;
        QByteArray token;
        QByteArray initial;
    } cases[] = {
        {"no token", QByteArray(), FileSystem::homeFolder()},
        {"folder", tree.path("Sub"), tree.path("Sub")},
        {"folder gone", gone, FileSystem::homeFolder()},
        {"now a file", tree.path("a.txt"), FileSystem::homeFolder()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Main::lastFolderSelection = c.token;
        Main::Main();
        EXPECT_EQ(frontend.folderRequests.back().initialFolder, c.initial);
        EXPECT_EQ(Main::lastFolderSelection, c.token);
    }
}

TEST_F(CatalogRun, TheCaptionIsTheSelectTextWithoutItsLastCharacter)
{
    for (const QString& language : Locales::supportedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        Locales::setInterfaceLanguage(language);
        Main::Main();
        const QString select = Locales::Text_Select(language);
        EXPECT_EQ(frontend.folderRequests.back().actionCaption, select.left(select.size() - 1));
    }
}

TEST_F(CatalogRun, AFolderThatDoesNotExist)
{
    Main::lastFolderSelection = tree.path("Sub");
    for (const QByteArray& path : {tree.path("nope"), tree.path("a.txt")}) {
        SCOPED_TRACE(path.constData());
        Main::Main(path);
        ASSERT_FALSE(frontend.messages.empty());
        EXPECT_EQ(frontend.messages.back().message, "Folder not found");
        EXPECT_EQ(frontend.messages.back().explanation, QString::fromUtf8(path));
    }
    EXPECT_EQ(Main::lastFolderSelection, tree.path("Sub"));
    EXPECT_EQ(frontend.visible.count(Control::ProgressBar1), 0u);
    EXPECT_EQ(fileArray.rowCount(), 0);
}

TEST_F(CatalogRun, ACompleteRun)
{
    struct Seen {
        bool barShown = false;
        bool running = false;
    };
    std::vector<Seen> seen;
    std::vector<Cell::Kind> kinds;
    QList<QByteArray> row0;
    frontend.onYield = [&](int yields) {
        Seen s;
        s.barShown = frontend.visible[Control::ProgressBar1];
        s.running = frontend.enabled[Control::Button1];
        for (Control control : RunningControls)
            s.running = s.running && !frontend.enabled[control];
        seen.push_back(s);
        if (yields == 2) { // the first item of the walk: row 0 is in place
            for (int column = 0; column < Record::Columns; ++column) {
                row0 << fileArray.text(0, column);
                kinds.push_back(fileArray.at(0, column).kind());
            }
        }
    };
    Main::stop = 1; // left from an earlier run
    Main::Main(tree.root() + "/Sub/..");

    const QByteArray root = tree.root();
    EXPECT_EQ(Main::lastFolderSelection, root);
    EXPECT_EQ(Main::lastFolderSelectionPath, QString::fromUtf8(root));
    EXPECT_EQ(Main::stop, 0);
    // Step 5's yield draws the bar before the window enters the running state.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_TRUE(seen[0].barShown);
    EXPECT_FALSE(seen[0].running);
    EXPECT_TRUE(seen[1].barShown);
    EXPECT_TRUE(seen[1].running);

    struct stat st;
    ASSERT_EQ(::stat(root.constData(), &st), 0);
    const QList<QByteArray> expected = {
        root,
        FileSystem::baseName(root),
        "Folder",
        QByteArray::number(qint64(st.st_size)),
        "",
        row0.value(Record::DateCreated),
        localDateTimeText(st.st_mtim.tv_sec),
        "0",
        '/' + Main::LocalizePath(root, false).toUtf8(),
        FileSystem::baseName(root),
    };
    EXPECT_EQ(row0, expected);
    ASSERT_EQ(kinds.size(), size_t(Record::Columns));
    EXPECT_EQ(kinds[Record::Length], Cell::Kind::UInt64);
    EXPECT_EQ(kinds[Record::Version], Cell::Kind::Text);
    EXPECT_EQ(kinds[Record::DateCreated], Cell::Kind::DateTime);
    EXPECT_EQ(kinds[Record::Level], Cell::Kind::Int64);
    EXPECT_EQ(Main::localeFolderName, QString::fromUtf8(FileSystem::baseName(root)));
    EXPECT_EQ(Main::localeFolderPath, Main::LocalizePath(root, true));

    // The completion took over: report rows, both exports, the print step.
    EXPECT_EQ(fileArray.columnCount(), Main::Report::Columns);
    EXPECT_EQ(fileArray.rowCount(), 4);
    EXPECT_EQ(frontend.prints, 1);
    EXPECT_TRUE(Main::flagCSV);
    EXPECT_TRUE(Main::flagSQLite);
    EXPECT_TRUE(frontend.messages.empty()) << frontend.messageTexts().join('\n').toStdString();
    expectIdle();

    // A dropped folder is where the next dialog starts; the dialog's answer
    // is catalogued like a dropped one.
    frontend.onYield = nullptr;
    frontend.folderAnswers.push_back(tree.path("Sub"));
    Main::Main();
    EXPECT_EQ(frontend.folderRequests.back().initialFolder, root);
    EXPECT_EQ(Main::lastFolderSelection, tree.path("Sub"));
    EXPECT_EQ(frontend.prints, 2);
}

TEST_F(CatalogRun, CataloguingTheVolumeRoot)
{
    // The items of "/" have the empty Path (their path minus "/" and their
    // name); the listing must still find them.
    Main::depth = 0;
    QList<QByteArray> paths;
    QList<QByteArray> localPaths;
    frontend.onYield = [&](int) {
        const int last = fileArray.rowCount() - 1;
        if (last >= 1) {
            paths << fileArray.text(last, Record::Path);
            localPaths << fileArray.text(last, Record::LocalPath);
        }
    };
    Main::Main("/");
    ASSERT_FALSE(paths.isEmpty());
    const QByteArray volume = Main::LocalizePath("/", true).toUtf8();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(paths[i], "");
        EXPECT_EQ(localPaths[i], '/' + volume);
    }
    EXPECT_EQ(frontend.prints, 1);
    EXPECT_GT(fileArray.rowCount(), 1);
    EXPECT_EQ(fileArray.text(0, Main::Report::Name), "/");
    EXPECT_EQ(fileArray.text(0, Main::Report::LocalName), volume);
    EXPECT_EQ(Main::localeFolderPath, QString::fromUtf8(volume));
}

TEST_F(CatalogRun, StopEndsTheRunQuietlyWithTheRecordsSoFar)
{
    frontend.onYield = [](int yields) {
        if (yields == 3)
            Main::stop = 1;
    };
    Main::Main(tree.root());
    EXPECT_EQ(Main::stop, 1);
    EXPECT_EQ(fileArray.columnCount(), Record::Columns);
    EXPECT_GE(fileArray.rowCount(), 2);
    EXPECT_EQ(frontend.prints, 0);
    EXPECT_TRUE(frontend.messages.empty());
    expectNoExports();
    expectIdle();
}

TEST_F(CatalogRun, FailuresEndTheRunWithOneMessage)
{
    tree.file("Bad1/x.txt");
    tree.file("Bad2/y.txt");
    const QByteArray root = tree.root();
    const struct {
        const char* name;
        std::function<void(FaultInjection&)> arrange;
        const char* explanation; // relative to the tree; empty: no message
        int prints;
        bool walked;
    } cases[] = {
        {"the chosen folder cannot be listed",
         [&](FaultInjection& f) { f.fail(FileSystem::Operation::ReadFolder, root, EIO); }, "", 0, true},
        {"two subfolders cannot be listed",
         [&](FaultInjection& f) {
             f.fail(FileSystem::Operation::ReadFolder, tree.path("Bad1"), EACCES);
             f.fail(FileSystem::Operation::ReadFolder, tree.path("Bad2"), EACCES);
         },
         "Bad", 1, true},
        {"the folder's own record cannot be read",
         [&](FaultInjection& f) {
             int looks = 0;
             f.rule = [root, looks](FileSystem::Operation operation, const QByteArray& path) mutable {
                 return operation == FileSystem::Operation::StatItem && path == root && ++looks > 1 ? EIO : 0;
             };
         },
         "", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frontend.messages.clear();
        frontend.enabled.clear();
        frontend.prints = 0;
        FaultInjection faults;
        c.arrange(faults);
        Main::Main(root);
        ASSERT_EQ(frontend.messages.size(), 1u) << frontend.messageTexts().join('\n').toStdString();
        EXPECT_EQ(frontend.messages[0].message, "Folder read error");
        EXPECT_TRUE(frontend.messages[0].explanation.startsWith(QString::fromUtf8(tree.path(c.explanation))));
        EXPECT_EQ(frontend.prints, c.prints);
        EXPECT_FALSE(frontend.visible[Control::ProgressBar1]);
        if (c.walked)
            expectIdle();
        else
            EXPECT_EQ(frontend.enabled.count(Control::Button1), 0u); // never entered the running state
    }
}

TEST_F(CatalogRun, FailuresOfTheDialog)
{
    frontend.onChooseFolder = [] { throw IOError(EIO, "dialog failed"); };
    Main::Main();
    ASSERT_EQ(frontend.messages.size(), 1u);
    EXPECT_EQ(frontend.messages[0].message, "Folder access error");
    EXPECT_EQ(frontend.messages[0].explanation, "");

    frontend.onChooseFolder = [] { throw QuitSignal(); };
    EXPECT_THROW(Main::Main(), QuitSignal);
    EXPECT_EQ(frontend.messages.size(), 1u);
}

TEST_F(CatalogRun, AnErrorThatLeavesTheWalkRestoresTheIdleWindow)
{
    // The reporter itself fails inside the walk, so the error leaves the
    // walk and reaches the run's own guard.
    frontend.failMessageOnce = "Error ";
    frontend.onYield = [](int yields) {
        if (yields == 2)
            throw RuntimeError(5, "handler failed");
    };
    Main::Main(tree.root());
    expectIdle();
    EXPECT_EQ(frontend.prints, 0);
    ASSERT_FALSE(frontend.messages.empty());
    EXPECT_EQ(frontend.messages.back().message, "Error 5");
    EXPECT_TRUE(frontend.messages.back().explanation.endsWith("Main.Main"));
    EXPECT_EQ(Main::level, 0);
    EXPECT_TRUE(Main::stackChild.empty());

    // The next run is an ordinary one.
    frontend.onYield = nullptr;
    frontend.messages.clear();
    Main::Main(tree.root());
    EXPECT_EQ(frontend.prints, 1);
    EXPECT_TRUE(frontend.messages.empty());
}

// The Applications folders get the system's own applications. This needs
// /Applications and /System, which a Linux machine does not have: the test
// makes them when they are missing and removes them again.
class ApplicationsRun : public CatalogRun {
protected:
    void SetUp() override
    {
        CatalogRun::SetUp();
        // Test programs that run at the same time take turns.
        m_lock = ::open("/tmp/zendrik-applications-test.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        ASSERT_GE(m_lock, 0);
        ASSERT_EQ(::flock(m_lock, LOCK_EX), 0);
        for (const char* path : {"/Applications", "/System", "/APPLICATIONS"}) {
            if (::access(path, F_OK) == 0 || errno != ENOENT)
                GTEST_SKIP() << path << " exists";
        }
        m_made = true;
        for (const char* path : {"/Applications", "/Applications/Utilities", "/System", "/System/Applications",
                                 "/System/Applications/Utilities"})
            ASSERT_EQ(::mkdir(path, 0755), 0) << path;
        for (const char* path : {"/Applications/Editor.txt", "/Applications/Utilities/Term.txt",
                                 "/System/Applications/Mail.txt", "/System/Applications/Utilities/Disk.txt"})
            ::close(::creat(path, 0644));
        ASSERT_EQ(::symlink("/Applications", "/APPLICATIONS"), 0);
        Main::depth = 0;
    }
    void TearDown() override
    {
        if (m_made) {
            ::unlink("/APPLICATIONS");
            removeTree("/Applications");
            removeTree("/System");
        }
        if (m_lock >= 0)
            ::close(m_lock);
        CatalogRun::TearDown();
    }
    bool m_made = false;
    int m_lock = -1;
};

TEST_F(ApplicationsRun, TheSystemsApplicationsJoinTheApplicationsFolder)
{
    using Items = std::set<QByteArray>;
    const struct {
        const char* folder;
        bool macOSApps;
        Items items; // Path/Name of the listed rows
    } cases[] = {
        {"/Applications", true,
         {"/Applications/Editor.txt", "/Applications/Utilities", "/System/Applications/Mail.txt",
          "/System/Applications/Utilities"}},
        {"/Applications", false, {"/Applications/Editor.txt", "/Applications/Utilities"}},
        {"/APPLICATIONS", true,
         {"/APPLICATIONS/Editor.txt", "/APPLICATIONS/Utilities", "/System/Applications/Mail.txt",
          "/System/Applications/Utilities"}},
        {"/Applications/Utilities", true,
         {"/Applications/Utilities/Term.txt", "/System/Applications/Utilities/Disk.txt"}},
        {"/Applications/Utilities", false, {"/Applications/Utilities/Term.txt"}},
        {"/System/Applications", true, {"/System/Applications/Mail.txt", "/System/Applications/Utilities"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + (c.macOSApps ? " with" : " without"));
        Main::macOSApps = c.macOSApps;
        Items records;
        frontend.onPrint = nullptr;
        frontend.onYield = [&](int) {
            records.clear();
            for (int row = 1; row < fileArray.rowCount(); ++row) {
                records.insert(fileArray.text(row, Record::Path) + '/' + fileArray.text(row, Record::Name));
                EXPECT_EQ(fileArray.at(row, Record::Level).toInt64(), 0);
            }
        };
        Main::Main(c.folder);
        EXPECT_EQ(records, c.items);
        EXPECT_TRUE(frontend.messages.empty()) << frontend.messageTexts().join('\n').toStdString();
    }
}
