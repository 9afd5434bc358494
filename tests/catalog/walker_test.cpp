#include "catalog/catalogrun.h"
#include "catalog/catalogtable.h"
#include "catalog/filesystem.h"
#include "catalog/folderprefetch.h"
#include "catalog/mainstate.h"
#include "catalog/walker.h"
#include "settings/frontend.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "support/localtime.h"
#include "support/plistwriter.h"
#include "support/recordingfrontend.h"
#include "support/skippedcases.h"
#include "support/temptree.h"
#include "support/tmpfsmount.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSysInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <limits>
#include <map>
#include <dirent.h>
#include <cstring>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <chrono>
#include <thread>
#include <unistd.h>

static FileArray& fileArray = Main::state().catalog.fileArray;
namespace Record = Main::Record;

namespace {

// A walk's reports as they come, for the interface thread to show after.
class CollectedReports : public WalkReports {
public:
    std::vector<WalkReport> all;
    void post(WalkReport report) override { all.push_back(std::move(report)); }
};

class Walker : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main::resetState();
        Locales::setInterfaceLanguage(QStringLiteral("en"));
        ASSERT_TRUE(tree.isValid());
    }
    void TearDown() override
    {
        FileSystem::setLabelDirectory(QByteArray());
        Locales::setInterfaceLanguage(QString());
        Main::resetState();
    }

    // Makes the folder `name` of the tree a volume of its own (a small
    // tmpfs) whose display name is `name` on every machine, labels being
    // looked up in an empty folder: display paths start at a volume, so
    // below this one they are the same wherever the temporary folder lies.
    // Empty once mounted, else why it is not.
    QString ownVolume(const QByteArray& name)
    {
        tree.folder(name);
        tree.folder("no-labels");
        FileSystem::setLabelDirectory(tree.path("no-labels"));
        volume = std::make_unique<TmpfsMount>(tree.path(name), "size=4m");
        return volume->mounted() ? QString() : volume->failure();
    }
    // The tree's own folder name, with which the display path of the tree
    // ends wherever its volume starts.
    QByteArray treeName() const { return tree.root().mid(tree.root().lastIndexOf('/') + 1); }

    // Walks on the test's own thread, then does what the run does with the
    // walk: takes its records and shows its reports.
    qint64 walk(const QByteArray& relative = QByteArray(), qint64 depth = 0)
    {
        return walkPath(tree.path(relative), depth);
    }
    qint64 walkPath(const QByteArray& path, qint64 depth)
    {
        FolderWalk::Choices choices;
        choices.depth = depth;
        choices.folderText = Locales::Folder_Literal();
        choices.language = Kinds::Language::of(QStringLiteral("en"));
        choices.exclusions = exclusions;
        reports.all.clear();
        lastWalk = std::make_unique<FolderWalk>(choices, reports, stop);
        const qint64 result = lastWalk->GetFiles(path);
        fileArray = std::move(lastWalk->fileArray);
        for (const WalkReport& report : reports.all)
            Main::ShowWalkReport(report);
        return result;
    }
    // Row of the item at a path relative to the tree, or -1.
    int rowOf(const QByteArray& relative) const
    {
        const QByteArray full = tree.path(relative);
        for (int row = 0; row < fileArray.rowCount(); ++row) {
            QByteArray path = fileArray.text(row, Record::Path) + '/' + fileArray.text(row, Record::Name);
            if (path == full)
                return row;
        }
        return -1;
    }
    std::vector<QByteArray> names() const
    {
        std::vector<QByteArray> result;
        for (int row = 0; row < fileArray.rowCount(); ++row)
            result.push_back(fileArray.text(row, Record::Name));
        return result;
    }
    // The relative paths of the rows, with their levels.
    std::map<QByteArray, qint64> levels() const
    {
        std::map<QByteArray, qint64> result;
        for (int row = 0; row < fileArray.rowCount(); ++row) {
            const QByteArray path = fileArray.text(row, Record::Path) + '/' + fileArray.text(row, Record::Name);
            result[path.mid(tree.root().size() + 1)] = fileArray.at(row, Record::Level).toInt64();
        }
        return result;
    }
    // A tree with a folder that cannot be listed, one that cannot be
    // opened, one with an item that cannot be looked at (and subfolders
    // after it), and an item gone between the listing and the look at it.
    void makeFailingTree(FaultInjection& faults)
    {
        tree.file("top.txt");
        tree.file("Bad1/a.txt");
        tree.file("Bad2/b.txt");
        tree.file("Good/g.txt");
        for (const char* name : {"h1.txt", "h2.txt", "Sub1/s.txt", "Sub2/s.txt", "Sub3/s.txt"})
            tree.file(QByteArray("Half/") + name);
        tree.file("gone.txt");
        faults.fail(FileSystem::Operation::ReadFolder, tree.path("Bad1"), EACCES);
        faults.fail(FileSystem::Operation::OpenFolder, tree.path("Bad2"), EIO);
        faults.fail(FileSystem::Operation::StatItem, tree.path("Half/h2.txt"), EACCES);
        // Deleted between the listing and the look at it: not an error.
        faults.fail(FileSystem::Operation::StatItem, tree.path("gone.txt"), ENOENT);
    }
    void expectCleanStacks() const
    {
        EXPECT_EQ(lastWalk->level, 0);
        EXPECT_TRUE(lastWalk->stackLevel.empty());
        EXPECT_TRUE(lastWalk->stackChild.empty());
    }

    TempTree tree;
    RecordingFrontend frontend;
    CollectedReports reports;
    std::atomic<bool> stop{false};
    std::unique_ptr<FolderWalk> lastWalk;
    std::unique_ptr<TmpfsMount> volume; // unmounted before the tree goes
    NamePatterns exclusions; // of the next walks
};

