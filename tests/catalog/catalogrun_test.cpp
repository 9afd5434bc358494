#include "catalog/catalogrun.h"
#include "catalog/catalogtable.h"
#include "catalog/completion.h"
#include "catalog/listeditems.h"
#include "catalog/filesystem.h"
#include "catalog/folderprefetch.h"
#include "catalog/mainstate.h"
#include "catalog/walker.h"
#include "catalog/walkjob.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"
#include "support/exportoffers.h"
#include "support/localtime.h"
#include "support/recordingfrontend.h"
#include "support/temptree.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <memory>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <new>
#include <sqlite3.h>
#include <set>
#include <system_error>
#include <sys/stat.h>
#include <chrono>
#include <thread>
#include <unistd.h>

static FileArray& fileArray = Main::state().catalog.fileArray;
namespace Record = Main::Record;

namespace {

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
        Main::state().choices.depth = 1;
    }
    void TearDown() override
    {
        CatalogTable::setPreloadStartHook({});
        Locales::setInterfaceLanguage(QString());
        Main::resetState();
    }

    void expectIdle()
    {
        EXPECT_FALSE(frontend.busy());
        EXPECT_EQ(Main::state().run.phase, Main::RunPhase::Idle);
        EXPECT_EQ(Main::state().run.walk, nullptr);
    }
    void expectNoExports()
    {
        EXPECT_FALSE(csvOffered());
        EXPECT_FALSE(sqliteOffered());
        EXPECT_FALSE(frontend.csvOffered);
        EXPECT_FALSE(frontend.sqliteOffered);
    }
    // Asks the run to stop, as the Stop button does, once the walk waits at
    // the gate; then lets the walk go on. The test holds the watch after
    // its gate, so that the watch goes first.
    [[nodiscard]] std::unique_ptr<QTimer> stopWhenHeld(Gate& gate)
    {
        auto poll = std::make_unique<QTimer>();
        QTimer* watch = poll.get();
        QObject::connect(watch, &QTimer::timeout, [watch, &gate] {
            if (!gate.waitUntilHeld(0))
                return;
            Main::requestStop();
            gate.open();
            watch->stop();
        });
        poll->start(1);
        return poll;
    }

    TempTree tree;
    FailingFrontend frontend;
};

} // namespace

TEST_F(CatalogRun, CancellingTheDialogChangesNothingButTheExports)
{
    fileArray.appendRow(Main::Report::Columns);
    fileArray.setText(0, 0, "from the last run");
    offerBothExports();
    Main::state().run.flagException = true;
    frontend.csvOffered = frontend.sqliteOffered = true;

    EXPECT_EQ(Main::Main(), Main::RunEnd::Cancelled);

    ASSERT_EQ(frontend.folderRequests.size(), 1u);
    EXPECT_EQ(frontend.folderRequests[0].initialFolder, FileSystem::homeFolder());
    EXPECT_EQ(frontend.folderRequests[0].actionCaption, "Select");
    expectNoExports();
    EXPECT_FALSE(Main::state().run.flagException);
    EXPECT_EQ(fileArray.rowCount(), 1);
    EXPECT_EQ(fileArray.text(0, 0), "from the last run");
    EXPECT_TRUE(frontend.messages.empty());
    EXPECT_EQ(frontend.runsStarted, 0);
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
        Main::state().remembered.lastFolderSelection = c.token;
        Main::Main();
        EXPECT_EQ(frontend.folderRequests.back().initialFolder, c.initial);
        EXPECT_EQ(Main::state().remembered.lastFolderSelection, c.token);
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
    Main::state().remembered.lastFolderSelection = tree.path("Sub");
    for (const QByteArray& path : {tree.path("nope"), tree.path("a.txt")}) {
        SCOPED_TRACE(path.constData());
        EXPECT_EQ(Main::Main(path), Main::RunEnd::Failed);
        ASSERT_FALSE(frontend.messages.empty());
        EXPECT_EQ(frontend.messages.back().message, "Folder not found");
        EXPECT_EQ(frontend.messages.back().explanation, QString::fromUtf8(path));
    }
    EXPECT_EQ(Main::state().remembered.lastFolderSelection, tree.path("Sub"));
    // The check itself ran on the walk's thread: the run was busy for it.
    EXPECT_EQ(frontend.walkEnds, std::vector<Frontend::WalkEnd>(2, Frontend::WalkEnd::Failed));
    expectIdle();
    EXPECT_EQ(fileArray.rowCount(), 0);
}

