#include "catalog/mainstate.h"
#include "outputs/report/catalogpdf.h"
#include "outputs/report/pagedescription.h"
#include "outputs/report/reportdocument.h"
#include "outputs/report/reportpdfwriter.h"
#include "settings/errors.h"
#include "settings/locales.h"

#include "exportfixture.h"

#include <gtest/gtest.h>

#include "support/runprogram.h"

#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

// The catalog report end to end: report rows in Main::state().catalog.fileArray, written
// to PDF, read back with poppler's pdftotext.

namespace {
struct Item {
    int level;
    QString name;
    QString kind;
    QString size;
    QString version;
    QString modified;
    QString created;
};

void setText(int row, int column, const QString& text)
{
    Main::state().catalog.fileArray.setText(row, column, text.toUtf8());
}

// Report rows as the ordered listing leaves them: row 0 the folder itself.
void fillReportRows(const std::vector<Item>& items)
{
    Main::state().catalog.fileArray.clear();
    const int root = Main::state().catalog.fileArray.appendRow(Main::Report::Columns);
    setText(root, Main::Report::Path, "/data/Projects");
    setText(root, Main::Report::Name, "ROOTROW");
    setText(root, Main::Report::Kind, "Folder");
    setText(root, Main::Report::LocalName, "ROOTROW");
    for (const Item& item : items) {
        const int row = Main::state().catalog.fileArray.appendRow(Main::Report::Columns);
        const QString indent(4 * item.level, QLatin1Char(' '));
        setText(row, Main::Report::Path, "/data/Projects");
        setText(row, Main::Report::Name, indent + item.name);
        setText(row, Main::Report::Kind, item.kind);
        setText(row, Main::Report::Length, "1234");
        setText(row, Main::Report::Version, item.version);
        setText(row, Main::Report::DateCreated, item.created);
        setText(row, Main::Report::DateModified, item.modified);
        Main::state().catalog.fileArray.setInt64(row, Main::Report::Level, item.level);
        setText(row, Main::Report::SizeText, item.size);
        setText(row, Main::Report::LocalPath, "/Projects");
        setText(row, Main::Report::LocalName, indent + item.name);
    }
}

Item plain(int level, const QString& name)
{
    return {level, name, "Document", "1.2 KB", "", "2024-03-05 14:07:09", "2023-11-30 08:00:00"};
}

// A4 with half-inch margins: 271.6 mm of content, 223.6 mm between header
// and footer, so 49 rows of 4.5 mm per page. (Qt's PDF writer rounds
// margins to whole points; half an inch is exact.)
PageDescription a4WithHalfInchMargins()
{
    PageDescription page;
    page.pageLayout =
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    return page;
}
constexpr double margin = 12.7;
constexpr int rowsPerPage = 49;
constexpr double bodyTop = 20;  // below the page header
constexpr double rowHeight = 4.5;

QString run(const QString& program, const QStringList& arguments)
{
    return QString::fromUtf8(runProgram(program, arguments));
}

int pageCount(const QString& pdf)
{
    const auto match = QRegularExpression("Pages:\\s+(\\d+)").match(run("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pageText(const QString& pdf, int page)
{
    return run("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
}

// A word as pdftotext -bbox sees it, in millimetres from the content
// corner (inside the margins).
struct Word {
    int page;
    double x0, y0, x1, y1;
    QString text;
    double midY() const { return (y0 + y1) / 2; }
};

std::vector<Word> words(const QString& pdf, double marginMm = margin)
{
    const QString html = run("pdftotext", {"-bbox", pdf, "-"});
    std::vector<Word> out;
    int page = 0;
    const double mm = 25.4 / 72;
    static const QRegularExpression token(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        QString text = m.captured(5);
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
        out.push_back({page, m.captured(1).toDouble() * mm - marginMm, m.captured(2).toDouble() * mm - marginMm,
                       m.captured(3).toDouble() * mm - marginMm, m.captured(4).toDouble() * mm - marginMm, text});
    }
    return out;
}

// The body row (0-based on its page) that a word sits in, or -1.
int bodyRow(const Word& w)
{
    const double y = w.midY() - bodyTop;
    if (y < 0 || y >= rowsPerPage * rowHeight)
        return -1;
    return int(y / rowHeight);
}

// Width of a text on paper, in millimetres, as the report draws it.
double paperWidth(const QString& text)
{
    return QFontMetricsF(reportFont("Helvetica", 12)).horizontalAdvance(text) * ReportUnits::millimetresPerTextUnit;
}

class CatalogReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main::resetState();
        Locales::setInterfaceLanguage("en");
        Main::state().catalog.folderName = "Projects";
        Main::state().catalog.folderPath = "Data Disk/home/Projects";
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath("catalog.pdf");
    }
    void TearDown() override
    {
        Locales::setInterfaceLanguage(QString());
        Main::resetState();
    }
    void write(const PageDescription& page = a4WithHalfInchMargins())
    {
        ASSERT_TRUE(writeCatalogPdf(Main::state().catalog, QFile::encodeName(pdf), pageDescriptionToText(page)));
    }

    QTemporaryDir dir;
    QString pdf;
};
} // namespace

TEST_F(CatalogReport, PagesCarryHeaderFooterAndTheRowsInOrder)
{
    // 120 items: 49 + 49 + 22 rows; every fourth one level deeper.
    std::vector<Item> items;
    for (int i = 0; i < 120; ++i)
        items.push_back(plain(i % 4 == 3 ? 1 : 0, QString("Item%1").arg(i, 3, 10, QLatin1Char('0'))));
    fillReportRows(items);
    write();

    ASSERT_EQ(pageCount(pdf), 3);
    const QRegularExpression header("^\\s*Projects\\s+\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\s*$",
                                    QRegularExpression::MultilineOption);
    const QRegularExpression headings("^\\s*Name\\s+Version\\s+Kind\\s+Size\\s+Date Modified\\s+Date Created\\s*$",
                                      QRegularExpression::MultilineOption);
    int next = 0;
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QString text = pageText(pdf, page);
        EXPECT_TRUE(header.match(text).hasMatch()) << text.left(400).toStdString();
        EXPECT_TRUE(headings.match(text).hasMatch());
        EXPECT_TRUE(QRegularExpression(QString("^\\s*Data Disk/home/Projects\\s+Page %1\\s*$").arg(page),
                                       QRegularExpression::MultilineOption)
                        .match(text)
                        .hasMatch());
        EXPECT_FALSE(text.contains("ROOTROW"));
        // The rows of this page, in order, and nothing else of the body.
        const int onPage = page < 3 ? 49 : 22;
        qsizetype at = 0;
        for (int i = 0; i < onPage; ++i, ++next) {
            const QString name = QString("Item%1").arg(next, 3, 10, QLatin1Char('0'));
            const qsizetype found = text.indexOf(name, at);
            ASSERT_GE(found, at) << name.toStdString();
            at = found;
        }
        if (next < 120) {
            EXPECT_FALSE(text.contains(QString("Item%1").arg(next, 3, 10, QLatin1Char('0'))));
        }
    }

    // Rows sit 4.5 mm apart below the header; a deeper row is indented by
    // four blanks.
    const double indent = paperWidth("    ");
    for (const Word& w : words(pdf)) {
        if (!w.text.startsWith("Item"))
            continue;
        const int i = w.text.mid(4).toInt();
        SCOPED_TRACE(w.text.toStdString());
        EXPECT_EQ(w.page, i / 49 + 1);
        EXPECT_EQ(bodyRow(w), i % 49);
        EXPECT_NEAR(w.x0, i % 4 == 3 ? indent : 0, 0.05);
    }
}

TEST_F(CatalogReport, DateAndPageNumberKeepTheirTrailingBlank)
{
    fillReportRows({plain(0, "One")});
    write();
    const double blank = paperWidth(" ");
    bool sawTime = false, sawPage = false;
    for (const Word& w : words(pdf)) {
        // Right-aligned in 165..196 mm, one blank short of the edge.
        if (QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(w.text).hasMatch() && w.y0 < bodyTop) {
            sawTime = true;
            EXPECT_NEAR(w.x1, 196 - blank, 0.25);
        }
        if (w.text == "1" && w.y0 > 200) {
            sawPage = true;
            EXPECT_NEAR(w.x1, 196 - blank, 0.25);
        }
    }
    EXPECT_TRUE(sawTime);
    EXPECT_TRUE(sawPage);
}

TEST_F(CatalogReport, HeadingsAndPageWordFollowTheInterfaceLanguage)
{
    Locales::setInterfaceLanguage("de");
    fillReportRows({plain(0, "Eins")});
    write();
    const QString text = pageText(pdf, 1);
    EXPECT_TRUE(QRegularExpression("Name\\s+Version\\s+Art\\s+Größe\\s+Geändert am\\s+Erstellt am").match(text).hasMatch())
        << text.toStdString();
    EXPECT_TRUE(QRegularExpression("Seite 1\\s*$", QRegularExpression::MultilineOption).match(text).hasMatch());
}

TEST_F(CatalogReport, OnlyTheFolderItselfGivesOnePageWithoutBody)
{
    fillReportRows({});
    write();
    ASSERT_EQ(pageCount(pdf), 1);
    const QString text = pageText(pdf, 1);
    EXPECT_FALSE(text.contains("ROOTROW"));
    EXPECT_TRUE(text.contains("Page 1"));
    for (const Word& w : words(pdf))
        EXPECT_EQ(bodyRow(w), -1) << w.text.toStdString();
}

TEST_F(CatalogReport, LongTextsAreShortenedAndStayInTheirColumns)
{
    const QString longName = "Wide " + QString(60, QLatin1Char('W')) + " name";
    const QString longKind = "Microsoft Word 97 - 2004 document template";
    const QString longVersion = "12.34.5678 (build 9012)";
    std::vector<Item> items = {
        {0, longName, "Document", "999 bytes", "", "2024-03-05 14:07:09", "2023-11-30 08:00:00"},
        {0, longName, "Application", "999.9 MB", longVersion, "2024-12-28 23:59:59", "2020-01-01 00:00:00"},
        {0, longName, "APPLICATION", "1.0 GB", "1.0", "2024-12-28 23:59:59", "2020-01-01 00:00:00"},
        {1, longName, longKind, "100.0 KB", longVersion, "2024-12-28 23:59:59", "2020-01-01 00:00:00"},
        {0, "Short name", "Folder", "", "", "2024-12-28 23:59:59", "2020-01-01 00:00:00"},
    };
    fillReportRows(items);
    write();

    const QString text = pageText(pdf, 1);
    // In Helvetica at 12 units, W is 11.3 units and the ellipsis 12: a
    // document's name (92 mm, 383.3 units) keeps "Wide " and 30 of them,
    // an application's (73 mm, 304.2 units) 23; the kind (31 mm) and the
    // version (20 mm) columns cut where their widths say.
    const QString asDocument = "Wide " + QString(30, QLatin1Char('W')) + "…";
    const QString asApplication = "Wide " + QString(23, QLatin1Char('W')) + "…";
    EXPECT_EQ(text.count(asDocument), 1);
    EXPECT_EQ(text.count(asApplication), 2); // both letter cases of Application
    EXPECT_TRUE(text.contains("Microsoft Word 97 - 2…"));
    EXPECT_EQ(text.count("12.34.5678 (…"), 2);
    EXPECT_TRUE(text.contains("Short name"));

    // Columns: left edge, right edge. The name column is 0..92 mm and
    // shares 72..92 with the version; for an application it ends at 73.
    struct Column {
        double left, right;
    } const columns[] = {{0, 92}, {72, 92}, {92, 123}, {123, 139}, {141, 168}, {170, 197}};
    const double tolerance = 0.05;
    int bodyWords = 0;
    for (const Word& w : words(pdf)) {
        const int row = bodyRow(w);
        if (row < 0)
            continue;
        ++bodyWords;
        SCOPED_TRACE(w.text.toStdString());
        double right = -1;
        for (const Column& c : columns)
            if (w.x0 >= c.left - tolerance)
                right = c.right;
        const bool application = row == 1 || row == 2;
        if (application && w.x0 < 72 - tolerance)
            right = 73;
        EXPECT_LE(w.x1, right + tolerance) << "row " << row << " starts at " << w.x0;
    }
    EXPECT_GT(bodyWords, 25);
}

TEST_F(CatalogReport, StoredPageSetupSetsPaperAndRowsPerPage)
{
    std::vector<Item> items;
    for (int i = 0; i < 60; ++i)
        items.push_back(plain(0, QString("Row%1").arg(i)));
    fillReportRows(items);

    // A4 landscape, half-inch margins: 184.6 - 48 = 136.6 mm, 30 rows.
    PageDescription landscape = a4WithHalfInchMargins();
    landscape.pageLayout.setOrientation(QPageLayout::Landscape);
    write(landscape);
    EXPECT_EQ(pageCount(pdf), 2);
    const QString info = run("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+842 x 595 pts"))) << info.toStdString();
    int lastOnFirstPage = -1;
    for (const Word& w : words(pdf))
        if (w.page == 1 && w.text.startsWith("Row"))
            lastOnFirstPage = std::max(lastOnFirstPage, w.text.mid(3).toInt());
    EXPECT_EQ(lastOnFirstPage, 29);

}

