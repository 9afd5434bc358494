// Whole headless runs against `find` on the same warm trees, at growing
// sizes: the listing alone, the CSV export, and the CSV and SQLite exports
// together; prints the time ratio to find, microseconds and peak memory per
// item. Trees are built once under ROOT and kept there.
//   bench_run [ROOT] [FILES...]      default: /tmp/zendrik-bench 10000 100000 300000
// (bench_run 1000000 builds and measures a tree of a million files.)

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
    const QByteArray zendrik = BenchTree::program();
    const BenchTree::Arguments arguments = BenchTree::arguments(argc, argv);
    const QByteArray root = arguments.root;
    std::vector<int> sizes = arguments.numbers;
    if (sizes.empty())
        sizes = {10000, 100000, 300000};

    QDir().mkpath(QString::fromLocal8Bit(root + "/empty"));
    const QByteArray out = root + "/out";
    QDir().mkpath(QString::fromLocal8Bit(out));
    const Measure baseline = runQuiet({zendrik, "--catalog", root + "/empty", "--list"});
    std::printf("zendrik %s; baseline peak of an empty run: %.1f MB\n", zendrik.constData(), baseline.peakKb / 1024.0);
    std::printf("%9s %-16s %9s %9s %7s %9s %10s %11s\n", "items", "outputs", "find s", "zendrik s", "ratio",
                "us/item", "peak MB", "bytes/item");

    const struct {
        const char* name;
        std::vector<QByteArray> arguments;
    } modes[] = {
        {"listing", {"--list"}},
        {"csv", {"--csv", out + "/c.csv"}},
        {"csv+sqlite", {"--csv", out + "/c.csv", "--sqlite", out + "/c.sqlite"}},
    };
    for (int files : sizes) {
        const QByteArray tree = BenchTree::ensure(root, files);
        const std::vector<QByteArray> find = BenchTree::findCommand(tree);
        const int items = files + files / 10;
        for (const auto& mode : modes) {
            std::vector<QByteArray> run = {zendrik, "--catalog", tree, "--depth", "8"};
            run.insert(run.end(), mode.arguments.begin(), mode.arguments.end());
            runQuiet(find); // warm the cache
            runQuiet(run);
            // Alternating, so that whatever else the machine does falls on both.
            std::vector<double> findTimes, runTimes;
            long peak = 0;
            for (int i = 0; i < 3; ++i) {
                findTimes.push_back(runQuiet(find).seconds);
                const Measure m = runQuiet(run);
                runTimes.push_back(m.seconds);
                peak = std::max(peak, m.peakKb);
            }
            const double f = median(findTimes), z = median(runTimes);
            std::printf("%9d %-16s %9.3f %9.3f %7.2f %9.2f %10.1f %11.0f\n", items, mode.name, f, z, z / f,
                        z * 1e6 / items, peak / 1024.0, double(peak) * 1024.0 / items);
            std::fflush(stdout);
        }
    }
    return 0;
}
