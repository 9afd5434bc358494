// Every output writes the catalog it is given, whatever the current one
// is: a catalog made by hand, with no walk and no table behind it.
#include "catalog/catalog.h"
#include "catalog/mainstate.h"
#include "catalog/sqlitedb.h"
#include "outputs/csvexport.h"
#include "outputs/exports.h"
#include "outputs/replacingfile.h"
#include "outputs/report/catalogpdf.h"
#include "outputs/report/reportengine.h"
#include "outputs/sqliteexport.h"
#include "outputs/textlisting.h"
#include "settings/locales.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// One row of a hand-made listing: handMade writes each field into its own Report cell of the same
// row, and items is only written when the catalog is built with the Items column.
struct Row {
    QByteArray name; // with its indentation
    QByteArray kind;
    QByteArray length;
    QByteArray sizeText;
    // Stored as a number in the Level cell. The sample's deep.c has level 1, and its name carries
    // four leading blanks; the CSV expectation shows the name without them.
    qint64 level;
    QByteArray localPath;
    // Goes to catalog.folderRows rather than to a cell, one entry per appended row, so folderRows
    // stays as long as fileArray.
    bool folder;
    QByteArray items = QByteArray(); // the Items column, where the catalog holds it
};

// A listing as the completion would leave it, row 0 the folder itself.
Catalog handMade(const std::vector<Row>& rows, bool withItems = false)
{
    Catalog catalog;
    catalog.folderName = QStringLiteral("Hand");
    catalog.folderPath = QStringLiteral("host/srv/Hand");
    catalog.folder = "/srv/Hand";
    catalog.language = QStringLiteral("en");
    if (withItems)
        catalog.extraColumns.push_back(Catalog::ExtraColumn::Items);
    // The row width is the standard report columns plus one cell per extra column, so with Items
    // each row has Report::Columns + 1 cells and cellOf finds the Items cell among them.
    const int columns = Main::Report::Columns + int(catalog.extraColumns.size());
    for (const Row& r : rows) {
        namespace Report = Main::Report;
        const int row = catalog.fileArray.appendRow(columns);
        // The Path cell is "/srv/Hand" on every row, but deep.c's localPath is "/srv/Hand/sub",
        // and that is what the CSV and SQLite expectations show in their Path column.
        catalog.fileArray.setText(row, Report::Path, "/srv/Hand");
        catalog.fileArray.setText(row, Report::Name, r.name);
        catalog.fileArray.setText(row, Report::Kind, r.kind);
        catalog.fileArray.setText(row, Report::Length, r.length);
        catalog.fileArray.setText(row, Report::Version, "");
        // Fixed dates, so the expected CSV lines can spell them out literally.
        catalog.fileArray.setText(row, Report::DateCreated, "2024-03-05 14:07:09");
        catalog.fileArray.setText(row, Report::DateModified, "2024-03-06 08:00:00");
        catalog.fileArray.setInt64(row, Report::Level, r.level);
        catalog.fileArray.setText(row, Report::SizeText, r.sizeText);
        catalog.fileArray.setText(row, Report::LocalPath, r.localPath);
        catalog.fileArray.setText(row, Report::LocalName, r.name);
        if (withItems)
            catalog.fileArray.setText(row, catalog.cellOf(Catalog::ExtraColumn::Items), r.items);
        catalog.folderRows.push_back(r.folder);
    }
    // Set as the finished listing would have it; the item-records test builds a catalog without
    // it.
    catalog.listed = true;
    return catalog;
}

// Row 0 is the folder itself. Only the two folder rows carry Items values, "2" and "1"; the SQLite
// expectation later wants those stored as integers and the empty ones as text.
const std::vector<Row> sample = {
    {"Hand", "Folder", "4096", "", 0, "/srv/Hand", true, "2"},
    {"notes.txt", "Plain Text", "1500", "2 KB", 0, "/srv/Hand", false, ""},
    {"sub", "Folder", "4096", "", 0, "/srv/Hand", true, "1"},
    {"    deep.c", "C source code", "7", "7 bytes", 1, "/srv/Hand/sub", false, ""},
};

