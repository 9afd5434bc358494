// The printed report beyond a CSV run, in every interface language: whole
// headless runs of the same warm tree with --csv and with --csv --pdf,
// alternated, in rounds over all the languages, and the report's pages a
// second over the time it adds (median of each). The tree is built once
// under ROOT and kept there.
//   bench_pdf_languages [ROOT] [FILES] [RUNS]   default: /tmp/zendrik-bench 100000 7

#include "benchtree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <vector>

using BenchTree::median;
using BenchTree::runQuiet;

namespace {

// The page count a PDF's page tree states (its root /Pages object is the
// one with the largest /Count).
int pageCount(const QString& pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    int pages = 0;
    const QByteArray bytes = file.readAll();
    static const QRegularExpression count(QStringLiteral("/Type\\s*/Pages\\b[^>]*/Count\\s+(\\d+)"));
    for (auto match = count.globalMatch(QString::fromLatin1(bytes)); match.hasNext();)
        pages = std::max(pages, match.next().captured(1).toInt());
    return pages;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray zendrik = BenchTree::program();
    const BenchTree::Arguments arguments = BenchTree::arguments(argc, argv);
    const int files = arguments.numbers.size() > 0 ? arguments.numbers[0] : 100000;
    const int runs = arguments.numbers.size() > 1 ? std::max(1, arguments.numbers[1]) : 7;
    const QByteArray tree = BenchTree::ensure(arguments.root, files);
    const QByteArray out = arguments.root + "/out";
    QDir().mkpath(QString::fromLocal8Bit(out));
    qputenv("QT_QPA_PLATFORM", "offscreen");

    const std::vector<QByteArray> csvRun = {zendrik, "--catalog", tree, "--depth", "8", "--csv", out + "/c.csv"};
    std::vector<QByteArray> pdfRun = csvRun;
    pdfRun.insert(pdfRun.end(), {"--pdf", out + "/r.pdf"});

    std::printf("zendrik %s; %d files at depth 8, median of %d runs each\n", zendrik.constData(), files, runs);
    const std::vector<const char*> languages = {"da", "de", "en", "es", "fr", "it", "ja", "nl", "pt", "ru", "sv", "zh"};
    for (const char* language : languages) { // warm the cache and the program's own files
        qputenv("LANGUAGE", language);
        runQuiet(csvRun);
        runQuiet(pdfRun);
    }
    // Round after round over every language, each run with CSV alone next
    // to the one with the report too: whatever else the machine does for a
    // while falls on all of them alike.
    std::vector<std::vector<double>> csvTimes(languages.size()), pdfTimes(languages.size());
    std::vector<int> pages(languages.size());
    for (int round = 0; round < runs; ++round) {
        for (size_t l = 0; l < languages.size(); ++l) {
            qputenv("LANGUAGE", languages[l]);
            const QByteArray pdf = out + "/r-" + languages[l] + ".pdf";
            std::vector<QByteArray> run = csvRun;
            run.insert(run.end(), {"--pdf", pdf});
            csvTimes[l].push_back(runQuiet(csvRun).seconds);
            pdfTimes[l].push_back(runQuiet(run).seconds);
            pages[l] = pageCount(QString::fromLocal8Bit(pdf));
        }
    }
    std::printf("%-9s %7s %9s %11s %13s\n", "language", "pages", "csv s", "csv+pdf s", "pages/s beyond");
    for (size_t l = 0; l < languages.size(); ++l) {
        const double csv = median(csvTimes[l]), pdf = median(pdfTimes[l]);
        std::printf("%-9s %7d %9.3f %11.3f %13.0f\n", languages[l], pages[l], csv, pdf, pages[l] / (pdf - csv));
    }
    return 0;
}
