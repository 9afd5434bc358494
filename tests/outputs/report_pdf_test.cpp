#include "catalog/mainstate.h"
#include "outputs/report/catalogpdf.h"
#include "outputs/report/ellipsischeck.h"
#include "outputs/report/pagedescription.h"
#include "outputs/report/reportdocument.h"
#include "outputs/report/report1.h"
#include "outputs/report/reportpdfwriter.h"
#include "settings/locales.h"

#include <gtest/gtest.h>

#include "support/runprogram.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

// The catalog PDF as the report's own writer makes it, held against the
// same report written through Qt's PDF engine: the same text for pdftotext
// and the same pixels, for rows that take the writer down every path
// (fallback fonts, right-to-left text, marks, clipping, Qt's text variants).

namespace {

// Memory running out where the test says: while armed, the first
// allocation made on any thread but the arming one fails, as it would on
// the writer's own thread when memory is short.
std::atomic<bool> allocationFailureArmed{false};
std::atomic<int> allocationFailuresRaised{0};
std::thread::id allocationFailureSpares; // the arming thread

class FailingAllocation {
public:
    FailingAllocation()
    {
        allocationFailuresRaised = 0;
        allocationFailureSpares = std::this_thread::get_id();
        allocationFailureArmed = true;
    }
    ~FailingAllocation() { allocationFailureArmed = false; }
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
    int raised() const { return allocationFailuresRaised; }
};

} // namespace