TEST_F(CatalogRun, ACompleteRun)
{
    bool busyWhileWalking = false;
    std::vector<Cell::Kind> kinds;
    QList<QByteArray> row0;
    frontend.onRunStarted = [&] {
        busyWhileWalking = frontend.busy() && Main::state().run.phase == Main::RunPhase::Walking;
    };
    frontend.onWalkEnded = [&] { // the walk's item records are in place
        for (int column = 0; column < Record::Columns; ++column) {
            row0 << fileArray.text(0, column);
            kinds.push_back(fileArray.at(0, column).kind());
        }
    };
    Main::state().run.stop = 1; // left from an earlier run
    // Modified long before the folder was made: a creation date taken
    // from the modification time shows.
    const qint64 modified = 1000000000; // 2001-09-09 01:46:40 UTC
    tree.touch("", modified);
    EXPECT_EQ(Main::Main(tree.root() + "/Sub/.."), Main::RunEnd::Complete);

    const QByteArray root = tree.root();
    EXPECT_EQ(Main::state().remembered.lastFolderSelection, root);
    EXPECT_EQ(Main::state().remembered.lastFolderSelectionPath, QString::fromUtf8(root));
    EXPECT_EQ(Main::state().run.stop, 0);
    EXPECT_TRUE(busyWhileWalking);
    EXPECT_EQ(frontend.walkEnds, std::vector<Frontend::WalkEnd>{Frontend::WalkEnd::Complete});

    // The creation date as the README defines it, read here with statx: the
    // birth time where the file system keeps one (and it is not the
    // epoch), else the earlier of the modification and status-change times.
    struct statx x {};
    ASSERT_EQ(::statx(AT_FDCWD, root.constData(), AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS | STATX_BTIME, &x), 0);
    const bool hasBirth = (x.stx_mask & STATX_BTIME) && x.stx_btime.tv_sec != 0;
    const qint64 created = hasBirth ? x.stx_btime.tv_sec : std::min(x.stx_mtime.tv_sec, x.stx_ctime.tv_sec);
    const QByteArray rootName = root.mid(root.lastIndexOf('/') + 1);
    const QList<QByteArray> expected = {
        root,
        rootName,
        "Folder",
        QByteArray::number(qint64(x.stx_size)),
        "",
        cLibraryLocalText(created),
        cLibraryLocalText(modified),
        "0",
        '/' + Main::LocalizePath(root, false).toUtf8(),
        rootName,
    };
    EXPECT_EQ(row0, expected);
    ASSERT_EQ(kinds.size(), size_t(Record::Columns));
    EXPECT_EQ(kinds[Record::Length], Cell::Kind::UInt64);
    EXPECT_EQ(kinds[Record::Version], Cell::Kind::Text);
    EXPECT_EQ(kinds[Record::DateCreated], Cell::Kind::DateTime);
    EXPECT_EQ(kinds[Record::Level], Cell::Kind::Int64);
    EXPECT_EQ(Main::state().catalog.folderName, QString::fromUtf8(rootName));
    EXPECT_EQ(Main::state().catalog.folderPath, Main::LocalizePath(root, true));

    // The completion took over: report rows, both exports, the print step.
    EXPECT_EQ(fileArray.columnCount(), Main::Report::Columns);
    EXPECT_EQ(fileArray.rowCount(), 4);
    EXPECT_EQ(frontend.prints, 1);
    EXPECT_TRUE(csvOffered());
    EXPECT_TRUE(sqliteOffered());
    EXPECT_TRUE(frontend.messages.empty()) << frontend.messageTexts().join('\n').toStdString();
    expectIdle();

    // A dropped folder is where the next dialog starts; the dialog's answer
    // is catalogued like a dropped one.
    frontend.onWalkEnded = nullptr;
    frontend.folderAnswers.push_back(tree.path("Sub"));
    Main::Main();
    EXPECT_EQ(frontend.folderRequests.back().initialFolder, root);
    EXPECT_EQ(Main::state().remembered.lastFolderSelection, tree.path("Sub"));
    EXPECT_EQ(frontend.prints, 2);
}

