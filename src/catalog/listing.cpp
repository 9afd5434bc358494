#include "catalog/listing.h"

#include "catalog/catalogtable.h"
#include "catalog/foldertotals.h"
#include "catalog/listeditems.h"
#include "catalog/mainstate.h"
#include "catalog/recordorder.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Listing {

const char* sortColumn(Main::SortField field)
{
    switch (field) {
    case Main::SortField::LocalName:
        return "LocalName";
    case Main::SortField::Kind:
        return "Kind";
    case Main::SortField::Length:
        return "Length";
    case Main::SortField::DateModified:
        return "\"Date Modified\"";
    case Main::SortField::DateCreated:
        return "\"Date Created\"";
    }
    return "LocalName";
}

// The sorted columns, as an ORDER BY and an index name them: the field,
// then, for any other field than the name, the name. (The date columns'
// names hold a blank and are quoted, as in CREATE TABLE.)
static QByteArray sortTerms(Main::SortField field, Main::SortSequence sequence)
{
    QByteArray terms = sortColumn(field);
    terms += sequence == Main::SortSequence::Ascending ? " COLLATE NOCASE ASC" : " COLLATE NOCASE DESC";
    if (field != Main::SortField::LocalName)
        terms += ", LocalName COLLATE NOCASE ASC";
    return terms;
}

static QByteArray selectText(const char* columns, Main::SortField field, Main::SortSequence sequence,
                             bool withSecondPath)
{
    QByteArray sql = QByteArray("SELECT ") + columns + " FROM Files WHERE ID > 1 AND Path = ?1";
    if (withSecondPath)
        sql += " OR Path = ?2";
    sql += " ORDER BY ";
    sql += sortTerms(field, sequence);
    sql += ", ID ASC;";
    return sql;
}

QByteArray queryText(Main::SortField field, Main::SortSequence sequence, bool withSecondPath)
{
    return selectText("*", field, sequence, withSecondPath);
}

QByteArray idQueryText(Main::SortField field, Main::SortSequence sequence, bool withSecondPath)
{
    return selectText("ID", field, sequence, withSecondPath);
}

QByteArray indexText(Main::SortField field, Main::SortSequence sequence)
{
    return "CREATE INDEX FilesByPath ON Files(Path, " + sortTerms(field, sequence) + ");";
}

namespace {
namespace Files = CatalogTable::Files;

// One listing of the run's table into report rows, folder by folder.
class CatalogListing {
public:
    // The order comes from the catalog's table, or, with `order`, from the
    // items' records (`items`, then required).
    CatalogListing(Catalog& catalog, const Main::RunChoices& choices, const RecordItems* items,
                   const RecordOrder* order = nullptr)
        : m_items(items),
          m_order(order),
          m_catalog(catalog),
          m_db(catalog.fileDatabase.get()),
          m_rows(catalog.fileArray),
          m_folderRows(catalog.folderRows),
          m_folderRecords(catalog.folderRecords),
          m_depth(catalog.listingDepth.value_or(choices.depth)),
          m_sortField(choices.sortField),
          m_sortSequence(choices.sortSequence),
          m_columns(Main::Report::Columns + int(catalog.extraColumns.size())),
          m_totals(FolderTotals::shown(catalog))
    {
    }

    qint64 listFolder(const QByteArray& path, const QByteArray& alsoPath);

    // The level of the folder being listed, and the save stack of the
    // query results around each descent: rowSets[l] is the open query of
    // level l. Preparing a query costs as much as running it, so each
    // level's statement is prepared once and serves every folder of its
    // level for the whole listing.
    qint64 level = 0;
    std::vector<std::unique_ptr<Statement>> rowSets;

private:
    Statement& queryFor(const QByteArray& path, const QByteArray& alsoPath);
    // The row of the query's current result.
    Item item(const Statement& query, ItemTexts& texts) const
    {
        return m_items ? m_items->item(query.columnInt64(0), texts) : itemOfRow(query, texts);
    }

    const RecordItems* m_items; // where the rows come from, or the table
    const RecordOrder* m_order; // where their order comes from, or the table
    // Whether the row of this ID is an ordinary folder, as the walk found:
    // ID k+1 is item record k.
    bool isFolder(qint64 id) const
    {
        return id >= 1 && quint64(id - 1) < m_folderRecords.size() && m_folderRecords[size_t(id - 1)];
    }

