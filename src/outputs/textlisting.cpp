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
struct Column {
    int cell;
    bool alignRight;
};
const Column columns[] = {
    {Main::Report::LocalName, false}, {Main::Report::Kind, false},         {Main::Report::SizeText, true},
    {Main::Report::Version, false},   {Main::Report::DateModified, false}, {Main::Report::DateCreated, false},
};
constexpr int ColumnCount = 6;
// A very long name would push every other column far right; past this
// width (in terminal cells) a name is written whole and its line's columns
// shift.
constexpr int MaxNameWidth = 60;

void appendPadded(QByteArray& line, QByteArrayView text, int width, bool alignRight)
{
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
    const QByteArray headings[ColumnCount] = {
        Locales::PopupMenu1_Name().toUtf8(),          Locales::PopupMenu1_Kind().toUtf8(),
        Locales::PopupMenu1_Size().toUtf8(),          Locales::Report1_Version().toUtf8(),
        Locales::PopupMenu1_Date_Modified().toUtf8(), Locales::PopupMenu1_Date_Created().toUtf8(),
    };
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

    int widths[ColumnCount];
    for (int c = 0; c < ColumnCount; ++c)
        widths[c] = DisplayWidth::ofUtf8(headings[c]);
    for (int r = 1; hasRows && r < rows.rowCount(); ++r) {
        for (int c = 0; c < ColumnCount; ++c)
            widths[c] = qMax(widths[c], DisplayWidth::ofUtf8(cellText(r, c)));
    }
    widths[0] = qMin(widths[0], MaxNameWidth);

    QByteArray line;
    auto emitLine = [&](auto text) {
        line.clear();
        for (int c = 0; c < ColumnCount; ++c) {
            if (c > 0)
                line += "  ";
            const bool last = c == ColumnCount - 1;
            appendPadded(line, text(c), last ? 0 : widths[c], columns[c].alignRight);
        }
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
        App::checkInterrupt();
        out.write(line);
    });
}

} // namespace TextListing
