// The folder walk at depth 8 (kinds, sizes, dates) against
// `find DIR -printf '%p %s %T@ %B@\n'` on the same warm tree, alternating
// runs; then the same walk as a run does it, on its own thread, while the
// interface thread waits in its event loop: how many events that thread
// handles per second during the walk, and the longest it went without one.
//   bench_walk [ROOT] [FILES]      default: /tmp/zendrik-bench 100000

#include "benchtree.h"

#include "catalog/mainstate.h"
#include "catalog/walker.h"
#include "catalog/walkjob.h"
#include "settings/locales.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

class PrintedReports : public WalkReports {
public:
    void post(WalkReport report) override
    {
        if (!report.text.isEmpty())
            std::fprintf(stderr, "walk report: %s\n", qPrintable(report.text));
    }
};

FolderWalk::Choices choices()
{
    FolderWalk::Choices c;
    c.depth = 8;
    c.folderText = Locales::Folder_Literal();
    c.language = Kinds::Language::of(QStringLiteral("en"));
    return c;
}

double runFind(const QByteArray& tree)
{
    return BenchTree::runQuiet(BenchTree::findCommand(tree)).seconds;
}

// The walk alone, on this thread.
double runWalk(const QByteArray& tree, int* items, double* bytesPerItem)
{
    PrintedReports reports;
    std::atomic<bool> stop{false};
    FolderWalk walk(choices(), reports, stop);
    const auto start = std::chrono::steady_clock::now();
    walk.GetFiles(tree);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    *items = walk.fileArray.rowCount();
    *bytesPerItem = double(walk.fileArray.memoryBytes()) / std::max(*items, 1);
    return seconds;
}

struct Responsiveness {
    double seconds = 0;
    double eventsPerSecond = 0;
    double longestGapMs = 0;
};

// The walk as a run does it: on its own thread, the interface thread in a
// local event loop that a zero-interval timer keeps busy, as a window with
// things to repaint would be.
Responsiveness runWalkOnItsThread(const QByteArray& tree)
{
    WalkJob::Request request;
    request.folder = tree;
    request.choices = choices();
    auto job = std::make_shared<WalkJob>(request);
    WalkInProgress waiting(job);

    Responsiveness r;
    qint64 events = 0;
    QElapsedTimer clock, sinceLast;
    QTimer busy;
    QObject::connect(&busy, &QTimer::timeout, [&] {
        ++events;
        r.longestGapMs = std::max(r.longestGapMs, sinceLast.nsecsElapsed() / 1e6);
        sinceLast.start();
    });
    busy.start(0);
    clock.start();
    sinceLast.start();
    WalkJob::start(job);
    waiting.wait();
    r.seconds = clock.nsecsElapsed() / 1e9;
    r.eventsPerSecond = events / r.seconds;
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QByteArray root = "/tmp/zendrik-bench";
    int files = 100000;
    for (int i = 1; i < argc; ++i) {
        bool ok = false;
        const int n = QByteArray(argv[i]).toInt(&ok);
        if (ok)
            files = n;
        else
            root = argv[i];
    }
    const QByteArray tree = BenchTree::ensure(root, files);
    Locales::setInterfaceLanguage(QStringLiteral("en"));

    int items = 0;
    double bytesPerItem = 0;
    runFind(tree); // warm the cache, and the mime database
    runWalk(tree, &items, &bytesPerItem);
    std::printf("tree %s: %d items recorded, %.0f bytes per item in the records\n", tree.constData(), items,
                bytesPerItem);

    std::vector<double> findTimes, walkTimes;
    for (int i = 0; i < 5; ++i) {
        findTimes.push_back(runFind(tree));
        walkTimes.push_back(runWalk(tree, &items, &bytesPerItem));
    }
    const double f = BenchTree::median(findTimes), w = BenchTree::median(walkTimes);
    std::printf("%-34s %9s %9s %7s %9s\n", "", "find s", "walk s", "ratio", "us/item");
    std::printf("%-34s %9.3f %9.3f %7.2f %9.2f\n", "walk alone", f, w, w / f, w * 1e6 / items);

    std::vector<Responsiveness> runs;
    for (int i = 0; i < 5; ++i)
        runs.push_back(runWalkOnItsThread(tree));
    std::sort(runs.begin(), runs.end(),
              [](const Responsiveness& a, const Responsiveness& b) { return a.seconds < b.seconds; });
    const Responsiveness& median = runs[runs.size() / 2];
    std::printf("%-34s %9.3f %9.3f %7.2f %9.2f\n", "walk on its thread, loop busy", f, median.seconds,
                median.seconds / f, median.seconds * 1e6 / items);
    std::printf("interface thread during the walk: %.0f events handled per second, longest gap %.2f ms\n",
                median.eventsPerSecond, median.longestGapMs);
    return 0;
}
