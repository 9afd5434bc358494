// Whole headless run (walk, table, listing, text output) against `find` on
// the same warm trees, at growing sizes; prints time ratio and peak memory.
//   bench_run [ROOT] [FILES...]      default: /tmp/zendrik-bench 10000 100000 300000

#include "benchtree.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <vector>

using BenchTree::Measure;
using BenchTree::median;
using BenchTree::runQuiet;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray zendrik = QFileInfo(QCoreApplication::applicationDirPath() + "/../zendrik").absoluteFilePath().toLocal8Bit();
    QByteArray root = "/tmp/zendrik-bench";
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        bool ok = false;
        const int n = QByteArray(argv[i]).toInt(&ok);
        if (ok)
            sizes.push_back(n);
        else
            root = argv[i];
    }
    if (sizes.empty())
        sizes = {10000, 100000, 300000};

    QDir().mkpath(QString::fromLocal8Bit(root + "/empty"));
    const Measure baseline = runQuiet({zendrik, "--catalog", root + "/empty", "--list"});
    std::printf("zendrik %s; baseline peak of an empty run: %.1f MB\n", zendrik.constData(), baseline.peakKb / 1024.0);
    std::printf("%9s %9s %9s %7s %9s %10s %11s\n", "items", "find s", "zendrik s", "ratio", "us/item", "peak MB",
                "bytes/item");

    for (int files : sizes) {
        const QByteArray tree = BenchTree::ensure(root, files);
        const std::vector<QByteArray> find = BenchTree::findCommand(tree);
        const std::vector<QByteArray> run = {zendrik, "--catalog", tree, "--depth", "8", "--list"};
        runQuiet(find); // warm the cache
        runQuiet(run);
        std::vector<double> findTimes, runTimes;
        long peak = 0;
        for (int i = 0; i < 3; ++i) {
            findTimes.push_back(runQuiet(find).seconds);
            const Measure m = runQuiet(run);
            runTimes.push_back(m.seconds);
            peak = std::max(peak, m.peakKb);
        }
        const int items = files + files / 10;
        const double f = median(findTimes), z = median(runTimes);
        std::printf("%9d %9.3f %9.3f %7.2f %9.2f %10.1f %11.0f\n", items, f, z, z / f, z * 1e6 / items, peak / 1024.0,
                    double(peak - baseline.peakKb) * 1024.0 / items);
        std::fflush(stdout);
    }
    return 0;
}