// The threads that read ahead of the walks, for one test. They end soon
// after their walk, on their own: the test waits for them before its
// fault hook goes.
class ReadAheadThreads {
public:
    explicit ReadAheadThreads(int threads) { FolderPrefetch::setThreadsForWalks(threads); }
    ~ReadAheadThreads()
    {
        FolderPrefetch::setThreadsForWalks(-1);
        for (int waited = 0; FolderPrefetch::running() > 0 && waited < 5000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void set(int threads) { FolderPrefetch::setThreadsForWalks(threads); }
};

// Every cell of the records as its text, each record's folder flag, and
// what the walk reported.
struct WalkOutcome {
    std::vector<QByteArray> cells;
    std::vector<bool> folders;
    QStringList messages;
    qint64 result = 0;
    bool operator==(const WalkOutcome& o) const
    {
        return cells == o.cells && folders == o.folders && messages == o.messages && result == o.result;
    }
};

qint64 statSize(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 ? qint64(st.st_size) : -1;
}

} // namespace

TEST(FolderCheck, PackagesByTheirLastExtension)
{
    const struct {
        const char* name;
        bool ordinary;
    } cases[] = {
        {"Foo.app", false},       {"Foo.APP", false},         {"X.PrefPane", false},
        {"archive.tar.key", false}, {".app", false},          {"Foo.band", false},
        {"Book.epub", false},     {"Book.ibooks", false},     {"Setup.mpkg", false},
        {"Main.nib", false},      {"Sheet.numbers", false},   {"Letter.pages", false},
        {"Try.playground", false}, {"Backup.timestamp", false}, {"Old.xcode", false},
        {"Tool.xcodeproj", false}, {"Photos Library.photoslibrary", true}, {"Foo.bundle", true},
        {"Documents", true},      {"app", true},              {"Foo.app.zip", true},
        {"Foo.", true},           {"Foo.apps", true},         {"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Main::FolderCheck(QString::fromUtf8(c.name)), c.ordinary);
        EXPECT_EQ(Main::FolderCheck(QByteArrayView(c.name)), c.ordinary);
    }
    // Native names answer as their texts do, whatever their bytes: a
    // Kelvin sign is a "K" to the comparison, bytes that are no UTF-8
    // stay apart from the extension, and "." hides in no longer sequence.
    const QByteArray names[] = {"Foo.\xe2\x84\xaa" "ey", "\xc3.app", "\xe2\x84.key", "A\xc0\xae" "app",
                                "\xff\xfe.NIB", ".\xc3\xa4pp", "\xc3\xa4.pages", "Caf\xc3\xa9", "x.\xed\xa0\x80"};
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toHex().constData());
        EXPECT_EQ(Main::FolderCheck(QByteArrayView(name)), Main::FolderCheck(QString::fromUtf8(name)));
    }
    EXPECT_FALSE(Main::FolderCheck(QByteArrayView("Foo.\xe2\x84\xaa" "ey")));
}

TEST(CreationTime, BirthTimeElseTheEarlierOfTheOthers)
{
    const struct {
        const char* name;
        FileSystem::TimeStamps times;
        qint64 created;
    } cases[] = {
        {"birth time kept", {true, 1000, 2000, 3000}, 1000},
        {"birth after modification (copied file)", {true, 5000, 2000, 3000}, 5000},
        {"no birth time: modification earlier", {false, 0, 2000, 3000}, 2000},
        {"no birth time: status change earlier", {false, 0, 4000, 3000}, 3000},
        {"birth time 0 is none", {true, 0, 2000, 3000}, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileSystem::creationTime(c.times), c.created);
    }
}

TEST_F(Walker, RecordsEveryVisibleItemInListingOrder)
{
    tree.file("a.txt", "hello");
    tree.touch("a.txt", 1700000000);
    tree.file("Sub/inner.txt", "x");
    tree.file(".DS_Store", "junk");
    tree.file(".hidden", "secret.txt\nSubHidden\n\n");
    tree.file("secret.txt", "x");
    tree.file("SubHidden/x.txt", "x");
    tree.file("z.md", "# z");

    EXPECT_EQ(walk(), 0);
    std::vector<QByteArray> expected;
    for (const QByteArray& name : tree.listing("")) {
        if (!name.startsWith('.') && name != "secret.txt" && name != "SubHidden")
            expected.push_back(name);
    }
    EXPECT_EQ(names(), expected); // the file system's order, not sorted
    // The progress count follows the records.
    EXPECT_EQ(lastWalk->itemsRecorded.load(), qint64(expected.size()));
    // Whether a record is an ordinary folder comes along with it.
    ASSERT_EQ(lastWalk->folderRecords.size(), expected.size());
    for (size_t row = 0; row < expected.size(); ++row)
        EXPECT_EQ(lastWalk->folderRecords[row], expected[row] == "Sub") << expected[row].constData();

    const int a = rowOf("a.txt");
    const int sub = rowOf("Sub");
    ASSERT_GE(a, 0);
    ASSERT_GE(sub, 0);
    EXPECT_EQ(fileArray.columnCount(), Record::Columns);
    EXPECT_EQ(fileArray.text(a, Record::Path), tree.root());
    EXPECT_EQ(fileArray.text(a, Record::Kind), "plain text document");
    EXPECT_EQ(fileArray.at(a, Record::Length).kind(), Cell::Kind::Text);
    EXPECT_EQ(fileArray.text(a, Record::Length), "5");
    EXPECT_EQ(fileArray.at(a, Record::Version).kind(), Cell::Kind::Text);
    EXPECT_EQ(fileArray.text(a, Record::Version), "");
    EXPECT_EQ(fileArray.at(a, Record::DateModified).kind(), Cell::Kind::DateTime);
    EXPECT_EQ(fileArray.at(a, Record::DateModified).seconds(), 1700000000);
    EXPECT_EQ(fileArray.at(a, Record::DateCreated).kind(), Cell::Kind::DateTime);
    EXPECT_GT(fileArray.at(a, Record::DateCreated).seconds(), 0);
    EXPECT_EQ(fileArray.at(a, Record::Level).kind(), Cell::Kind::Int64);
    EXPECT_EQ(fileArray.at(a, Record::Level).toInt64(), 0);
    // The display path of the tree, wherever its volume starts (the whole
    // path: DisplayPathsStartBelowTheVolume).
    EXPECT_TRUE(fileArray.text(a, Record::LocalPath).startsWith('/'));
    EXPECT_TRUE(fileArray.text(a, Record::LocalPath).endsWith('/' + treeName()));
    EXPECT_EQ(fileArray.text(sub, Record::LocalPath), fileArray.text(a, Record::LocalPath));
    EXPECT_EQ(fileArray.text(a, Record::LocalName), "a.txt");

    EXPECT_EQ(fileArray.text(sub, Record::Kind), "Folder");
    EXPECT_EQ(fileArray.text(sub, Record::Length), QByteArray::number(statSize(tree.path("Sub"))));
    EXPECT_EQ(fileArray.text(sub, Record::Version), "");
    // Depth 0: the subfolder is an item, its contents are not.
    EXPECT_EQ(rowOf("Sub/inner.txt"), -1);
    // Repeated texts are kept once.
    EXPECT_EQ(fileArray.at(a, Record::Path).textView().data(), fileArray.at(sub, Record::Path).textView().data());
    EXPECT_EQ(fileArray.at(a, Record::LocalName).textView().data(), fileArray.at(a, Record::Name).textView().data());
    EXPECT_TRUE(frontend.messages.empty());
    expectCleanStacks();
}

TEST_F(Walker, AHiddenListHidesWholeLinesOnly)
{
    // Empty lines name nothing, the last line needs no line end, and a
    // name hides only the item of exactly that name.
    tree.file(".hidden", "\n\nb.txt\n\nc\n\nlast.txt");
    for (const char* name : {"a.txt", "b.txt", "b.txt2", "c", "c.txt", "last.txt"})
        tree.file(name);
    EXPECT_EQ(walk(), 0);
    for (const char* name : {"a.txt", "b.txt2", "c.txt"})
        EXPECT_GE(rowOf(name), 0) << name;
    for (const char* name : {"b.txt", "c", "last.txt"})
        EXPECT_EQ(rowOf(name), -1) << name;
}