void* operator new(std::size_t size)
{
    if (allocationFailureArmed.load() && std::this_thread::get_id() != allocationFailureSpares
        && allocationFailureArmed.exchange(false)) {
        ++allocationFailuresRaised;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

#define SKIP_WITHOUT_DIRECT_WRITER()                                                                                   \
    if (!ReportPdfWriter::available())                                                                                 \
    GTEST_SKIP() << "built without the report's own PDF writer"

namespace {

int pageCount(const QString& pdf)
{
    const auto match = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(runProgram("pdfinfo", {pdf})));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// One page as a 72 dpi grey picture (PGM: header and pixels).
QByteArray pixels(const QString& pdf, int page)
{
    return runProgram("pdftoppm", {"-r", "72", "-gray", "-f", QString::number(page), "-l", QString::number(page), pdf});
}

void setText(int row, int column, const QString& text)
{
    Main::state().catalog.fileArray.setText(row, column, text.toUtf8());
}

struct Row {
    QString name;
    QString kind;
    QString version;
};

void fillRows(const std::vector<Row>& rows)
{
    Main::state().catalog.fileArray.clear();
    const int root = Main::state().catalog.fileArray.appendRow(Main::Report::Columns);
    setText(root, Main::Report::Name, "root");
    setText(root, Main::Report::LocalName, "root");
    int i = 0;
    for (const Row& item : rows) {
        const int row = Main::state().catalog.fileArray.appendRow(Main::Report::Columns);
        setText(row, Main::Report::Path, "/data");
        setText(row, Main::Report::Name, item.name);
        setText(row, Main::Report::LocalName, item.name);
        setText(row, Main::Report::Kind, item.kind);
        setText(row, Main::Report::Version, item.version);
        setText(row, Main::Report::SizeText, QString("%1.%2 KB").arg(i * 37 % 1000).arg(i % 10));
        setText(row, Main::Report::DateModified, QString("2024-03-%1 14:07:%2").arg(1 + i % 28, 2, 10, QChar('0')).arg(i % 60, 2, 10, QChar('0')));
        setText(row, Main::Report::DateCreated, "2023-11-30 08:00:00");
        ++i;
    }
}

PageDescription paper(QPageSize::PageSizeId size, QPageLayout::Orientation orientation, double marginPt,
                      int resolution = 0)
{
    PageDescription page;
    page.pageLayout = QPageLayout(QPageSize(size), orientation, QMarginsF(marginPt, marginPt, marginPt, marginPt),
                                  QPageLayout::Point);
    page.resolution = resolution;
    return page;
}

class DirectPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!ReportPdfWriter::available())
            GTEST_SKIP() << "built without the report's own PDF writer";
        Main::resetState();
        Locales::setInterfaceLanguage("en");
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        Locales::setInterfaceLanguage(QString());
        Main::resetState();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(DirectPdf, SameTextAndPixelsAsQtsOwnEngine)
{
    std::vector<Row> mixed = {
        {"Quarterly Report Budget Notes.pdf", "PDF document", ""},
        {"    Indented one level.txt", "Plain text document", ""},
        {"Wide " + QString(70, 'W') + " name", "Microsoft Word 97 - 2004 document template", ""},
        {"Tool", "Application", "12.34.5678 (build 9012)"},
        {"AVAWAY To Ta Te LT kerning.txt", "Document", ""},
        {"office ﬁle fi fl ffi.txt", "Document", ""},
        {"Ünïcödé e\u0301 a\u0308\u0323 marks.txt", "Document", ""},
        {"עברית שם.txt", "Document", ""},
        {"مرحبا بالعالم.txt", "Document", ""},
        {"名前 と 日本語.txt", "Document", ""},
        {"emoji \U0001F600 and \U0001F4C4.txt", "Document", ""},
        {"tab\there & ampersand && more.txt", "Document", ""},
        {"variant\u009cshort.txt", "Document", ""},
        {"", "Folder", ""},
        {"(parens) \\backslash\\ [brackets].txt", "Document", ""},
    };
    std::vector<Row> many;
    for (int i = 0; i < 130; ++i)
        many.push_back({QString("Row %1 Holiday Photo").arg(i), i % 3 ? "JPEG image" : "Folder", ""});

    struct Case {
        const char* what;
        std::vector<Row> rows;
        PageDescription page;
        QString folderName;
        QString folderPath;
        const char* language = "en";
    } cases[] = {
        {"scripts, marks, fallback fonts, cut names", mixed, paper(QPageSize::A4, QPageLayout::Portrait, 10), "Projects",
         "Data Disk/home/Projects"},
        {"three pages, page numbers", many, paper(QPageSize::A4, QPageLayout::Portrait, 36), "Photos", "Disk/Photos"},
        {"landscape Letter, odd margins, a path wider than its box", many,
         paper(QPageSize::Letter, QPageLayout::Landscape, 23.3), "Ordner mit Ümlauten",
         "Disk/" + QString("very/long/path/").repeated(20) + "end"},
        // The resolution decides how the margins round to device dots. (A5
        // upright is too narrow for the columns: its scaled layout is Qt's
        // engine's alone.)
        {"A5 at 300 dpi, margins between dots", mixed, paper(QPageSize::A5, QPageLayout::Landscape, 10.1, 300), "A5",
         "Disk/A5"},
        // The italic headings in Japanese and Chinese come from a CJK font
        // that has no italic face: Qt slants its upright glyphs.
        {"Japanese headings, slanted by Qt", many, paper(QPageSize::A4, QPageLayout::Portrait, 36),
         QStringLiteral("写真"), QStringLiteral("Disk/写真"), "ja"},
        {"Chinese headings, slanted by Qt, among every script", mixed, paper(QPageSize::A4, QPageLayout::Landscape, 20),
         QStringLiteral("项目"), QStringLiteral("Disk/项目"), "zh_CN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Locales::setInterfaceLanguage(c.language);
        fillRows(c.rows);
        Main::state().catalog.folderName = c.folderName;
        Main::state().catalog.folderPath = c.folderPath;
        const QString direct = dir.filePath("direct.pdf");
        const QString qt = dir.filePath("qt.pdf");
        const QString settings = pageDescriptionToText(c.page);
        // Each page shows the time it was laid out: both show the same.
        Report1::setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); });
        struct RestoreClock {
            ~RestoreClock() { Report1::setClock({}); }
        } restoreClock;
        ASSERT_TRUE(writeCatalogPdf(Main::state().catalog, QFile::encodeName(direct), settings, CatalogPdfPath::Direct));
        ASSERT_TRUE(writeCatalogPdf(Main::state().catalog, QFile::encodeName(qt), settings, CatalogPdfPath::QtEngine));
        const QByteArray directText = runProgram("pdftotext", {"-layout", direct, "-"});
        const QByteArray qtText = runProgram("pdftotext", {"-layout", qt, "-"});
        // The direct writer wrote it: it gave up on nothing here.
        EXPECT_TRUE(runProgram("pdfinfo", {direct}).contains("Producer:        zendrik"));
        // Qt's text map gives a glyph composed of several characters the
        // one precomposed character that reaches it (a + U+0308 + U+0323
        // becomes U+00E4 U+0323), this writer the characters themselves:
        // the same text in Unicode's terms, compared as such.
        // pdftotext -layout pads by characters, so such a line's blanks
        // differ in number too; the pixels below hold the places.
        // Where a fallback font draws them, Qt's map also names an Arabic
        // letter shaped to its positional form by that form (U+FEE3 for
        // U+0645), which NFKC takes back to the letter, and a character
        // beyond the BMP (an emoji) by nothing: those are left out on both
        // sides. Which fonts fall back depends on the machine's fonts.
        const auto normalized = [](const QByteArray& text) {
            static const QRegularExpression blanks(QStringLiteral(" +"));
            QString plain;
            for (const char32_t c : QString::fromUtf8(text).toUcs4())
                if (c <= 0xFFFF)
                    plain += QChar(char16_t(c));
            return plain.normalized(QString::NormalizationForm_KC).replace(blanks, QStringLiteral(" ")).toStdString();
        };
        EXPECT_EQ(normalized(directText), normalized(qtText));
        const int pages = pageCount(qt);
        ASSERT_GT(pages, 0);
        EXPECT_EQ(pageCount(direct), pages);
        for (const int page : {1, pages}) {
            SCOPED_TRACE(page);
            const QByteArray expected = pixels(qt, page);
            ASSERT_FALSE(expected.isEmpty());
            EXPECT_TRUE(pixels(direct, page) == expected);
        }
    }
}

