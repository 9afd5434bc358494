// The catalog report of synthetic report rows, laid out and written to PDF
// at growing sizes; prints seconds, pages per second and peak memory. Each
// size runs in a child process of its own, so every peak is its own.
//   bench_report [ITEMS...]            default: 10000 100000
//   bench_report --one ITEMS [PDF]     one size in this process (PDF kept)

#include "catalog/mainstate.h"
#include "outputs/report/catalogpdf.h"
#include "outputs/report/filedataset.h"
#include "outputs/report/report1.h"

#include <QDir>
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

void setText(int row, int column, const QByteArray& text)
{
    Main::state().results.fileArray.setText(row, column, text);
}

// Report rows like the ordered listing's: folders of 25 items, every fifth
// item a subfolder one level down (to depth 3), names of 6 to 70
// characters, an application now and then with a version.
void buildRows(int items)
{
    static const char* kinds[] = {"PDF document", "JPEG image", "Plain text document", "ZIP archive",
                                  "Microsoft Word 2007 document", "Application", "PNG image", "Folder"};
    static const char* words[] = {"Report", "Budget", "Holiday", "Photo", "Invoice", "Notes", "Draft", "Summary",
                                  "Quarterly", "Archive", "Presentation", "Meeting"};
    Main::state().results.fileArray.clear();
    int row = Main::state().results.fileArray.appendRow(Main::Report::Columns);
    setText(row, Main::Report::Name, "Bench");
    setText(row, Main::Report::LocalName, "Bench");
    setText(row, Main::Report::Kind, "Folder");
    for (int i = 0; i < items; ++i) {
        const int level = (i / 5) % 4;
        row = Main::state().results.fileArray.appendRow(Main::Report::Columns);
        QByteArray name = QByteArray(4 * level, ' ');
        for (int w = 0; w <= i % 6; ++w)
            name += QByteArray(words[(i + w * 7) % 12]) + ' ';
        name += QByteArray::number(i);
        const char* kind = kinds[i % 8];
        const bool folder = qstrcmp(kind, "Folder") == 0;
        setText(row, Main::Report::Path, "/home/user/Bench");
        setText(row, Main::Report::Name, name);
        Main::state().results.fileArray.setSharedText(row, Main::Report::Kind, kind);
        setText(row, Main::Report::Length, QByteArray::number(i * 1237));
        setText(row, Main::Report::Version, qstrcmp(kind, "Application") == 0 ? "12.4.1 (2271)" : "");
        setText(row, Main::Report::DateCreated, "2023-11-30 08:00:00");
        setText(row, Main::Report::DateModified, "2024-03-05 14:07:09");
        Main::state().results.fileArray.setInt64(row, Main::Report::Level, level);
        setText(row, Main::Report::SizeText, folder ? QByteArray() : QByteArray::number(i % 1000) + ".5 KB");
        Main::state().results.fileArray.setSharedText(row, Main::Report::LocalPath, "/user/Bench");
        setText(row, Main::Report::LocalName, name);
    }
}

int runOne(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int items = QByteArray(argv[2]).toInt();
    QTemporaryDir dir;
    const QString pdf = argc > 3 ? QString::fromLocal8Bit(argv[3]) : dir.filePath("report.pdf");
    Main::state().results.localeFolderName = "Bench";
    Main::state().results.localeFolderPath = "Disk/home/user/Bench";
    buildRows(items);

    // Layout alone, for the split; then the whole PDF write.
    auto start = std::chrono::steady_clock::now();
    int pages = 0;
    qint64 documentBytes = 0;
    {
        FileDataSet dataSet;
        Report1 report;
        report.run(dataSet, defaultPageDescription());
        pages = report.document()->pageCount();
        documentBytes = report.document()->memoryBytes();
    }
    const double layout = secondsSince(start);

    start = std::chrono::steady_clock::now();
    writeCatalogPdf(QFile::encodeName(pdf), QString());
    const double total = secondsSince(start);
    std::printf("%d %.3f %.3f %d %.1f %.1f\n", items, layout, total, pages, double(QFileInfo(pdf).size()) / 1e6,
                double(documentBytes) / 1e6);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && QByteArray(argv[1]) == "--one")
        return runOne(argc, argv);

    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(QByteArray(argv[i]).toInt());
    if (sizes.empty())
        sizes = {10000, 100000};

    std::printf("%8s %9s %9s %7s %9s %8s %9s %9s\n", "items", "layout_s", "pdf_s", "pages", "pages/s", "pdf_MB",
                "list_MB", "peak_MB");
    for (int items : sizes) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return 1;
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(pipeFds[1], STDOUT_FILENO);
            close(pipeFds[0]);
            const QByteArray count = QByteArray::number(items);
            execl("/proc/self/exe", argv[0], "--one", count.constData(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeFds[1]);
        char line[256] = {};
        const ssize_t n = read(pipeFds[0], line, sizeof line - 1);
        close(pipeFds[0]);
        int status = 0;
        struct rusage usage {};
        wait4(pid, &status, 0, &usage);
        int got = 0, pages = 0;
        double layout = 0, total = 0, pdfMb = 0, listMb = 0;
        if (n <= 0 || std::sscanf(line, "%d %lf %lf %d %lf %lf", &got, &layout, &total, &pages, &pdfMb, &listMb) != 6) {
            std::printf("%8d failed (status %d)\n", items, status);
            continue;
        }
        std::printf("%8d %9.2f %9.2f %7d %9.0f %8.1f %9.1f %9.1f\n", items, layout, total, pages, pages / total,
                    pdfMb, listMb, usage.ru_maxrss / 1024.0);
        std::fflush(stdout);
    }
    return 0;
}
