#include "outputs/csvexport.h"

#include "catalog/mainstate.h"
#include "outputs/csvformulaguard.h"
#include "outputs/replacingfile.h"
#include "outputs/reportrow.h"
#include "outputs/savedlocation.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <string>

namespace {

// A field goes in quotes when it holds one of these.
struct QuoteTable {
    bool needs[256] = {};
    QuoteTable() { needs[unsigned(',')] = needs[unsigned('\n')] = needs[unsigned('\r')] = needs[unsigned('"')] = true; }
};
const QuoteTable Quotes;

// The export writes one line per item: appended to one reused buffer,
// without a QByteArray per field or per number.
template <class Out>
void appendField(Out& out, QByteArrayView field)
{
    bool quoted = false;
    bool hasQuote = false;
    for (const char c : field) {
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
    if (CsvFormulaGuard::needsGuard(text))
        appendField(out, CsvFormulaGuard::guarded(text));
    else
        appendField(out, text);
}

// The columns after the name that hold free text. Length is a number and
// the two dates are dates: whatever their texts, they are never guarded.
bool isTextColumn(int column)
{
    return column == Main::Report::Kind || column == Main::Report::Version || column == Main::Report::LocalPath;
}

void appendNumber(std::string& out, qint64 value)
{
    CellTextBuffer buffer;
    const QByteArrayView text = Cell::int64(value).textIn(buffer);
    out.append(text.data(), size_t(text.size()));
}

// Report row r as its CSV line, with the line feed.
void appendDataLine(std::string& line, int row)
{
    const FileArray& rows = Main::state().results.fileArray;
    appendNumber(line, row + 1);
    line.push_back(',');
    appendNumber(line, ReportRow::level(row));
    line.push_back(',');
    appendTextField(line, ReportRow::unindentedName(row));
    for (const int column : ReportRow::ValueColumns) {
        line.push_back(',');
        CellTextBuffer buffer;
        const QByteArrayView text = rows.at(row, column).textIn(buffer);
        if (isTextColumn(column))
            appendTextField(line, text);
        else
            appendField(line, text);
    }
    line.push_back('\n');
}

// QByteArray with the two calls the line writer uses.
struct ByteArrayOut {
    QByteArray& bytes;
    void append(const char* data, size_t size) { bytes.append(data, qsizetype(size)); }
    void push_back(char c) { bytes.append(c); }
};

// The heading and every report row, a buffer of lines at a time.
void writeLines(ReplacingFile& out)
{
    const FileArray& fileArray = Main::state().results.fileArray;
    out.write(CsvExport::headingLine());
    out.write("\n");
    std::string lines;
    lines.reserve(1 << 17);
    for (int row = 0; row < fileArray.rowCount(); ++row) {
        App::checkInterrupt();
        appendDataLine(lines, row);
        if (lines.size() >= (1 << 16)) {
            out.write(QByteArrayView(lines.data(), qsizetype(lines.size())));
            lines.clear();
        }
    }
    out.write(QByteArrayView(lines.data(), qsizetype(lines.size())));
}

} // namespace

namespace CsvExport {

QByteArray headingLine()
{
    return ReportRow::exportedColumnNames().join(QLatin1Char(',')).toUtf8();
}

} // namespace CsvExport

namespace Main {

QByteArray ConvertToCSV(QByteArrayView field)
{
    QByteArray out;
    out.reserve(field.size() + 2);
    ByteArrayOut writer{out};
    appendField(writer, field);
    return out;
}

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

qint64 ExportCSV()
{
    return App::Guard(
        QStringLiteral("Main.ExportCSV"),
        [] {
            State& s = state();
            ReportRow::requireReportRows();
            const SavedLocation::ExportSave save = {s.remembered.lastFolderCSV,
                                                    s.remembered.lastFolderCSVPath,
                                                    QStringLiteral("CSV file (*.csv)"),
                                                    QStringLiteral("csv"),
                                                    Locales::CSV_file_IO_error(),
                                                    ReplacingFile::Streams::Allowed,
                                                    Locales::CSV_export_error()};
            return SavedLocation::saveExport(save, writeLines, [&s] { s.results.flagCSV = false; });
        },
        [](const std::exception&) {
            ShowMessage(Locales::CSV_export_exception(), QString());
            return qint64(-1);
        });
}

} // namespace Main
