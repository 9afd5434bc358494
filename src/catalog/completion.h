#pragma once

#include <QtGlobal>

class Catalog;

namespace Main {
// The second half of a catalog run, after a walk that returned 0: the
// table of the catalog's item records, its ordered report rows and the
// print step, announcing to the exports each part as it is made. true when
// it got through without a failure; false after it has reported one.
// Errors it does not handle propagate to the run's guard.
bool CompleteCatalog(Catalog& catalog);
// Its first part, without the print step: the table and the listing.
bool ListCatalog(Catalog& catalog);
// Its last part: the print step of a listed catalog.
bool PrintListedCatalog(Catalog& catalog);
// The listing made anew from the catalog's table, in the run's sort field
// and direction (a catalog opened from a file, sorted another way without
// reading it again). false, changing nothing, when the table is gone (the
// SQLite export closes it) or the listing fails (said).
bool RelistCatalog(Catalog& catalog);
// Says that printing the catalog failed, and why.
void ShowPrintError(const Catalog& catalog, const QString& cause);
} // namespace Main
