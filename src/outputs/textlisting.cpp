#include "outputs/textlisting.h"

#include "catalog/mainstate.h"
#include "settings/locales.h"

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
// width a name is written whole and its line's columns shift.
constexpr int MaxNameWidth = 60;

int displayWidth(QByteArrayView utf8)
{
    int width = 0;
    for (char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) // count code points, not bytes
            ++width;
    }
    return width;
}

void appendPadded(QByteArray& line, QByteArrayView text, int width, bool alignRight)
{
    const int pad = qMax(0, width - displayWidth(text));
    if (alignRight)
        line.append(pad, ' ');
    line.append(text);
    if (!alignRight)
        line.append(pad, ' ');
}

} // namespace

QByteArray render()
{
    const FileArray& rows = Main::state().results.fileArray;
    const QByteArray headings[ColumnCount] = {
        Locales::PopupMenu1_Name().toUtf8(),          Locales::PopupMenu1_Kind().toUtf8(),
        Locales::PopupMenu1_Size().toUtf8(),          Locales::Report1_Version().toUtf8(),
        Locales::PopupMenu1_Date_Modified().toUtf8(), Locales::PopupMenu1_Date_Created().toUtf8(),
    };
    const bool hasRows = rows.columnCount() == Main::Report::Columns;

    int widths[ColumnCount];
    for (int c = 0; c < ColumnCount; ++c)
        widths[c] = displayWidth(headings[c]);
    CellTextBuffer buffer;
    for (int r = 1; hasRows && r < rows.rowCount(); ++r) {
        for (int c = 0; c < ColumnCount; ++c)
            widths[c] = qMax(widths[c], displayWidth(rows.at(r, columns[c].cell).textIn(buffer)));
    }
    widths[0] = qMin(widths[0], MaxNameWidth);

    QByteArray out;
    QByteArray line;
    auto emitLine = [&](auto cellText) {
        line.clear();
        for (int c = 0; c < ColumnCount; ++c) {
            if (c > 0)
                line += "  ";
            const bool last = c == ColumnCount - 1;
            appendPadded(line, cellText(c), last ? 0 : widths[c], columns[c].alignRight);
        }
        while (line.endsWith(' '))
            line.chop(1);
        out += line;
        out += '\n';
    };
    emitLine([&](int c) { return QByteArrayView(headings[c]); });
    for (int r = 1; hasRows && r < rows.rowCount(); ++r)
        emitLine([&](int c) { return rows.at(r, columns[c].cell).textIn(buffer); });
    return out;
}

void write(std::FILE* out)
{
    const QByteArray text = render();
    std::fwrite(text.constData(), 1, size_t(text.size()), out);
    std::fflush(out);
}

} // namespace TextListing