TEST_F(Walker, DepthDecidesHowFarItDescends)
{
    tree.file("top.txt");
    tree.file("A/a.txt");
    tree.file("A/B/b.txt");
    tree.file("A/B/C/c.txt");
    tree.file("A/B/C/D/d.txt");
    const std::map<QByteArray, qint64> all = {
        {"top.txt", 0}, {"A", 0},       {"A/a.txt", 1},     {"A/B", 1},         {"A/B/b.txt", 2},
        {"A/B/C", 2},   {"A/B/C/c.txt", 3}, {"A/B/C/D", 3}, {"A/B/C/D/d.txt", 4},
    };
    for (qint64 depth = 0; depth <= 5; ++depth) {
        SCOPED_TRACE(depth);
        EXPECT_EQ(walk({}, depth), 0);
        std::map<QByteArray, qint64> expected;
        for (const auto& [path, level] : all) {
            if (level <= depth)
                expected[path] = level;
        }
        EXPECT_EQ(levels(), expected);
        // Depth first, in pre-order: a folder, then its contents, then
        // whatever follows it in its own folder.
        for (int row = 0; row < fileArray.rowCount(); ++row) {
            const QByteArray parent = fileArray.text(row, Record::Path);
            if (parent == tree.root())
                continue;
            const QByteArray relative = parent.mid(tree.root().size() + 1);
            const int folderRow = rowOf(relative);
            ASSERT_GE(folderRow, 0);
            EXPECT_LT(folderRow, row);
            for (int between = folderRow + 1; between < row; ++between)
                EXPECT_TRUE(fileArray.text(between, Record::Path).startsWith(parent));
        }
        expectCleanStacks();
    }
}

TEST_F(Walker, DepthEightRecordsNineLevels)
{
    QByteArray chain;
    for (int i = 0; i <= 9; ++i)
        chain += (i ? "/d" : "d") + QByteArray::number(i);
    tree.file(chain + "/f.txt");
    EXPECT_EQ(walk({}, 8), 0);
    ASSERT_EQ(fileArray.rowCount(), 9);
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(fileArray.text(row, Record::Name), "d" + QByteArray::number(row));
        EXPECT_EQ(fileArray.at(row, Record::Level).toInt64(), row);
    }
}

TEST_F(Walker, PackagesAreOneItemEach)
{
    const QByteArray fooPlist = xmlPlist({{"CFBundleShortVersionString", "2.1"}});
    tree.file("Foo.app/Contents/Info.plist", fooPlist);
    tree.file("Foo.app/Contents/MacOS/foo", QByteArray(100, 'x'));
    tree.file("Bin.APP/Contents/Info.plist", binaryPlist({{"CFBundleVersion", "300"}}));
    tree.file("Deck.key/Index.zip", QByteArray(40, 'x'));
    tree.file("archive.tar.key/data", QByteArray(7, 'x'));
    tree.file("Lib.bundle/inner.txt", "x");
    tree.file(".app/hidden.txt");

    EXPECT_EQ(walk({}, 8), 0);
    const struct {
        const char* name;
        QString kind;
        qint64 length;
        const char* version;
    } cases[] = {
        {"Foo.app", "Application", fooPlist.size() + 100, "2.1"},
        {"Bin.APP", "Application", binaryPlist({{"CFBundleVersion", "300"}}).size(), "300"},
        // shared-mime-info's English comment for *.key (Keynote, weight 80,
        // over the PGP keys' 50).
        {"Deck.key", "Apple Keynote 5 presentation", 40, ""},
        {"archive.tar.key", "Apple Keynote 5 presentation", 7, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = rowOf(c.name);
        ASSERT_GE(row, 0);
        EXPECT_EQ(fileArray.string(row, Record::Kind), c.kind);
        EXPECT_EQ(fileArray.text(row, Record::Length), QByteArray::number(c.length));
        EXPECT_EQ(fileArray.text(row, Record::Version), c.version);
        for (int other = 0; other < fileArray.rowCount(); ++other)
            EXPECT_FALSE(fileArray.text(other, Record::Path).startsWith(tree.path(c.name)));
    }
    // A folder with any other extension is an ordinary folder.
    EXPECT_EQ(fileArray.text(rowOf("Lib.bundle"), Record::Kind), "Folder");
    EXPECT_GE(rowOf("Lib.bundle/inner.txt"), 0);
    EXPECT_EQ(rowOf(".app"), -1);
    EXPECT_EQ(fileArray.rowCount(), 6);
}

TEST_F(Walker, LinksFifosAndSocketsAreItemsNeverFollowedOrOpened)
{
    tree.file("Sub/x.txt");
    tree.symlink("to-sub", "Sub");
    tree.symlink("loop", ".");
    tree.symlink("self", "self");
    tree.symlink("dangling", "nowhere");
    tree.fifo("pipe");
    tree.fifo("Sub/.hidden"); // a .hidden that would block a reader
    const QByteArray socketPath = tree.path("sock");
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    struct sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<struct sockaddr*>(&address), sizeof address), 0);

    EXPECT_EQ(walk({}, 8), 0);
    ::close(s);
    const struct {
        const char* name;
        const char* kind;
        qint64 length;
    } cases[] = {
        {"to-sub", "symbolic link", 3},
        {"loop", "symbolic link", 1},
        {"self", "symbolic link", 4},
        {"dangling", "symbolic link", 7},
        {"pipe", "pipe", 0},
        {"sock", "socket", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = rowOf(c.name);
        ASSERT_GE(row, 0);
        EXPECT_EQ(fileArray.text(row, Record::Kind), c.kind);
        EXPECT_EQ(fileArray.text(row, Record::Length), QByteArray::number(c.length));
    }
    EXPECT_GE(rowOf("Sub/x.txt"), 0);
    EXPECT_EQ(fileArray.rowCount(), 8); // the six above, Sub and Sub/x.txt
    EXPECT_TRUE(frontend.messages.empty());
}