namespace {
// Every cell of the listing rows, with its kind, and each row's folder flag.
struct ListingCells {
    std::vector<std::pair<Cell::Kind, QByteArray>> cells;
    std::vector<bool> folders;
    bool operator==(const ListingCells& o) const { return cells == o.cells && folders == o.folders; }
};
ListingCells listingCells()
{
    ListingCells listing;
    for (int row = 0; row < fileArray.rowCount(); ++row)
        for (int column = 0; column < fileArray.columnCount(); ++column)
            listing.cells.emplace_back(fileArray.at(row, column).kind(), fileArray.text(row, column));
    listing.folders = Main::state().catalog.folderRows;
    return listing;
}
} // namespace

namespace {
// A tree whose listing has every kind of value a row can hold: sizes of
// every magnitude and empty files, dates before 1970 and alike, names that
// differ in letter case only or are not UTF-8, a package, a link.
void addListingFixture(TempTree& tree)
{
    tree.file("A.txt", "HELLO");
    tree.file("empty.dat");
    tree.file("noext", "%PDF-1.4\n");
    tree.file(QByteArray("bad\xffname.txt"), "x");
    tree.file("Sub/Deeper/deepest.md", QByteArray(1500, 'x'));
    tree.file("Sub/big.bin", QByteArray(2500000, 'y'));
    tree.file("Tool.app/Contents/Info.plist", "<plist><dict><key>CFBundleShortVersionString</key>"
                                              "<string>1.2</string></dict></plist>");
    tree.folder("empty folder");
    tree.symlink("link", "a.txt");
    tree.touch("A.txt", -86400 * 400); // 1968
    tree.touch("empty.dat", 1000000000);
    tree.touch("noext", 1000000000);
}

// Calls `test` with the run's choices set to each order, with folder totals
// and without, at depth 1 and 8.
void forEveryListing(const std::function<void()>& test)
{
    using Main::SortField;
    using Main::SortSequence;
    for (const bool totals : {false, true}) {
        for (const qint64 depth : {1, 8}) {
            for (const SortField field : {SortField::LocalName, SortField::Kind, SortField::Length,
                                          SortField::DateModified, SortField::DateCreated}) {
                for (const SortSequence sequence : {SortSequence::Ascending, SortSequence::Descending}) {
                    SCOPED_TRACE(testing::Message() << "totals " << totals << ", depth " << depth << ", field "
                                                    << int(field) << ", sequence " << int(sequence));
                    Main::RunChoices& choices = Main::state().choices;
                    choices.folderTotals = totals;
                    choices.depth = depth;
                    choices.sortField = field;
                    choices.sortSequence = sequence;
                    test();
                }
            }
        }
    }
}
} // namespace

// The first listing after a walk takes its rows from the walk's records and
// only their order from the table; listed again (as the window's sort
// pop-ups do) every row comes from the table. Both give the same cells, in
// every order, with folder totals or without, and at any depth.
TEST_F(CatalogRun, TheFirstListingFromTheRecordsIsTheListingOfTheTable)
{
    addListingFixture(tree);
    forEveryListing([&] {
        // The walk's records give the table's rows, and so the first listing's.
        bool standIn = false;
        frontend.onWalkEnded = [&] {
            standIn = Listing::RecordItems::giveRowsOf(Main::state().catalog, fileArray,
                                                       *Main::state().run.preloadedTable);
        };
        ASSERT_EQ(Main::Main(tree.root()), Main::RunEnd::Complete)
            << frontend.messageTexts().join('\n').toStdString();
        EXPECT_TRUE(standIn);
        const ListingCells fromRecords = listingCells();
        ASSERT_GT(fromRecords.folders.size(), 5u);
        ASSERT_TRUE(Main::RelistCatalog(Main::state().catalog));
        EXPECT_TRUE(listingCells() == fromRecords);
    });
}

