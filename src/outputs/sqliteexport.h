#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class Catalog;
class Database;
class ReplacingFile;

namespace Main {
// Saves the current catalog (state().catalog) as a standalone SQLite
// database file: to `target` when one is given (the command line's
// --sqlite), else to the file chosen in the save dialog. One table named by
// Locales::Table_Files with the catalog's localized columns
// (catalog/catalogfile.h), the rows numbered 1..n in listing order. 0 after
// a successful export or a cancelled dialog, -1 after it has reported a
// failure. A success closes the catalog's fileDatabase and makes the export unavailable until
// the next run; a cancel or a failure leaves both as they were. Every text
// is valid UTF-8: names and paths are their texts (catalog/nametext.h).
qint64 ExportSQLite(const std::optional<QByteArray>& target = std::nullopt);
} // namespace Main

namespace SqliteExport {
// Writes the catalog's listing as an SQLite database into `out` (a regular
// file: the database is written by its name). DatabaseError, IOError;
// RuntimeError for a catalog without listing rows.
void write(const Catalog& catalog, ReplacingFile& out);
// For tests: called with the export's own database once its table exists,
// before the rows go in.
void setTableCreatedHook(std::function<void(Database&)> hook);

// Fills the export's table on a thread of its own while the outputs before
// it are written: Main::ExportSQLite then takes that table instead of
// filling one (and reports what went wrong filling it, as it would have).
// The catalog's listing must not change while one lives. At most one at a
// time; the destructor stops the fill, if still under way, and waits.
class FillAhead {
public:
    explicit FillAhead(const Catalog& catalog);
    ~FillAhead();
    FillAhead(const FillAhead&) = delete;
    FillAhead& operator=(const FillAhead&) = delete;

    struct Ahead;

private:
    std::unique_ptr<Ahead> m_ahead;
};
} // namespace SqliteExport
