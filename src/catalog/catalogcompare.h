#pragma once

#include "catalog/catalog.h"

#include <QByteArray>
#include <optional>

// What changed between two catalogs of one folder tree: each a saved one
// (CatalogReader::read, item records) or a walk's (a listed catalog). Items
// are matched by their path below the catalogued folder, the names from it
// down joined by "/", so the two roots may have any names and places.
namespace CatalogCompare {

// The change report of `newer` against `older`, as a listed catalog in the
// run's sort field and direction, in the listing's order (by folder, then
// by that field), with the extra columns Change and OldValue and its
// totals in changeCounts. A row is
//   added    an item only the newer holds,
//   removed  an item only the older holds,
//   changed  one both hold with another length, modification date, kind or
//            version (for folders only the kind or the version: a folder's
//            own date and length follow its contents); OldValue says which,
//            with the older value: "Length: 120; Date Modified: ...",
//   moved    a removed item and an added one of the same name, kind, length
//            and modification date, as one row where the newer has it;
//            OldValue is the older folder, "/" for the catalogued one.
// Unchanged items are not listed, the folders above a changed one
// included; a row keeps its level. `depth`, when given, leaves out what
// lies more than that many levels below the catalogued folder on both
// sides (a saved catalog may go deeper than the walk it is compared with).
// The work is linear: one hash of each side's paths, never item against
// item. Raises RuntimeError when a side holds neither records nor a
// listing, DatabaseError when the report's table fails.
Catalog compare(const Catalog& older, const Catalog& newer, std::optional<qint64> depth = std::nullopt);

// The path of every item of `catalog` below its catalogued folder, in row
// order from row 1 (for tests and the benchmark).
std::vector<QByteArray> itemPaths(const Catalog& catalog);

} // namespace CatalogCompare
