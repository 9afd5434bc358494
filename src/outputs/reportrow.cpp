#include "outputs/reportrow.h"

#include "catalog/mainstate.h"

namespace ReportRow {

qint64 level(int row)
{
    const Cell cell = Main::fileArray.at(row, Main::Report::Level);
    return cell.kind() == Cell::Kind::Int64 ? cell.toInt64() : cell.toText().toLongLong();
}

QByteArray unindentedName(int row)
{
    const Cell cell = Main::fileArray.at(row, Main::Report::LocalName);
    QByteArray name;
    if (cell.kind() == Cell::Kind::Text) {
        const QByteArrayView view = cell.textView();
        name = QByteArray::fromRawData(view.data(), view.size()); // no copy
    } else {
        name = cell.toText();
    }
    const qint64 l = level(row);
    if (l > 0)
        name = name.sliced(qMin<qint64>(4 * l, name.size()));
    return name;
}

} // namespace ReportRow
