#pragma once

#include "catalog/catalogrun.h"

#include <QByteArray>
#include <vector>

namespace Main {

// Opens catalogs that zendrik saved (SQLite or CSV files, any language)
// and goes on as a run does after its walk: the table, the listing in the
// run's sort field and direction down to `depth` levels of what was
// recorded, and the print step; the exports are offered as after a run.
// Several files make one catalog that holds each in turn. A file that is no
// catalog, or cannot be read, is said ("Catalog open error", the file, why)
// and nothing else happens. The files are never written.
RunEnd OpenCatalog(const std::vector<QByteArray>& files, qint64 depth);

} // namespace Main
