// Whole CSV runs against `find` on trees whose data is not in memory: the
// page cache is dropped before each run of each program (root only), and
// the program's own files (its binary, its libraries, the MIME database)
// are loaded again first, so that only the tree is cold. Alternates the
// two, prints the medians and their ratio.
//   bench_cold [ROOT] [FILES...] [ROUNDS]  default: /tmp/zendrik-bench 100000, 3 rounds
// (a number below 100 is the rounds).

#include "benchtree.h"

#include <QCoreApplication>
#include <cstdio>
#include <fstream>
#include <vector>

using BenchTree::median;
using BenchTree::runQuiet;

namespace {
bool dropCaches()
{
    ::sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    drop << "3\n";
    drop.flush();
    return bool(drop);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray zendrik = BenchTree::program();
    const BenchTree::Arguments arguments = BenchTree::arguments(argc, argv);
    std::vector<int> sizes;
    int rounds = 3;
    for (int n : arguments.numbers)
        (n < 100 ? void(rounds = n) : sizes.push_back(n));
    if (sizes.empty())
        sizes = {100000};
    if (!dropCaches()) {
        std::printf("bench_cold needs root: it empties the page cache through /proc/sys/vm/drop_caches\n");
        return 1;
    }
    const QByteArray root = arguments.root;
    QDir().mkpath(QString::fromLocal8Bit(root + "/empty"));
    const QByteArray out = root + "/out";
    QDir().mkpath(QString::fromLocal8Bit(out));
    // What the program itself needs, warm again after each drop.
    const std::vector<QByteArray> loadProgram = {zendrik, "--catalog", root + "/empty", "--csv", out + "/e.csv"};
    const std::vector<QByteArray> loadMime = {"find", "/usr/share/mime", "-type", "f", "-exec", "cat", "{}", "+"};

    std::printf("zendrik %s, %d rounds, cache dropped before each run\n", zendrik.constData(), rounds);
    std::printf("%9s %12s %14s %7s\n", "items", "cold find s", "cold zendrik s", "ratio");
    for (int files : sizes) {
        const QByteArray tree = BenchTree::ensure(root, files);
        const std::vector<QByteArray> find = BenchTree::findCommand(tree);
        const std::vector<QByteArray> run = {zendrik, "--catalog", tree, "--depth", "8", "--csv", out + "/c.csv"};
        std::vector<double> findTimes, runTimes;
        for (int i = 0; i < rounds; ++i) {
            for (const auto* command : {&find, &run}) {
                dropCaches();
                runQuiet(loadProgram);
                runQuiet(loadMime);
                (command == &find ? findTimes : runTimes).push_back(runQuiet(*command).seconds);
            }
        }
        const double f = median(findTimes), z = median(runTimes);
        std::printf("%9d %12.3f %14.3f %7.2f\n", files + files / 10, f, z, z / f);
        std::fflush(stdout);
    }
    return 0;
}