// A build without the report's own writer (Qt not the version it was
// written for) writes every report through Qt's engine, whole; a build with
// it writes with it.
TEST(CatalogPdf, IsWrittenWithOrWithoutTheReportsOwnWriter)
{
    Main::resetState();
    Locales::setInterfaceLanguage("en");
    std::vector<Row> rows;
    for (int i = 0; i < 60; ++i)
        rows.push_back({QString("Row %1").arg(i), "Document", ""});
    fillRows(rows);
    Main::state().catalog.folderName = "Built";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("report.pdf");
    ASSERT_TRUE(writeCatalogPdf(Main::state().catalog, QFile::encodeName(pdf), QString(), CatalogPdfPath::Direct));
    EXPECT_GT(pageCount(pdf), 1);
    EXPECT_EQ(runProgram("pdfinfo", {pdf}).contains("Producer:        zendrik"), ReportPdfWriter::available());
    EXPECT_TRUE(runProgram("pdftotext", {pdf, "-"}).contains("Row 59"));
    Locales::setInterfaceLanguage(QString());
    Main::resetState();
}

namespace {
// What the fonts' text maps (ToUnicode CMaps, written uncompressed) say
// the glyphs stand for: every target of every bfchar and bfrange entry.
QStringList toUnicodeTargets(const QByteArray& pdf)
{
    const auto utf16 = [](const QString& hex) {
        QString text;
        for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
            text += QChar(char16_t(hex.mid(i, 4).toUShort(nullptr, 16)));
        return text;
    };
    static const QRegularExpression cmap(QStringLiteral("begincmap(.*?)endcmap"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression section(QStringLiteral("begin(bfchar|bfrange)(.*?)end\\1"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]*)>|\\[|\\]"));
    QStringList targets;
    for (auto maps = cmap.globalMatch(QString::fromLatin1(pdf)); maps.hasNext();) {
        const QString map = maps.next().captured(1);
        for (auto sections = section.globalMatch(map); sections.hasNext();) {
            const auto m = sections.next();
            QStringList tokens;
            for (auto it = hex.globalMatch(m.captured(2)); it.hasNext();) {
                const auto t = it.next();
                tokens << (t.captured(1).isNull() ? t.captured(0) : t.captured(1));
            }
            if (m.captured(1) == QLatin1String("bfchar")) {
                for (qsizetype i = 1; i < tokens.size(); i += 2)
                    targets << utf16(tokens[i]);
                continue;
            }
            for (qsizetype i = 0; i + 2 < tokens.size();) { // <first> <last> <target> or [<t> ...]
                const int first = tokens[i].toInt(nullptr, 16);
                const int last = tokens[i + 1].toInt(nullptr, 16);
                if (tokens[i + 2] == QLatin1String("[")) {
                    for (i += 3; i < tokens.size() && tokens[i] != QLatin1String("]"); ++i)
                        targets << utf16(tokens[i]);
                    ++i;
                } else {
                    QString target = utf16(tokens[i + 2]);
                    for (int cid = first; cid <= last; ++cid) {
                        targets << target;
                        target.back() = QChar(char16_t(target.back().unicode() + 1));
                    }
                    i += 3;
                }
            }
        }
    }
    return targets;
}
} // namespace

// Text extraction gives every name back as it was drawn: blanks as blanks,
// ligatures and marks as their characters, every script of the interface
// languages and Korean in a font that has it; and the document's title is
// the catalogued folder's name.
TEST_F(DirectPdf, TheTextLayerGivesEveryNameBack)
{
    const char* const names[] = {
        "Quarterly Report Budget Notes.pdf",
        "office file fi fl ffi ff.txt",       // ligatures the font may draw as one glyph
        "\xef\xac\x81" "le.txt",                  // U+FB01, the ligature as a character
        "caf\xc3\xa9 e\xcc\x81te na\xc3\xafve.txt", // precomposed and combining
        "\xc3\x86" "bler \xc3\xb8l \xc3\xa5 \xc3\xa4r \xc3\xb6.txt", // Danish, Swedish
        "Stra\xc3\x9f" "e \xc3\xbc" "ber \xc3\x84rger.txt",       // German
        "a\xc3\xa7\xc3\xa3o ni\xc3\xb1o perch\xc3\xa9.txt",    // Portuguese, Spanish, Italian
        "\xd0\x9e\xd1\x82\xd1\x87\xd1\x91\xd1\x82 \xd0\xb7\xd0\xb0 \xd0\xb3\xd0\xbe\xd0\xb4.txt", // Russian
        "\xe5\x90\x8d\xe5\x89\x8d \xe3\x81\xa8 \xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e \xe3\x82\xab\xe3\x82\xbf.txt", // Japanese
        "\xe4\xb8\xad\xe6\x96\x87\xe6\x96\x87\xe4\xbb\xb6\xe5\xa4\xb9.txt", // Chinese
        "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4.txt",            // Korean
        "(parens) \\backslash\\ [brackets] & more.txt",
        "a\xcc\x88\xcc\xa3 o\xcc\x88 marks drawn apart.txt", // a glyph for a + U+0308, one for U+0323
    };
    std::vector<Row> rows;
    // First, a q with a mark its font lacks: the mark is drawn by a fallback
    // font, or as nothing (the font's .notdef glyph) where there is none,
    // and the q's own glyph, used here first, stands for q alone wherever
    // it comes.
    rows.push_back({QString::fromUtf8("q\xcc\x88 then a plain q.txt"), "Document", ""});
    for (const char* name : names)
        rows.push_back({QString::fromUtf8(name), "Document", ""});
    fillRows(rows);
    Main::state().catalog.folderName = QString::fromUtf8("Dokumente \xed\x95\x9c");
    Main::state().catalog.folderPath = "Disk/Dokumente";
    const QString pdf = dir.filePath("names.pdf");
    ASSERT_TRUE(writeCatalogPdf(Main::state().catalog, QFile::encodeName(pdf), QString(), CatalogPdfPath::Direct));
    ASSERT_TRUE(runProgram("pdfinfo", {pdf}).contains("Producer:        zendrik"));

    const QByteArray text = runProgram("pdftotext", {pdf, "-"});
    EXPECT_FALSE(text.contains('\t')) << text.constData();
    // A glyph a letter and its mark share may read as the precomposed
    // letter where that came first: the same text in Unicode's terms.
    QStringList lines;
    for (const QByteArray& line : text.split('\n'))
        lines << QString::fromUtf8(line).normalized(QString::NormalizationForm_C);
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(lines.contains(QString::fromUtf8(name).normalized(QString::NormalizationForm_C))) << text.constData();
    }
    // Where no font on the machine has the mark, it reads as nothing; where
    // a fallback font draws it, as itself. Either way the plain q reads q.
    EXPECT_TRUE(lines.contains("q then a plain q.txt") || lines.contains(QString::fromUtf8("q\xcc\x88 then a plain q.txt")))
        << text.constData();
    EXPECT_TRUE(runProgram("pdfinfo", {pdf}).contains("Title:           Dokumente \xed\x95\x9c"));

    // pdftotext takes a tab for a blank; other readers keep what the map
    // says. The blank is mapped as one, and nothing to a control.
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList targets = toUnicodeTargets(file.readAll());
    EXPECT_TRUE(targets.contains(QStringLiteral(" ")));
    for (const QString& target : targets)
        for (const QChar c : target)
            EXPECT_GE(c.unicode(), 0x20) << "a glyph mapped to U+" << std::hex << c.unicode();
}

namespace {
// Fails every write after the first `allowed` bytes, as a full disk does.
class FillingDevice : public QIODevice {
public:
    explicit FillingDevice(qint64 allowed) : m_allowed(allowed) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override
    {
        if (m_written + length > m_allowed)
            return -1;
        m_written += length;
        return length;
    }

private:
    qint64 m_allowed;
    qint64 m_written = 0;
};

PageDescription smallPage()
{
    PageDescription page;
    page.pageLayout = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                  QPageLayout::Millimeter);
    return page;
}

// A document of `pages` pages, one text each in the given style.
void addPages(ReportDocument& document, int pages, const ReportDocument::TextStyle& style,
              const QString& text = QStringLiteral("Text"))
{
    for (int p = 0; p < pages; ++p) {
        document.beginPage();
        document.addText(QRectF(0, 0, 80, 5), style, QString("%1 on page %2").arg(text).arg(p + 1), false);
        document.addLine(QPointF(0, 6), QPointF(80, 6), 1);
    }
}
} // namespace