TEST_F(Walker, OddNamesAreRecordedByteForByte)
{
    const struct {
        QByteArray name;
        QByteArray text; // the display name: the name's text
    } cases[] = {
        {"latin1 caf\xe9.txt", "latin1 caf\\xe9.txt"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"a\xef\xbf\xbd", "a\xef\xbf\xbd"},
        {"\xed\xa0\x80 surrogate", "\\xed\\xa0\\x80 surrogate"},
        {"with blank.txt", "with blank.txt"},
        {"quote\"d.txt", "quote\"d.txt"},
        {"it's.txt", "it's.txt"},
        {"comma,name.txt", "comma,name.txt"},
        {"line\nbreak.txt", "line\nbreak.txt"},
        {"back\\slash", "back\\slash"},
        {"\\xff literally", "\\x5cxff literally"},
        {"tab\there", "tab\there"},
        {"\xc3\xbcn\xc3\xaf c\xc3\xb6" "d\xc3\xa9.txt", "\xc3\xbcn\xc3\xaf c\xc3\xb6" "d\xc3\xa9.txt"},
        {"«class kind»:x, size:9.txt", "«class kind»:x, size:9.txt"},
        {QByteArray(255, 'n'), QByteArray(255, 'n')},
    };
    for (const auto& c : cases)
        tree.file(c.name, "x");
    tree.file("odd \xe9 folder/inner.txt", "x");
    tree.file("odd \xe9 folder/\\x41 sub/deeper.txt", "x");

    EXPECT_EQ(walk({}, 2), 0);
    // The display path of the tree's own items, wherever its volume starts.
    ASSERT_GE(rowOf("with blank.txt"), 0);
    const QByteArray localRoot = fileArray.text(rowOf("with blank.txt"), Record::LocalPath);
    EXPECT_TRUE(localRoot.endsWith('/' + treeName())) << localRoot.constData();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toHex().constData());
        const int row = rowOf(c.name);
        ASSERT_GE(row, 0);
        EXPECT_EQ(fileArray.text(row, Record::Name), c.name);
        EXPECT_EQ(fileArray.text(row, Record::Path), tree.root());
        EXPECT_EQ(fileArray.text(row, Record::Length), "1");
        EXPECT_EQ(fileArray.text(row, Record::LocalName), c.text);
        EXPECT_EQ(fileArray.text(row, Record::LocalPath), localRoot);
    }
    // Inside folders whose names are not plain text: the Path keeps the
    // bytes, the display path is made of the names' texts.
    const int inner = rowOf("odd \xe9 folder/inner.txt");
    ASSERT_GE(inner, 0);
    EXPECT_EQ(fileArray.text(inner, Record::Path), tree.path("odd \xe9 folder"));
    EXPECT_EQ(fileArray.text(inner, Record::LocalPath), localRoot + "/odd \\xe9 folder");
    const int deeper = rowOf("odd \xe9 folder/\\x41 sub/deeper.txt");
    ASSERT_GE(deeper, 0);
    EXPECT_EQ(fileArray.text(deeper, Record::Path), tree.path("odd \xe9 folder/\\x41 sub"));
    EXPECT_EQ(fileArray.text(deeper, Record::LocalPath), localRoot + "/odd \\xe9 folder/\\x5cx41 sub");
}

TEST_F(Walker, PathsLongerThanTheSystemLimit)
{
    // 24 folders of 200 bytes: about 4,900 bytes, beyond PATH_MAX (4096).
    const QByteArray part(200, 'p');
    int fd = ::open(tree.root().constData(), O_RDONLY | O_DIRECTORY);
    QByteArray deep = tree.root();
    for (int i = 0; i < 24; ++i) {
        ASSERT_EQ(::mkdirat(fd, part.constData(), 0755), 0);
        const int next = ::openat(fd, part.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
        deep += '/' + part;
    }
    ASSERT_EQ(::mkdirat(fd, "sub", 0755), 0);
    ::close(::openat(fd, "file.txt", O_CREAT | O_WRONLY, 0644));
    ::close(::openat(fd, "sub/inner.txt", O_CREAT | O_WRONLY, 0644));
    ::close(fd);
    ASSERT_GT(deep.size(), 4096);

    EXPECT_EQ(walkPath(deep, 1), 0);
    EXPECT_EQ(fileArray.rowCount(), 3);
    for (int row = 0; row < fileArray.rowCount(); ++row)
        EXPECT_TRUE(fileArray.text(row, Record::Path).startsWith(deep));
    // Display paths: the tree's, then the 24 folders' names (and "sub").
    QByteArray inside = treeName();
    for (int i = 0; i < 24; ++i)
        inside += '/' + part;
    EXPECT_TRUE(Main::LocalizePath(deep, false).endsWith(QString::fromUtf8('/' + inside)));
    for (int row = 0; row < fileArray.rowCount(); ++row) {
        const QByteArray name = fileArray.text(row, Record::Name);
        SCOPED_TRACE(name.constData());
        const QByteArray expected = '/' + inside + (name == "inner.txt" ? "/sub" : "");
        EXPECT_TRUE(fileArray.text(row, Record::LocalPath).endsWith(expected));
    }
    EXPECT_TRUE(frontend.messages.empty()) << frontend.messageTexts().join('\n').toStdString();
}

TEST_F(Walker, StopEndsEveryLevelBeforeItsNextItem)
{
    for (const char* folder : {"", "A/", "A/B/", "A/B/C/"}) {
        for (int i = 0; i < 3; ++i)
            tree.file(QByteArray(folder) + "f" + QByteArray::number(i) + ".txt");
    }
    // Stop while the first item three levels down is looked at.
    const QByteArray deepest = tree.path("A/B/C") + '/';
    FaultInjection faults;
    faults.rule = [&](FileSystem::Operation operation, const QByteArray& path) {
        if (operation == FileSystem::Operation::StatItem && path.startsWith(deepest))
            stop = true;
        return 0;
    };
    EXPECT_EQ(walk({}, 8), -1);
    // That item is the last one recorded: nothing after it, at any level.
    const int last = fileArray.rowCount() - 1;
    ASSERT_GE(last, 0);
    EXPECT_EQ(fileArray.text(last, Record::Path), tree.path("A/B/C"));
    EXPECT_EQ(fileArray.text(last - 1, Record::Path) == tree.path("A/B/C"), false);
    expectCleanStacks();
    EXPECT_TRUE(frontend.messages.empty());
}

TEST_F(Walker, AFolderThatCannotBeReadIsReportedOnceAndSkipped)
{
    FaultInjection faults;
    makeFailingTree(faults);

    EXPECT_EQ(walk({}, 1), 0); // the run goes on with everything readable
    ASSERT_EQ(frontend.messages.size(), 1u);
    EXPECT_EQ(frontend.messages[0].message, "Folder read error");
    QByteArray first;
    for (const QByteArray& name : tree.listing("")) {
        if (first.isEmpty() && (name == "Bad1" || name == "Bad2" || name == "Half"))
            first = name;
    }
    EXPECT_EQ(frontend.messages[0].explanation, QString::fromUtf8(tree.path(first)));
    EXPECT_EQ(frontend.walkFailures, 1); // the progress bar goes at the first failure
    EXPECT_TRUE(Main::state().run.flagException);
    for (const char* name : {"top.txt", "Bad1", "Bad2", "Good", "Good/g.txt", "Half"})
        EXPECT_GE(rowOf(name), 0) << name;
    EXPECT_EQ(rowOf("gone.txt"), -1);
    EXPECT_EQ(rowOf("Half/h2.txt"), -1);
    expectCleanStacks();

    // The chosen folder itself: the walk fails.
    faults.fail(FileSystem::Operation::ReadFolder, tree.root(), EIO);
    Main::state().run.flagException = false;
    frontend.messages.clear();
    EXPECT_EQ(walk({}, 1), -1);
    ASSERT_EQ(frontend.messages.size(), 1u);
    EXPECT_EQ(frontend.messages[0].explanation, QString::fromUtf8(tree.root()));
}

namespace {
WalkOutcome outcomeOf(const FileArray& records, const FolderWalk& walk, const RecordingFrontend& frontend,
                      qint64 result)
{
    WalkOutcome outcome;
    for (int row = 0; row < records.rowCount(); ++row)
        for (int column = 0; column < records.columnCount(); ++column)
            outcome.cells.push_back(records.text(row, column));
    outcome.folders = walk.folderRecords;
    for (const RecordingFrontend::Message& message : frontend.messages)
        outcome.messages << message.message + " | " + message.explanation + " | " + message.cause;
    outcome.result = result;
    return outcome;
}
} // namespace

// Folders read ahead on other threads give the walk the very records, in
// the same order, that it makes reading every folder itself: hidden items
// and a .hidden list, an excluded name, a package and what it holds, a
// link to a folder, a volume mounted inside, folders below the depth;
// with one thread and with several, at every depth.
TEST_F(Walker, FoldersReadAheadGiveTheRecordsOfAWalkAlone)
{
    SkippedCases skipped;
    const QString unmounted = ownVolume("Mounted");
    if (unmounted.isEmpty())
        tree.file("Mounted/Inner/on-the-volume.txt");
    else
        skipped.add("a volume inside the tree: " + unmounted.toStdString());
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 4; ++b)
            for (const char* file : {"one.txt", "two.c", "H/deep.md", "H/I/deeper.png"})
                tree.file("F" + QByteArray::number(a) + "/G" + QByteArray::number(b) + "/" + file, "x");
    tree.file(".dot/inside.txt");
    tree.file(".hidden", "Listed\nF5\n");
    tree.file("Listed/x.txt");
    tree.file("skip-me/y.txt");
    tree.file("Tool.app/Contents/Info.plist", "<plist/>");
    tree.file("Tool.app/Contents/MacOS/tool", "binary");
    tree.symlink("linked", "F0");
    exclusions = NamePatterns({QStringLiteral("skip-*")});

    ReadAheadThreads threads(0);
    for (const qint64 depth : {0, 1, 2, 8}) {
        threads.set(0);
        frontend.messages.clear();
        qint64 result = walk({}, depth);
        const WalkOutcome alone = outcomeOf(fileArray, *lastWalk, frontend, result);
        EXPECT_EQ(rowOf("F5"), -1);
        EXPECT_EQ(rowOf("skip-me"), -1);
        EXPECT_GE(rowOf("F0"), 0);
        for (const int count : {1, 2, 4}) {
            SCOPED_TRACE(testing::Message() << "depth " << depth << ", " << count << " thread(s)");
            threads.set(count);
            frontend.messages.clear();
            result = walk({}, depth);
            EXPECT_TRUE(outcomeOf(fileArray, *lastWalk, frontend, result) == alone);
            expectCleanStacks();
        }
    }
}

