#include "catalog/listeditems.h"

#include "catalog/catalogtable.h"
#include "catalog/foldertotals.h"
#include "catalog/mainstate.h"

#include <sqlite3.h>

#include <limits>

namespace Listing {

namespace Files = CatalogTable::Files;
namespace Record = Main::Record;

Item itemOfRow(const Statement& row, ItemTexts& texts)
{
    Item item;
    item.id = row.columnInt64(Files::ID);
    item.level = row.columnInt64(Files::Level);
    item.path = row.columnText(Files::Path);
    item.name = row.columnText(Files::Name);
    item.localName = row.columnText(Files::LocalName);
    item.kind = row.columnText(Files::Kind);
    // A size SQLite holds as a number is written here, as SQLite would
    // write it, without its allocating a text per row.
    item.length = row.columnType(Files::Length) == SQLITE_INTEGER
        ? Cell::int64(row.columnInt64(Files::Length)).textIn(texts.length)
        : row.columnText(Files::Length);
    item.version = row.columnText(Files::Version);
    item.created = row.columnText(Files::DateCreated);
    item.modified = row.columnText(Files::DateModified);
    item.localPath = row.columnText(Files::LocalPath);
    return item;
}

namespace {

// Whether the table gives this Length cell back as the same text: what the
// loader binds as an integer (see CatalogTable::TableLoader), whose digits
// SQLite writes as its text does, or no value at all.
bool lengthKeptExactly(const Cell& cell)
{
    switch (cell.kind()) {
    case Cell::Kind::Empty:
    case Cell::Kind::Int64:
        return true;
    case Cell::Kind::UInt64:
        return quint64(cell.toInt64()) <= quint64(std::numeric_limits<qint64>::max());
    case Cell::Kind::Text: // an empty text reads back as an empty text or none, alike to a listing
        return cell.textView().isEmpty() || CatalogTable::storedAsInteger(cell.textView());
    case Cell::Kind::DateTime:
        return false;
    }
    return false;
}

// A date the table gives back as its text: a walk's date is written as a
// text that is never a number (see localDateTimeText), and its INTEGER
// column leaves it a text; so is a read one with a colon in it, which no
// number has.
bool dateKeptExactly(const Cell& cell)
{
    switch (cell.kind()) {
    case Cell::Kind::Empty:
    case Cell::Kind::DateTime:
        return true;
    case Cell::Kind::Text:
        return cell.textView().isEmpty() || cell.textView().contains(':');
    default:
        return false;
    }
}

// A text column's cell, which the table keeps as its bytes.
bool textKeptExactly(const Cell& cell)
{
    return cell.kind() == Cell::Kind::Empty || cell.kind() == Cell::Kind::Text;
}

bool recordKeptExactly(const FileArray& records, int row)
{
    for (const int column : {Record::Path, Record::Name, Record::Kind, Record::Version, Record::LocalPath,
                             Record::LocalName})
        if (!textKeptExactly(records.at(row, column)))
            return false;
    return records.at(row, Record::Level).kind() == Cell::Kind::Int64
        && lengthKeptExactly(records.at(row, Record::Length)) && dateKeptExactly(records.at(row, Record::DateCreated))
        && dateKeptExactly(records.at(row, Record::DateModified));
}

qint64 largestId(Database& db)
{
    Statement query(db, "SELECT max(ID) FROM Files;");
    return query.step() ? query.columnInt64(0) : 0;
}

// Whether every record gives its row of a table loaded from them exactly.
bool recordsKeptExactly(const Catalog& catalog, const FileArray& records)
{
    if (records.columnCount() != Record::Columns || records.rowCount() == 0
        || catalog.folderRecords.size() != size_t(records.rowCount()))
        return false;
    for (int row = 0; row < records.rowCount(); ++row)
        if (!recordKeptExactly(records, row))
            return false;
    return true;
}

} // namespace

bool RecordItems::giveRowsOf(const Catalog& catalog, const FileArray& records, Database& table)
{
    if (records.rowCount() == 0)
        return false;
    try {
        if (largestId(table) != records.rowCount())
            return false;
    } catch (const DatabaseError&) {
        return false; // the listing's own queries will say so
    }
    return recordsKeptExactly(catalog, records);
}

std::unique_ptr<RecordItems> RecordItems::inPlaceOfTable(const Catalog& catalog, FileArray& records)
{
    return recordsKeptExactly(catalog, records) ? taking(catalog, records) : nullptr;
}

std::unique_ptr<RecordItems> RecordItems::taking(const Catalog& catalog, FileArray& records)
{
    std::unique_ptr<RecordItems> items(new RecordItems(catalog, std::move(records)));
    records.clear(); // moved from: an empty array again
    return items;
}

std::unique_ptr<RecordItems> RecordItems::standIn(const Catalog& catalog, FileArray& records)
{
    if (!catalog.fileDatabase || !giveRowsOf(catalog, records, *catalog.fileDatabase))
        return nullptr;
    return taking(catalog, records);
}

RecordItems::RecordItems(const Catalog& catalog, FileArray records)
    : m_records(std::move(records)),
      m_folderRecords(catalog.folderRecords),
      m_totals(FolderTotals::shown(catalog) ? &catalog.folderTotals : nullptr)
{
}

Item RecordItems::item(qint64 id, ItemTexts& texts) const
{
    const int row = int(id - 1);
    const auto text = [&](int column) { return m_records.at(row, column).textView(); };
    Item item;
    item.id = id;
    item.level = m_records.at(row, Record::Level).toInt64();
    item.path = text(Record::Path);
    item.name = text(Record::Name);
    item.localName = text(Record::LocalName);
    item.kind = text(Record::Kind);
    item.version = text(Record::Version);
    item.localPath = text(Record::LocalPath);
    item.length = length(id, texts.length);
    item.created = m_records.at(row, Record::DateCreated).textIn(texts.created);
    item.modified = m_records.at(row, Record::DateModified).textIn(texts.modified);
    return item;
}

QByteArrayView RecordItems::text(qint64 id, int column) const
{
    return m_records.at(int(id - 1), column).textView();
}

QByteArrayView RecordItems::length(qint64 id, CellTextBuffer& buffer) const
{
    // With totals, a folder's row holds its total (Main::ApplyFolderTotals).
    const size_t record = size_t(id - 1);
    if (m_totals && record < m_totals->size() && record < m_folderRecords.size() && m_folderRecords[record])
        return Cell::int64((*m_totals)[record].length).textIn(buffer);
    return m_records.at(int(record), Record::Length).textIn(buffer);
}

QByteArrayView RecordItems::date(qint64 id, int column, CellTextBuffer& buffer) const
{
    return m_records.at(int(id - 1), column).textIn(buffer);
}

} // namespace Listing