// A face that lists each catalog once (the command line) gets the very
// listing the table gives, cell for cell, from a run that loads no table.
TEST_F(CatalogRun, ARunThatListsOnceListsAsTheTableWithoutOne)
{
    addListingFixture(tree);
    forEveryListing([&] {
        frontend.listsOnce = true;
        ASSERT_EQ(Main::Main(tree.root()), Main::RunEnd::Complete) << frontend.messageTexts().join('\n').toStdString();
        EXPECT_FALSE(Main::state().catalog.fileDatabase);
        EXPECT_TRUE(sqliteOffered()); // the export writes the listing's rows
        const ListingCells withoutTable = listingCells();
        ASSERT_GT(withoutTable.folders.size(), 5u);
        frontend.listsOnce = false;
        ASSERT_EQ(Main::Main(tree.root()), Main::RunEnd::Complete);
        ASSERT_TRUE(Main::state().catalog.fileDatabase);
        EXPECT_TRUE(listingCells() == withoutTable);
    });
}

TEST_F(CatalogRun, KindsSpeakTheInterfaceLanguage)
{
    tree.folder("Setup.mpkg/Contents");
    tree.folder("Tool.app/Contents");
    tree.folder("Pane.prefPane/Contents");
    Main::state().choices.depth = 0;
    const struct {
        const char* code;
        const char* installer;
        const char* application;
        const char* pane;
    } languages[] = {
        {"de", "Installationspaket", "Programm", "Einstellungsbereich"},
        {"ru", "Установочный пакет", "Программа", "Панель настроек"},
        {"en", "Installer package", "Application", "Settings pane"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.code);
        Locales::setInterfaceLanguage(l.code);
        std::map<QByteArray, QString> kinds;
        frontend.onWalkEnded = [&] {
            for (int row = 1; row < fileArray.rowCount(); ++row)
                kinds[fileArray.text(row, Record::Name)] = fileArray.string(row, Record::Kind);
        };
        Main::Main(tree.root());
        EXPECT_EQ(kinds["Setup.mpkg"], QString::fromUtf8(l.installer));
        EXPECT_EQ(kinds["Tool.app"], QString::fromUtf8(l.application));
        EXPECT_EQ(kinds["Pane.prefPane"], QString::fromUtf8(l.pane));
        EXPECT_EQ(kinds["Sub"], Locales::Folder_Literal(l.code));
    }
}