// What the threads could not read, the walk reads itself and meets the
// failure where a walk alone meets it: the same records and the same one
// report. (A folder that ends at a failure gives up what was read below it.)
TEST_F(Walker, FailuresReadAheadAreMetByTheWalkInItsOwnOrder)
{
    FaultInjection faults;
    makeFailingTree(faults);

    ReadAheadThreads threads(0);
    const qint64 aloneResult = walk({}, 8);
    const WalkOutcome alone = outcomeOf(fileArray, *lastWalk, frontend, aloneResult);
    ASSERT_EQ(alone.messages.size(), 1);
    for (const int count : {1, 3}) {
        SCOPED_TRACE(testing::Message() << count << " thread(s)");
        threads.set(count);
        frontend.messages.clear();
        Main::state().run.flagException = false;
        const qint64 result = walk({}, 8);
        EXPECT_TRUE(outcomeOf(fileArray, *lastWalk, frontend, result) == alone);
        expectCleanStacks();
    }

    // The chosen folder itself.
    faults.fail(FileSystem::Operation::ReadFolder, tree.root(), EIO);
    threads.set(2);
    frontend.messages.clear();
    EXPECT_EQ(walk({}, 8), -1);
    ASSERT_EQ(frontend.messages.size(), 1u);
    EXPECT_EQ(frontend.messages[0].explanation, QString::fromUtf8(tree.root()));
}

// A stop while the threads are ahead ends the walk before its next item, at
// every level, as it does a walk alone; nothing is left waiting.
TEST_F(Walker, AStopEndsAWalkThatReadsAhead)
{
    for (int a = 0; a < 20; ++a)
        for (int b = 0; b < 5; ++b)
            tree.file("F" + QByteArray::number(a) + "/G" + QByteArray::number(b) + "/file.txt");
    ReadAheadThreads threads(0);
    walk({}, 8);
    const int all = fileArray.rowCount();
    std::vector<QByteArray> names = this->names();
    threads.set(2);
    for (const int stopAt : {1, 7, 60, all - 2}) {
        SCOPED_TRACE(stopAt);
        FolderWalk::Choices choices;
        choices.depth = 8;
        choices.folderText = Locales::Folder_Literal();
        choices.language = Kinds::Language::of(QStringLiteral("en"));
        stop = false;
        FolderWalk walk(choices, reports, stop);
        walk.onRecorded = [&](const FileArray&, int row) {
            if (row == stopAt)
                stop = true;
        };
        walk.recordFolder(tree.root());
        EXPECT_EQ(walk.GetFiles(tree.root()), -1);
        // The records are the first ones of the whole walk, up to the stop.
        ASSERT_EQ(walk.fileArray.rowCount(), stopAt + 1);
        for (int row = 1; row <= stopAt; ++row)
            EXPECT_EQ(walk.fileArray.text(row, Record::Name), names[size_t(row - 1)]);
        EXPECT_EQ(walk.level, 0);
    }
    stop = false;
}

TEST_F(Walker, AFileThatCannotBeReadIsOfTheUnknownKindAndIsNoFailure)
{
    tree.file("notes", "%PDF-1.4\n"); // only its content could tell its kind
    tree.file("after.txt");
    FaultInjection faults;
    faults.fail(FileSystem::Operation::OpenFile, tree.path("notes"), EACCES);
    EXPECT_EQ(walk(), 0);
    const int row = rowOf("notes");
    ASSERT_GE(row, 0);
    // Never a blank kind: the unknown one, as for content that tells nothing.
    Kinds::KindTexts kinds(Kinds::Language::of(QStringLiteral("en")));
    EXPECT_EQ(fileArray.string(row, Record::Kind), kinds.forMimeType(QStringLiteral("application/octet-stream")));
    EXPECT_FALSE(fileArray.string(row, Record::Kind).isEmpty());
    EXPECT_EQ(fileArray.text(row, Record::Length), "9");
    EXPECT_GE(rowOf("after.txt"), 0);
    // Nothing goes to the interface thread for it, not even an error
    // that it would drop.
    EXPECT_TRUE(reports.all.empty());
    EXPECT_TRUE(frontend.messages.empty());
    EXPECT_EQ(frontend.walkFailures, 0);
}