class CatalogValue : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from a fresh main state, so a catalog or setting left by another test
        // cannot reach the outputs.
        Main::resetState();
        Locales::setInterfaceLanguage(QStringLiteral("en"));
        // The current catalog is another one altogether: the outputs must
        // not read it.
        Main::state().catalog = handMade({{"Other", "Folder", "1", "", 0, "/other", true}});
    }
    void TearDown() override
    {
        // An empty language undoes the English chosen in SetUp before the state is reset.
        Locales::setInterfaceLanguage(QString());
        Main::resetState();
    }

    // Writers and readers take the name as encoded bytes, so the temporary directory's path is
    // converted with QFile::encodeName.
    QByteArray path(const char* name) const { return QFile::encodeName(dir.filePath(QString::fromLatin1(name))); }
    // The file is committed only if the writer returns; a writer that throws leaves before commit.
    void write(void (*writer)(const Catalog&, ReplacingFile&), const Catalog& catalog, const QByteArray& file)
    {
        ReplacingFile out(file);
        out.open();
        writer(catalog, out);
        out.commit();
    }
    // An unreadable or missing file gives an empty array, so the non-empty check on each export
    // fails for a file that was never written too.
    static QByteArray contentOf(const QByteArray& file)
    {
        QFile f(QFile::decodeName(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Each result row becomes its cells joined with '|', so an empty cell shows as two bars in a
    // row, as in "notes.txt||text".
    static QStringList tableRows(const QByteArray& file, const QString& query)
    {
        Database db(file);
        Statement select(db, query.toUtf8());
        QStringList rows;
        while (select.step()) {
            QStringList cells;
            for (int c = 0; c < select.columnCount(); ++c)
                cells << QString::fromUtf8(select.columnText(c).toByteArray());
            rows << cells.join('|');
        }
        return rows;
    }

    // A fresh directory per test, removed with the fixture, so file names can repeat across tests.
    QTemporaryDir dir;
};

} // namespace

TEST_F(CatalogValue, EveryOutputWritesTheCatalogItIsGiven)
{
    const Catalog catalog = handMade(sample);

    // IDs count from 1 in row order, and the folder row 0 is written as ID 1.
    write(&CsvExport::write, catalog, path("c.csv"));
    EXPECT_EQ(contentOf(path("c.csv")),
              "ID,Level,Name,Kind,Length,Version,Date Created,Date Modified,Path\n"
              "1,0,Hand,Folder,4096,,2024-03-05 14:07:09,2024-03-06 08:00:00,/srv/Hand\n"
              "2,0,notes.txt,Plain Text,1500,,2024-03-05 14:07:09,2024-03-06 08:00:00,/srv/Hand\n"
              "3,0,sub,Folder,4096,,2024-03-05 14:07:09,2024-03-06 08:00:00,/srv/Hand\n"
              "4,1,deep.c,C source code,7,,2024-03-05 14:07:09,2024-03-06 08:00:00,/srv/Hand/sub\n");

    write(&SqliteExport::write, catalog, path("c.sqlite"));
    EXPECT_EQ(tableRows(path("c.sqlite"), "SELECT ID, Level, Name, Kind, Length, Path FROM Files ORDER BY ID"),
              QStringList({"1|0|Hand|Folder|4096|/srv/Hand", "2|0|notes.txt|Plain Text|1500|/srv/Hand",
                           "3|0|sub|Folder|4096|/srv/Hand", "4|1|deep.c|C source code|7|/srv/Hand/sub"}));

    const QList<QByteArray> lines = TextListing::render(catalog).split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("Name"));
    EXPECT_TRUE(lines[1].startsWith("notes.txt "));
    EXPECT_TRUE(lines[1].contains("2 KB"));
    EXPECT_TRUE(lines[3].startsWith("    deep.c "));
    // "Other" is only in the current catalog set up in SetUp, so finding it would mean the listing
    // read that catalog.
    EXPECT_FALSE(TextListing::render(catalog).contains("Other"));

    // The report: its heading and footer name the given catalog's folder.
    ASSERT_TRUE(writeCatalogPdf(catalog, path("c.pdf"), QString()));
    QProcess text;
    // pdftotext writes the PDF's text to standard output when given "-" as the output name; the
    // wait allows it up to 30 seconds.
    text.start(QStringLiteral("pdftotext"), {QFile::decodeName(path("c.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("host/srv/Hand")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("deep.c"));
    EXPECT_FALSE(printed.contains("Other"));

    // The list of exports writes through the same writers.
    for (const Exports::Kind& kind : Exports::kinds()) {
        SCOPED_TRACE(kind.name.toStdString());
        // Each export kind writes its own file, named after the kind, so no kind overwrites
        // another's output.
        const QByteArray file = path("by-list") + kind.name.toLatin1();
        write(kind.write, catalog, file);
        EXPECT_FALSE(contentOf(file).isEmpty());
    }
}

TEST_F(CatalogValue, AnOptionalColumnFollowsTheStandardOnesInBothFiles)
{
    const Catalog catalog = handMade(sample, true);

    write(&CsvExport::write, catalog, path("items.csv"));
    const QList<QByteArray> lines = contentOf(path("items.csv")).split('\n');
    // Items follows the nine standard columns. Row 1 (the folder Hand) ends with its "2", and row
    // 2 (notes.txt) ends with an empty field after the comma.
    EXPECT_EQ(lines[0], "ID,Level,Name,Kind,Length,Version,Date Created,Date Modified,Path,Items");
    EXPECT_TRUE(lines[1].endsWith(",/srv/Hand,2"));
    EXPECT_TRUE(lines[2].endsWith(",/srv/Hand,"));

    write(&SqliteExport::write, catalog, path("items.sqlite"));
    // The same cell text is stored as an integer where it reads as a number and as text where it
    // is empty.
    EXPECT_EQ(tableRows(path("items.sqlite"), "SELECT Name, Items, typeof(Items) FROM Files ORDER BY ID"),
              QStringList({"Hand|2|integer", "notes.txt||text", "sub|1|integer", "deep.c||text"}));
}

// A change report: the sample with a change and an old value on each row.
Catalog changeReport()
{
    // The plain sample supplies the standard cells and folder rows. The report adds two extra
    // columns, Change and OldValue, filled per row from the changes table.
    const Catalog plain = handMade(sample);
    Catalog report;
    report.folderName = plain.folderName;
    report.folderPath = plain.folderPath;
    report.extraColumns = {Catalog::ExtraColumn::Change, Catalog::ExtraColumn::OldValue};
    // Indexed by row, so it needs one pair for each of the sample's four rows; row 0, the folder,
    // has no change.
    const char* changes[][2] = {{"", ""}, {"changed", "Length: 1200"}, {"added", ""}, {"moved", "/old, place"}};
    for (int row = 0; row < plain.fileArray.rowCount(); ++row) {
        report.fileArray.appendRow(Main::Report::Columns + 2);
        // Only the first Report::Columns cells are copied; the two extra cells are filled from the
        // changes table below.
        for (int cell = 0; cell < Main::Report::Columns; ++cell)
            report.fileArray.set(row, cell, plain.fileArray.at(row, cell));
        report.fileArray.setText(row, report.cellOf(Catalog::ExtraColumn::Change), changes[row][0]);
        report.fileArray.setText(row, report.cellOf(Catalog::ExtraColumn::OldValue), changes[row][1]);
        report.folderRows.push_back(plain.isFolderRow(row));
    }
    report.listed = true;
    // The PDF test expects these shown as "1 added, 0 removed, 1 changed, 1 moved" and "Net
    // change: +300 bytes".
    report.changeCounts = Catalog::ChangeCounts{1, 0, 1, 1, 300};
    return report;
}

TEST_F(CatalogValue, AChangeReportHasItsChangeFirstAndItsOldValueLast)
{
    const Catalog report = changeReport();
    write(&CsvExport::write, report, path("changes.csv"));
    const QList<QByteArray> lines = contentOf(path("changes.csv")).split('\n');
    ASSERT_GE(lines.size(), 5);
    // Change comes first and Old value last, although both are extra columns stored after the
    // standard cells.
    EXPECT_EQ(lines[0], "Change,ID,Level,Name,Kind,Length,Version,Date Created,Date Modified,Path,Old value");
    EXPECT_EQ(lines[1], ",1,0,Hand,Folder,4096,,2024-03-05 14:07:09,2024-03-06 08:00:00,/srv/Hand,");
    EXPECT_EQ(lines[2],
              "changed,2,0,notes.txt,Plain Text,1500,,2024-03-05 14:07:09,2024-03-06 08:00:00,/srv/Hand,Length: 1200");
    // The old value "/old, place" holds a comma, so the CSV quotes it; the SQLite row below keeps
    // it bare.
    EXPECT_EQ(lines[4], "moved,4,1,deep.c,C source code,7,,2024-03-05 14:07:09,2024-03-06 08:00:00,/srv/Hand/sub,"
                        "\"/old, place\"");

    write(&SqliteExport::write, report, path("changes.sqlite"));
    EXPECT_EQ(tableRows(path("changes.sqlite"), "SELECT Change, ID, Name, \"Old value\" FROM Files ORDER BY ID"),
              QStringList({"|1|Hand|", "changed|2|notes.txt|Length: 1200", "added|3|sub|", "moved|4|deep.c|/old, place"}));

    const QList<QByteArray> listed = TextListing::render(report).split('\n');
    ASSERT_GE(listed.size(), 4);
    // The Change column is nine characters wide: "Change" gets 3 blanks and "changed" 2. For
    // "moved" that is 4 blanks, plus deep.c's own 4 blanks of indentation, giving 8 before the
    // name.
    EXPECT_TRUE(listed[0].startsWith("Change   Name ")) << listed[0].constData();
    EXPECT_TRUE(listed[1].startsWith("changed  notes.txt ")) << listed[1].constData();
    EXPECT_TRUE(listed[3].startsWith("moved        deep.c ")) << listed[3].constData();

    // The report: the change before each name, the totals at the end.
    ASSERT_TRUE(writeCatalogPdf(report, path("changes.pdf"), QString()));
    QProcess text;
    // -layout keeps columns side by side on one text line, which the "Change +Name" patterns rely
    // on.
    text.start(QStringLiteral("pdftotext"), {"-layout", QFile::decodeName(path("changes.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QRegularExpression("Change +Name"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QRegularExpression("changed +notes.txt"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains("1 added, 0 removed, 1 changed, 1 moved")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Net change: +300 bytes")) << printed.toStdString();
}

TEST_F(CatalogValue, ItemRecordsAreNoListing)
{
    // A walk that ended early leaves its item records: no output takes them.
    Catalog records;
    // One row of Main::Record::Columns cells: item-record width rather than report width, and the
    // catalog is never marked as listed.
    records.fileArray.appendRow(Main::Record::Columns);
    for (const auto& writer : {&CsvExport::write, &SqliteExport::write}) {
        ReplacingFile out(path("records"));
        out.open();
        // Both writers must refuse by throwing RuntimeError, not by writing an empty or partial
        // file.
        EXPECT_THROW(writer(records, out), RuntimeError);
    }
}

TEST(ReportEngine, TheClosingBandFollowsTheLastRowOnce)
{
    // A source of `rows` rows whose closing band reads their count.
    struct Counting : ReportDataSource {
        int rows = 0;
        int at = 0;
        void Run() override { at = 0; }
        bool Eof() override { return at >= rows; }
        QVariant Field(const QString& name) override
        {
            // A row field prints the 1-based row number at, while Count prints at itself. Once the
            // rows are used up, at equals rows, so the closing band prints their count.
            return name == QLatin1String("Count") ? QVariant(QString::number(at)) : QVariant(QString::number(at + 1));
        }
        QVariant Field(qint64) override { return QVariant(); }
        // Moves to the next row and returns false either way; Eof is what tells the end.
        bool NextRecord() override { return ++at, false; }
        qint64 Type(const QString&) override { return 0; }
    };
    // Heights used in the arithmetic below: header 20, footer 28, one row 10, closing band 30.
    ReportSection header(QStringLiteral("PageHeader"), 20);
    ReportSection footer(QStringLiteral("PageFooter"), 28);
    ReportSection body(QStringLiteral("Body"), 10);
    ReportSection closing(QStringLiteral("Summary"), 30);
    ReportField line(QStringLiteral("Line"));
    line.dataField = QStringLiteral("Row");
    line.width = 50;
    line.height = 10;
    body.add(&line);
    ReportField total(QStringLiteral("Total"));
    total.dataField = QStringLiteral("Count");
    total.width = 50;
    total.height = 10;
    closing.add(&total);

    PageDescription a4;
    a4.pageLayout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                QPageLayout::Millimeter);
    // 297 mm: 249 mm for rows between header and footer, 24 rows of 10 mm.
    const struct {
        // With 21 rows the closing band starts at 20 + 210 = 230 and ends at 260, within the 269
        // before the footer. With 22 rows it would start at 240 and end at 270, so it moves to
        // page 1.
        int rows;
        int pages;
        int summaryPage;
    } cases[] = {{0, 1, 0}, {3, 1, 0}, {21, 1, 0}, {22, 2, 1}, {24, 2, 1}, {25, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        Report report;
        report.setPageHeader(&header);
        report.setPageFooter(&footer);
        report.setReportFooter(&closing);
        // The rows come from the body section as the group's detail band.
        auto group = std::make_unique<ReportGroup>(QStringLiteral("detailGroup"));
        group->detail = &body;
        report.addGroup(std::move(group));
        Counting source;
        source.rows = c.rows;
        ASSERT_TRUE(report.run(source, a4));
        const ReportDocument* document = report.document();
        ASSERT_EQ(document->pageCount(), c.pages);
        int summaries = 0;
        for (int page = 0; page < document->pageCount(); ++page) {
            for (const ReportDocument::DrawnItem& item : document->pageItems(page)) {
                // The count must match, sit on the expected page, and sit at or below the last row
                // on that page. With 3 rows, the third row also prints "3", but at top 40, above
                // 20 + 30 = 50, so only the closing band counts.
                if (item.text == QString::number(c.rows) && item.rect.top() > 0 && page == c.summaryPage
                    && item.rect.top() >= 20 + 10 * (page == 0 ? qMin(c.rows, 24) : c.rows - 24) - 1e-6)
                    ++summaries;
            }
        }
        // Exactly one match: the band is neither missing nor drawn twice.
        EXPECT_EQ(summaries, 1);
    }
}
