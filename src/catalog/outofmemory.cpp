#include "catalog/outofmemory.h"

#include "catalog/mainstate.h"
#include "settings/reporting.h"

#include <QString>

namespace Main {

void EndRunOutOfMemory(const QByteArray& folder)
{
    State& s = state();
    s.results.flagCSV = false;
    s.results.flagSQLite = false;
    s.results.fileArray.clear();
    s.results.folderRecords = std::vector<bool>();
    s.results.fileDatabase.reset();
    s.run.preloadedTable.reset();
    announceExports();
    App::ReportOutOfMemory(QString::fromUtf8(folder));
}

} // namespace Main
