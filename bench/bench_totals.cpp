// What folder totals and exclusions cost. Whole headless runs on the same
// warm tree, in turns so that whatever else the machine does falls on each:
// the full-depth run without them, the run at depth 1 with --totals (which
// still reads the whole tree), and the full-depth run with exclusions that
// match no name. Then the walk alone, with and without those exclusions,
// where a difference would show first. Prints medians and ratios.
//   bench_totals [ROOT] [FILES] [ROUNDS]    default: /tmp/zendrik-bench 100000 7

#include "benchtree.h"

#include "catalog/mainstate.h"
#include "catalog/walker.h"
#include "settings/locales.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using BenchTree::median;
using BenchTree::runQuiet;

namespace {

// Patterns of every kind the matcher knows, none of which names an item of
// the bench tree.
const std::vector<QByteArray> unmatchedPatterns = {"node_modules", "*.nomatch", "@eaDir", "~*.tmp", "[xyz]?q*"};

class QuietReports : public WalkReports {
public:
    void post(WalkReport) override {}
};

NamePatterns unmatched()
{
    QStringList patterns;
    for (const QByteArray& p : unmatchedPatterns)
        patterns << QString::fromLatin1(p);
    return NamePatterns(patterns);
}

double walkSeconds(const QByteArray& tree, bool withExclusions, std::vector<QByteArray>* names = nullptr)
{
    FolderWalk::Choices choices;
    choices.depth = 8;
    choices.folderText = Locales::Folder_Literal();
    choices.language = Kinds::Language::of(QStringLiteral("en"));
    if (withExclusions)
        choices.exclusions = unmatched();
    QuietReports reports;
    std::atomic<bool> stop{false};
    FolderWalk walk(choices, reports, stop);
    const auto start = std::chrono::steady_clock::now();
    walk.recordFolder(tree);
    walk.GetFiles(tree);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (int row = 1; names && row < walk.fileArray.rowCount(); ++row)
        names->push_back(walk.fileArray.text(row, Main::Record::Name));
    return seconds;
}


} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray zendrik = BenchTree::program();
    const BenchTree::Arguments arguments = BenchTree::arguments(argc, argv);
    const QByteArray root = arguments.root;
    std::vector<int> numbers = arguments.numbers;
    const int files = numbers.size() > 0 ? numbers[0] : 100000;
    const int rounds = numbers.size() > 1 ? numbers[1] : 7;
    const QByteArray tree = BenchTree::ensure(root, files);
    const QByteArray out = root + "/out";
    QDir().mkpath(QString::fromLocal8Bit(out));
    Locales::setInterfaceLanguage(QStringLiteral("en"));

    std::vector<QByteArray> excluding = {zendrik, "--catalog", tree, "--depth", "8", "--csv", out + "/x.csv"};
    for (const QByteArray& p : unmatchedPatterns)
        excluding.insert(excluding.end(), {"--exclude", p});
    const struct {
        const char* name;
        std::vector<QByteArray> argv;
    } runs[] = {
        {"depth 8", {zendrik, "--catalog", tree, "--depth", "8", "--csv", out + "/a.csv"}},
        {"depth 1 --totals", {zendrik, "--catalog", tree, "--depth", "1", "--totals", "--csv", out + "/t.csv"}},
        {"depth 8 --exclude x5", excluding},
    };
    constexpr int RunKinds = sizeof runs / sizeof runs[0];
    runQuiet(BenchTree::findCommand(tree)); // warm the cache
    for (const auto& run : runs)
        runQuiet(run.argv);
    std::vector<double> times[RunKinds];
    // Each round starts with another kind of run, so that no kind always
    // follows the same one.
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < RunKinds; ++i) {
            const int k = (round + i) % RunKinds;
            times[k].push_back(runQuiet(runs[k].argv).seconds);
        }
    }
    std::printf("whole runs over %s (%d files), median of %d:\n", tree.constData(), files, rounds);
    const double base = median(times[0]);
    for (int k = 0; k < RunKinds; ++k)
        std::printf("  %-22s %7.3f s  %5.3f x depth 8\n", runs[k].name, median(times[k]), median(times[k]) / base);

    std::vector<double> plain, excluded;
    std::vector<QByteArray> names;
    walkSeconds(tree, false, &names);
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            plain.push_back(walkSeconds(tree, false));
            excluded.push_back(walkSeconds(tree, true));
        } else {
            excluded.push_back(walkSeconds(tree, true));
            plain.push_back(walkSeconds(tree, false));
        }
    }
    std::printf("the walk alone, depth 8, median of %d:\n", rounds);
    std::printf("  %-22s %7.3f s\n", "no exclusions", median(plain));
    std::printf("  %-22s %7.3f s  %5.3f x\n", "5 that match nothing", median(excluded), median(excluded) / median(plain));

    // The matching alone, the part of the walk that exclusions add: steady
    // where whole walks vary by more than it costs.
    const NamePatterns patterns = unmatched();
    std::vector<double> matching;
    int matched = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (const QByteArray& name : names)
            matched += patterns.matches(name);
        matching.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("matching %zu names against the 5 patterns: %.1f ms, %.0f ns a name, %.1f %% of the walk (%d matched)\n",
                names.size(), median(matching) * 1e3, median(matching) * 1e9 / double(std::max<size_t>(names.size(), 1)),
                100.0 * median(matching) / median(plain), matched);
    return 0;
}
