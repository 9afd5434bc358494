#include "outputs/htmlexport.h"

#include "catalog/catalogfile.h"
#include "catalog/mainstate.h"
#include "outputs/htmlpage.h"
#include "outputs/replacingfile.h"
#include "outputs/savedlocation.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <QDateTime>

#include <algorithm>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The data goes into the page inside <script type="application/json">,
// which ends at the first "</script" whatever JSON thinks of it, and which
// an HTML parser may also read as markup ("<!--"). So besides what JSON
// itself escapes (quotes, backslashes, control characters), < > and & are
// written as \u escapes, and so are U+2028 and U+2029, which JavaScript
// older than ES2019 does not take inside a string literal: the block then
// holds no character that means anything to HTML, and its text parses as
// the same strings.
struct EscapeTable {
    bool needs[256] = {};
    EscapeTable()
    {
        for (int c = 0; c < 0x20; ++c)
            needs[c] = true;
        for (const unsigned char c : {'"', '\\', '<', '>', '&'})
            needs[c] = true;
        needs[0xE2] = true; // the first byte of U+2028 and U+2029 (and of other characters)
    }
};
const EscapeTable Escapes;

void appendString(std::string& out, QByteArrayView text)
{
    static const char Hex[] = "0123456789abcdef";
    out.push_back('"');
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const qsizetype size = text.size();
    qsizetype run = 0; // the start of the bytes that go in unchanged
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char c = bytes[i];
        if (!Escapes.needs[c])
            continue;
        if (c == 0xE2 && !(i + 2 < size && bytes[i + 1] == 0x80 && (bytes[i + 2] == 0xA8 || bytes[i + 2] == 0xA9)))
            continue;
        out.append(text.data() + run, size_t(i - run));
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case 0xE2:
            out += bytes[i + 2] == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
            break;
        default:
            out += "\\u00";
            out.push_back(Hex[c >> 4]);
            out.push_back(Hex[c & 15]);
            break;
        }
        run = i + 1;
    }
    out.append(text.data() + run, size_t(size - run));
    out.push_back('"');
}

void appendString(std::string& out, const QString& text)
{
    appendString(out, QByteArrayView(text.toUtf8()));
}

void appendNumber(std::string& out, qint64 value)
{
    out += std::to_string(value);
}

// A text that is a plain decimal number goes in as a JSON number, which is
// shorter and which the page compares as a number; any other text, the
// empty one included, as a string. Beyond 15 digits a double would round.
void appendNumberOrString(std::string& out, QByteArrayView text)
{
    const bool number = !text.isEmpty() && text.size() <= 15 && (text.size() == 1 || text[0] != '0')
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (number)
        out.append(text.data(), size_t(text.size()));
    else
        appendString(out, text);
}

// Texts that many rows repeat (kinds, sizes, versions, paths, days), each
// written once in a table and referred to by its index. Neighbouring rows
// mostly share their folder's path and often their kind: the last text is
// compared before the map is asked.
class TextTable {
public:
    // The empty text is always index 0.
    TextTable() { indexOf(QByteArrayView()); }

    int indexOf(QByteArrayView text)
    {
        if (!m_texts.empty() && QByteArrayView(m_texts[size_t(m_last)]) == text)
            return m_last;
        std::string key(text.data(), size_t(text.size()));
        const auto [at, added] = m_index.try_emplace(std::move(key), int(m_texts.size()));
        if (added)
            m_texts.push_back(at->first);
        m_last = at->second;
        return m_last;
    }

    void appendJson(std::string& out) const
    {
        out.push_back('[');
        for (size_t i = 0; i < m_texts.size(); ++i) {
            if (i > 0)
                out.push_back(',');
            appendString(out, QByteArrayView(m_texts[i].data(), qsizetype(m_texts[i].size())));
        }
        out.push_back(']');
    }

private:
    std::unordered_map<std::string, int> m_index;
    std::vector<std::string> m_texts;
    int m_last = 0;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

struct Tables {
    TextTable kinds, sizes, versions, paths, days;

