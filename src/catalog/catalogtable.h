#pragma once

#include "catalog/cell.h"
#include "catalog/mainstate.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class Catalog;
class Database;
class FileArray;
class Statement;

namespace Main {
// Builds the catalog's new in-memory fileDatabase with the Files table, one
// row per item record of its fileArray, in record order (or takes the one
// the walk loaded as it went, state().run.preloadedTable: the walk hands
// one over only when it loaded every record). 0, or -1 after it has
// reported a failure.
qint64 LoadDatabase(Catalog& catalog);
} // namespace Main

namespace CatalogTable {
extern const char* const CreateStatement;
// The Files columns in the order of CreateStatement, as SELECT * returns them.
namespace Files {
enum : int { ID, Level, Name, Kind, Length, Version, DateCreated, DateModified, Path, LocalPath, LocalName };
}
// Runs right after the table is created; tests use it to make inserts fail.
void setTableCreatedHook(std::function<void(Database&)> hook);
// Runs as a TablePreload starts its loading thread; tests use it to make that
// start fail.
void setPreloadStartHook(std::function<void()> hook);

// How a load error names the row it failed at: its Path, "/" and its Name
// (of an item record or a report row alike); empty past the last row.
QString pathSlashName(const FileArray& rows, int row);

// Whether the loader binds this text of an INTEGER column (Level, Length)
// as the integer it stands for: plain decimal digits, an optional minus,
// no leading zero, within 64 bits. SQLite gives such an integer back as
// the same text.
bool storedAsInteger(QByteArrayView text);

// The ten cells of an item record in the order the INSERT takes them.
constexpr int InsertedColumns = 10;
void appendInsertedCells(const FileArray& records, int row, std::vector<Cell>& cells);

// The order a listing reads each folder's items in. The table's index
// keeps every folder's items in that order, so that a listing in it reads
// them as they are, unsorted: a listing in any other order sorts them.
struct ListingOrder {
    Main::SortField field = Main::SortField::LocalName;
    Main::SortSequence sequence = Main::SortSequence::Ascending;

    // The order the choices ask for.
    static ListingOrder of(const Main::RunChoices& choices) { return {choices.sortField, choices.sortSequence}; }
};

// An empty Files table in a new database, filled a batch of records at a
// time in one transaction. Raises DatabaseError; after a failure of
// append(), failedRow() tells which record it was (counted from the first
// appended).
class TableLoader {
public:
    // The index the listing reads by folder is made before the first record
    // or after the last one.
    enum class Index { First, Last };
    TableLoader(std::unique_ptr<Database> db, Index index, ListingOrder order = {});
    ~TableLoader();
    TableLoader(const TableLoader&) = delete;
    TableLoader& operator=(const TableLoader&) = delete;

    // `rows` records, InsertedColumns cells each.
    void append(const Cell* cells, int rows);
    // Commits what was inserted and indexes the table for the listing.
    std::unique_ptr<Database> finish();
    // After a failure: the database with what was inserted before it.
    std::unique_ptr<Database> commitSoFar();
    int failedRow() const { return m_row; }

private:
    void insert(Statement& statement, const Cell* cells, int rows);
    void createIndex();

    std::unique_ptr<Database> m_db;
    std::unique_ptr<Statement> m_single;
    std::unique_ptr<Statement> m_batch;
    std::vector<CellTextBuffer> m_buffers;
    Index m_index;
    ListingOrder m_order;
    int m_row = 0;
};

// Loads item records into a TableLoader on a thread of its own while they
// are still being recorded, so that the walk, which mostly waits on the
// disk, and the table load, which is all work, share the two cores. The
// walk hands over each record as it completes it; at the end of the walk
// the table is finished at once, or dropped when the walk was stopped. A
// walk that runs far ahead of the load waits for it, so that the records
// queued for it stay few.
class TablePreload {
public:
    // Raises std::system_error when the loading thread cannot be started.
    explicit TablePreload(const std::atomic<bool>& stop, ListingOrder order = {});
    // Drops what is still queued and waits for the loading thread.
    ~TablePreload();
    TablePreload(const TablePreload&) = delete;
    TablePreload& operator=(const TablePreload&) = delete;

    // The walk's thread: a record is complete (its texts never move again).
    void recorded(const FileArray& records, int row);
    // The walk's thread: all `recordCount` records are in. The table with
    // every one of them, or null when the load failed or was stopped, or
    // when not every record reached recorded() (a failure between adding a
    // record and handing it over is dealt with inside the walk, which goes
    // on; a table one row short would shift every later ID).
    std::unique_ptr<Database> finish(int recordCount);

private:
    class Queue;
    std::unique_ptr<Queue> m_queue;
    std::vector<Cell> m_filling;
    int m_recorded = 0;
};

} // namespace CatalogTable
