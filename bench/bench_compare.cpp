// Comparing two saved catalogs against opening one: the time of each, in
// process, from the files on (reading, the table, the listing).
//
//   bench_compare [ROOT] [FILES...]      default: /tmp/zendrik-bench 110000
//
// For each size: a tree of that many files is catalogued at depth 8 by the
// program into an SQLite and a CSV file (once, then reused), and a second
// tree of half as many files into an SQLite file, so that the second
// comparison finds most items added or removed and its report is large.

#include "benchtree.h"

#include "catalog/catalogcompare.h"
#include "catalog/catalogreader.h"
#include "catalog/completion.h"
#include "catalog/mainstate.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

double seconds(const std::function<void()>& body)
{
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The median of five runs, after one to warm the caches.
double timed(const std::function<void()>& body)
{
    body();
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i)
        runs.push_back(seconds(body));
    return BenchTree::median(runs);
}

QByteArray savedCatalog(const QByteArray& zendrik, const QByteArray& tree, const QByteArray& file)
{
    if (!QFileInfo::exists(QString::fromLocal8Bit(file))) {
        const QByteArray option = file.endsWith(".csv") ? "--csv" : "--sqlite";
        BenchTree::runQuiet({zendrik, "--catalog", tree, "--depth", "8", option, file});
    }
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray zendrik = BenchTree::program();
    const BenchTree::Arguments arguments = BenchTree::arguments(argc, argv);
    const QByteArray root = arguments.root;
    std::vector<int> sizes = arguments.numbers;
    if (sizes.empty())
        sizes = {110000};
    QDir().mkpath(QString::fromLocal8Bit(root + "/out"));
    Main::state().choices.depth = 8;

    std::printf("%9s %10s %12s %8s %14s %8s %9s\n", "items", "open s", "same pair s", "ratio", "half pair s",
                "ratio", "rows");
    for (const int files : sizes) {
        const QByteArray tree = BenchTree::ensure(root, files);
        const QByteArray other = BenchTree::ensure(root, files / 2);
        const QByteArray stem = root + "/out/compare-" + QByteArray::number(files);
        const QByteArray sqlite = savedCatalog(zendrik, tree, stem + ".sqlite");
        const QByteArray csv = savedCatalog(zendrik, tree, stem + ".csv");
        const QByteArray half = savedCatalog(zendrik, other, stem + "-half.sqlite");

        const double open = timed([&] {
            Catalog catalog = CatalogReader::read(sqlite);
            Main::state().run.preloadedTable.reset();
            Main::ListCatalog(catalog);
        });
        const double same = timed([&] {
            const Catalog a = CatalogReader::read(sqlite);
            const Catalog b = CatalogReader::read(csv);
            CatalogCompare::compare(a, b);
        });
        qint64 rows = 0;
        const double halves = timed([&] {
            const Catalog a = CatalogReader::read(sqlite);
            const Catalog b = CatalogReader::read(half);
            rows = CatalogCompare::compare(a, b).changeCounts->total();
        });
        std::printf("%9d %10.3f %12.3f %8.2f %14.3f %8.2f %9lld\n", files, open, same, same / open, halves,
                    halves / open, static_cast<long long>(rows));
    }
    return 0;
}
