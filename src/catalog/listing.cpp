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

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <thread>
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

// One level further down for as long as it lives, however the inner listing
// ends.
class Deeper {
public:
    explicit Deeper(qint64& level) : m_level(++level) {}
    ~Deeper() { --m_level; }
    Deeper(const Deeper&) = delete;
    Deeper& operator=(const Deeper&) = delete;

private:
    qint64& m_level;
};

// One listing of the run's table into report rows, folder by folder.
class CatalogListing {
public:
    // The order comes from the catalog's table, or, with `order`, from the
    // items' records (`items`, then required).
    CatalogListing(Catalog& catalog, const Main::RunChoices& choices, const RecordItems* items,
                   const RecordOrder* order = nullptr)
        : CatalogListing(catalog, choices, items, order, catalog.fileArray, catalog.folderRows)
    {
    }
    // The same, its rows going to `rows` and `folderRows`.
    CatalogListing(const Catalog& catalog, const Main::RunChoices& choices, const RecordItems* items,
                   const RecordOrder* order, FileArray& rows, std::vector<bool>& folderRows)
        : m_items(items),
          m_order(order),
          m_catalog(catalog),
          m_db(catalog.fileDatabase.get()),
          m_rows(rows),
          m_folderRows(folderRows),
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
    // Appends the row of one listed item at the current level, its name
    // indented in `indented`; true when it is a folder to list next.
    bool appendRow(const Item& listed, std::string& indented, size_t indentation);
    // The inner folder of a listed item: its path and its name.
    static QByteArray innerPath(const Item& listed);
    // The items `ids[from, to)` with their folders' items below them, in
    // the records' order. Nothing is asked of the face, nothing is shown:
    // it runs on a thread of its own, and what it throws is for the caller.
    void listRecords(const std::vector<qint64>& ids, size_t from, size_t to);
    // Lists `ids[split, end)` on another thread into rows of its own while
    // this thread lists the rest; then appends them. Where the first part
    // is all of them, or no thread can be had, there is nothing to wait for.
    class SecondPart;
    // Where to split the top level between two threads: about half of
    // the rows on each side, a folder's rows going with it.
    size_t splitPoint(const std::vector<qint64>& ids) const;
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

    const Catalog& m_catalog;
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

bool CatalogListing::appendRow(const Item& listed, std::string& indented, size_t indentation)
{
    using namespace Main;
    const auto indent = [&](QByteArrayView name) {
        indented.resize(indentation);
        indented.append(name.data(), size_t(name.size()));
        return QByteArrayView(indented.data(), qsizetype(indented.size()));
    };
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
        // Sizes are many and mostly different: a neighbour's text is
        // shared, any other copied, never looked up.
        SizeTextBuffer buffer;
        QByteArrayView text = FormatSize(length, buffer);
        const QByteArray longText = text.isNull() ? FormatSize(length) : QByteArray();
        if (text.isNull())
            text = longText;
        m_rows.setTextLikeRow(row, Report::SizeText, text, previous, FileArray::Otherwise::Copy);
    }
    m_rows.setTextLikeRow(row, Report::LocalPath, listed.localPath, previous);
    if (localName == name)
        m_rows.copyCell(row, Report::Name, Report::LocalName);
    else
        m_rows.setText(row, Report::LocalName, indent(localName));
    if (m_totals)
        FolderTotals::completeRow(m_catalog, m_rows, row, id, folder);
    return folder && level < m_depth;
}

QByteArray CatalogListing::innerPath(const Item& listed)
{
    return QByteArray(listed.path.data(), listed.path.size()) + '/' + QByteArray(listed.name.data(), listed.name.size());
}

void CatalogListing::listRecords(const std::vector<qint64>& ids, size_t from, size_t to)
{
    const size_t indentation = size_t(qMin<qint64>(4 * level, 36));
    std::string indented(indentation, ' ');
    for (size_t next = from; next < to; ++next) {
        ItemTexts texts;
        const Item listed = m_items->item(ids[next], texts);
        if (!appendRow(listed, indented, indentation))
            continue;
        const Deeper deeper(level);
        const std::vector<qint64> inner = m_order->idsOf(innerPath(listed));
        listRecords(inner, 0, inner.size());
    }
}

