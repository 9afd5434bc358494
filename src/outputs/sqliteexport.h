#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>

class Database;

namespace Main {
// Saves the catalog of the last run as a standalone SQLite database file
// chosen in the save dialog (the command line answers the dialog with its
// --sqlite path): one table named by Locales::Table_Files with nine localized
// columns, the rows numbered 1..n in listing order. 0 after a successful
// export or a cancelled dialog, -1 after it has reported a failure. A
// success closes Main::fileDatabase and makes the export unavailable until
// the next run; a cancel or a failure leaves both as they were. Every text
// is valid UTF-8: names and paths are their texts (catalog/nametext.h).
qint64 ExportSQLite();
} // namespace Main

namespace SqliteExport {
// For tests: called with the export's own database once its table exists,
// before the rows go in.
void setTableCreatedHook(std::function<void(Database&)> hook);
} // namespace SqliteExport
