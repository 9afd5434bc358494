// The catalog report of synthetic report rows, written to PDF at growing
// sizes; prints seconds, pages per second and peak memory. Each run is a
// child process of its own, so every peak is its own; each size runs
// several times and the median is shown (the machine is shared).
//   bench_report [--runs N] [--distinct-dates] [--print-path] [ITEMS...]
//                                        default: 3 runs of 10000 and 100000
//   bench_report --one ITEMS [PDF]       one run in this process (PDF kept)
//
// Columns: pdf_s is writeCatalogPdf, layout and writing together, on the
// wall clock, and cpu_s the processor time it took (both threads);
// layout_s the layout alone, streamed to nowhere; rows_MB the resident
// memory just before the export (the report rows, Qt, fonts); peak_MB the
// peak during the export; export_MB the difference, what the export itself
// added, which must not grow with the page count. --print-path measures
// what the window's print to a PDF file does instead (Qt's PDF engine,
// every page through a painter, with the progress asked after each page).

#include "catalog/mainstate.h"
#include "outputs/report/catalogpdf.h"
#include "outputs/report/catalogprint.h"
#include "outputs/report/filedataset.h"
#include "outputs/report/report1.h"

#include "outputs/report/reportengine.h"

#include "benchtree.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double cpuSeconds()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
         + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A line of /proc/self/status ("VmRSS", "VmHWM") in MB; -1 if missing.
double statusMb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Starts the peak resident size over from the present one, so that the
// peak read afterwards is the export's own, not that of the rows being
// built before it (Linux: 5 to clear_refs resets VmHWM).
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// Takes pages and forgets them: the layout's own cost.
struct NullSink : ReportPageSink {
    bool takePage(const ReportDocument&, int) override { return true; }
};

void setText(int row, int column, const QByteArray& text)
{
    Main::state().catalog.fileArray.setText(row, column, text);
}