TEST_F(Walker, AnUnreadablePackageIsReportedOnceWithWhatCouldBeRead)
{
    tree.file("Half.app/Contents/MacOS/run", QByteArray(300, 'x'));
    tree.file("Half.app/Contents/Resources/icon", QByteArray(40, 'x'));
    tree.file("Shut.key/Data/blob", QByteArray(20, 'x'));
    tree.file("after.txt", "x");
    FaultInjection faults;
    faults.fail(FileSystem::Operation::ReadFolder, tree.path("Half.app/Contents/Resources"), EACCES);
    faults.fail(FileSystem::Operation::ReadFolder, tree.path("Shut.key"), EACCES);

    EXPECT_EQ(walk({}, 1), 0); // the walk goes on past both
    // Sizes are what could be read, never an error's number.
    EXPECT_EQ(fileArray.text(rowOf("Half.app"), Record::Length), "300");
    EXPECT_EQ(fileArray.text(rowOf("Shut.key"), Record::Length), "0");
    EXPECT_GE(rowOf("after.txt"), 0);
    // Only the walk's first failure is shown, as a folder read error that
    // names the package.
    ASSERT_EQ(frontend.messages.size(), 1u) << frontend.messageTexts().join('\n').toStdString();
    EXPECT_EQ(frontend.messages[0].message, "Folder read error");
    QByteArray first;
    for (const QByteArray& name : tree.listing("")) {
        if (first.isEmpty() && (name == "Half.app" || name == "Shut.key"))
            first = name;
    }
    EXPECT_EQ(frontend.messages[0].explanation, QString::fromUtf8(tree.path(first)));
    EXPECT_EQ(frontend.walkFailures, 1);
    EXPECT_TRUE(Main::state().run.flagException);
    expectCleanStacks();
}

namespace {
// The mounted file systems: mount point and type, as the kernel lists them.
std::vector<std::pair<QByteArray, QByteArray>> mounts()
{
    std::vector<std::pair<QByteArray, QByteArray>> result;
    QFile file("/proc/self/mounts");
    if (!file.open(QIODevice::ReadOnly))
        return result;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Mount points with blanks come escaped (\040); none is needed here.
        if (fields.size() >= 3 && !fields[1].contains('\\'))
            result.emplace_back(fields[1], fields[2]);
    }
    return result;
}

bool procMounted()
{
    struct statfs info;
    return ::statfs("/proc/self", &info) == 0 && info.f_type == PROC_SUPER_MAGIC;
}
} // namespace

TEST(PseudoFileSystems, AreKnownByTheirType)
{
    // Every mounted file system of these types is one whose files are never
    // read; disks and RAM disks are not. (devtmpfs reports itself as tmpfs.)
    const QSet<QByteArray> pseudo = {"proc",   "sysfs",     "cgroup",  "cgroup2",  "debugfs",
                                     "tracefs", "securityfs", "pstore", "bpf",      "configfs",
                                     "efivarfs", "devpts",    "binfmt_misc", "fusectl", "mqueue"};
    const QSet<QByteArray> ordinary = {"ext2", "ext3", "ext4", "xfs", "btrfs", "tmpfs", "vfat", "overlay"};
    int checked = 0;
    for (const auto& [point, type] : mounts()) {
        if (!pseudo.contains(type) && !ordinary.contains(type))
            continue;
        SCOPED_TRACE((point + " " + type).constData());
        FileSystem::Folder folder;
        try {
            folder = FileSystem::Folder::open(point);
        } catch (const IOError&) {
            continue; // hidden from this process
        }
        EXPECT_EQ(folder.onPseudoFileSystem(), pseudo.contains(type));
        ++checked;
    }
    if (checked == 0)
        GTEST_SKIP() << "no mount table to check against";
}

TEST_F(Walker, NothingOnAPseudoFileSystemIsOpened)
{
    if (!procMounted())
        GTEST_SKIP() << "/proc is not mounted";
    std::vector<QByteArray> opened;
    FaultInjection watch;
    watch.record(FileSystem::Operation::OpenFile, opened);
    walkPath("/proc/self", 1);
    EXPECT_TRUE(opened.empty()) << "opened " << opened.size() << " files, the first " << opened.front().constData();
    EXPECT_GT(fileArray.rowCount(), 20);

    // A file whose name says nothing is of the unknown kind, unread, even
    // though its size of 0 would make it an empty document elsewhere.
    Probes::LocalSource source(Kinds::Language::of(QStringLiteral("en")));
    const QString unknown = source.kinds().forMimeType("application/octet-stream");
    EXPECT_FALSE(unknown.isEmpty());
    int status = -1;
    for (int row = 0; row < fileArray.rowCount(); ++row) {
        if (fileArray.text(row, Record::Path) == "/proc/self" && fileArray.text(row, Record::Name) == "status")
            status = row;
    }
    ASSERT_GE(status, 0);
    EXPECT_EQ(fileArray.string(status, Record::Kind), unknown);
    // The same for an item made from its path, through the fallback too.
    const FileItem item = FileSystem::itemAt("/proc/self/status");
    EXPECT_TRUE(item.pseudoFileSystem);
    EXPECT_EQ(source.kind(item).value, unknown);
    EXPECT_EQ(source.fileInfo(item)->kind, unknown);
    EXPECT_TRUE(opened.empty());
}

TEST_F(Walker, APseudoFileSystemMountedBelowTheChosenFolderIsNeverRead)
{
    tree.folder("Sub/proc");
    tree.file("Sub/notes", "%PDF-1.4\n");
    tree.file("Sub/Docs/empty");
    const QByteArray point = tree.path("Sub/proc");
    if (!privateMountFailure().isEmpty())
        GTEST_SKIP() << "no proc file system is mounted: " << privateMountFailure().toStdString();
    if (::mount("zendrik-test", point.constData(), "proc", 0, nullptr) != 0)
        GTEST_SKIP() << "cannot mount a proc file system here: " << std::strerror(errno);
    const struct Unmount {
        QByteArray point;
        ~Unmount() { ::umount2(point.constData(), MNT_DETACH); }
    } unmount{point};
    std::vector<QByteArray> opened;
    FaultInjection watch;
    watch.record(FileSystem::Operation::OpenFile, opened);
    EXPECT_EQ(walk({}, 2), 0);
    // The ordinary file beside the mount is read for its kind; nothing
    // inside the mount is.
    EXPECT_EQ(opened, std::vector<QByteArray>{tree.path("Sub/notes")});
    const int version = rowOf("Sub/proc/version");
    ASSERT_GE(version, 0);
    Probes::LocalSource source(Kinds::Language::of(QStringLiteral("en")));
    EXPECT_EQ(fileArray.string(version, Record::Kind), source.kinds().forMimeType("application/octet-stream"));
    // Beside it, the file system is an ordinary one again.
    const int empty = rowOf("Sub/Docs/empty");
    ASSERT_GE(empty, 0);
    EXPECT_EQ(fileArray.string(empty, Record::Kind), source.kinds().forMimeType("application/x-zerosize"));
}

