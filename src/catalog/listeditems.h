#pragma once

#include "catalog/catalog.h"
#include "catalog/cell.h"
#include "catalog/sqlitedb.h"

#include <QByteArrayView>
#include <QtGlobal>
#include <memory>

namespace Listing {

// One row of the Files table as the listing reads it: each column's text
// as SQLite gives it back.
struct Item {
    qint64 id = 0;
    qint64 level = 0;
    QByteArrayView path, name, localName, kind, length, version, created, modified, localPath;
};

// Room for the texts an Item is given in place of the table's own.
struct ItemTexts {
    CellTextBuffer length, created, modified;
};

// The current row of a query that selects every column of Files.
Item itemOfRow(const Statement& row, ItemTexts& texts);

// The Files table's rows as the item records it was loaded from give them
// (a walk's, or a reader's of a saved catalog): record k is the row of ID
// k+1, and each column's text is the one SQLite gives back for the value
// the table was loaded with (CatalogTable::TableLoader), folder totals
// included. Reading a record is a fraction of what reading the row from
// the table costs (the index only gives the order), so the first listing
// of a catalog reads its rows here. The records are kept until that
// listing is made.
class RecordItems {
public:
    // The records, when they give every row of the catalog's table exactly:
    // one for each row, every Length a number the table keeps as a number
    // (or none) and every date a date or a text no number could be (SQLite
    // would store a text such as "007" as the number 7 and give back "7").
    // Otherwise nothing, and `records` is left as it is.
    static std::unique_ptr<RecordItems> standIn(const Catalog& catalog, FileArray& records);
    // Whether they would, for this table.
    static bool giveRowsOf(const Catalog& catalog, const FileArray& records, Database& table);
    // The records in place of a table that is never loaded: when they give
    // exactly the rows a table loaded from them would hold (as standIn
    // asks). Otherwise nothing, and `records` is left as it is.
    static std::unique_ptr<RecordItems> inPlaceOfTable(const Catalog& catalog, FileArray& records);

    Item item(qint64 id, ItemTexts& texts) const;
    // Single columns of the same row: a text column (Main::Record), the
    // Length, a date column.
    QByteArrayView text(qint64 id, int column) const;
    QByteArrayView length(qint64 id, CellTextBuffer& buffer) const;
    QByteArrayView date(qint64 id, int column, CellTextBuffer& buffer) const;

private:
    RecordItems(const Catalog& catalog, FileArray records);
    // The records, moved here.
    static std::unique_ptr<RecordItems> taking(const Catalog& catalog, FileArray& records);

    FileArray m_records;
    const std::vector<bool>& m_folderRecords;
    const std::vector<FolderTotal>* m_totals; // the folders' Length, where totals are shown
};

} // namespace Listing