    Catalog& m_catalog;
    Database* m_db; // null when the records give the order
    FileArray& m_rows;
    std::vector<bool>& m_folderRows;
    const std::vector<bool>& m_folderRecords;
    qint64 m_depth;
    Main::SortField m_sortField;
    Main::SortSequence m_sortSequence;
    int m_columns; // of each row: the eleven, then the catalog's optional ones
    bool m_totals; // folder rows show their totals
};

Statement& CatalogListing::queryFor(const QByteArray& path, const QByteArray& alsoPath)
{
    const bool twoPaths = !alsoPath.isNull();
    // Level 0 may list two folders; the levels below always list one.
    if (rowSets.size() <= size_t(level))
        rowSets.resize(size_t(level) + 1);
    std::unique_ptr<Statement>& slot = rowSets[size_t(level)];
    if (!slot || twoPaths)
        slot = std::make_unique<Statement>(*m_db, m_items ? idQueryText(m_sortField, m_sortSequence, twoPaths)
                                                         : queryText(m_sortField, m_sortSequence, twoPaths));
    slot->reset();
    slot->bindText(1, path);
    if (twoPaths)
        slot->bindText(2, alsoPath);
    return *slot;
}

qint64 CatalogListing::listFolder(const QByteArray& path, const QByteArray& alsoPath)
{
    return App::Guard(
        QStringLiteral("Main.LoadArray"),
        [&] {
            const size_t indentation = size_t(qMin<qint64>(4 * level, 36));
            std::string indented(indentation, ' '); // indentation + a name, reused per row
            const auto indent = [&](QByteArrayView name) {
                indented.resize(indentation);
                indented.append(name.data(), size_t(name.size()));
                return QByteArrayView(indented.data(), qsizetype(indented.size()));
            };

            // The folder's items in order: its query's rows, or the IDs the
            // records' order gives.
            Statement* query = nullptr;
            std::vector<qint64> ordered;
            size_t next = 0;
            if (m_order) {
                ordered = m_order->idsOf(path, alsoPath);
            } else {
                try {
                    query = &queryFor(path, alsoPath);
                } catch (const DatabaseError&) {
                    Main::ShowMessage(Locales::Database_read_error(), QString());
                    return qint64(-1);
                }
            }

            using namespace Main;
            for (;;) {
                App::checkInterrupt();
                ItemTexts texts;
                Item listed;
                if (m_order) {
                    if (next == ordered.size())
                        break;
                    listed = m_items->item(ordered[next++], texts);
                } else {
                    try {
                        if (!query->step())
                            break;
                    } catch (const DatabaseError&) {
                        ShowMessage(Locales::Database_read_error(), QString());
                        return qint64(-1);
                    }
                    listed = item(*query, texts);
                }
                const int row = m_rows.appendRow(m_columns);
                const QByteArrayView name = listed.name;
                const QByteArrayView localName = listed.localName;
                const QByteArrayView length = listed.length;
                const int previous = row - 1;
                m_rows.setTextLikeRow(row, Report::Path, listed.path, previous);
                m_rows.setText(row, Report::Name, indent(name));
                m_rows.setTextLikeRow(row, Report::Kind, listed.kind, previous);
                m_rows.setText(row, Report::Length, length);
                m_rows.setSharedText(row, Report::Version, listed.version);
                m_rows.setText(row, Report::DateCreated, listed.created);
                m_rows.setText(row, Report::DateModified, listed.modified);
                m_rows.setInt64(row, Report::Level, level);
                const qint64 id = listed.id;
                const bool folder = isFolder(id);
                m_folderRows.push_back(folder);
                if (folder) {
                    m_rows.setText(row, Report::SizeText, QByteArrayView());
                } else {
                    // Sizes are many and mostly different: a neighbour's
                    // text is shared, any other copied, never looked up.
                    SizeTextBuffer buffer;
                    QByteArrayView text = FormatSize(length, buffer);
                    const QByteArray longText = text.isNull() ? FormatSize(length) : QByteArray();
                    if (text.isNull())
                        text = longText;
                    m_rows.setTextLikeRow(row, Report::SizeText, text, previous, FileArray::Otherwise::Copy);
                }
                m_rows.setTextLikeRow(row, Report::LocalPath, listed.localPath, previous);
                if (localName == name) {
                    m_rows.copyCell(row, Report::Name, Report::LocalName);
                } else {
                    m_rows.setText(row, Report::LocalName, indent(localName));
                }
                if (m_totals)
                    FolderTotals::completeRow(m_catalog, row, id, folder);

                if (folder && level < m_depth) {
                    const QByteArrayView folderPath = listed.path;
                    const QByteArray inner = QByteArray(folderPath.data(), folderPath.size()) + '/'
                        + QByteArray(name.data(), name.size());
                    // The level comes back however the inner call ends; its
                    // result is not used: a failed folder is reported and
                    // the listing goes on.
                    ++level;
                    struct Restore {
                        qint64& level;
                        ~Restore() { --level; }
                    } restore{level};
                    listFolder(inner, QByteArray());
                }
            }
            return qint64(0);
        },
        [](const std::exception&) {
            Main::ShowMessage(Locales::Database_read_exception(), QString());
            return qint64(-1);
        });
}

} // namespace
} // namespace Listing