TEST_F(Walker, AnUnreadableHiddenListHidesNothing)
{
    tree.file(".hidden", "secret.txt\n");
    tree.file("secret.txt");
    FaultInjection faults;
    faults.fail(FileSystem::Operation::OpenFile, tree.path(".hidden"), EACCES);
    EXPECT_EQ(walk(), 0);
    EXPECT_GE(rowOf("secret.txt"), 0);
    EXPECT_TRUE(frontend.messages.empty());
}

TEST_F(Walker, OtherErrorsGoToTheReporter)
{
    tree.file("a.txt");
    tree.file("b.txt");
    tree.file(".c");
    // The second visible item cannot even be looked at, for a reason that
    // is no input/output error.
    QByteArray first, second;
    for (const QByteArray& name : tree.listing("")) {
        if (name.startsWith('.'))
            continue;
        (first.isEmpty() ? first : second) = name;
    }
    FaultInjection faults;
    faults.rule = [&](FileSystem::Operation operation, const QByteArray& path) -> int {
        if (operation == FileSystem::Operation::StatItem && path == tree.path(second))
            throw RuntimeError(3, "look-up failed");
        return 0;
    };
    EXPECT_EQ(walk(), -1);
    ASSERT_EQ(frontend.messages.size(), 2u);
    EXPECT_EQ(frontend.messages[0].message, "Error 3");
    EXPECT_TRUE(frontend.messages[0].explanation.endsWith("Main.GetFiles"));
    EXPECT_EQ(frontend.messages[1].message, "Folder read exception");
    // The item being recorded when it happened.
    EXPECT_EQ(frontend.messages[1].explanation, QString::fromUtf8(tree.path(first)));
    EXPECT_EQ(frontend.walkFailures, 1);
    expectCleanStacks();
}

TEST_F(Walker, ARecordLostOnItsWayToTheTableLeavesTheWalksTableUnused)
{
    // A failure after a record is added and before the table load has it
    // ends only its folder: the walk goes on and ends as complete, so the
    // table loaded as it went must not count as complete too.
    tree.file("a.txt");
    tree.file("Sub/b.txt");
    tree.file("Sub/c.txt");
    FolderWalk::Choices choices;
    choices.depth = 1;
    choices.folderText = Locales::Folder_Literal();
    choices.language = Kinds::Language::of(QStringLiteral("en"));
    FolderWalk walk(choices, reports, stop);
    CatalogTable::TablePreload preload(stop);
    walk.onRecorded = [&](const FileArray& records, int row) {
        if (records.text(row, Record::Name) == "b.txt")
            throw RuntimeError(4, "hand-over failed");
        preload.recorded(records, row);
    };
    walk.recordFolder(tree.root());
    EXPECT_EQ(walk.GetFiles(tree.root()), 0);
    EXPECT_EQ(walk.fileArray.rowCount(), 4); // the folder, a.txt, Sub, b.txt
    EXPECT_EQ(preload.finish(walk.fileArray.rowCount()), nullptr);
}

TEST_F(Walker, DisplayPathsStartBelowTheVolume)
{
    const QString unmounted = ownVolume("Volume");
    if (!unmounted.isEmpty())
        GTEST_SKIP() << unmounted.toStdString();
    tree.file("Volume/top.txt");
    tree.file("Volume/Top/t.txt");
    tree.file("Volume/Top/Sub/Deeper/x.txt");

    const struct {
        const char* folder;
        const char* without; // the volume
        const char* with;
    } folders[] = {
        {"Volume", "Volume", "Volume"}, // a volume root is its name, with the volume or not
        {"Volume/Top", "Top", "Volume/Top"},
        {"Volume/Top/Sub/Deeper", "Top/Sub/Deeper", "Volume/Top/Sub/Deeper"},
        {"Volume/Top/Sub/Deeper/", "Top/Sub/Deeper", "Volume/Top/Sub/Deeper"},
        {"Volume/Top/./Sub/../Sub//Deeper", "Top/Sub/Deeper", "Volume/Top/Sub/Deeper"},
    };
    for (const auto& f : folders) {
        SCOPED_TRACE(f.folder);
        EXPECT_EQ(Main::LocalizePath(tree.path(f.folder), false), f.without);
        EXPECT_EQ(Main::LocalizePath(tree.path(f.folder), true), f.with);
    }

    // Items get "/" followed by the display path of their folder, at every
    // level of the walk, whether it starts at the volume or below it.
    const struct {
        const char* walked;
        const char* item;
        const char* localPath;
    } items[] = {
        {"Volume", "Volume/top.txt", "/Volume"},
        {"Volume", "Volume/Top", "/Volume"},
        {"Volume", "Volume/Top/t.txt", "/Top"},
        {"Volume", "Volume/Top/Sub/Deeper", "/Top/Sub"},
        {"Volume", "Volume/Top/Sub/Deeper/x.txt", "/Top/Sub/Deeper"},
        {"Volume/Top", "Volume/Top/t.txt", "/Top"},
        {"Volume/Top", "Volume/Top/Sub", "/Top"},
        {"Volume/Top", "Volume/Top/Sub/Deeper/x.txt", "/Top/Sub/Deeper"},
        {"Volume/Top/Sub", "Volume/Top/Sub/Deeper", "/Top/Sub"},
    };
    QByteArray walked;
    for (const auto& i : items) {
        SCOPED_TRACE((QByteArray(i.walked) + ": " + i.item).constData());
        if (walked != i.walked) {
            walked = i.walked;
            ASSERT_EQ(walk(walked, 8), 0);
        }
        const int row = rowOf(i.item);
        ASSERT_GE(row, 0);
        EXPECT_EQ(fileArray.text(row, Record::LocalPath), i.localPath);
    }
}

