// The printed report beyond a CSV run, in every interface language: whole
// headless runs of the same warm tree with --csv and with --csv --pdf,
// alternated, and the report's pages a second over the time it adds
// (median of each). The tree is built once under ROOT and kept there.
//   bench_pdf_languages [ROOT] [FILES] [RUNS]   default: /tmp/zendrik-bench 100000 5

#include "benchtree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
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
    const int runs = arguments.numbers.size() > 1 ? std::max(1, arguments.numbers[1]) : 5;
    const QByteArray tree = BenchTree::ensure(arguments.root, files);
    const QByteArray out = arguments.root + "/out";
    QDir().mkpath(QString::fromLocal8Bit(out));
    qputenv("QT_QPA_PLATFORM", "offscreen");

    const std::vector<QByteArray> csvRun = {zendrik, "--catalog", tree, "--depth", "8", "--csv", out + "/c.csv"};
    std::vector<QByteArray> pdfRun = csvRun;
    pdfRun.insert(pdfRun.end(), {"--pdf", out + "/r.pdf"});

    std::printf("zendrik %s; %d files at depth 8, median of %d runs each\n", zendrik.constData(), files, runs);
    std::printf("%-9s %7s %9s %11s %13s\n", "language", "pages", "csv s", "csv+pdf s", "pages/s beyond");
    for (const char* language : {"da", "de", "en", "es", "fr", "it", "ja", "nl", "pt", "ru", "sv", "zh"}) {
        qputenv("LANGUAGE", language);
        runQuiet(csvRun); // warm the cache and the program's own files
        runQuiet(pdfRun);
        // Alternating, so that whatever else the machine does falls on both.
        std::vector<double> csvTimes, pdfTimes;
        for (int i = 0; i < runs; ++i) {
            csvTimes.push_back(runQuiet(csvRun).seconds);
            pdfTimes.push_back(runQuiet(pdfRun).seconds);
        }
        const double csv = median(csvTimes), pdf = median(pdfTimes);
        const int pages = pageCount(QString::fromLocal8Bit(out + "/r.pdf"));
        std::printf("%-9s %7d %9.3f %11.3f %13.0f\n", language, pages, csv, pdf, pages / (pdf - csv));
        std::fflush(stdout);
    }
    return 0;
}
