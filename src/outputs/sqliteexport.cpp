#include "outputs/sqliteexport.h"

#include "catalog/catalogfile.h"
#include "catalog/catalogtable.h"
#include "catalog/mainstate.h"
#include "catalog/sqlitedb.h"
#include "outputs/replacingfile.h"
#include "outputs/savedlocation.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <sqlite3.h>

#include <atomic>
#include <exception>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace {

std::function<void(Database&)> g_tableCreatedHook;

// Rows per insert statement: one statement per row costs as much again
// as the rows themselves.
constexpr int InsertBatchRows = 64;

using CatalogFile::Column;

// The exported table under its localized name and column names. Every name
// is quoted, so that names with blanks, keywords or any other translation
// work.
QByteArray createStatement(const std::vector<Column>& columns)
{
    QByteArray sql = "CREATE TABLE " + quoteIdentifier(CatalogFile::tableName()) + '(';
    for (size_t c = 0; c < columns.size(); ++c)
        sql += (c == 0 ? "" : ", ") + quoteIdentifier(CatalogFile::columnName(columns[c])) + ' '
            + CatalogFile::declaredType(columns[c]);
    return sql + ");";
}

// Every column but ID, which numbers the rows by itself.
std::vector<Column> insertedColumns(const std::vector<Column>& columns)
{
    std::vector<Column> inserted;
    for (const Column column : columns) {
        if (column != Column::ID)
            inserted.push_back(column);
    }
    return inserted;
}

QByteArray insertStatement(const std::vector<Column>& inserted, int rows)
{
    QByteArray head = "INSERT INTO " + quoteIdentifier(CatalogFile::tableName()) + '(';
    for (size_t c = 0; c < inserted.size(); ++c)
        head += (c == 0 ? "" : ",") + quoteIdentifier(CatalogFile::columnName(inserted[c]));
    return multiRowInsert(head + ')', rows, int(inserted.size()));
}

// Binds listing rows first..first+count-1 and runs the statement. Every
// value as the column would store its text: the level as the integer the
// INTEGER affinity makes of it, the rest as text, kept in `buffers` (one
// per value) until the statement has run.
void insertRows(const Catalog& catalog, const std::vector<Column>& inserted, Statement& insert, int first, int count,
                std::vector<CellTextBuffer>& buffers)
{
    int index = 0;
    for (int row = first; row < first + count; ++row) {
        for (const Column column : inserted) {
            ++index;
            if (column == Column::Level) {
                insert.bindInt64(index, CatalogFile::level(catalog, row));
            } else if (column == Column::Name) {
                // The row's own bytes, which outlive the statement's run.
                insert.bindText(index, CatalogFile::unindentedName(catalog, row), Statement::Bytes::KeptUntilStep);
            } else {
                const Cell cell = catalog.fileArray.at(row, CatalogFile::cellOf(catalog, column));
                insert.bindText(index, cell.textIn(buffers[size_t(index - 1)]), Statement::Bytes::KeptUntilStep);
            }
        }
    }
    insert.run();
}

// A database of its own for the export, so that a cancelled or failed
// export leaves the run's database able to export again in any language.
// The listing goes straight into the localized table: a copy of the run's
// table reshaped into it would give the same file but hold the catalog
// three times over at its peak. The database is SQLite's private temporary
// file (in SQLITE_TMPDIR, TMPDIR or /var/tmp, gone when closed): past its
// page cache the table spills there, so an export of any size holds at
// most that cache in memory. The cache holds the whole table of a catalog
// of some 400,000 items (a table that spills is written and read back
// once more), and 64 MB at most.
std::unique_ptr<Database> emptyExportDatabase(const Catalog& catalog)
{
    CatalogFile::requireListing(catalog);
    auto work = std::make_unique<Database>("");
    work->execute("PRAGMA cache_size=-65536;");
    work->execute(createStatement(CatalogFile::columnsOf(catalog)));
    if (g_tableCreatedHook)
        g_tableCreatedHook(*work);
    return work;
}

// `stop`, where given, is looked at between batches: the fill then ends
// with FillStopped.
struct FillStopped {};
void fillExportTable(const Catalog& catalog, Database& work, int& row, const std::atomic<bool>* stop = nullptr)
{
    const std::vector<Column> inserted = insertedColumns(CatalogFile::columnsOf(catalog));
    Statement single(work, insertStatement(inserted, 1));
    Statement batch(work, insertStatement(inserted, InsertBatchRows));
    std::vector<CellTextBuffer> buffers(size_t(InsertBatchRows) * inserted.size());
    // One transaction: a commit per row costs six times as much.
    work.execute("BEGIN;");
    row = 0;
    insertInBatches(catalog.fileArray.rowCount(), InsertBatchRows, row, [&](int first, int count) {
        if (stop && stop->load(std::memory_order_relaxed))
            throw FillStopped();
        insertRows(catalog, inserted, count == InsertBatchRows ? batch : single, first, count, buffers);
    });
    work.execute("COMMIT;");
    row = 0;
}

// The export's table with its rows. A database error of the fill is
// `fillError`, with the row it happened at; any other error, and any
// error before the fill, is raised.
struct FilledTable {
    std::unique_ptr<Database> work;
    std::optional<DatabaseError> fillError;
    int row = 0;
};

