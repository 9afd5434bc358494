#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <limits>

class Catalog;
class FileArray;

// What lies below a folder at any depth: the length of its visible items,
// a package counting as its size and a folder as nothing of its own, and
// how many items there are, folders and packages each one.
struct FolderTotal {
    qint64 length = 0;
    qint64 items = 0;

    // Lengths stop at the largest a Length cell holds rather than wrap
    // (sparse files can sum past it).
    void add(qint64 moreLength, qint64 moreItems)
    {
        constexpr qint64 most = std::numeric_limits<qint64>::max();
        length = moreLength > most - length ? most : length + moreLength;
        items += moreItems;
    }
    void add(const FolderTotal& other) { add(other.length, other.items); }
};

namespace Main {
// With folder totals chosen (the catalog holds catalog.folderTotals): the
// Length of each folder's row of the Files table becomes its total, so that
// the listing shows and sorts folders by it, and the listing gains the
// Items column. Nothing otherwise. false after it has reported that the
// table could not be changed (the message names `folderPath`).
bool ApplyFolderTotals(Catalog& catalog, const QString& folderPath);
} // namespace Main

namespace FolderTotals {
// Whether the catalog's listing rows show folder totals.
bool shown(const Catalog& catalog);
// Fills what totals add to a listing row made from the Files row `id`
// (Length already being the total): a folder's size text and, for every
// row, its Items cell (empty for rows that are no folders). The rows are
// the catalog's own, or a part of its listing made apart.
void completeRow(const Catalog& catalog, FileArray& rows, int row, qint64 id, bool folder);
} // namespace FolderTotals
