/*
 * Empties the shared state's export offers, catalog and preloaded table, announces the now-empty
 * exports, then reports the folder, decoded from UTF-8.
 */
#include "catalog/outofmemory.h"

#include "catalog/mainstate.h"
#include "settings/reporting.h"

#include <QString>

namespace Main {

void EndRunOutOfMemory(const QByteArray& folder)
{
    State& s = state();
    s.exports = ExportOffers();
    s.catalog.clear();
    s.run.preloadedTable.reset();
    announceExports();
    App::ReportOutOfMemory(QString::fromUtf8(folder));
}

} // namespace Main