TEST(ReportPdfWriter, GivesUpOnlyOnWhatQtsEngineMustWrite)
{
    SKIP_WITHOUT_DIRECT_WRITER();
    const ReportDocument::TextStyle plain{"Helvetica", 12, false, false, false, Qt::AlignLeft};
    ReportDocument::TextStyle underlined = plain;
    underlined.underline = true;
    ReportDocument::TextStyle italic = plain;
    italic.italic = true;
    ReportDocument::TextStyle bold = plain;
    bold.bold = true;
    // The CJK font has one upright face: Qt slants it for italic, which
    // this writer repeats, and thickens it for bold, which it does not.
    const QString cjk = QStringLiteral("名前");
    struct Case {
        const char* what;
        ReportDocument::TextStyle style;
        ReportPdfWriter::Status status;
        double layoutScale = 1;
        QString text = QStringLiteral("Text");
    } cases[] = {
        {"plain text", plain, ReportPdfWriter::Status::Ok},
        {"an underline is drawn, not written as text", underlined, ReportPdfWriter::Status::Unsupported},
        {"a layout scaled down to a narrow page", plain, ReportPdfWriter::Status::Unsupported, 0.7},
        {"a font slanted by Qt for italic", italic, ReportPdfWriter::Status::Ok, 1, cjk},
        {"a font made bold by Qt", bold, ReportPdfWriter::Status::Unsupported, 1, cjk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ReportDocument document(smallPage());
        document.setLayoutScale(c.layoutScale);
        addPages(document, 2, c.style, c.text);
        ReportPdfWriter writer(buffer, smallPage(), 1200, "Title", "zendrik");
        bool taken = true;
        for (int p = 0; p < document.pageCount() && taken; ++p)
            taken = writer.takePage(document, p);
        const bool finished = taken && writer.finish();
        if (!finished)
            writer.abandon();
        EXPECT_EQ(writer.status(), c.status) << writer.unsupportedReason().toStdString();
        EXPECT_EQ(finished, c.status == ReportPdfWriter::Status::Ok);
        EXPECT_EQ(writer.unsupportedReason().isEmpty(), c.status == ReportPdfWriter::Status::Ok);
        if (finished) {
            EXPECT_TRUE(buffer.data().startsWith("%PDF-1.4"));
            EXPECT_TRUE(buffer.data().endsWith("%%EOF\n"));
        }
    }
}

TEST(ReportPdfWriter, AFailingDeviceIsAWriteError)
{
    SKIP_WITHOUT_DIRECT_WRITER();
    const ReportDocument::TextStyle plain{"Helvetica", 12, false, false, false, Qt::AlignLeft};
    // Fails in the header, in the pages, and in the fonts and tables at the end.
    for (const qint64 allowed : {qint64(0), qint64(2000), qint64(20000)}) {
        SCOPED_TRACE(allowed);
        FillingDevice device(allowed);
        ReportDocument document(smallPage());
        addPages(document, 40, plain);
        ReportPdfWriter writer(device, smallPage(), 1200, "Title", "zendrik");
        bool taken = true;
        for (int p = 0; p < document.pageCount() && taken; ++p)
            taken = writer.takePage(document, p);
        EXPECT_FALSE(taken && writer.finish());
        writer.abandon();
        EXPECT_EQ(writer.status(), ReportPdfWriter::Status::WriteError);
    }
}

TEST(ReportPdfWriter, AWriterThatCannotStartRefusesThePagesWithoutHanging)
{
    SKIP_WITHOUT_DIRECT_WRITER();
    const ReportDocument::TextStyle plain{"Helvetica", 12, false, false, false, Qt::AlignLeft};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ReportDocument document(smallPage());
    // More pages than may wait for the writing thread.
    addPages(document, 40, plain);
    FailingAllocation failing;
    ReportPdfWriter writer(buffer, smallPage(), 1200, "Title", "zendrik");
    bool taken = true;
    for (int p = 0; p < document.pageCount() && taken; ++p)
        taken = writer.takePage(document, p);
    EXPECT_FALSE(taken && writer.finish());
    writer.abandon();
    EXPECT_EQ(failing.raised(), 1);
    EXPECT_EQ(writer.status(), ReportPdfWriter::Status::OutOfMemory);
}

TEST_F(DirectPdf, RunningOutOfMemoryWhileWritingIsReportedAsInTheLayout)
{
    fillRows({{"One", "Document", ""}, {"Two", "Document", ""}});
    const QString pdf = dir.filePath("catalog.pdf");
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous catalog");
    }
    {
        FailingAllocation failing;
        // No document: false, as when the layout runs out, not an I/O error.
        EXPECT_FALSE(writeCatalogPdf(Main::state().catalog, QFile::encodeName(pdf), QString(), CatalogPdfPath::Direct));
        EXPECT_EQ(failing.raised(), 1);
    }
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "previous catalog");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"catalog.pdf"}));
}

