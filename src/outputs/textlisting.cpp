/*
 * Lays out the catalog's listing as aligned text columns. produce measures every heading and cell,
 * after escaping when asked, to fix each column's width. It then builds the heading line and one
 * line per listing row and hands each to a callback. render collects the lines into one buffer,
 * and write sends each one to the file after checking for an interrupt.
 */
#include "outputs/textlisting.h"

#include "catalog/catalog.h"
#include "outputs/displaywidth.h"
#include "outputs/replacingfile.h"
#include "outputs/terminaltext.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <QString>
#include <vector>

namespace TextListing {
namespace {

// Columns as the printed report orders them; the size is right-aligned.
// A change report's listing has its change in front of them.
struct Column {
    int cell;
    bool alignRight;
    QString (*heading)(const QString&);
};
const Column standardColumns[] = {
    {Main::Report::LocalName, false, Locales::PopupMenu1_Name},
    {Main::Report::Kind, false, Locales::PopupMenu1_Kind},
    {Main::Report::SizeText, true, Locales::PopupMenu1_Size},
    {Main::Report::Version, false, Locales::Report1_Version},
    {Main::Report::DateModified, false, Locales::PopupMenu1_Date_Modified},
    {Main::Report::DateCreated, false, Locales::PopupMenu1_Date_Created},
};

std::vector<Column> columnsOf(const Catalog& catalog)
{
    std::vector<Column> columns;
    // A negative cell means the catalog has no change column. When it has one, it comes first, so
    // the name column is not always index 0.
    const int change = catalog.cellOf(Catalog::ExtraColumn::Change);
    if (change >= 0)
        columns.push_back({change, false, Locales::Field_Change});
    columns.insert(columns.end(), std::begin(standardColumns), std::end(standardColumns));
    return columns;
}
// A very long name would push every other column far right; past this
// width (in terminal cells) a name is written whole and its line's columns
// shift.
constexpr int MaxNameWidth = 60;

void appendPadded(QByteArray& line, QByteArrayView text, int width, bool alignRight)
{
    // Padding counts terminal cells, not bytes, so multi-byte and wide characters align. Text
    // wider than the width gets no padding and pushes the rest of its line right.
    const int pad = qMax(0, width - DisplayWidth::ofUtf8(text));
    if (alignRight)
        line.append(pad, ' ');
    line.append(text);
    if (!alignRight)
        line.append(pad, ' ');
}

// Lays the listing out and hands it to `deliver` a line at a time.
template <class Deliver>
void produce(const Catalog& catalog, Texts texts, Deliver&& deliver)
{
    const FileArray& rows = catalog.fileArray;
    const std::vector<Column> columns = columnsOf(catalog);
    const int ColumnCount = int(columns.size());
    // The name is the first standard column: with a change column, 7 columns minus 6 gives index
    // 1.
    const int nameColumn = ColumnCount - int(std::size(standardColumns));
    std::vector<QByteArray> headings;
    for (const Column& column : columns)
        headings.push_back(column.heading(QString()).toUtf8());
    const bool hasRows = catalog.hasListingRows();
    const bool escape = texts == Texts::Escaped;
    CellTextBuffer buffer;
    QByteArray escapedText;
    // A cell as the reader gets it.
    const auto cellText = [&](int r, int c) -> QByteArrayView {
        const QByteArrayView text = rows.at(r, columns[c].cell).textIn(buffer);
        if (!escape)
            return text;
        escapedText = TerminalText::escaped(text);
        return escapedText;
    };

    std::vector<int> widths(columns.size());
    for (int c = 0; c < ColumnCount; ++c)
        widths[c] = DisplayWidth::ofUtf8(headings[c]);
    // Listing rows start at row 1, so row 0 is never measured or printed.
    for (int r = 1; hasRows && r < rows.rowCount(); ++r) {
        for (int c = 0; c < ColumnCount; ++c)
            widths[c] = qMax(widths[c], DisplayWidth::ofUtf8(cellText(r, c)));
    }
    // Only the name is capped. Names measuring up to 85 cells give a width of 60, and a longer
    // name gets no padding.
    widths[size_t(nameColumn)] = qMin(widths[size_t(nameColumn)], MaxNameWidth);

    QByteArray line;
    auto emitLine = [&](auto text) {
        line.clear();
        for (int c = 0; c < ColumnCount; ++c) {
            if (c > 0)
                line += "  ";
            const bool last = c == ColumnCount - 1;
            // The last column is not padded, so lines end without blanks.
            appendPadded(line, text(c), last ? 0 : widths[c], columns[c].alignRight);
        }
        // Trailing blanks can still come from empty cells at the end of a row, and are trimmed.
        while (line.endsWith(' '))
            line.chop(1);
        line += '\n';
        deliver(line);
    };
    emitLine([&](int c) { return QByteArrayView(headings[c]); });
    for (int r = 1; hasRows && r < rows.rowCount(); ++r)
        emitLine([&](int c) { return cellText(r, c); });
}

} // namespace

QByteArray render(const Catalog& catalog, Texts texts)
{
    QByteArray out;
    produce(catalog, texts, [&](const QByteArray& line) { out += line; });
    return out;
}

void write(const Catalog& catalog, ReplacingFile& out, Texts texts)
{
    produce(catalog, texts, [&](const QByteArray& line) {
        // The interrupt check runs before each line, so a run that is asked to end stops between
        // rows.
        App::checkInterrupt();
        out.write(line);
    });
}

} // namespace TextListing
