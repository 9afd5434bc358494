#pragma once

#include "catalog/filearray.h"
#include "catalog/foldertotals.h"
#include "catalog/sqlitedb.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace Main {

// Item record columns (10) and report row columns (11). Path and Name are
// the file system's bytes, which the walk and the listing use to reach the
// items. LocalPath and LocalName are what the user reads and the exports
// write: display names, and for names their texts (catalog/nametext.h),
// always valid UTF-8 and turned back into the exact bytes by
// NameText::toBytes.
namespace Record {
enum : int { Path, Name, Kind, Length, Version, DateCreated, DateModified, Level, LocalPath, LocalName, Columns };
}
namespace Report {
enum : int { Path, Name, Kind, Length, Version, DateCreated, DateModified, Level, SizeText, LocalPath, LocalName, Columns };
}

} // namespace Main

// One catalog, as a value: what a walk (or a reader of a saved catalog)
// produces and what every output takes. It passes through three stages,
// each replacing or adding to the one before:
//
//   records  the items in the order they were found (Record columns), with
//            whether each is an ordinary folder;
//   table    the Files table of those records (fileDatabase), from which a
//            listing in any order can be made;
//   listing  the report rows in print order (Report columns, then any of
//            the optional columns), row 0 the catalogued folder itself,
//            with whether each row is a folder.
//
// fileArray holds the records and later the listing rows. The records are
// kept beside the first listing until it is made, which takes its rows
// from them (Listing::RecordItems); then they are dropped.
class Catalog {
public:
    // Where the catalog came from.
    enum class Origin { Walk, File };

    // Columns a catalog may hold beyond the eleven of every listing. Each
    // sits in the listing rows after those eleven, in the order of
    // `extraColumns`.
    enum class ExtraColumn {
        Items,    // the number of items below a folder row
        Change,   // a change report's row: added, removed, changed or moved
        OldValue, // what a changed row held before, or a moved row's old folder
    };

    Catalog() = default;
    Catalog(Catalog&&) noexcept = default;
    Catalog& operator=(Catalog&&) noexcept = default;
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    // The catalogued folder: its display name (the report's heading), its
    // display path from the volume's name on (the report's footer), and its
    // native path (a walk's), or the Path of its own row (a read catalog's).
    QString folderName;
    QString folderPath;
    QByteArray folder;
    // The language of its texts (kinds, the "Folder" text).
    QString language;
    Origin origin = Origin::Walk;
    QByteArray sourceFile; // the file a read catalog came from

    FileArray fileArray;
    // Per record (index ID - 1 of the Files table): an ordinary folder, one
    // that the walk entered or left at the depth limit. The listing descends
    // by this, never by the kind text: a file may have any kind text.
    std::vector<bool> folderRecords;
    // With folder totals chosen, per record: what lies below it, for its
    // ordinary folders (row 0 the catalogued folder); empty otherwise.
    std::vector<FolderTotal> folderTotals;
    std::unique_ptr<Database> fileDatabase;
    // Per listing row: a folder (row 0, the catalogued folder, included).
    // A reader of a saved catalog, which keeps no such column, recovers it
    // by this rule: a row is a folder when its Kind is the "Folder" text of
    // the file's language (compared without regard to case). That is the
    // kind every folder is recorded with, and no kind that the mime
    // database gives a file, a link or a package is that text.
    std::vector<bool> folderRows;
    std::vector<ExtraColumn> extraColumns;
    // How many levels below the catalogued folder its listing shows; unset,
    // the run's depth (a walk records no deeper than that).
    std::optional<qint64> listingDepth;

    // The listing is complete: every row from row 0 in print order.
    bool listed = false;

    // A change report's totals (catalog/catalogcompare.h): how many rows of
    // each change, and the bytes the newer catalog holds more than the
    // older (less when negative). Unset for any other catalog.
    struct ChangeCounts {
        qint64 added = 0;
        qint64 removed = 0;
        qint64 changed = 0;
        qint64 moved = 0;
        qint64 netBytes = 0;
        qint64 total() const { return added + removed + changed + moved; }
    };
    std::optional<ChangeCounts> changeCounts;

    bool hasListingRows() const;
    bool isFolderRow(int row) const { return row >= 0 && size_t(row) < folderRows.size() && folderRows[size_t(row)]; }
    // The fileArray column of an optional column, or -1 when the catalog
    // does not hold it.
    int cellOf(ExtraColumn column) const;

    // Back to an empty catalog.
    void clear() { *this = Catalog(); }
};
