// The HTML page against the CSV export of the same catalog: synthetic
// listing rows (folders of 25 items below the top one, every fifth a subfolder, to four
// levels; names of 6 to 70 characters; every row dated a little after the
// one before), both written to a file in this process. Prints the median
// seconds of each, the bytes per item of each file, and, when chromium is
// installed, how long a headless browser takes to open the page and answer
// a search given in its address (#find=), from start to the dumped document.
// With --tree, also whole headless runs of the program over a real tree of
// 100,000 files (110,000 items, kept in /tmp/zendrik-bench) with --csv and
// with --html: their seconds and the files' bytes per item.
//   bench_html [--keep DIR] [--tree] [ITEMS...]          default: 110000

#include "catalog/mainstate.h"
#include "outputs/csvexport.h"
#include "outputs/htmlexport.h"
#include "outputs/replacingfile.h"

#include "benchtree.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const char* const Kinds[] = {"PDF document", "JPEG image", "Plain text document", "ZIP archive",
                             "Microsoft Word 2007 document", "Application", "PNG image"};
const char* const Words[] = {"Report", "Budget", "Holiday", "Photo", "Invoice", "Notes", "Draft", "Summary",
                             "Quarterly", "Archive", "Presentation", "Meeting"};

class RowBuilder {
public:
    explicit RowBuilder(int items) : m_items(items)
    {
        Catalog& catalog = Main::state().catalog;
        catalog.clear();
        catalog.folderName = "Bench";
        catalog.folderPath = "Disk/home/user/Bench";
        catalog.listed = true;
        add("Bench", "Folder", 0, "/user", true);
        fill(0, "/user/Bench");
    }

private:
    void fill(int level, const QByteArray& path)
    {
        // The top folder takes as many as it needs; the others 25.
        for (int k = 0; (level == 0 || k < 25) && m_made < m_items; ++k) {
            const int i = m_made;
            QByteArray name;
            for (int w = 0; w <= i % 6; ++w)
                name += QByteArray(Words[(i + w * 7) % 12]) + ' ';
            name += QByteArray::number(i);
            const bool folder = k % 5 == 4 && level < 3;
            add(name, folder ? "Folder" : Kinds[i % 7], level, path, folder);
            if (folder)
                fill(level + 1, path + '/' + name);
        }
    }