// With no stored setup the paper is the one of the locale that rules paper
// (LC_ALL, else LC_PAPER, else LANG), not the interface language's. The
// locales named need not be installed.
TEST_F(CatalogReport, PaperWithoutAStoredSetupFollowsThePaperLocale)
{
    fillReportRows({plain(0, "One")});
    struct Case {
        const char* lcAll;
        const char* lcPaper;
        const char* lang;
        const char* interfaceLanguage;
        const char* pageSize;
    } cases[] = {
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", "en", "595 x 842 pts (A4)"},
        {nullptr, "en_US.UTF-8", "de_DE.UTF-8", "de", "612 x 792 pts (letter)"},
        {nullptr, nullptr, "es_MX.UTF-8", "es", "612 x 792 pts (letter)"},
        {nullptr, nullptr, "es_ES.UTF-8", "es", "595 x 842 pts (A4)"},
        {"fr_CA.UTF-8", "fr_FR.UTF-8", "fr_FR.UTF-8", "fr", "612 x 792 pts (letter)"},
        {"", "en_PH", "de_DE", "de", "612 x 792 pts (letter)"}, // an empty LC_ALL is not set
        {"C.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "en", "595 x 842 pts (A4)"},
        {nullptr, nullptr, nullptr, "en", "595 x 842 pts (A4)"},
    };
    const char* const names[] = {"LC_ALL", "LC_PAPER", "LANG"};
    // The machine's own locale and the interface language come back however
    // the test ends, a failed assertion included.
    struct Restore {
        const char* const* names;
        std::optional<QByteArray> saved[3];
        ~Restore()
        {
            for (int i = 0; i < 3; ++i)
                saved[i] ? qputenv(names[i], *saved[i]) : qunsetenv(names[i]);
            Locales::setInterfaceLanguage(QStringLiteral("en"));
        }
    } restore{names, {}};
    for (int i = 0; i < 3; ++i)
        if (qEnvironmentVariableIsSet(names[i]))
            restore.saved[i] = qgetenv(names[i]);
    for (const Case& c : cases) {
        SCOPED_TRACE((QByteArray(c.lcAll ? c.lcAll : "-") + " " + (c.lcPaper ? c.lcPaper : "-") + " "
                      + (c.lang ? c.lang : "-")).toStdString());
        const char* const values[] = {c.lcAll, c.lcPaper, c.lang};
        for (int i = 0; i < 3; ++i)
            values[i] ? qputenv(names[i], values[i]) : qunsetenv(names[i]);
        Locales::setInterfaceLanguage(QString::fromLatin1(c.interfaceLanguage));
        ASSERT_TRUE(writeCatalogPdf(Main::state().catalog, QFile::encodeName(pdf), QString()));
        const QString info = run("pdfinfo", {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+")
                                                     + QRegularExpression::escape(c.pageSize))))
            << info.toStdString();
    }
}