TEST_F(CatalogRun, CataloguingTheVolumeRoot)
{
    // The items of "/" have the empty Path (their path minus "/" and their
    // name); the listing must still find them.
    Main::state().choices.depth = 0;
    QList<QByteArray> paths;
    QList<QByteArray> localPaths;
    frontend.onWalkEnded = [&] {
        for (int row = 1; row < fileArray.rowCount(); ++row) {
            paths << fileArray.text(row, Record::Path);
            localPaths << fileArray.text(row, Record::LocalPath);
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
    EXPECT_EQ(Main::state().catalog.folderPath, QString::fromUtf8(volume));
}

TEST_F(CatalogRun, StopEndsTheRunQuietlyWithTheRecordsSoFar)
{
    for (int i = 0; i < 5; ++i)
        tree.file("more" + QByteArray::number(i) + ".txt");
    // The walk waits at its third item until Stop has been pressed.
    Gate gate;
    FaultInjection faults;
    faults.holdAt(gate, FileSystem::Operation::StatItem, 3, tree.root());
    const auto stopping = stopWhenHeld(gate);
    EXPECT_EQ(Main::Main(tree.root()), Main::RunEnd::Stopped);
    EXPECT_EQ(Main::state().run.stop, 1);
    EXPECT_EQ(frontend.walkEnds, std::vector<Frontend::WalkEnd>{Frontend::WalkEnd::Stopped});
    EXPECT_EQ(fileArray.columnCount(), Record::Columns);
    EXPECT_GE(fileArray.rowCount(), 2);
    EXPECT_LT(fileArray.rowCount(), 1 + 8);
    EXPECT_EQ(frontend.prints, 0);
    EXPECT_TRUE(frontend.messages.empty());
    expectNoExports();
    expectIdle();
}

// A folder whose reading never comes back (a hung mount), met first by the
// thread that reads ahead or by the walk itself: Stop still ends the run,
// and the walk does not wait for the thread.
TEST_F(CatalogRun, StopEndsARunWhoseReadingAheadHangs)
{
    for (const char* folder : {"A", "B", "C"})
        for (int i = 0; i < 20; ++i)
            tree.file(QByteArray(folder) + "/f" + QByteArray::number(i) + ".txt");
    Main::state().choices.depth = 8;
    FolderPrefetch::setThreadsForWalks(1);
    struct Restore {
        ~Restore() { FolderPrefetch::setThreadsForWalks(-1); }
    } restore;
    // The first look at an item of B holds its thread until the test ends.
    Gate gate;
    std::atomic<bool> held{false};
    std::atomic<int> released{0};
    FaultInjection faults;
    const QByteArray b = tree.path("B") + '/';
    faults.rule = [&](FileSystem::Operation operation, const QByteArray& path) {
        if (operation == FileSystem::Operation::StatItem && path.startsWith(b) && !held.exchange(true)) {
            gate.hold();
            ++released;
        }
        return 0;
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (gate.waitUntilHeld(0)) {
            Main::requestStop();
            poll.stop();
        }
    });
    poll.start(1);
    EXPECT_EQ(Main::Main(tree.root()), Main::RunEnd::Stopped);
    EXPECT_EQ(frontend.walkEnds, std::vector<Frontend::WalkEnd>{Frontend::WalkEnd::Stopped});
    EXPECT_EQ(frontend.prints, 0);
    expectIdle();
    // The held thread, the walk's given up on and those reading ahead end
    // before the hook goes.
    gate.open();
    for (int waited = 0; (released == 0 || WalkJob::running() > 0 || FolderPrefetch::running() > 0) && waited < 5000;
         ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(FolderPrefetch::running(), 0);
}

TEST_F(CatalogRun, AStopTheWalkHearsOnlyAfterItsLastItemStillEndsTheRun)
{
    // The walk is held at its last item (the third: a.txt, Sub, Sub/b.txt)
    // until Stop has been pressed, then finishes that item and ends as if
    // complete, the way it does when the stop comes while the last item's
    // contents are being sized.
    Gate gate;
    FaultInjection faults;
    faults.holdAt(gate, FileSystem::Operation::StatItem, 3, tree.root());
    const auto stopping = stopWhenHeld(gate);
    Main::Main(tree.root());
    EXPECT_EQ(faults.holdAtMet, 3);
    EXPECT_EQ(frontend.walkEnds, std::vector<Frontend::WalkEnd>{Frontend::WalkEnd::Stopped});
    EXPECT_EQ(frontend.prints, 0);
    EXPECT_TRUE(frontend.messages.empty());
    expectNoExports();
    expectIdle();
}

TEST_F(CatalogRun, ARunEndedAfterItsWalkDropsTheTableTheWalkLoaded)
{
    // Stop pressed just as the walk completed, or the application quitting
    // then: the run ends before its table load, and the table the walk
    // loaded as it went is not kept until the next run.
    bool loaded = false;
    frontend.onWalkEnded = [&] {
        loaded = Main::state().run.preloadedTable != nullptr;
        Main::state().run.stop = 1;
    };
    Main::Main(tree.root());
    EXPECT_TRUE(loaded);
    EXPECT_EQ(frontend.prints, 0);
    EXPECT_EQ(Main::state().run.preloadedTable, nullptr);

    loaded = false;
    frontend.onWalkEnded = [&] {
        loaded = Main::state().run.preloadedTable != nullptr;
        frontend.interruptAt = frontend.interruptQuestions + 1;
    };
    EXPECT_THROW(Main::Main(tree.root()), QuitSignal);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(frontend.prints, 0);
    EXPECT_EQ(Main::state().run.preloadedTable, nullptr);
    expectIdle();
}

TEST_F(CatalogRun, WithoutAThreadToLoadTheTableOnTheTableIsLoadedAfterTheWalk)
{
    CatalogTable::setPreloadStartHook(
        [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); });
    Main::Main(tree.root());
    EXPECT_TRUE(frontend.messages.empty()) << frontend.messageTexts().join('\n').toStdString();
    EXPECT_EQ(frontend.walkEnds, std::vector<Frontend::WalkEnd>{Frontend::WalkEnd::Complete});
    EXPECT_EQ(frontend.prints, 1);
    ASSERT_NE(Main::state().catalog.fileDatabase, nullptr);
    Statement count(*Main::state().catalog.fileDatabase, "SELECT count(*) FROM Files;");
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.columnInt64(0), 4); // the folder, a.txt, Sub, Sub/b.txt
    expectIdle();
}

