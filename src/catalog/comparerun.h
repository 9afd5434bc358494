#pragma once

#include "catalog/catalogrun.h"

#include <QByteArray>

namespace Main {

// The window's Compare With: what changed from the current catalog (a
// run's or an opened one, the older) to `other` (the newer), a folder
// walked now with the run's choices or a catalog zendrik saved. The change
// report (CatalogCompare::compare; never made from a change report) becomes the current catalog and goes on
// as a run's does: offered to the exports, then the print step; the walked
// folder's own catalog is never printed. A folder is compared down to the
// run's depth, two saved catalogs at every level they hold. A file that is
// no catalog is said ("Catalog open error") and the current catalog stays;
// a walk that fails or is stopped ends it as a run does.
RunEnd CompareWith(const QByteArray& other);

} // namespace Main