TEST(ReportPdfWriter, WritesTheSameTextsOnceAndReusesThem)
{
    SKIP_WITHOUT_DIRECT_WRITER();
    const ReportDocument::TextStyle plain{"Helvetica", 12, false, false, false, Qt::AlignLeft};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ReportDocument document(smallPage());
    for (int p = 0; p < 3; ++p) {
        document.beginPage();
        for (int row = 0; row < 10; ++row)
            document.addText(QRectF(0, row * 5, 40, 5), plain, row % 2 ? "Folder" : "JPEG image", false);
        document.addText(QRectF(0, 60, 40, 5), plain, "Page " + ReportDocument::pageNumberPlaceholder(), true);
    }
    ReportPdfWriter writer(buffer, smallPage(), 1200, "Title", "zendrik");
    for (int p = 0; p < document.pageCount(); ++p)
        ASSERT_TRUE(writer.takePage(document, p));
    ASSERT_TRUE(writer.finish());
    // Two kinds and three page numbers laid out; the 28 other texts reused.
    EXPECT_EQ(writer.textsLaidOut(), 5);
    EXPECT_EQ(writer.textsReused(), 28);
}

// Texts whose glyphs several scripts, ligatures and marks share, many of
// them distinct and some coming back, in two sizes, aligned three ways and
// in italic (the CJK ones slanted by the writer), indented names among
// them, and a glyph that stands for different characters in different
// texts: the precomposed letter, and the letter and its mark that Qt draws
// with the same glyph.
void addVariedPages(ReportDocument& document)
{
    const ReportDocument::TextStyle styles[] = {
        {"Helvetica", 9, false, false, false, Qt::AlignLeft},
        {"Helvetica", 12, false, false, false, Qt::AlignLeft},
        {"Helvetica", 10, false, true, false, Qt::AlignRight},
        {"Helvetica", 12, false, true, false, Qt::AlignLeft},
        {"Helvetica", 11, false, false, false, Qt::AlignHCenter},
        {"DejaVu Sans", 9, false, false, false, Qt::AlignLeft}, // composes a letter and its mark
    };
    const QStringList words = {
        "office", "file", QString::fromUtf8("\xef\xac\x81le"), "ffi", QString::fromUtf8("caf\xc3\xa9"),
        QString::fromUtf8("e\xcc\x81te"), QString::fromUtf8("Stra\xc3\x9f" "e"), QString::fromUtf8("\xd0\x9e\xd1\x82\xd1\x87\xd1\x91\xd1\x82"),
        QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"), QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87"),
        QString::fromUtf8("\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4"), QString::fromUtf8("a\xcc\x88\xcc\xa3"), "(x)", "AVATAR",
        QString::fromUtf8("\xd7\xa2\xd7\x91\xd7\xa8\xd7\x99\xd7\xaa"), "tab\tstop", "Wolf",
    };
    for (int p = 0; p < 12; ++p) {
        document.beginPage();
        for (int row = 0; row < 4; ++row) {
            const int n = p * 4 + row;
            const QString text = QString::fromUtf8(n % 2 ? "caf\xc3\xa9 " : "cafe\xcc\x81 ") + QString::number(n);
            document.addText(QRectF(0, 130 + row * 5, 120, 5), styles[5], text, false);
        }
        for (int row = 0; row < 24; ++row) {
            const int n = p * 24 + row;
            QString text = QString(4 * (n % 5), QChar(u' ')) + words[n % words.size()] + ' '
                         + words[(n * 7 + 3) % words.size()];
            if (row % 3 == 0)
                text += ' ' + QString::number(n); // distinct
            else
                text += QStringLiteral(" again");
            // Some boxes end about where their texts do.
            const double width = row % 4 == 1 ? 14 + n % 17 : 120;
            document.addText(QRectF(0, row * 5, width, 5), styles[n % 5], text, false);
        }
        document.addText(QRectF(0, 125, 40, 5), styles[0], "Page " + ReportDocument::pageNumberPlaceholder(), true);
        document.addLine(QPointF(0, 123), QPointF(120, 123), 1);
    }
}