namespace Main {

namespace {

char* writeDigits(char* out, long long value)
{
    char reversed[24];
    int n = 0;
    unsigned long long v = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        reversed[n++] = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (value < 0)
        *out++ = '-';
    while (n > 0)
        *out++ = reversed[--n];
    return out;
}

char* writeText(char* out, const char* text)
{
    while (*text)
        *out++ = *text++;
    return out;
}

} // namespace

QByteArrayView FormatSize(QByteArrayView length, SizeTextBuffer& buffer)
{
    // Runs once per listed item: parse and print by hand, no temporaries.
    const QByteArrayView digits = length.trimmed();
    bool negative = false;
    qint64 n = 0;
    qsizetype i = 0;
    if (i < digits.size() && (digits[i] == '-' || digits[i] == '+'))
        negative = digits[i++] == '-';
    for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i)
        n = n > (std::numeric_limits<qint64>::max() - 9) / 10 ? std::numeric_limits<qint64>::max() : n * 10 + (digits[i] - '0');
    if (i != digits.size() || digits.isEmpty())
        n = 0; // not a number, as toLongLong would say
    if (negative)
        n = -n;

    char* const text = buffer.data;
    char* end;
    if (n < KB) {
        // The length as it came, which a very long text would not fit.
        if (length.size() > qsizetype(sizeof buffer.data) - 8)
            return QByteArrayView();
        std::memcpy(text, length.data(), size_t(length.size()));
        end = writeText(text + length.size(), " bytes");
        return QByteArrayView(text, end - text);
    }
    if (n < MB) {
        end = writeText(writeDigits(text, std::llround(double(n) / 1000.0)), " KB");
        return QByteArrayView(text, end - text);
    }
    qint64 unit = EB;
    const char* name = " EB";
    if (n < GB) {
        unit = MB;
        name = " MB";
    } else if (n < TB) {
        unit = GB;
        name = " GB";
    } else if (n < PB) {
        unit = TB;
        name = " TB";
    } else if (n < EB) {
        unit = PB;
        name = " PB";
    }
    // One fractional digit, rounded half away from zero; a 0 digit and its
    // point are dropped (1 MB, 1.3 MB, 1000 MB).
    const long long tenths = std::llround(double(n) / double(unit) * 10.0);
    end = writeDigits(text, tenths / 10);
    if (tenths % 10 != 0) {
        *end++ = '.';
        *end++ = char('0' + tenths % 10);
    }
    end = writeText(end, name);
    return QByteArrayView(text, end - text);
}

QByteArray FormatSize(QByteArrayView length)
{
    SizeTextBuffer buffer;
    const QByteArrayView text = FormatSize(length, buffer);
    if (text.isNull())
        return QByteArray(length.data(), length.size()).append(" bytes");
    return text.toByteArray();
}

QString FormatSize(const QString& length)
{
    return QString::fromUtf8(FormatSize(QByteArrayView(length.toUtf8())));
}

qint64 LoadArray(Catalog& catalog, const QByteArray& path, const QByteArray& alsoPath,
                 const Listing::RecordItems* items)
{
    if (!catalog.fileDatabase)
        throw DatabaseError(SQLITE_MISUSE, QStringLiteral("The catalog table of the run is closed."));
    Listing::CatalogListing listing(catalog, state().choices, items);
    return listing.listFolder(path, alsoPath);
}

qint64 LoadArray(Catalog& catalog, const QByteArray& path, const QByteArray& alsoPath,
                 const Listing::RecordItems& items, const Listing::RecordOrder& order)
{
    Listing::CatalogListing listing(catalog, state().choices, &items, &order);
    return listing.listFolder(path, alsoPath);
}

} // namespace Main
