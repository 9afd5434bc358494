/*
 * Turns a catalog's listing into CSV text and writes it through a ReplacingFile. CsvExport::write
 * sends the heading line, then lets OrderedChunks split the rows into ranges: appendDataLine
 * builds each range's lines into a string of its own, and each finished string is handed to the
 * file. Every field passes through appendField, which adds quotes only when a comma, line break or
 * quote is present; text columns pass CsvFormulaGuard first. Main::ExportCSV runs the write behind
 * the save dialog and error reporting, and marks CSV as saved.
 */
#include "outputs/csvexport.h"

#include "catalog/catalogfile.h"
#include "catalog/mainstate.h"
#include "outputs/csvformulaguard.h"
#include "outputs/orderedchunks.h"
#include "outputs/replacingfile.h"
#include "outputs/savedlocation.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <string>

namespace {

// A field goes in quotes when it holds one of these.
struct QuoteTable {
    bool needs[256] = {};
    // Only these four bytes are set; all others stay false from the empty initializer.
    QuoteTable() { needs[unsigned(',')] = needs[unsigned('\n')] = needs[unsigned('\r')] = needs[unsigned('"')] = true; }
};
const QuoteTable Quotes;

// The export writes one line per item: appended to one reused buffer,
// without a QByteArray per field or per number.
template <class Out>
void appendField(Out& out, QByteArrayView field)
{
    // A first pass finds whether quotes are needed and whether any must be doubled, so a plain
    // field is copied with a single append.
    bool quoted = false;
    bool hasQuote = false;
    for (const char c : field) {
        // The cast to unsigned char keeps bytes above 127, as in UTF-8 or native names, from
        // indexing the table with a negative value.
        if (Quotes.needs[static_cast<unsigned char>(c)]) {
            quoted = true;
            hasQuote = hasQuote || c == '"';
        }
    }
    if (!quoted) {
        out.append(field.data(), size_t(field.size()));
        return;
    }
    out.push_back('"');
    // With no quote inside, the field goes in whole between the quotes: a,b gives "a,b"; a"b gives
    // "a""b" by the loop below.
    if (!hasQuote) {
        out.append(field.data(), size_t(field.size()));
    } else {
        for (const char c : field) {
            out.push_back(c);
            if (c == '"')
                out.push_back('"');
        }
    }
    out.push_back('"');
}

// A text field: guarded against spreadsheet formulas, then quoted.
void appendTextField(std::string& out, QByteArrayView text)
{
    // The guard comes before the quoting: a name =1,2 becomes '=1,2 and then "'=1,2".
    if (CsvFormulaGuard::needsGuard(text))
        appendField(out, CsvFormulaGuard::guarded(text));
    else
        appendField(out, text);
}

void appendNumber(std::string& out, qint64 value)
{
    // The view returned by textIn points into buffer, so it is appended before buffer goes out of
    // scope.
    CellTextBuffer buffer;
    const QByteArrayView text = Cell::int64(value).textIn(buffer);
    out.append(text.data(), size_t(text.size()));
}

// Listing row r as its CSV line, with the line feed.
void appendDataLine(std::string& line, const Catalog& catalog, const std::vector<CatalogFile::Column>& columns,
                    int row)
{
    using CatalogFile::Column;
    // A comma goes before every field but the first, so no line ends with one.
    bool first = true;
    for (const Column column : columns) {
        if (!first)
            line.push_back(',');
        first = false;
        switch (column) {
        case Column::ID:
            // Row 0, the catalogued folder, gets ID 1.
            appendNumber(line, row + 1);
            break;
        case Column::Level:
            appendNumber(line, CatalogFile::level(catalog, row));
            break;
        case Column::Name:
            appendTextField(line, CatalogFile::unindentedName(catalog, row));
            break;
        default: {
            // Free text is guarded; numbers and dates, whatever their texts,
            // never are.
            CellTextBuffer buffer;
            // As with appendNumber, the text lives in buffer and is used only within this case.
            const QByteArrayView text = catalog.fileArray.at(row, CatalogFile::cellOf(catalog, column)).textIn(buffer);
            if (CatalogFile::holdsText(column))
                appendTextField(line, text);
            else
                appendField(line, text);
            break;
        }
        }
    }
    // Lines end with a line feed alone, no carriage return.
    line.push_back('\n');
}

// QByteArray with the two calls the line writer uses.
struct ByteArrayOut {
    // Lets the appendField template, written for std::string, append to a QByteArray, so
    // ConvertToCSV quotes exactly as the export does.
    QByteArray& bytes;
    void append(const char* data, size_t size) { bytes.append(data, qsizetype(size)); }
    void push_back(char c) { bytes.append(c); }
};

} // namespace