    void add(const QByteArray& name, const char* kind, int level, const QByteArray& path, bool folder)
    {
        Catalog& catalog = Main::state().catalog;
        FileArray& rows = catalog.fileArray;
        const int row = rows.appendRow(Main::Report::Columns);
        const int i = row;
        const QByteArray indented = QByteArray(4 * level, ' ') + name;
        rows.setText(row, Main::Report::Path, path);
        rows.setText(row, Main::Report::Name, name);
        rows.setSharedText(row, Main::Report::Kind, kind);
        rows.setText(row, Main::Report::Length, QByteArray::number(folder ? 4096 : qint64(i) * 1237 % 9000000));
        rows.setText(row, Main::Report::Version, qstrcmp(kind, "Application") == 0 ? "12.4.1 (2271)" : "");
        const QDateTime created = QDateTime(QDate(2015, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(i) * 3607);
        rows.setText(row, Main::Report::DateCreated, created.toString("yyyy-MM-dd HH:mm:ss").toLatin1());
        rows.setText(row, Main::Report::DateModified,
                     created.addSecs(86400 + i).toString("yyyy-MM-dd HH:mm:ss").toLatin1());
        rows.setInt64(row, Main::Report::Level, level);
        rows.setText(row, Main::Report::SizeText,
                     folder ? QByteArray() : QByteArray::number(i % 1000) + "." + QByteArray::number(i % 10) + " KB");
        rows.setSharedText(row, Main::Report::LocalPath, path);
        rows.setText(row, Main::Report::LocalName, indented);
        catalog.folderRows.push_back(folder);
        if (row > 0)
            ++m_made;
    }

    int m_items;
    int m_made = 0;
};

double secondsOf(const std::function<void()>& body)
{
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double writeSeconds(const QByteArray& target, void (*write)(const Catalog&, ReplacingFile&))
{
    return secondsOf([&] {
        ReplacingFile out(target);
        out.open();
        write(Main::state().catalog, out);
        out.commit();
    });
}

// Wall seconds for chromium to open the page, draw it and run the search.
double browserSeconds(const QString& chromium, const QByteArray& page, const QByteArray& find, bool& found)
{
    QTemporaryDir profile;
    QProcess browser;
    browser.setProgram(chromium);
    browser.setArguments({"--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                          "--no-first-run", "--disable-component-update", "--disable-sync",
                          "--user-data-dir=" + profile.path(), "--virtual-time-budget=30000", "--dump-dom",
                          "file://" + QString::fromLocal8Bit(page) + "#find=" + QString::fromLatin1(find)});
    const double seconds = secondsOf([&] {
        browser.start();
        browser.waitForFinished(300000);
    });
    found = browser.readAllStandardOutput().contains("<span id=\"count\" aria-live=\"polite\">Found: 1</span>");
    return seconds;
}

// Whole runs over a real tree, alternating, medians of three.
void runTree(const QByteArray& folder)
{
    const QByteArray zendrik = BenchTree::program();
    const int files = 100000, items = files + files / 10;
    const QByteArray root = BenchTree::ensure("/tmp/zendrik-bench", files);
    std::printf("\nwhole runs over %s (%d items), --depth 8:\n%8s %9s %11s\n", root.constData(), items, "output",
                "seconds", "bytes/item");
    const char* const kinds[] = {"csv", "html"};
    std::vector<double> times[2];
    for (int run = 0; run < 4; ++run) {
        for (int k = 0; k < 2; ++k) {
            const double seconds = BenchTree::runQuiet({zendrik, "--catalog", root, "--depth", "8",
                                                        QByteArray("--") + kinds[k], folder + "/run." + kinds[k]})
                                       .seconds;
            if (run > 0) // the first warms the cache
                times[k].push_back(seconds);
        }
    }
    for (int k = 0; k < 2; ++k)
        std::printf("%8s %9.3f %11.1f\n", kinds[k], BenchTree::median(times[k]),
                    double(QFileInfo(QFile::decodeName(folder + "/run." + kinds[k])).size()) / items);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<int> sizes;
    QByteArray keep;
    bool tree = false;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--keep") == 0 && i + 1 < argc)
            keep = argv[++i];
        else if (qstrcmp(argv[i], "--tree") == 0)
            tree = true;
        else
            sizes.push_back(QByteArray(argv[i]).toInt());
    }
    if (sizes.empty())
        sizes = {110000};
    QTemporaryDir dir;
    const QByteArray folder = keep.isEmpty() ? QFile::encodeName(dir.path()) : keep;
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));

    std::printf("%9s %8s %8s %7s %11s %11s %10s\n", "items", "csv_s", "html_s", "ratio", "csv_B/item",
                "html_B/item", "browser_s");
    for (const int items : sizes) {
        RowBuilder rows(items);
        const QByteArray csv = folder + "/bench.csv", html = folder + "/bench.html";
        // Alternating, so that whatever else the machine does falls on both.
        std::vector<double> csvTimes, htmlTimes;
        writeSeconds(csv, &CsvExport::write);
        writeSeconds(html, &HtmlExport::write);
        for (int run = 0; run < 5; ++run) {
            csvTimes.push_back(writeSeconds(csv, &CsvExport::write));
            htmlTimes.push_back(writeSeconds(html, &HtmlExport::write));
        }
        const double c = BenchTree::median(csvTimes), h = BenchTree::median(htmlTimes);
        double browser = -1;
        bool found = false;
        if (!chromium.isEmpty()) {
            // The last item's name: one match.
            QByteArray last = Main::state().catalog.fileArray.text(items, Main::Report::Name);
            browser = browserSeconds(chromium, html, QUrl::toPercentEncoding(QString::fromUtf8(last)), found);
        }
        std::printf("%9d %8.3f %8.3f %7.2f %11.1f %11.1f %10.2f%s\n", items, c, h, h / c,
                    double(QFileInfo(QFile::decodeName(csv)).size()) / items,
                    double(QFileInfo(QFile::decodeName(html)).size()) / items, browser,
                    chromium.isEmpty() ? " (no chromium)" : found ? "" : " (search not answered)");
        std::fflush(stdout);
    }
    if (tree)
        runTree(folder);
    return 0;
}
