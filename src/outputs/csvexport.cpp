#include "outputs/csvexport.h"

#include "catalog/mainstate.h"
#include "outputs/replacingfile.h"
#include "outputs/reportrow.h"
#include "outputs/savedlocation.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <QFile>

namespace {

bool needsQuotes(char c)
{
    return c == ',' || c == '\n' || c == '\r' || c == '"';
}

void appendField(QByteArray& out, QByteArrayView field)
{
    bool quoted = false;
    bool hasQuote = false;
    for (const char c : field) {
        if (needsQuotes(c)) {
            quoted = true;
            hasQuote = hasQuote || c == '"';
        }
    }
    if (!quoted) {
        out.append(field.data(), field.size());
        return;
    }
    out.append('"');
    if (!hasQuote) {
        out.append(field.data(), field.size());
    } else {
        for (const char c : field) {
            out.append(c);
            if (c == '"')
                out.append('"');
        }
    }
    out.append('"');
}

void appendCell(QByteArray& out, int row, int column)
{
    CellTextBuffer buffer;
    appendField(out, Main::state().results.fileArray.at(row, column).textIn(buffer));
}

// Report row r as its CSV line, with the line feed.
void appendDataLine(QByteArray& line, int row)
{
    using namespace Main;
    line.append(QByteArray::number(row + 1));
    line.append(',');
    line.append(QByteArray::number(ReportRow::level(row)));
    line.append(',');
    appendField(line, ReportRow::unindentedName(row));
    for (const int column : {Report::Kind, Report::Length, Report::Version, Report::DateCreated,
                             Report::DateModified, Report::LocalPath}) {
        line.append(',');
        appendCell(line, row, column);
    }
    line.append('\n');
}

} // namespace

namespace CsvExport {

QByteArray headingLine()
{
    const QStringList names = {Locales::Field_ID(),           Locales::Field_Level(),
                               Locales::PopupMenu1_Name(),    Locales::PopupMenu1_Kind(),
                               Locales::Field_Length(),       Locales::Report1_Version(),
                               Locales::PopupMenu1_Date_Created(), Locales::PopupMenu1_Date_Modified(),
                               Locales::Field_Path()};
    return names.join(QLatin1Char(',')).toUtf8();
}

} // namespace CsvExport

namespace Main {

QByteArray ConvertToCSV(QByteArrayView field)
{
    QByteArray out;
    out.reserve(field.size() + 2);
    appendField(out, field);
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
            const FileArray& fileArray = s.results.fileArray;
            // The export reads report rows (11 columns); item records left by
            // a stopped run have 10.
            if (fileArray.rowCount() > 0 && fileArray.columnCount() != Report::Columns)
                throw RuntimeError(0, QStringLiteral("The catalog has no report rows to export."));

            using SavedLocation::ExportTarget;
            const ExportTarget target = SavedLocation::chooseExportFile(
                s.remembered.lastFolderCSV, s.remembered.lastFolderCSVPath, QStringLiteral("CSV file (*.csv)"),
                QStringLiteral("csv"), Locales::CSV_file_IO_error());
            if (target.outcome != ExportTarget::Outcome::Chosen)
                return qint64(target.outcome == ExportTarget::Outcome::Cancelled ? 0 : -1);
            const QByteArray& file = target.file;

            const QByteArray heading = CsvExport::headingLine();
            try {
                ReplacingFile out(file);
                out.open();
                out.write(heading);
                out.write("\n");
                QByteArray line;
                for (int row = 0; row < fileArray.rowCount(); ++row) {
                    App::checkInterrupt();
                    line.clear();
                    appendDataLine(line, row);
                    out.write(line);
                }
                out.commit();
            } catch (const IOError& error) {
                ShowFailure(Locales::CSV_export_error(), QFile::decodeName(file), error.message());
                return qint64(-1);
            }

            s.results.flagCSV = false;
            announceExports();
            return qint64(0);
        },
        [](const std::exception&) {
            ShowMessage(Locales::CSV_export_exception(), QString());
            return qint64(-1);
        });
}

} // namespace Main