// The document written with the given shaping threads and text layout,
// and how many distinct texts were laid out; the moment of writing, the only
// difference allowed, taken out.
QByteArray writtenWithoutDate(const ReportDocument& document, int threads, ReportPdfWriter::TextLayout layout,
                              qint64* laidOut)
{
    ReportPdfWriter::setShapingThreads(threads);
    ReportPdfWriter::setTextLayout(layout);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        ReportPdfWriter writer(buffer, smallPage(), 1200, "Title", "zendrik");
        for (int p = 0; p < document.pageCount(); ++p)
            EXPECT_TRUE(writer.takePage(document, p));
        EXPECT_TRUE(writer.finish()) << writer.unsupportedReason().toStdString();
        *laidOut = writer.textsLaidOut();
    }
    ReportPdfWriter::setShapingThreads(0);
    ReportPdfWriter::setTextLayout(ReportPdfWriter::TextLayout::WhereChecked);
    QByteArray pdf = buffer.data();
    const qsizetype date = pdf.indexOf("/CreationDate (D:");
    EXPECT_GT(date, 0);
    return pdf.left(date) + pdf.mid(pdf.indexOf(')', date));
}

// Each thread shapes its own share, while the fonts number their glyphs,
// and each glyph keeps its first text, in page order.
TEST(ReportPdfWriter, TheFileIsTheSameHoweverManyThreadsShapeTheTexts)
{
    SKIP_WITHOUT_DIRECT_WRITER();
    ReportDocument document(smallPage());
    addVariedPages(document);
    qint64 laidOutByOne = 0;
    const QByteArray byOne = writtenWithoutDate(document, 1, ReportPdfWriter::TextLayout::WhereChecked, &laidOutByOne);
    for (const int threads : {2, 3, 4}) {
        SCOPED_TRACE(threads);
        qint64 laidOut = 0;
        EXPECT_EQ(writtenWithoutDate(document, threads, ReportPdfWriter::TextLayout::WhereChecked, &laidOut), byOne);
        // Each distinct text is laid out by one of them only.
        EXPECT_EQ(laidOut, laidOutByOne);
    }
}