namespace CsvExport {

void write(const Catalog& catalog, ReplacingFile& out)
{
    // A catalog without listing rows stops here, before the heading is written.
    CatalogFile::requireListing(catalog);
    const std::vector<CatalogFile::Column> columns = CatalogFile::columnsOf(catalog);
    out.write(CatalogFile::csvHeading(columns));
    out.write("\n");
    // The first function builds the lines of rows first to end - 1 into its own string; the second
    // writes such a string to the file.
    OrderedChunks::write(
        catalog.fileArray.rowCount(),
        [&](int first, int end, std::string& lines) {
            for (int row = first; row < end; ++row)
                appendDataLine(lines, catalog, columns, row);
        },
        [&out](const std::string& lines) { out.write(QByteArrayView(lines.data(), qsizetype(lines.size()))); });
}

QByteArray headingLine()
{
    // The standard columns, not those of any loaded catalog.
    return CatalogFile::csvHeading(CatalogFile::standardColumns());
}

} // namespace CsvExport

namespace Main {

QByteArray ConvertToCSV(QByteArrayView field)
{
    QByteArray out;
    // Room for the two quotes; doubled quotes grow it further.
    out.reserve(field.size() + 2);
    ByteArrayOut writer{out};
    appendField(writer, field);
    return out;
}

// Applies the same rules one QChar at a time: quotes are doubled while copying, and the
// surrounding quotes are added at the end only if a special character was seen. No formula guard
// is applied here.
QString ConvertToCSV(const QString& field)
{
    bool quoted = false;
    QString out;
    out.reserve(field.size() + 2);
    for (const QChar c : field) {
        out.append(c);
        if (c == QLatin1Char('"')) {
            out.append(c);
            quoted = true;
        } else if (c == QLatin1Char(',') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            quoted = true;
        }
    }
    if (quoted)
        out = QLatin1Char('"') + out + QLatin1Char('"');
    return out;
}

qint64 ExportCSV(const std::optional<QByteArray>& target)
{
    return App::Guard(
        QStringLiteral("Main.ExportCSV"),
        [&] {
            State& s = state();
            CatalogFile::requireListing(s.catalog);
            // The remembered folder and path of the last CSV export seed the dialog.
            const SavedLocation::ExportSave save = {s.remembered.lastFolderCSV,
                                                    s.remembered.lastFolderCSVPath,
                                                    QStringLiteral("CSV file (*.csv)"),
                                                    QStringLiteral("csv"),
                                                    Locales::CSV_file_IO_error(),
                                                    ReplacingFile::Streams::Allowed,
                                                    Locales::CSV_export_error()};
            return SavedLocation::saveExport(
                save, target, [&s](ReplacingFile& out) { CsvExport::write(s.catalog, out); },
                [&s] { s.exports.saved << QStringLiteral("CSV"); });
        },
        [](const std::exception&) {
            // Any exception that escapes the export is shown as one message and gives -1.
            ShowMessage(Locales::CSV_export_exception(), QString());
            return qint64(-1);
        });
}

} // namespace Main
