#include "catalog/catalogrun.h"
#include "catalog/mainstate.h"
#include "catalog/walkjob.h"
#include "settings/locales.h"
#include "support/recordingfrontend.h"
#include "support/temptree.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <QFile>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <cerrno>

// The walk runs on a thread of its own; the interface thread waits for it
// in a local event loop. These tests run whole catalog runs and look at
// what the interface thread sees while the walk is held in a file-system
// call.
namespace {

class WalkThread : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main::resetState();
        Locales::setInterfaceLanguage(QStringLiteral("en"));
        tree.file("A/a.txt");
        tree.file("B/b.txt");
        tree.file("top.txt");
        Main::state().choices.depth = 1;
    }
    void TearDown() override
    {
        gate.open();
        waitForWalkThreads();
        Main::resetState();
    }
    // Runs `action` on the interface thread once the walk waits at the gate.
    void whenHeld(std::function<void()> action)
    {
        auto* poll = new QTimer(&timers);
        QObject::connect(poll, &QTimer::timeout, [this, poll, action] {
            if (!gate.waitUntilHeld(0))
                return;
            poll->stop();
            poll->deleteLater();
            action();
        });
        poll->start(1);
        // Let go after a while all the same: a test that fails must not hang.
        QTimer::singleShot(5000, &timers, [this] { gate.open(); });
    }
    static void waitForWalkThreads()
    {
        QElapsedTimer waiting;
        waiting.start();
        while (WalkJob::running() > 0 && waiting.elapsed() < 5000)
            QThread::msleep(1);
    }

    TempTree tree;
    RecordingFrontend frontend;
    FaultInjection faults;
    Gate gate;
    // Owns every timer of the test, declared last so that it goes first:
    // no timer outlives the test whose gate and locals it holds.
    QObject timers;
};

} // namespace

TEST_F(WalkThread, StopGivesUpOnAWalkStuckInARead)
{
    faults.rule = [&](FileSystem::Operation operation, const QByteArray& path) {
        if (operation == FileSystem::Operation::ReadFolder && path == tree.root())
            gate.hold();
        return 0;
    };
    QElapsedTimer sinceStop;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(2);
    whenHeld([&] {
        QTimer::singleShot(50, &timers, [&] {
            sinceStop.start();
            Main::requestStop();
        });
    });
    Main::Main(tree.root());
    const qint64 answeredIn = sinceStop.elapsed();
    ticker.stop();

    EXPECT_LT(answeredIn, 100);
    EXPECT_GT(ticks, 5) << "the interface thread waited on the disk";
    EXPECT_EQ(frontend.walkEnds, std::vector<Frontend::WalkEnd>{Frontend::WalkEnd::Stopped});
    EXPECT_EQ(Main::state().run.phase, Main::RunPhase::Idle);
    EXPECT_EQ(Main::state().run.walk, nullptr);
    EXPECT_EQ(Main::state().catalog.fileArray.rowCount(), 0);
    EXPECT_EQ(frontend.prints, 0);
    // The folder was found before the walk got stuck: the next dialog
    // starts there.
    EXPECT_EQ(Main::state().remembered.lastFolderSelection, tree.root());

    // Let go, the walk finishes on its own thread and is dropped: nothing
    // it found reaches the state or the face.
    faults.fail(FileSystem::Operation::ReadFolder, tree.path("A"), EACCES);
    gate.open();
    waitForWalkThreads();
    EXPECT_EQ(WalkJob::running(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Main::state().catalog.fileArray.rowCount(), 0);
    EXPECT_TRUE(frontend.messages.empty());
    EXPECT_FALSE(Main::state().run.flagException);

    // The next run is an ordinary one.
    faults.rule = nullptr;
    faults.fail(FileSystem::Operation::ReadFolder, tree.path("A"), 0);
    Main::Main(tree.root());
    EXPECT_EQ(frontend.prints, 1);
    EXPECT_EQ(frontend.walkEnds.back(), Frontend::WalkEnd::Complete);
}

TEST_F(WalkThread, MessagesAreShownWhileTheWalkGoesOn)
{
    // Whichever of A and B the walk enters first cannot be read; the walk
    // then waits in the other one.
    int subfolders = 0;
    faults.rule = [&](FileSystem::Operation operation, const QByteArray& path) {
        if (operation != FileSystem::Operation::ReadFolder || path == tree.root())
            return 0;
        if (++subfolders == 1)
            return EACCES;
        gate.hold();
        return 0;
    };
    std::vector<QString> shownWhileHeld;
    bool busyWhileHeld = false;
    whenHeld([&] {
        QCoreApplication::processEvents(); // the wake-ups already posted
        for (const auto& m : frontend.messages)
            shownWhileHeld.push_back(m.message);
        busyWhileHeld = frontend.busy();
        gate.open();
    });
    Main::Main(tree.root());
    EXPECT_EQ(shownWhileHeld, std::vector<QString>{"Folder read error"});
    EXPECT_TRUE(busyWhileHeld);
    EXPECT_EQ(frontend.walkFailures, 1);
    EXPECT_EQ(frontend.messages.size(), 1u);
    EXPECT_EQ(frontend.prints, 1); // the run goes on with what could be read
}

TEST_F(WalkThread, TheWalkKeepsTheChoicesItStartedWith)
{
    faults.rule = [&](FileSystem::Operation operation, const QByteArray& path) {
        if (operation == FileSystem::Operation::ReadFolder && path == tree.root())
            gate.hold();
        return 0;
    };
    std::vector<qint64> progress;
    whenHeld([&] {
        // The pop-ups are disabled during a walk; a change all the same
        // must not reach the walk.
        Main::state().choices.depth = 0;
        gate.open();
    });
    frontend.onWalkEnded = [&] {
        for (int row = 1; row < Main::state().catalog.fileArray.rowCount(); ++row)
            progress.push_back(Main::state().catalog.fileArray.at(row, Main::Record::Level).toInt64());
    };
    Main::Main(tree.root());
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1), 2); // a.txt and b.txt, one level down
}

TEST_F(WalkThread, ProgressReachesTheFaceWhileTheWalkRuns)
{
    // Wait at the third item, two being recorded.
    faults.holdAt(gate, FileSystem::Operation::StatItem, 3, tree.root());
    whenHeld([&] {
        QTimer::singleShot(3 * WalkInProgress::ProgressIntervalMs, &timers, [&] { gate.open(); });
    });
    Main::Main(tree.root());
    // While held, the face heard of the two recorded items; a slow machine
    // may hear of more after the gate opens.
    EXPECT_NE(std::find(frontend.progress.begin(), frontend.progress.end(), 2), frontend.progress.end());
    EXPECT_TRUE(std::is_sorted(frontend.progress.begin(), frontend.progress.end()));
    // And of the folder being read then: the chosen one or one below it.
    ASSERT_FALSE(frontend.folders.isEmpty());
    for (const QString& folder : frontend.folders)
        EXPECT_TRUE(folder.startsWith(QFile::decodeName(tree.root()))) << folder.toStdString();
}
