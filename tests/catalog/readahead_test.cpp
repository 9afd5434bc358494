#include "catalog/readahead.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <mutex>
#include <set>

#include "support/temptree.h"
#include "support/tmpfsmount.h"

namespace {

FolderWalk::Choices choices(qint64 depth, bool hidden = false, bool totals = false, const QStringList& exclusions = {})
{
    FolderWalk::Choices walk;
    walk.depth = depth;
    walk.hidden = hidden;
    walk.totals = totals;
    walk.exclusions = NamePatterns(exclusions);
    return walk;
}

// The folders a read-ahead read, relative to the tree, once it is done.
class ReadAheadWatch {
public:
    explicit ReadAheadWatch(const TempTree& tree) : m_tree(tree)
    {
        ReadAhead::setFolderHook([this](const QByteArray& folder) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_read.insert(folder.mid(m_tree.root().size()));
        });
    }
    ~ReadAheadWatch() { ReadAhead::setFolderHook({}); }

    // Waits until the read-ahead has read `count` folders or a while has
    // passed, then a little more, should it read one too many.
    std::set<QByteArray> readOnce(size_t count)
    {
        QElapsedTimer waiting;
        waiting.start();
        while (read().size() < count && waiting.elapsed() < 5000)
            QThread::msleep(1);
        QThread::msleep(50);
        return read();
    }
    std::set<QByteArray> read()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_read;
    }

private:
    const TempTree& m_tree;
    std::mutex m_mutex;
    std::set<QByteArray> m_read;
};

} // namespace

TEST(ReadAhead, ReadsWhatTheWalkWillReadAndNothingElse)
{
    TempTree tree;
    tree.file("A/B/C/D/deep.txt");
    tree.file("A/a.txt");
    tree.file("E/e");
    tree.file(".hidden-folder/x");
    tree.symlink("link", tree.path("A"));
    tree.folder("mounted");
    TmpfsMount other(tree.path("mounted"), "size=64k");
    if (other.mounted())
        tree.file("mounted/inside/y");

    const struct Case {
        const char* name;
        qint64 depth;
        bool hidden;
        bool belowDepth;
        std::set<QByteArray> read;
        QStringList exclusions = {};
    } cases[] = {
        {"depth 0: the chosen folder alone", 0, false, false, {""}},
        {"depth 2", 2, false, false, {"", "/A", "/A/B", "/E", "/mounted"}},
        {"hidden items walked", 1, true, false, {"", "/A", "/E", "/.hidden-folder", "/mounted"}},
        {"totals sum below the depth", 0, false, true, {"", "/A", "/A/B", "/A/B/C", "/A/B/C/D", "/E", "/mounted"}},
        {"excluded folders", 2, false, false, {"", "/A", "/mounted"}, {"b", "[e]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<QByteArray> expected = c.read;
        // Another file system below the chosen folder is the walk's to
        // look into, never read ahead; without the mount it is a folder
        // of the tree like the others.
        if (other.mounted())
            expected.erase("/mounted");
        else if (c.depth == 0 && !c.belowDepth)
            expected.erase("/mounted");
        ReadAheadWatch watch(tree);
        const std::atomic<qint64> walked{0};
        {
            const ReadAhead ahead(tree.root(), choices(c.depth, c.hidden, c.belowDepth, c.exclusions), walked);
            // The link is never followed, and nothing is read twice.
            EXPECT_EQ(watch.readOnce(expected.size()), expected);
        }
    }
}

TEST(ReadAhead, ItsEndNeverWaitsForAStuckRead)
{
    TempTree tree;
    tree.file("A/a.txt");
    Gate gate;
    std::atomic<bool> held{false};
    std::atomic<bool> letGo{false};
    ReadAhead::setFolderHook([&](const QByteArray& folder) {
        if (folder.endsWith("/A")) {
            held = true;
            gate.hold();
            letGo = true;
        }
    });
    const std::atomic<qint64> walked{0};
    QElapsedTimer ending;
    {
        const ReadAhead ahead(tree.root(), choices(1), walked);
        QElapsedTimer waiting;
        waiting.start();
        while (!held && waiting.elapsed() < 5000)
            QThread::msleep(1);
        ASSERT_TRUE(held);
        ending.start();
    }
    EXPECT_LT(ending.elapsed(), 50) << "the end of the walk waited for a read ahead of it";
    // Let go: the thread ends on its own, reading nothing more.
    ReadAhead::setFolderHook({});
    gate.open();
    QElapsedTimer waiting;
    waiting.start();
    while (!letGo && waiting.elapsed() < 5000)
        QThread::msleep(1);
}

// A walk that ends at once (a small tree) may be followed by the program's
// end: its reads ahead end with it, none is left running.
TEST(ReadAhead, ItsEndWaitsForThreadsThatAreNotStuck)
{
    TempTree tree;
    for (int i = 0; i < 50; ++i)
        tree.file("F" + QByteArray::number(i) + "/x.txt");
    std::atomic<int> inside{0};
    std::atomic<int> calls{0};
    ReadAhead::setFolderHook([&](const QByteArray&) {
        ++calls;
        ++inside;
        QThread::msleep(2);
        --inside;
    });
    const std::atomic<qint64> walked{0};
    {
        const ReadAhead ahead(tree.root(), choices(1), walked);
        QElapsedTimer waiting;
        waiting.start();
        while (calls < 2 && waiting.elapsed() < 5000)
            QThread::msleep(1);
    }
    EXPECT_EQ(inside.load(), 0) << "a thread still read after the read-ahead ended";
    const int callsAtEnd = calls;
    QThread::msleep(30);
    EXPECT_EQ(calls.load(), callsAtEnd);
    ReadAhead::setFolderHook({});
}

TEST(ReadAhead, NothingIsReadOnAPseudoFileSystem)
{
    std::atomic<int> folders{0};
    ReadAhead::setFolderHook([&](const QByteArray&) { ++folders; });
    const std::atomic<qint64> walked{0};
    {
        const ReadAhead ahead("/proc", choices(2), walked);
        QThread::msleep(50);
    }
    ReadAhead::setFolderHook({});
    EXPECT_EQ(folders.load(), 0);
}