    // A date text "DAY HH:MM:SS" as one number, (index of DAY) * 86400 +
    // the second of the day, which the page turns back into the same text;
    // any other text (an empty one) as itself.
    void appendDate(std::string& out, QByteArrayView text)
    {
        const qsizetype n = text.size();
        const char* t = text.data();
        if (n > 9 && t[n - 9] == ' ' && t[n - 6] == ':' && t[n - 3] == ':' && isDigit(t[n - 8]) && isDigit(t[n - 7])
            && isDigit(t[n - 5]) && isDigit(t[n - 4]) && isDigit(t[n - 2]) && isDigit(t[n - 1])) {
            const int hours = (t[n - 8] - '0') * 10 + (t[n - 7] - '0');
            const int minutes = (t[n - 5] - '0') * 10 + (t[n - 4] - '0');
            const int seconds = (t[n - 2] - '0') * 10 + (t[n - 1] - '0');
            if (hours < 24 && minutes < 60 && seconds < 60) {
                const qint64 day = days.indexOf(text.first(n - 9));
                appendNumber(out, day * 86400 + hours * 3600 + minutes * 60 + seconds);
                return;
            }
        }
        appendString(out, text);
    }
};

// Listing row `row` as the page's array, with the comma before it:
// [level * 2 + folder, name, kind, length, size text, version, created,
// modified, path(, items)].
void appendRow(std::string& out, Tables& tables, const Catalog& catalog, int row, int itemsCell)
{
    const FileArray& rows = catalog.fileArray;
    CellTextBuffer buffer;
    if (row > 0)
        out.push_back(',');
    out.push_back('[');
    appendNumber(out, CatalogFile::level(catalog, row) * 2 + (catalog.isFolderRow(row) ? 1 : 0));
    out.push_back(',');
    appendString(out, QByteArrayView(CatalogFile::unindentedName(catalog, row)));
    out.push_back(',');
    appendNumber(out, tables.kinds.indexOf(rows.at(row, Main::Report::Kind).textIn(buffer)));
    out.push_back(',');
    appendNumberOrString(out, rows.at(row, Main::Report::Length).textIn(buffer));
    out.push_back(',');
    appendNumber(out, tables.sizes.indexOf(rows.at(row, Main::Report::SizeText).textIn(buffer)));
    out.push_back(',');
    appendNumber(out, tables.versions.indexOf(rows.at(row, Main::Report::Version).textIn(buffer)));
    out.push_back(',');
    tables.appendDate(out, rows.at(row, Main::Report::DateCreated).textIn(buffer));
    out.push_back(',');
    tables.appendDate(out, rows.at(row, Main::Report::DateModified).textIn(buffer));
    out.push_back(',');
    appendNumber(out, tables.paths.indexOf(rows.at(row, Main::Report::LocalPath).textIn(buffer)));
    if (itemsCell >= 0) {
        out.push_back(',');
        appendNumberOrString(out, rows.at(row, itemsCell).textIn(buffer));
    }
    out.push_back(']');
}

void appendText(std::string& out, const char* key, const QString& text)
{
    appendString(out, QByteArrayView(key));
    out.push_back(':');
    appendString(out, text);
}

// The page's own texts, in the interface language.
void appendTexts(std::string& out)
{
    out += "{";
    appendText(out, "name", Locales::PopupMenu1_Name());
    out.push_back(',');
    appendText(out, "kind", Locales::PopupMenu1_Kind());
    out.push_back(',');
    appendText(out, "size", Locales::PopupMenu1_Size());
    out.push_back(',');
    appendText(out, "version", Locales::Report1_Version());
    out.push_back(',');
    appendText(out, "modified", Locales::PopupMenu1_Date_Modified());
    out.push_back(',');
    appendText(out, "created", Locales::PopupMenu1_Date_Created());
    out.push_back(',');
    appendText(out, "items", Locales::Field_Items());
    out.push_back(',');
    appendText(out, "find", Locales::Html_Find());
    out.push_back(',');
    appendText(out, "findHint", Locales::Html_Find_hint());
    out.push_back(',');
    appendText(out, "found", Locales::Html_Found());
    out.push_back(',');
    appendText(out, "firstShown", Locales::Html_First_shown());
    out.push_back(',');
    appendText(out, "catalogued", Locales::Html_Catalogued());
    out.push_back(',');
    appendText(out, "folders", Locales::Html_Folders());
    out.push_back(',');
    appendText(out, "files", Locales::Html_Files());
    out.push_back(',');
    appendText(out, "total", Locales::Html_Total());
    out += "}";
}

void flush(ReplacingFile& out, std::string& bytes)
{
    out.write(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    bytes.clear();
}

} // namespace

namespace HtmlExport {

void write(const Catalog& catalog, ReplacingFile& out)
{
    CatalogFile::requireListing(catalog);
    // HTML and the page's number formats name languages as BCP 47 tags:
    // "zh-CN", where Locales says "zh_CN". The codes are letters otherwise.
    const QByteArray language = Locales::interfaceLanguage().toLatin1().replace('_', '-');
    QByteArray before(HtmlPage::Before);
    before.replace("@LANG@", language);
    out.write(before);

    std::string data;
    data.reserve(1 << 17);
    Tables tables;
    const int itemsCell = catalog.cellOf(Catalog::ExtraColumn::Items);
    int folders = 0;
    data += "{\"rows\":[";
    const int rowCount = catalog.fileArray.rowCount();
    for (int row = 0; row < rowCount; ++row) {
        App::checkInterrupt();
        appendRow(data, tables, catalog, row, itemsCell);
        if (row > 0 && catalog.isFolderRow(row))
            ++folders;
        if (data.size() >= (1 << 16))
            flush(out, data);
    }
    if (rowCount == 0) {
        // No listing rows (a print error emptied them): the folder alone.
        data += "[1,";
        appendString(data, catalog.folderName);
        data += ",0,\"\",0,0,\"\",\"\",0]";
    }
    data += "],\"kinds\":";
    tables.kinds.appendJson(data);
    data += ",\"sizes\":";
    tables.sizes.appendJson(data);
    data += ",\"versions\":";
    tables.versions.appendJson(data);
    data += ",\"paths\":";
    tables.paths.appendJson(data);
    data += ",\"days\":";
    tables.days.appendJson(data);
    data += ",\"items\":";
    data += itemsCell >= 0 ? "true" : "false";
    data += ",\"folders\":";
    appendNumber(data, folders);
    // With totals, row 0's size is the catalogued folder's total.
    CellTextBuffer buffer;
    data += ",\"total\":";
    appendString(data, itemsCell >= 0 && rowCount > 0
                           ? catalog.fileArray.at(0, Main::Report::SizeText).textIn(buffer)
                           : QByteArrayView());
    // A catalog made without a walk may have no display name: its row 0 names it.
    data += ",\"folderName\":";
    if (catalog.folderName.isEmpty() && rowCount > 0)
        appendString(data, QByteArrayView(CatalogFile::unindentedName(catalog, 0)));
    else
        appendString(data, catalog.folderName);
    data += ",\"folderPath\":";
    appendString(data, catalog.folderPath);
    data += ",\"date\":";
    appendString(data, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    data += ",\"language\":";
    appendString(data, QByteArrayView(language));
    data += ",\"texts\":";
    appendTexts(data);
    data += "}";
    flush(out, data);
    out.write(HtmlPage::After);
}

} // namespace HtmlExport

namespace Main {

qint64 ExportHTML(const std::optional<QByteArray>& target)
{
    return App::Guard(
        QStringLiteral("Main.ExportHTML"),
        [&] {
            State& s = state();
            CatalogFile::requireListing(s.catalog);
            const SavedLocation::ExportSave save = {s.remembered.lastFolderHTML,
                                                    s.remembered.lastFolderHTMLPath,
                                                    QStringLiteral("HTML file (*.html)"),
                                                    QStringLiteral("html"),
                                                    Locales::HTML_file_IO_error(),
                                                    ReplacingFile::Streams::Allowed,
                                                    Locales::HTML_export_error()};
            return SavedLocation::saveExport(
                save, target, [&s](ReplacingFile& out) { HtmlExport::write(s.catalog, out); },
                [&s] { s.exports.saved << QStringLiteral("HTML"); });
        },
        [](const std::exception&) {
            ShowMessage(Locales::HTML_export_exception(), QString());
            return qint64(-1);
        });
}

} // namespace Main