size_t CatalogListing::splitPoint(const std::vector<qint64>& ids) const
{
    // A walk records each folder's whole tree right after the folder: the
    // rows a top-level item brings are about the IDs up to the next one's.
    std::vector<qint64> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    const qint64 end = qint64(m_folderRecords.size()) + 1;
    const auto rowsOf = [&](qint64 id) {
        const auto after = std::upper_bound(sorted.begin(), sorted.end(), id);
        return (after == sorted.end() ? end : *after) - id;
    };
    qint64 all = 0;
    for (const qint64 id : ids)
        all += rowsOf(id);
    qint64 first = 0;
    size_t split = 0;
    while (split < ids.size() && 2 * first < all)
        first += rowsOf(ids[split++]);
    return split;
}

class CatalogListing::SecondPart {
public:
    // Fewer rows than this are listed on one thread: a thread costs more.
    static constexpr size_t MinimumRows = 20000;

    SecondPart(CatalogListing& first, const std::vector<qint64>& ids, size_t split)
        : m_listing(first.m_catalog, choicesOf(first), first.m_items, first.m_order, m_rows, m_folderRows)
    {
        m_listing.level = first.level;
        m_rows.reserveRows(int(ids.size() - split), first.m_columns);
        try {
            m_thread = std::thread([this, &ids, split] {
                try {
                    m_listing.listRecords(ids, split, ids.size());
                } catch (...) {
                    m_error = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
            m_listing.listRecords(ids, split, ids.size()); // here, then
        }
    }
    ~SecondPart()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    // Waits for the second part and appends it to the first's rows.
    void appendTo(CatalogListing& first)
    {
        if (m_thread.joinable())
            m_thread.join();
        if (m_error)
            std::rethrow_exception(m_error);
        first.m_rows.appendRows(std::move(m_rows));
        first.m_folderRows.insert(first.m_folderRows.end(), m_folderRows.begin(), m_folderRows.end());
    }

private:
    static Main::RunChoices choicesOf(const CatalogListing& listing)
    {
        Main::RunChoices choices;
        choices.depth = listing.m_depth;
        choices.sortField = listing.m_sortField;
        choices.sortSequence = listing.m_sortSequence;
        return choices;
    }

    FileArray m_rows;
    std::vector<bool> m_folderRows;
    CatalogListing m_listing;
    std::thread m_thread;
    std::exception_ptr m_error;
};

qint64 CatalogListing::listFolder(const QByteArray& path, const QByteArray& alsoPath)
{
    return App::Guard(
        QStringLiteral("Main.LoadArray"),
        [&] {
            const size_t indentation = size_t(qMin<qint64>(4 * level, 36));
            std::string indented(indentation, ' '); // indentation + a name, reused per row

            // The folder's items in order: its query's rows, or the IDs the
            // records' order gives.
            Statement* query = nullptr;
            std::vector<qint64> ordered;
            size_t next = 0;
            size_t end = 0;
            std::unique_ptr<SecondPart> secondPart;
            if (m_order) {
                ordered = m_order->idsOf(path, alsoPath);
                end = ordered.size();
                // The top level of a large catalog is listed in two parts
                // at once.
                if (level == 0 && m_folderRecords.size() >= SecondPart::MinimumRows) {
                    end = splitPoint(ordered);
                    if (end < ordered.size())
                        secondPart = std::make_unique<SecondPart>(*this, ordered, end);
                }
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
                    if (next == end)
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
                if (appendRow(listed, indented, indentation)) {
                    // The inner call's result is not used: a failed folder
                    // is reported and the listing goes on.
                    const Deeper deeper(level);
                    listFolder(innerPath(listed), QByteArray());
                }
            }
            if (secondPart)
                secondPart->appendTo(*this);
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