TEST_F(CatalogRun, FailuresEndTheRunWithOneMessage)
{
    tree.file("Bad1/x.txt");
    tree.file("Bad2/y.txt");
    tree.file("Pkg.app/Contents/z.txt");
    const QByteArray root = tree.root();
    const struct {
        const char* name;
        std::function<void(FaultInjection&)> arrange;
        const char* explanation; // relative to the tree; empty: no message
        int cause;               // the system's reason the message names
        int prints;
        bool complete; // the walk went on past the failure
    } cases[] = {
        {"the chosen folder cannot be listed",
         [&](FaultInjection& f) { f.fail(FileSystem::Operation::ReadFolder, root, EIO); }, "", EIO, 0, false},
        {"two subfolders cannot be listed",
         [&](FaultInjection& f) {
             f.fail(FileSystem::Operation::ReadFolder, tree.path("Bad1"), EACCES);
             f.fail(FileSystem::Operation::ReadFolder, tree.path("Bad2"), EACCES);
         },
         "Bad", EACCES, 1, true},
        {"a package cannot be read",
         [&](FaultInjection& f) { f.fail(FileSystem::Operation::ReadFolder, tree.path("Pkg.app"), EACCES); },
         "Pkg.app", EACCES, 1, true},
        // An item that cannot be examined gives up the rest of its folder:
        // a subfolder is skipped and the walk goes on; the chosen folder's
        // own items are the whole run's.
        {"an item of a subfolder cannot be examined",
         [&](FaultInjection& f) { f.fail(FileSystem::Operation::StatItem, tree.path("Bad1/x.txt"), EIO); }, "Bad1",
         EIO, 1, true},
        {"an item of the chosen folder cannot be examined",
         [&](FaultInjection& f) { f.fail(FileSystem::Operation::StatItem, tree.path("a.txt"), EIO); }, "", EIO, 0,
         false},
        {"the folder's own record cannot be read",
         [&](FaultInjection& f) {
             int looks = 0;
             f.rule = [root, looks](FileSystem::Operation operation, const QByteArray& path) mutable {
                 return operation == FileSystem::Operation::StatItem && path == root && ++looks > 1 ? EIO : 0;
             };
         },
         "", EIO, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frontend.messages.clear();
        frontend.prints = 0;
        FaultInjection faults;
        c.arrange(faults);
        // A walk that went on past its failure made a catalog, of what it
        // could read: the run has failed all the same.
        EXPECT_EQ(Main::Main(root), Main::RunEnd::Failed);
        EXPECT_EQ(Main::state().exports.listing, c.complete);
        ASSERT_EQ(frontend.messages.size(), 1u) << frontend.messageTexts().join('\n').toStdString();
        EXPECT_EQ(frontend.messages[0].message, "Folder read error");
        EXPECT_TRUE(frontend.messages[0].explanation.startsWith(QString::fromUtf8(tree.path(c.explanation))));
        EXPECT_TRUE(frontend.messages[0].cause.startsWith(QString::fromLocal8Bit(std::strerror(c.cause))))
            << frontend.messages[0].cause.toStdString();
        EXPECT_EQ(frontend.prints, c.prints);
        expectIdle();
        EXPECT_EQ(frontend.walkEnds.back(), c.complete ? Frontend::WalkEnd::Complete : Frontend::WalkEnd::Failed);
    }
}

TEST_F(CatalogRun, HowARunEndedIsNotCountedInMessages)
{
    // A face that says something of its own while the run works (a notice,
    // not a failure): the run is still complete.
    frontend.onRunStarted = [] { Main::ShowMessage(QStringLiteral("Walking"), QString()); };
    EXPECT_EQ(Main::Main(tree.root()), Main::RunEnd::Complete);
    EXPECT_EQ(frontend.messages.size(), 1u);
    EXPECT_TRUE(Main::state().catalog.listed);
}

// Running out of memory anywhere in a run, on the walk's thread or the
// interface thread's, ends the run with one message that says so; it is
// never told item by item, and no export is offered for what was made.
TEST_F(CatalogRun, RunningOutOfMemoryEndsTheRunOnce)
{
    tree.file("noname", "#!/bin/sh\necho hi\n"); // a kind found by content
    tree.file("Pkg.app/Contents/z.txt", "z");
    const QByteArray root = tree.root();
    using Op = FileSystem::Operation;
    const auto throwAt = [](Op operation, QByteArray path) {
        return [operation, path](Op reached, const QByteArray& at) -> int {
            if (reached == operation && at == path)
                throw std::bad_alloc();
            return 0;
        };
    };
    const struct {
        const char* name;
        std::function<void(FaultInjection&)> arrange;
        Frontend::WalkEnd walkEnd;
    } cases[] = {
        {"listing a subfolder", [&](FaultInjection& f) { f.rule = throwAt(Op::ReadFolder, tree.path("Sub")); },
         Frontend::WalkEnd::Failed},
        {"the kernel short of memory for an item",
         [&](FaultInjection& f) { f.fail(Op::StatItem, tree.path("a.txt"), ENOMEM); }, Frontend::WalkEnd::Failed},
        {"a probe reading a file's content",
         [&](FaultInjection& f) { f.rule = throwAt(Op::ReadFile, tree.path("noname")); }, Frontend::WalkEnd::Failed},
        {"sizing a package", [&](FaultInjection& f) { f.rule = throwAt(Op::ReadFolder, tree.path("Pkg.app")); },
         Frontend::WalkEnd::Failed},
        {"loading the table",
         [&](FaultInjection&) {
             // SQLite's own allocations fail: the table cannot be loaded,
             // during the walk or after it.
             sqlite3_hard_heap_limit64(sqlite3_memory_used() + 1);
         },
         Frontend::WalkEnd::Complete},
        {"printing", [&](FaultInjection&) { frontend.onPrint = [] { throw std::bad_alloc(); }; },
         Frontend::WalkEnd::Complete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frontend.messages.clear();
        frontend.prints = 0;
        frontend.onPrint = nullptr;
        {
            FaultInjection faults;
            c.arrange(faults);
            Main::Main(root);
            sqlite3_hard_heap_limit64(0);
        }
        ASSERT_EQ(frontend.messages.size(), 1u) << frontend.messageTexts().join('\n').toStdString();
        EXPECT_EQ(frontend.messages[0].message, "Out of memory");
        EXPECT_EQ(frontend.messages[0].explanation, QString::fromUtf8(root));
        EXPECT_EQ(frontend.messages[0].cause, QString::fromLocal8Bit(std::strerror(ENOMEM)));
        EXPECT_EQ(frontend.walkEnds.back(), c.walkEnd);
        expectIdle();
        expectNoExports();
        EXPECT_EQ(Main::state().catalog.fileDatabase, nullptr);
        EXPECT_EQ(Main::state().catalog.fileArray.rowCount(), 0);
    }

    // The next run is an ordinary one.
    frontend.onPrint = nullptr;
    frontend.messages.clear();
    frontend.prints = 0;
    Main::Main(root);
    EXPECT_TRUE(frontend.messages.empty()) << frontend.messageTexts().join('\n').toStdString();
    EXPECT_EQ(frontend.prints, 1);
    EXPECT_TRUE(csvOffered());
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
    // The reporter itself fails on an error of the walk, so the error leaves
    // the walk and reaches the run's own guard.
    frontend.failMessageOnce = "Error ";
    FaultInjection faults;
    faults.rule = [&](FileSystem::Operation operation, const QByteArray& path) -> int {
        if (operation == FileSystem::Operation::StatItem && path == tree.path("a.txt"))
            throw RuntimeError(5, "look-up failed");
        return 0;
    };
    Main::Main(tree.root());
    expectIdle();
    EXPECT_EQ(frontend.prints, 0);
    ASSERT_FALSE(frontend.messages.empty());
    EXPECT_EQ(frontend.messages.back().message, "Error 5");
    EXPECT_TRUE(frontend.messages.back().explanation.endsWith("Main.Main"));

    // The next run is an ordinary one.
    faults.rule = nullptr;
    frontend.messages.clear();
    Main::Main(tree.root());
    EXPECT_EQ(frontend.prints, 1);
    EXPECT_TRUE(frontend.messages.empty());
}

TEST(SystemFolder, OnlyTheApplicationsFoldersGetOne)
{
    Main::resetState();
    const struct {
        const char* root; // state().systemRoot
        const char* folder;
        bool macOSApps;
        QByteArray expected;
    } cases[] = {
        // The program's own root: the root of the file system.
        {"", "/Applications", true, "/System/Applications"},
        {"", "/applications", true, "/System/Applications"},
        {"", "/Applications/Utilities", true, "/System/Applications/Utilities"},
        {"", "/APPLICATIONS/UTILITIES", true, "/System/Applications/Utilities"},
        {"", "/Applications", false, ""},
        {"", "/Applications/Utilities", false, ""},
        {"", "/Applications/Other", true, ""},
        {"", "/Applications/Utilities/More", true, ""},
        {"", "/System/Applications", true, ""},
        {"", "/home/Applications", true, ""},
        {"", "Applications", true, ""},
        {"", "/", true, ""},
        // A root of a test's own: compared byte for byte, the rest as above.
        {"/r", "/r/Applications", true, "/r/System/Applications"},
        {"/r", "/r/applications/utilities", true, "/r/System/Applications/Utilities"},
        {"/r", "/Applications", true, ""},
        {"/r", "/R/Applications", true, ""},
        {"/r", "/r/Applications", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " " + c.folder + (c.macOSApps ? " with" : " without"));
        Main::state().systemRoot = c.root;
        Main::state().choices.macOSApps = c.macOSApps;
        EXPECT_EQ(Main::systemFolderFor(c.folder), c.expected);
    }
    Main::resetState();
}

// The Applications folders get the system's own applications. A Linux
// machine has neither /Applications nor /System: the run looks for both
// in the test's tree.
class ApplicationsRun : public CatalogRun {
protected:
    void SetUp() override
    {
        CatalogRun::SetUp();
        for (const char* file : {"Applications/Editor.txt", "Applications/Utilities/Term.txt",
                                 "System/Applications/Mail.txt", "System/Applications/Utilities/Disk.txt"})
            tree.file(file);
        tree.symlink("APPLICATIONS", "Applications");
        Main::state().systemRoot = tree.root();
        Main::state().choices.depth = 0;
    }
};

TEST_F(ApplicationsRun, TheSystemsApplicationsJoinTheApplicationsFolder)
{
    using Items = std::set<QByteArray>;
    const struct {
        const char* folder; // below the tree's root
        bool macOSApps;
        Items items; // Path/Name of the listed rows, below the tree's root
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
    const QByteArray root = tree.root();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + (c.macOSApps ? " with" : " without"));
        Main::state().choices.macOSApps = c.macOSApps;
        Items records;
        frontend.onPrint = nullptr;
        frontend.onWalkEnded = [&] {
            records.clear();
            for (int row = 1; row < fileArray.rowCount(); ++row) {
                const QByteArray path = fileArray.text(row, Record::Path) + '/' + fileArray.text(row, Record::Name);
                EXPECT_TRUE(path.startsWith(root + '/')) << path.constData();
                records.insert(path.mid(root.size()));
                EXPECT_EQ(fileArray.at(row, Record::Level).toInt64(), 0);
            }
        };
        const int printsBefore = frontend.prints;
        Main::Main(root + c.folder);
        EXPECT_EQ(records, c.items);
        EXPECT_TRUE(frontend.messages.empty()) << frontend.messageTexts().join('\n').toStdString();
        // The listing holds the same items: the system's folder is listed
        // in the same sorted level.
        EXPECT_EQ(frontend.prints, printsBefore + 1);
        Items listed;
        for (int row = 1; row < fileArray.rowCount(); ++row)
            listed.insert((fileArray.text(row, Main::Report::Path) + '/' + fileArray.text(row, Main::Report::Name))
                              .mid(root.size()));
        EXPECT_EQ(listed, c.items);
    }
}