FilledTable filledTable(const Catalog& catalog, const std::atomic<bool>* stop = nullptr)
{
    FilledTable filled;
    filled.work = emptyExportDatabase(catalog);
    try {
        fillExportTable(catalog, *filled.work, filled.row, stop);
    } catch (const DatabaseError& error) {
        filled.fillError = error;
    }
    return filled;
}

} // namespace

// A fill made ahead: the table, or what went wrong before its fill.
struct SqliteExport::FillAhead::Ahead {
    const Catalog* catalog = nullptr;
    std::atomic<bool> stop{false};
    std::thread thread;
    FilledTable filled;
    std::exception_ptr outside; // the reporter's
};

namespace {

SqliteExport::FillAhead::Ahead* g_fillAhead = nullptr;

// The table filled ahead for this catalog, else filled now.
FilledTable filledExportTable(const Catalog& catalog)
{
    if (!g_fillAhead || g_fillAhead->catalog != &catalog)
        return filledTable(catalog);
    SqliteExport::FillAhead::Ahead& ahead = *g_fillAhead;
    g_fillAhead = nullptr; // taken once
    if (ahead.thread.joinable())
        ahead.thread.join();
    if (ahead.outside)
        std::rethrow_exception(ahead.outside);
    return std::move(ahead.filled);
}

// The backup goes into a new file beside the target, which replaces the
// target only once the backup is complete. SQLite reads back and rewrites
// its pages, so a stream cannot take a database.
void writeDatabase(Database& work, ReplacingFile& out)
{
    // SQLite opens the file by its name; POSIX drops a process's locks on a
    // file when any descriptor of it is closed, so ours goes first.
    out.closeHandle();
    Database copy(out.temporaryPath());
    // The file is ours until it is renamed, and a failed backup leaves it
    // to be removed: a rollback journal would only be one more file to
    // leave behind when the disk is full ("NAME-journal", which
    // ReplacingFile does not know of).
    copy.execute("PRAGMA journal_mode=OFF;");
    work.backupInto(copy);
}

} // namespace

namespace Main {

qint64 ExportSQLite(const std::optional<QByteArray>& target)
{
    return App::Guard(
        QStringLiteral("Main.ExportSQLite"),
        [&] {
            State& s = state();
            // Offered once the table is loaded, and once per run: a second
            // export after a saved one finds the table closed.
            if (!s.exports.table || s.exports.saved.contains(QStringLiteral("SQLite")))
                throw RuntimeError(0, QStringLiteral("The catalog table of the last run is closed."));
            // A database error outside the fill is not expected and goes to
            // the error reporter.
            const FilledTable table = filledExportTable(s.catalog);
            const std::unique_ptr<Database>& work = table.work;
            if (table.fillError) {
                const DatabaseError& error = *table.fillError;
                // A full or failing disk under the temporary file is no
                // fault of the row being written.
                const int primary = error.number() & 0xff;
                if (primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN)
                    ShowFailure(Locales::Database_export_error(), QString(), error.message());
                else
                    ShowMessage(Locales::Database_load_error(),
                                CatalogTable::pathSlashName(s.catalog.fileArray, table.row));
                return qint64(-1);
            }

            const SavedLocation::ExportSave save = {s.remembered.lastFolderSQLite,
                                                    s.remembered.lastFolderSQLitePath,
                                                    QStringLiteral("SQLite database (*.sqlite)"),
                                                    QStringLiteral("sqlite"),
                                                    Locales::Database_IO_error(),
                                                    ReplacingFile::Streams::Refused,
                                                    Locales::Database_export_error()};
            return SavedLocation::saveExport(
                save, target, [&work](ReplacingFile& out) { writeDatabase(*work, out); },
                [&s] {
                    // The run's table goes with its export: the export is
                    // offered again after the next run.
                    s.catalog.fileDatabase.reset();
                    s.exports.saved << QStringLiteral("SQLite");
                });
        },
        [](const std::exception&) {
            ShowMessage(Locales::Database_export_exception(), QString());
            return qint64(-1);
        });
}

} // namespace Main

void SqliteExport::write(const Catalog& catalog, ReplacingFile& out)
{
    const std::unique_ptr<Database> work = emptyExportDatabase(catalog);
    int row = 0;
    fillExportTable(catalog, *work, row);
    writeDatabase(*work, out);
}

void SqliteExport::setTableCreatedHook(std::function<void(Database&)> hook)
{
    g_tableCreatedHook = std::move(hook);
}

SqliteExport::FillAhead::FillAhead(const Catalog& catalog) : m_ahead(std::make_unique<Ahead>())
{
    Ahead& ahead = *m_ahead;
    ahead.catalog = &catalog;
    try {
        ahead.thread = std::thread([&ahead] {
            try {
                ahead.filled = filledTable(*ahead.catalog, &ahead.stop);
            } catch (const FillStopped&) {
            } catch (...) {
                ahead.outside = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        return; // no thread to be had: the export fills its own
    }
    g_fillAhead = &ahead;
}

SqliteExport::FillAhead::~FillAhead()
{
    if (g_fillAhead == m_ahead.get())
        g_fillAhead = nullptr;
    m_ahead->stop = true;
    if (m_ahead->thread.joinable())
        m_ahead->thread.join();
}
