/*
 * Answers two questions about a catalog's fileArray: whether it holds listing rows, and which cell
 * an optional column occupies.
 */
#include "catalog/catalog.h"

#include <algorithm>

bool Catalog::hasListingRows() const
{
    return fileArray.rowCount() > 0 && fileArray.columnCount() >= Main::Report::Columns;
}

int Catalog::cellOf(ExtraColumn column) const
{
    const auto found = std::find(extraColumns.begin(), extraColumns.end(), column);
    if (found == extraColumns.end())
        return -1;
    // Optional columns follow the eleven report columns in extraColumns order: with {Change,
    // OldValue}, OldValue is cell 12.
    return Main::Report::Columns + int(found - extraColumns.begin());
}
