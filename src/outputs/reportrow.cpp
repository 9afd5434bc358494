/*
 * Reads the report rows of the results' file array for both exports: the column headings in the
 * interface language, a check that the array has the report layout, a row's level, and its name
 * with the indentation cut off. unindentedName relies on level for how much to cut, and both read
 * cells through Main::state().
 */
#include "outputs/reportrow.h"

#include "settings/errors.h"
#include "settings/locales.h"

namespace ReportRow {

QStringList exportedColumnNames()
{
    return {Locales::Field_ID(),
            Locales::Field_Level(),
            Locales::PopupMenu1_Name(),
            Locales::PopupMenu1_Kind(),
            Locales::Field_Length(),
            Locales::Report1_Version(),
            Locales::PopupMenu1_Date_Created(),
            Locales::PopupMenu1_Date_Modified(),
            Locales::Field_Path()};
}

void requireReportRows()
{
    const FileArray& fileArray = Main::state().results.fileArray;
    // An empty array passes; only a non-empty array whose column count differs from
    // Main::Report::Columns is refused.
    if (fileArray.rowCount() > 0 && fileArray.columnCount() != Main::Report::Columns)
        throw RuntimeError(0, QStringLiteral("The catalog has no report rows to export."));
}

qint64 level(int row)
{
    const Cell cell = Main::state().results.fileArray.at(row, Main::Report::Level);
    // A level held as text is parsed, and text that is no number gives 0 through toLongLong.
    return cell.kind() == Cell::Kind::Int64 ? cell.toInt64() : cell.toText().toLongLong();
}

QByteArray unindentedName(int row)
{
    CellTextBuffer buffer;
    const Cell cell = Main::state().results.fileArray.at(row, Main::Report::LocalName);
    const QByteArrayView view = cell.textIn(buffer);
    // A text cell's bytes live as long as the array: no copy.
    QByteArray name = cell.kind() == Cell::Kind::Text ? QByteArray::fromRawData(view.data(), view.size())
                                                      : view.toByteArray();
    const qint64 l = level(row);
    if (l <= 0)
        return name;
    // Example: level 2 cuts 8 bytes, and a name shorter than that comes back empty, since the cut
    // is capped at the name's size.
    const qsizetype cut = qsizetype(qMin<qint64>(4 * l, name.size()));
    // Still no copy for a text cell: the rest of the same bytes.
    if (cell.kind() == Cell::Kind::Text)
        return QByteArray::fromRawData(name.constData() + cut, name.size() - cut);
    return name.sliced(cut);
}

} // namespace ReportRow