// Report rows like the ordered listing's: folders of 25 items, every fifth
// item a subfolder one level down (to depth 3), names of 6 to 70
// characters, an application now and then with a version. The dates are the
// same on every row unless distinctDates, which gives every row dates of
// its own (a tree whose files were made one by one over years).
void buildRows(int items, bool distinctDates)
{
    static const char* kinds[] = {"PDF document", "JPEG image", "Plain text document", "ZIP archive",
                                  "Microsoft Word 2007 document", "Application", "PNG image", "Folder"};
    static const char* words[] = {"Report", "Budget", "Holiday", "Photo", "Invoice", "Notes", "Draft", "Summary",
                                  "Quarterly", "Archive", "Presentation", "Meeting"};
    Main::state().catalog.fileArray.clear();
    int row = Main::state().catalog.fileArray.appendRow(Main::Report::Columns);
    setText(row, Main::Report::Name, "Bench");
    setText(row, Main::Report::LocalName, "Bench");
    setText(row, Main::Report::Kind, "Folder");
    for (int i = 0; i < items; ++i) {
        const int level = (i / 5) % 4;
        row = Main::state().catalog.fileArray.appendRow(Main::Report::Columns);
        QByteArray name = QByteArray(4 * level, ' ');
        for (int w = 0; w <= i % 6; ++w)
            name += QByteArray(words[(i + w * 7) % 12]) + ' ';
        name += QByteArray::number(i);
        const char* kind = kinds[i % 8];
        const bool folder = qstrcmp(kind, "Folder") == 0;
        setText(row, Main::Report::Path, "/home/user/Bench");
        setText(row, Main::Report::Name, name);
        Main::state().catalog.fileArray.setSharedText(row, Main::Report::Kind, kind);
        setText(row, Main::Report::Length, QByteArray::number(i * 1237));
        setText(row, Main::Report::Version, qstrcmp(kind, "Application") == 0 ? "12.4.1 (2271)" : "");
        if (distinctDates) {
            const QDateTime created = QDateTime(QDate(2015, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(i) * 3607);
            setText(row, Main::Report::DateCreated, created.toString("yyyy-MM-dd HH:mm:ss").toLatin1());
            setText(row, Main::Report::DateModified, created.addSecs(86400 + i).toString("yyyy-MM-dd HH:mm:ss").toLatin1());
        } else {
            setText(row, Main::Report::DateCreated, "2023-11-30 08:00:00");
            setText(row, Main::Report::DateModified, "2024-03-05 14:07:09");
        }
        Main::state().catalog.fileArray.setInt64(row, Main::Report::Level, level);
        setText(row, Main::Report::SizeText, folder ? QByteArray() : QByteArray::number(i % 1000) + ".5 KB");
        Main::state().catalog.fileArray.setSharedText(row, Main::Report::LocalPath, "/user/Bench");
        setText(row, Main::Report::LocalName, name);
    }
}

int runOne(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int items = QByteArray(argv[2]).toInt();
    QTemporaryDir dir;
    const QString pdf = argc > 3 ? QString::fromLocal8Bit(argv[3]) : dir.filePath("report.pdf");
    Main::state().catalog.folderName = "Bench";
    Main::state().catalog.folderPath = "Disk/home/user/Bench";
    buildRows(items, qEnvironmentVariableIsSet("BENCH_DISTINCT_DATES"));

    // Everything the export needs is loaded once, as in a real run, where
    // the window or the walk came first: fonts, the page setup.
    defaultPageDescription();
    const double rowsMb = statusMb("VmRSS:");
    if (!resetPeak())
        std::fprintf(stderr, "cannot reset the peak; peak_MB includes building the rows\n");

    auto start = std::chrono::steady_clock::now();
    const double cpuStart = cpuSeconds();
    if (qEnvironmentVariableIsSet("BENCH_PRINT_PATH")) {
        qint64 asked = 0;
        printCatalogReportToFile(Main::state().catalog, QFile::encodeName(pdf), defaultPageDescription(), 1200, ReportPrintRequest(),
                                 [&asked](qint64, qint64) { return ++asked > 0; });
    } else {
        writeCatalogPdf(Main::state().catalog, QFile::encodeName(pdf), QString());
    }
    const double total = secondsSince(start);
    const double cpu = cpuSeconds() - cpuStart;
    const double peak = statusMb("VmHWM:");

    // The layout alone, after the export so that it warms nothing for it.
    start = std::chrono::steady_clock::now();
    int pages = 0;
    {
        FileDataSet dataSet(Main::state().catalog);
        Report1 report(Main::state().catalog);
        NullSink sink;
        report.run(dataSet, defaultPageDescription(), sink);
        pages = report.document()->pageCount();
    }
    const double layout = secondsSince(start);

    std::printf("%d %.3f %.3f %.3f %d %.2f %.1f %.1f\n", items, layout, total, cpu, pages,
                double(QFileInfo(pdf).size()) / 1e6, rowsMb, peak);
    return 0;
}

struct Run {
    double layout = 0, total = 0, cpu = 0, pdfMb = 0, rowsMb = 0, peakMb = 0;
    int pages = 0;
};

bool runChild(const char* self, int items, Run& run)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        const QByteArray count = QByteArray::number(items);
        execl("/proc/self/exe", self, "--one", count.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    char line[256] = {};
    const ssize_t n = read(pipeFds[0], line, sizeof line - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    int got = 0;
    return n > 0
        && std::sscanf(line, "%d %lf %lf %lf %d %lf %lf %lf", &got, &run.layout, &run.total, &run.cpu, &run.pages,
                       &run.pdfMb, &run.rowsMb, &run.peakMb)
               == 8;
}

template <class Field>
double medianOf(const std::vector<Run>& runs, Field field)
{
    std::vector<double> values;
    for (const Run& r : runs)
        values.push_back(r.*field);
    return BenchTree::median(std::move(values));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && QByteArray(argv[1]) == "--one")
        return runOne(argc, argv);

    std::vector<int> sizes;
    int runs = 3;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--runs" && i + 1 < argc)
            runs = qMax(1, QByteArray(argv[++i]).toInt());
        else if (QByteArray(argv[i]) == "--distinct-dates")
            qputenv("BENCH_DISTINCT_DATES", "1");
        else if (QByteArray(argv[i]) == "--print-path")
            qputenv("BENCH_PRINT_PATH", "1");
        else
            sizes.push_back(QByteArray(argv[i]).toInt());
    }
    if (sizes.empty())
        sizes = {10000, 100000};

    std::printf("median of %d runs; load average when starting: ", runs);
    if (FILE* load = std::fopen("/proc/loadavg", "r")) {
        char text[64] = {};
        if (std::fgets(text, sizeof text, load))
            std::printf("%s", text);
        std::fclose(load);
    }
    std::printf("%8s %7s %8s %7s %7s %9s %8s %7s %8s %9s\n", "items", "pages", "layout_s", "pdf_s", "cpu_s",
                "pages/s", "pdf_MB", "rows_MB", "peak_MB", "export_MB");
    for (int items : sizes) {
        std::vector<Run> done;
        for (int r = 0; r < runs; ++r) {
            Run run;
            if (runChild(argv[0], items, run))
                done.push_back(run);
        }
        if (done.empty()) {
            std::printf("%8d failed\n", items);
            continue;
        }
        const double total = medianOf(done, &Run::total);
        std::printf("%8d %7d %8.2f %7.2f %7.2f %9.0f %8.1f %7.1f %8.1f %9.1f\n", items, done.front().pages,
                    medianOf(done, &Run::layout), total, medianOf(done, &Run::cpu), done.front().pages / total,
                    medianOf(done, &Run::pdfMb), medianOf(done, &Run::rowsMb), medianOf(done, &Run::peakMb),
                    medianOf(done, &Run::peakMb) - medianOf(done, &Run::rowsMb));
        std::fflush(stdout);
    }
    return 0;
}