TEST_F(CatalogReport, PaperTooNarrowForTheColumnsGetsTheLayoutScaledToItsWidth)
{
    std::vector<Item> items;
    for (int i = 0; i < 60; ++i)
        items.push_back(plain(0, QString("Row%1").arg(i)));
    fillReportRows(items);

    // A5 upright, 5 mm margins: 138 mm between the margins for 197 mm of
    // columns (the last one ends there). Scaled by 138/197, the 200 mm of
    // height hold 285.5 layout mm: 237.5 between header and footer, 52 rows.
    PageDescription a5;
    a5.pageLayout = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                QPageLayout::Millimeter);
    write(a5);
    const double scale = 138.0 / 197;
    EXPECT_EQ(pageCount(pdf), 2);
    EXPECT_TRUE(run("pdfinfo", {pdf}).contains(QRegularExpression("Page size:\\s+420 x 595 pts")));

    int lastOnFirstPage = -1;
    std::map<int, int> createdTimesOnPage1;
    for (const Word& w : words(pdf, 5)) {
        // Nothing reaches past the right margin, the footer stays inside
        // the bottom one.
        EXPECT_LE(w.x1, 138 + 0.3) << w.text.toStdString();
        EXPECT_LE(w.y1, 200 + 0.3) << w.text.toStdString();
        if (w.page == 1 && w.text.startsWith("Row"))
            lastOnFirstPage = std::max(lastOnFirstPage, w.text.mid(3).toInt());
        // The last column, Date Created, is there at its scaled place.
        if (w.page == 1 && w.text == "2023-11-30") {
            EXPECT_NEAR(w.x0, 170 * scale, 1);
            ++createdTimesOnPage1[int(w.y0)];
        }
    }
    EXPECT_EQ(lastOnFirstPage, 51);
    EXPECT_EQ(int(createdTimesOnPage1.size()), 52);
    EXPECT_TRUE(pageText(pdf, 2).contains("Page 2"));
}

