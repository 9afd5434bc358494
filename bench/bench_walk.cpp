// The folder walk (Main::GetFiles at depth 8: kinds, sizes, dates and the
// per-item yield) against `find DIR -printf '%p %s %T@ %B@\n'` on the same
// warm tree, alternating runs; prints the time ratio and the bytes that
// Main::fileArray holds per item.
//   bench_walk [ROOT] [FILES]      default: /tmp/zendrik-bench 100000

#include "benchtree.h"

#include "catalog/kinds.h"
#include "catalog/mainstate.h"
#include "catalog/walker.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

enum class YieldMode { Nothing, ProcessEvents, Throttled };

// The seam as the window implements it, minus the window: messages are
// printed, the yield costs what the chosen strategy costs.
class BenchFrontend : public Frontend {
public:
    YieldMode mode = YieldMode::ProcessEvents;
    QElapsedTimer sinceEvents;

    void showMessage(const QString& message, const QString& explanation) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(message), qPrintable(explanation));
    }
    std::optional<QByteArray> chooseFolder(const QByteArray&, const QString&) override { return {}; }
    std::optional<QByteArray> chooseSaveFile(const QByteArray&, const QString&, const QString&) override { return {}; }
    void yieldEvents(int maxMilliseconds) override
    {
        switch (mode) {
        case YieldMode::Nothing:
            return;
        case YieldMode::ProcessEvents:
            QCoreApplication::processEvents(QEventLoop::AllEvents, maxMilliseconds);
            return;
        case YieldMode::Throttled:
            // Input arrives at human speed: looking every 10 ms keeps the
            // window as alive as looking after every item.
            if (!sinceEvents.isValid() || sinceEvents.elapsed() >= 10) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, maxMilliseconds);
                sinceEvents.restart();
            }
            return;
        }
    }
    void setEnabled(Control, bool) override {}
    void setVisible(Control, bool) override {}
    void setWindowTitle(const QString&) override {}
    void printCatalog() override {}
};

double runFind(const QByteArray& tree)
{
    return BenchTree::runQuiet(BenchTree::findCommand(tree)).seconds;
}

double runWalk(const QByteArray& tree, qint64* result)
{
    Main::fileArray.clear();
    Main::flagException = false;
    Main::stop = 0;
    Main::depth = 8;
    const auto start = std::chrono::steady_clock::now();
    *result = Main::GetFiles(tree);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
    BenchFrontend frontend;
    App::setFrontend(&frontend);

    qint64 result = 0;
    runFind(tree); // warm the cache, and the mime database
    runWalk(tree, &result);
    const int items = Main::fileArray.rowCount();
    const double bytesPerItem = double(Main::fileArray.memoryBytes()) / std::max(items, 1);
    std::printf("tree %s: %d items recorded (result %lld), %d name lookups in Qt\n", tree.constData(), items,
                static_cast<long long>(result), Kinds::nameLookups());
    std::printf("Main::fileArray: %.0f bytes per item\n", bytesPerItem);

    const struct {
        YieldMode mode;
        const char* name;
    } modes[] = {{YieldMode::ProcessEvents, "processEvents after every item"},
                 {YieldMode::Throttled, "processEvents at most every 10 ms"},
                 {YieldMode::Nothing, "no yield at all"}};
    std::printf("%-36s %9s %9s %7s %9s\n", "yield", "find s", "walk s", "ratio", "us/item");
    for (const auto& m : modes) {
        frontend.mode = m.mode;
        std::vector<double> findTimes, walkTimes;
        for (int i = 0; i < 5; ++i) {
            findTimes.push_back(runFind(tree));
            walkTimes.push_back(runWalk(tree, &result));
        }
        const double f = BenchTree::median(findTimes), w = BenchTree::median(walkTimes);
        std::printf("%-36s %9.3f %9.3f %7.2f %9.2f\n", m.name, f, w, w / f, w * 1e6 / items);
        std::fflush(stdout);
    }
    App::setFrontend(nullptr);
    return 0;
}