// Plain texts shaped without the painter, always or once checked, give the
// file every text through the painter gives.
TEST(ReportPdfWriter, TheFileIsTheSameWhicheverWayTheTextsAreLaidOut)
{
    SKIP_WITHOUT_DIRECT_WRITER();
    ReportDocument document(smallPage());
    addVariedPages(document);
    for (const int threads : {1, 2}) {
        SCOPED_TRACE(threads);
        qint64 laidOut = 0;
        using Layout = ReportPdfWriter::TextLayout;
        const QByteArray painted = writtenWithoutDate(document, threads, Layout::PainterOnly, &laidOut);
        for (const Layout layout : {Layout::DirectWherePlain, Layout::WhereChecked})
            EXPECT_EQ(writtenWithoutDate(document, threads, layout, &laidOut), painted);
    }
}

TEST(EllipsisCheck, RemembersNothingThatChangesAnAnswer)
{
    // The same texts asked in turns with other widths, another font size
    // and after more distinct texts than are remembered give what a first
    // question gives.
    const QString name = "Quarterly Report Budget Notes and more.pdf";
    struct Question {
        qint64 size;
        double widthMm;
        QString text;
    } const questions[] = {
        {12, 92, name}, {12, 31, name}, {10, 31, name}, {12, 31, "Folder"}, {12, 20, name}, {14, 92, name},
    };
    std::vector<QString> first;
    for (const Question& q : questions)
        first.push_back(Main::EllipsisCheck("Helvetica", q.size, q.widthMm, q.text));
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[1], first[2]);
    EXPECT_EQ(first[3], "Folder");
    for (int i = 0; i < 5000; ++i)
        Main::EllipsisCheck("Helvetica", 12, 31, QString("Filler %1").arg(i));
    for (int round = 0; round < 2; ++round)
        for (size_t i = std::size(questions); i-- > 0;) {
            SCOPED_TRACE(i);
            const Question& q = questions[i];
            EXPECT_EQ(Main::EllipsisCheck("Helvetica", q.size, q.widthMm, q.text), first[i]);
        }
}