TEST_F(Walker, AMountedVolumeStartsItsOwnDisplayPath)
{
    tree.folder("Sub/usb");
    const QByteArray mountPoint = tree.path("Sub/usb");
    const TmpfsMount volume(mountPoint, "size=1m");
    if (!volume.mounted())
        GTEST_SKIP() << volume.failure().toStdString();
    tree.file("Sub/usb/in.txt");
    tree.file("Sub/usb/Docs/d.txt");

    EXPECT_TRUE(FileSystem::isVolumeRoot(mountPoint));
    EXPECT_EQ(Main::LocalizePath(mountPoint, false), "usb");
    EXPECT_EQ(Main::LocalizePath(mountPoint, true), "usb");
    EXPECT_EQ(Main::LocalizePath(mountPoint + "/Docs", false), "Docs");
    EXPECT_EQ(Main::LocalizePath(mountPoint + "/Docs", true), "usb/Docs");

    EXPECT_EQ(walk({}, 8), 0);
    EXPECT_EQ(fileArray.text(rowOf("Sub/usb/in.txt"), Record::LocalPath), "/usb");
    EXPECT_EQ(fileArray.text(rowOf("Sub/usb/Docs/d.txt"), Record::LocalPath), "/Docs");
    EXPECT_TRUE(fileArray.string(rowOf("Sub/usb"), Record::LocalPath).endsWith("/Sub"));
}

TEST_F(Walker, FarDatesOnATmpfsKeepTheirTextAndOrder)
{
    // tmpfs keeps any 64-bit time, as btrfs does.
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a tmpfs needs root";
    tree.folder("ram");
    const QByteArray mountPoint = tree.path("ram");
    const TmpfsMount volume(mountPoint, "size=1m");
    if (!volume.mounted())
        GTEST_SKIP() << volume.failure().toStdString();
    const Zone utc("UTC");

    const struct {
        const char* name;
        qint64 modified;
        const char* text;
    } cases[] = {
        {"a-latest", std::numeric_limits<qint64>::max(), "~~~~~~~~292277026596-12-04 15:30:07"},
        {"b-year-10000", 253402300800LL, "~10000-01-01 00:00:00"},
        {"c-2024", 1709647629, "2024-03-05 14:07:09"},
        {"d-year-0", -62167219199LL, "0000-01-01 00:00:01"},
        {"e-before-year-0", -62167219201LL, "0000-01-01 00:00:00"},
        {"f-earliest", std::numeric_limits<qint64>::min(), "0000-01-01 00:00:00"},
    };
    for (const auto& c : cases) {
        tree.file(QByteArray("ram/") + c.name, "x");
        tree.touch(QByteArray("ram/") + c.name, c.modified);
    }
    EXPECT_EQ(walk("ram"), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = rowOf(QByteArray("ram/") + c.name);
        ASSERT_GE(row, 0);
        EXPECT_EQ(fileArray.at(row, Record::DateModified).seconds(), c.modified);
        EXPECT_EQ(fileArray.text(row, Record::DateModified), c.text);
    }

    // A whole run listed by date, oldest first: the order of the names,
    // ties by name.
    Main::state().choices.sortField = Main::SortField::DateModified;
    Main::state().choices.sortSequence = Main::SortSequence::Ascending;
    Main::Main(mountPoint);
    ASSERT_EQ(fileArray.columnCount(), Main::Report::Columns);
    QByteArrayList listed;
    for (int row = 1; row < fileArray.rowCount(); ++row)
        listed << fileArray.text(row, Main::Report::Name);
    EXPECT_EQ(listed, QByteArrayList({"e-before-year-0", "f-earliest", "d-year-0", "c-2024", "b-year-10000",
                                      "a-latest"}));
    EXPECT_TRUE(frontend.messages.empty()) << frontend.messageTexts().join('\n').toStdString();
}

TEST_F(Walker, AVolumeIsShownByItsLabel)
{
    // A label link as udev makes it, escaped blank included, to a device
    // node for the temporary folder's own volume.
    struct stat st;
    ASSERT_EQ(::stat(tree.root().constData(), &st), 0);
    tree.folder("labels");
    const QByteArray node = tree.path("disk");
    if (::mknod(node.constData(), S_IFBLK | 0600, st.st_dev) != 0)
        GTEST_SKIP() << "cannot make device nodes here";
    tree.symlink("labels/My\\x20Disk", node);
    FileSystem::setLabelDirectory(tree.path("labels"));
    const QString with = Main::LocalizePath(tree.root(), true);
    const QString without = Main::LocalizePath(tree.root(), false);
    FileSystem::setLabelDirectory(QByteArray());
    EXPECT_EQ(with, "My Disk/" + without);
}

TEST_F(Walker, AVolumeNameIsTheLabelOfItsDeviceElseItsFolderOrTheHost)
{
    // Label links as udev makes them, to device nodes of made-up numbers
    // that all lie on the temporary folder's volume: a label belongs to the
    // device its node stands for, never to the volume the node lies on,
    // and only a block device has one.
    struct stat st;
    ASSERT_EQ(::stat(tree.root().constData(), &st), 0);
    const dev_t stick = makedev(259, 77), card = makedev(179, 33), terminal = makedev(4, 70), hidden = makedev(8, 99);
    const struct {
        const char* node;
        mode_t type;
        dev_t device;
        const char* label;
    } nodes[] = {
        {"stick", S_IFBLK, stick, "My\\x20Stick"},
        {"card", S_IFBLK, card, "CARD"},
        {"terminal", S_IFCHR, terminal, "Terminal"},
        {"hidden", S_IFBLK, hidden, ".Hidden"},
    };
    tree.folder("nodes");
    tree.folder("labels");
    tree.folder("no-labels");
    for (const auto& n : nodes) {
        const QByteArray node = tree.path(QByteArray("nodes/") + n.node);
        if (::mknod(node.constData(), n.type | 0600, n.device) != 0)
            GTEST_SKIP() << "cannot make device nodes here: " << std::strerror(errno);
        tree.symlink(QByteArray("labels/") + n.label, node);
    }
    tree.symlink("labels/Dangling", tree.path("nodes/none"));

    const QString hostName = QSysInfo::machineHostName();
    const QString host = hostName.isEmpty() ? QStringLiteral("Root") : hostName;
    const struct {
        const char* what;
        const char* labels; // folder of the tree; null: one that does not exist
        const char* root;
        dev_t device;
        QString name;
    } cases[] = {
        {"a label, its blank unescaped", "labels", "/media/x", stick, "My Stick"},
        {"another label", "labels", "/media/x", card, "CARD"},
        {"a label before the host name", "labels", "/", card, "CARD"},
        {"a character device has none", "labels", "/media/tty", terminal, "tty"},
        {"a hidden entry is none", "labels", "/media/h", hidden, "h"},
        {"the nodes' own volume has none", "labels", "/media/own", st.st_dev, "own"},
        {"the root without a label", "labels", "/", st.st_dev, host},
        {"no labels: the mount point's name", "no-labels", "/mnt/Caf\xc3\xa9 Disk", stick, "Caf\xc3\xa9 Disk"},
        {"no labels: the host", "no-labels", "/", stick, host},
        {"no label folder at all", nullptr, "/", stick, host},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FileSystem::setLabelDirectory(c.labels ? tree.path(c.labels) : tree.path("missing"));
        EXPECT_EQ(FileSystem::volumeName(c.root, quint64(c.device)), c.name);
    }
}
