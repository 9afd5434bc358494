#pragma once

#include "catalog/mainstate.h"

namespace Listing {
class RecordItems;
class RecordOrder;
}

#include <QByteArray>
#include <QString>

namespace Main {
// Appends to the catalog's fileArray the report rows of the items of its
// Files table whose Path is `path` (or, when `alsoPath` is given, whose
// Path is that one), sorted by the run's sort field and direction, each
// listed folder followed by its own items one level deeper, down to the
// run's depth; and to its folderRows whether each is a folder. 0, or -1
// after it has reported a failure of this folder's query. With `items`,
// the table gives the order and the items' records the rows.
qint64 LoadArray(Catalog& catalog, const QByteArray& path, const QByteArray& alsoPath = QByteArray(),
                 const Listing::RecordItems* items = nullptr);
// The same without the table: the records give the rows, and `order` their
// order, as the table's queries would.
qint64 LoadArray(Catalog& catalog, const QByteArray& path, const QByteArray& alsoPath,
                 const Listing::RecordItems& items, const Listing::RecordOrder& order);

// The size text: "999 bytes", "2 KB", "1.3 MB" ... "9.2 EB" (powers of 1000).
QString FormatSize(const QString& length);
QByteArray FormatSize(QByteArrayView length);
// The same written into `buffer`, for the listing's every row; a null view
// for a length text too long for the buffer.
struct SizeTextBuffer {
    char data[64];
};
QByteArrayView FormatSize(QByteArrayView length, SizeTextBuffer& buffer);
} // namespace Main

namespace Listing {
// The Files column a sort field stands for, as SQL names it.
const char* sortColumn(Main::SortField field);
// The query for one folder: the path (and the second path) are bound as
// parameters, never pasted into the text; the column and the direction
// come from the enums, never from text.
QByteArray queryText(Main::SortField field, Main::SortSequence sequence, bool withSecondPath);
// The same query for the items' IDs alone, which the index answers by
// itself.
QByteArray idQueryText(Main::SortField field, Main::SortSequence sequence, bool withSecondPath);
// The table's index by folder, with each folder's items in the order of
// this field and direction: the query of that order reads them from it as
// they are. Rows alike in every sorted column come in the order they were
// recorded (ID), in any order, whichever way the query is answered.
QByteArray indexText(Main::SortField field, Main::SortSequence sequence);
} // namespace Listing