TEST_F(CatalogReport, AFailedWriteLeavesTheExistingFileAlone)
{
    fillReportRows({plain(0, "One"), plain(0, "Two")});
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous catalog");
    }
    // Root ignores permissions, but not the file size limit: the PDF cannot
    // grow past 100 bytes, so writing it fails half way.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool raised = false;
    try {
        writeCatalogPdf(Main::state().catalog, QFile::encodeName(pdf), QString());
    } catch (const IOError&) {
        raised = true;
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(raised);
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "previous catalog");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"catalog.pdf"}));

    // A folder that does not exist.
    EXPECT_THROW(writeCatalogPdf(Main::state().catalog, QFile::encodeName(dir.filePath("missing/catalog.pdf")), QString()), IOError);
}

TEST_F(CatalogReport, AStreamTakesTheReportAsItIsWritten)
{
    // PDF is written front to back, so a FIFO (or standard output) can take it.
    std::vector<Item> items;
    for (int i = 0; i < 70; ++i)
        items.push_back(plain(0, QStringLiteral("Row%1").arg(i)));
    fillReportRows(items);
    // The text of a report, but for the time it was made (to the second).
    const auto text = [](const QString& file) {
        static const QRegularExpression time("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d");
        return run("pdftotext", {"-layout", file, "-"}).replace(time, "TIME");
    };
    write();
    const QString expected = text(pdf);
    ASSERT_TRUE(expected.contains("TIME"));
    ASSERT_GE(pageCount(pdf), 2);

    const QByteArray fifo = QFile::encodeName(dir.filePath("report.pipe"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    QByteArray streamed;
    {
        ExportFixture::Reader reader(fifo);
        EXPECT_TRUE(writeCatalogPdf(Main::state().catalog, fifo, pageDescriptionToText(a4WithHalfInchMargins())));
        streamed = reader.bytes();
    }
    struct stat st;
    ASSERT_EQ(::lstat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    const QString copy = dir.filePath("streamed.pdf");
    {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(streamed);
    }
    EXPECT_EQ(pageCount(copy), pageCount(pdf));
    EXPECT_EQ(text(copy), expected);
}

TEST_F(CatalogReport, AStreamWhoseSpoolCannotBeWrittenIsAnIOError)
{
    // Qt's engine writes a stream as it goes; only the report's own writer,
    // which may give up half way, spools.
    if (!ReportPdfWriter::available())
        GTEST_SKIP() << "built without the report's own PDF writer";
    // The report goes to a stream by way of a spool file; here the spool
    // can take no byte at all (root ignores permissions, not this).
    std::vector<Item> items;
    for (int i = 0; i < 70; ++i)
        items.push_back(plain(0, QStringLiteral("Row%1").arg(i)));
    fillReportRows(items);
    const QByteArray fifo = QFile::encodeName(dir.filePath("report.pipe"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    std::optional<IOError> raised;
    QByteArray streamed;
    {
        ExportFixture::Reader reader(fifo);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 0;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        try {
            writeCatalogPdf(Main::state().catalog, fifo, QString());
        } catch (const IOError& error) {
            raised = error;
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        streamed = reader.bytes();
    }
    ASSERT_TRUE(raised);
    // An errno, as every I/O error carries, and the system's reason.
    EXPECT_EQ(raised->number(), EIO);
    EXPECT_EQ(raised->message(), QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_TRUE(streamed.isEmpty());
}

TEST_F(CatalogReport, AnInterruptBetweenPagesKeepsTheExistingFile)
{
    std::vector<Item> items;
    for (int i = 0; i < 70; ++i)
        items.push_back(plain(0, QStringLiteral("Row%1").arg(i)));
    fillReportRows(items);
    RecordingFrontend ui;
    write();
    // Asked at each page of the layout, at each page written, and before
    // the rename.
    const int pages = pageCount(pdf);
    ASSERT_GE(pages, 2);
    const int questions = ui.interruptQuestions;
    EXPECT_EQ(questions, pages + pages + 1);

    for (int at = 1; at <= questions; ++at) {
        SCOPED_TRACE(at);
        {
            QFile old(pdf);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
            old.write("previous catalog");
        }
        ui.interruptQuestions = 0;
        ui.interruptAt = at;
        EXPECT_THROW(writeCatalogPdf(Main::state().catalog, QFile::encodeName(pdf), QString()), QuitSignal);
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "previous catalog");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"catalog.pdf"}));
    }
}
