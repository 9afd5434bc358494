#pragma once

#include <QtGlobal>
#include <functional>

class Database;

namespace Main {
// Builds a new in-memory Main::fileDatabase with the Files table, one row per
// item record of Main::fileArray, in record order. 0, or -1 after it has
// reported a failure.
qint64 LoadDatabase();
} // namespace Main

namespace CatalogTable {
extern const char* const CreateStatement;
// Runs right after the table is created; tests use it to make inserts fail.
void setTableCreatedHook(std::function<void(Database&)> hook);
} // namespace CatalogTable
