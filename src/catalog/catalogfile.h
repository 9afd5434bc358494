#pragma once

#include "catalog/catalog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The layout of the files a catalog is saved as, the CSV file and the
// SQLite file alike: which columns they hold, in which order, under which
// names in each language, with which declared types. The writers write by
// it and a reader of a saved catalog recognises a file by it. Names are
// looked up in the given language; an empty code is the interface's.
namespace CatalogFile {

enum class Column {
    ID,    // the row's place in the listing, from 1
    Level, // its listing level; the catalogued folder's own for row 0
    Name,  // its display name, unindented
    Kind,
    Length,
    Version,
    DateCreated,
    DateModified,
    Path, // the display path of the folder that holds it
    Items,
    Change,   // a change report's: before every other column
    OldValue, // a change report's: after every other column
};

// The columns of `catalog`'s files: the nine every catalog has, then the
// optional ones it holds; a change report's Change comes first and its
// OldValue last, whatever their order in the catalog.
std::vector<Column> columnsOf(const Catalog& catalog);
// The nine every catalog has.
const std::vector<Column>& standardColumns();

QString columnName(Column column, const QString& language = QString());
QStringList columnNames(const std::vector<Column>& columns, const QString& language = QString());
// Whether the column holds free text (a name, a kind, a version, a path),
// which the CSV file guards against spreadsheet formulas; the others hold
// numbers and dates.
bool holdsText(Column column);
// The type the SQLite file declares for the column.
const char* declaredType(Column column);
// The SQLite file's one table.
QString tableName(const QString& language = QString());
// The CSV file's first line, without its line feed: the names joined by
// commas, never quoted.
QByteArray csvHeading(const std::vector<Column>& columns, const QString& language = QString());

// Raises RuntimeError unless the catalog holds listing rows, which the
// files are written from (an empty catalog writes no rows): item records
// left by a stopped run are no listing.
void requireListing(const Catalog& catalog);

// What a listing row holds for a column, as both files write it.
// The row's level (cell Level); row 0 gives the catalogued folder's own.
qint64 level(const Catalog& catalog, int row);
// The display name without its indentation: for level L > 0 the first
// 4 * L characters, which the listing made blanks, are removed. It is the
// name's text (catalog/nametext.h): valid UTF-8, and NameText::toBytes
// gives the name's own bytes. The bytes are the row's own, not a copy (a
// QByteArray over raw data), valid while the row is.
QByteArray unindentedName(const Catalog& catalog, int row);
// The cell of a column that is a listing row's cell as it is (Kind, Length,
// Version, the dates, Path, Items); -1 for ID, Level and Name.
int cellOf(const Catalog& catalog, Column column);

} // namespace CatalogFile
