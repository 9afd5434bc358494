#include "catalog/catalogtable.h"

#include "catalog/listing.h"
#include "catalog/mainstate.h"
#include "catalog/sqlitedb.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace CatalogTable {
const char* const CreateStatement =
    "CREATE TABLE Files(ID INTEGER PRIMARY KEY AUTOINCREMENT,Level INTEGER,Name TEXT,Kind TEXT,"
    "Length INTEGER,Version TEXT,\"Date Created\" INTEGER,\"Date Modified\" INTEGER,Path TEXT,"
    "LocalPath TEXT,LocalName TEXT);";

namespace {
std::function<void(Database&)> g_tableCreatedHook;
std::function<void()> g_preloadStartHook;

// Record columns in the order of the INSERT's values.
const int InsertColumns[] = {Main::Record::Level,       Main::Record::Name,         Main::Record::Kind,
                             Main::Record::Length,      Main::Record::Version,      Main::Record::DateCreated,
                             Main::Record::DateModified, Main::Record::Path,        Main::Record::LocalPath,
                             Main::Record::LocalName};
static_assert(sizeof InsertColumns / sizeof InsertColumns[0] == InsertedColumns);
// Level and Length, whose INTEGER affinity turns their texts into numbers.
constexpr bool IntegerColumn[] = {true, false, false, true, false, false, false, false, false, false};

// Rows per INSERT statement. Each statement also reads and writes the
// AUTOINCREMENT sequence, which costs as much as the row itself.
constexpr int BatchRows = 64;

QByteArray insertStatement(int rows)
{
    return multiRowInsert("INSERT INTO Files(Level,Name,Kind,Length,Version,\"Date Created\",\"Date Modified\",Path,"
                          "LocalPath,LocalName)",
                          rows, InsertedColumns);
}

// The integer a text stands for where SQLite's INTEGER affinity would make
// it that integer: plain decimal digits, an optional minus, no leading
// zero, within 64 bits.
bool canonicalInteger(QByteArrayView text, qint64* value)
{
    const bool negative = !text.isEmpty() && text[0] == '-';
    const QByteArrayView digits = negative ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > 18 || (digits[0] == '0' && digits.size() > 1))
        return false; // 19 digits may not fit: SQLite's own rule then decides
    qint64 n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    *value = negative ? -n : n;
    return true;
}
} // namespace

// Report rows keep the two columns where item records have them.
static_assert(int(Main::Record::Path) == int(Main::Report::Path)
              && int(Main::Record::Name) == int(Main::Report::Name));

QString pathSlashName(const FileArray& records, int row)
{
    if (row >= records.rowCount())
        return QString();
    return records.string(row, Main::Record::Path) + QLatin1Char('/') + records.string(row, Main::Record::Name);
}

bool storedAsInteger(QByteArrayView text)
{
    qint64 number = 0;
    return canonicalInteger(text, &number);
}

void setTableCreatedHook(std::function<void(Database&)> hook)
{
    g_tableCreatedHook = std::move(hook);
}

void setPreloadStartHook(std::function<void()> hook)
{
    g_preloadStartHook = std::move(hook);
}

void appendInsertedCells(const FileArray& records, int row, std::vector<Cell>& cells)
{
    for (const int column : InsertColumns)
        cells.push_back(records.at(row, column));
}

TableLoader::TableLoader(std::unique_ptr<Database> db, Index index, ListingOrder order)
    : m_db(std::move(db)), m_buffers(size_t(BatchRows) * InsertedColumns), m_index(index), m_order(order)
{
    m_db->execute(CreateStatement);
    if (g_tableCreatedHook)
        g_tableCreatedHook(*m_db);
    if (m_index == Index::First)
        createIndex();
    // Prepared statements reused in one transaction: a fresh statement per
    // row in autocommit costs six times as much.
    m_single = std::make_unique<Statement>(*m_db, insertStatement(1));
    m_batch = std::make_unique<Statement>(*m_db, insertStatement(BatchRows));
    m_db->execute("BEGIN;");
}

TableLoader::~TableLoader() = default;

void TableLoader::insert(Statement& statement, const Cell* cells, int rows)
{
    // Every value as SQLite would store its text: the numbers of Level and
    // Length as the integers their INTEGER affinity makes of them (binding
    // the integer spares SQLite parsing the text), everything else as text
    // kept in the buffers until the statement has run.
    for (int index = 0; index < rows * InsertedColumns; ++index) {
        const Cell& cell = cells[index];
        qint64 number = 0;
        if (IntegerColumn[index % InsertedColumns]) {
            if (cell.kind() == Cell::Kind::Int64
                || (cell.kind() == Cell::Kind::UInt64 && quint64(cell.toInt64()) <= quint64(INT64_MAX))) {
                statement.bindInt64(index + 1, cell.toInt64());
                continue;
            }
            if (cell.kind() == Cell::Kind::Text && canonicalInteger(cell.textView(), &number)) {
                statement.bindInt64(index + 1, number);
                continue;
            }
        }
        statement.bindText(index + 1, cell.textIn(m_buffers[size_t(index)]), Statement::Bytes::KeptUntilStep);
    }
    statement.run();
}

void TableLoader::append(const Cell* cells, int rows)
{
    const int first = m_row;
    insertInBatches(first + rows, BatchRows, m_row, [&](int row, int count) {
        insert(count == BatchRows ? *m_batch : *m_single, cells + (row - first) * InsertedColumns, count);
    });
}

std::unique_ptr<Database> TableLoader::commitSoFar()
{
    m_single.reset();
    m_batch.reset();
    try {
        m_db->execute("COMMIT;");
    } catch (const DatabaseError&) {
    }
    return std::move(m_db);
}

void TableLoader::createIndex()
{
    // The listing asks for one folder's items at a time; without an index
    // every such query reads the whole table (quadratic). Dropping the
    // table for the export drops the index with it.
    m_db->execute(Listing::indexText(m_order.field, m_order.sequence));
}

std::unique_ptr<Database> TableLoader::finish()
{
    m_db->execute("COMMIT;");
    if (m_index == Index::Last)
        createIndex();
    m_single.reset();
    m_batch.reset();
    return std::move(m_db);
}

// Batches of records from the walk's thread to the loading thread, in
// order. Only the batches cross: the records' texts live in the walk's
// array, whose text blocks never move.
class TablePreload::Queue {
public:
    Queue(const std::atomic<bool>& stop, ListingOrder order) : m_stop(stop), m_order(order)
    {
        if (g_preloadStartHook)
            g_preloadStartHook();
        m_thread = std::thread([this] { load(); });
    }
    // Without result() first, the walk failed: its table is not wanted, and
    // what is still queued is dropped unloaded.
    ~Queue()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_abandoned = true;
            m_closed = true;
            m_changed.notify_one();
        }
        if (m_thread.joinable())
            m_thread.join();
    }

    // Waits while the queue is full: a queued record costs some 320 bytes,
    // and a walk that ran far ahead of the load would pile up hundreds of
    // megabytes. A stop, which nobody announces here, is looked for every
    // StopPollMs: from then on nothing is loaded, and the batch is dropped.
    void push(std::vector<Cell> batch)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (m_batches.size() >= MaxQueuedBatches && !m_stop.load())
            m_room.wait_for(lock, std::chrono::milliseconds(StopPollMs));
        if (m_stop.load())
            return;
        m_batches.push_back(std::move(batch));
        m_changed.notify_one();
    }
    void close()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        m_changed.notify_one();
    }
    std::unique_ptr<Database> result()
    {
        close();
        if (m_thread.joinable())
            m_thread.join();
        if (m_failed || m_stop.load())
            return nullptr;
        return std::move(m_table);
    }

private:
    void load()
    {
        std::unique_ptr<TableLoader> loader;
        try {
            // Indexed as it fills: a record at a time costs more than one
            // sort at the end, but it costs it while the walk waits on the
            // disk, and the end of the walk then finds the table ready.
            loader = std::make_unique<TableLoader>(std::make_unique<Database>(":memory:"), TableLoader::Index::First,
                                                   m_order);
        } catch (const std::exception&) {
            m_failed = true; // the table load after the walk will say why
        }
        bool abandoned = false;
        for (;;) {
            std::vector<Cell> batch;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [this] { return m_closed || !m_batches.empty(); });
                abandoned = m_abandoned;
                if (abandoned || m_batches.empty())
                    break;
                batch = std::move(m_batches.front());
                m_batches.pop_front();
            }
            m_room.notify_one();
            if (m_failed || m_stop.load())
                continue; // drained, not loaded
            try {
                loader->append(batch.data(), int(batch.size() / InsertedColumns));
            } catch (const std::exception&) {
                m_failed = true;
            }
        }
        if (!abandoned && !m_failed && !m_stop.load()) {
            try {
                m_table = loader->finish();
            } catch (const std::exception&) {
                m_failed = true;
            }
        }
    }

    const std::atomic<bool>& m_stop;
    const ListingOrder m_order;
    // Batches queued at most: some 10 MB of records. A loading thread that
    // keeps up with the walk has two or three waiting.
    static constexpr size_t MaxQueuedBatches = 64;
    static constexpr int StopPollMs = 20;

    std::mutex m_mutex;
    std::condition_variable m_changed; // a batch queued, or the queue closed
    std::condition_variable m_room;    // a batch taken
    std::deque<std::vector<Cell>> m_batches;
    bool m_closed = false;
    bool m_abandoned = false;
    // The loading thread's own; read by the walk's thread after the join.
    bool m_failed = false;
    std::unique_ptr<Database> m_table;
    std::thread m_thread; // started once the rest is ready
};

namespace {
// Records per batch: large enough that handing over costs nothing, small
// enough that the loading thread is never far behind.
constexpr int PreloadBatchRows = 512;
} // namespace

TablePreload::TablePreload(const std::atomic<bool>& stop, ListingOrder order)
    : m_queue(std::make_unique<Queue>(stop, order))
{
    m_filling.reserve(size_t(PreloadBatchRows) * InsertedColumns);
}

TablePreload::~TablePreload() = default;

void TablePreload::recorded(const FileArray& records, int row)
{
    appendInsertedCells(records, row, m_filling);
    if (m_filling.size() >= size_t(PreloadBatchRows) * InsertedColumns) {
        m_queue->push(std::move(m_filling));
        m_filling = std::vector<Cell>();
        m_filling.reserve(size_t(PreloadBatchRows) * InsertedColumns);
    }
    // Counted once handed over whole: a record that failed on its way here
    // leaves the count short, and the table is not used.
    ++m_recorded;
}

std::unique_ptr<Database> TablePreload::finish(int recordCount)
{
    if (!m_filling.empty())
        m_queue->push(std::move(m_filling));
    m_filling = std::vector<Cell>();
    std::unique_ptr<Database> table = m_queue->result();
    if (m_recorded != recordCount)
        return nullptr;
    return table;
}

} // namespace CatalogTable

namespace Main {

qint64 LoadDatabase(Catalog& catalog)
{
    using namespace CatalogTable;
    return App::Guard(
        QStringLiteral("Main.LoadDatabase"),
        [&catalog] {
            State& s = state();
            const FileArray& fileArray = catalog.fileArray;
            // The walk may have loaded its records as it went (all of them:
            // it hands over no table with a record missing).
            if (s.run.preloadedTable) {
                catalog.fileDatabase = std::move(s.run.preloadedTable);
                return qint64(0);
            }

            catalog.fileDatabase.reset();
            std::unique_ptr<Database> db;
            try {
                db = std::make_unique<Database>(":memory:");
            } catch (const DatabaseError&) {
                ShowMessage(Locales::Database_connect_error(), QString());
                return qint64(-1);
            }
            std::unique_ptr<TableLoader> loader;
            try {
                loader = std::make_unique<TableLoader>(std::move(db), TableLoader::Index::Last,
                                                       ListingOrder::of(s.choices));
                std::vector<Cell> cells;
                cells.reserve(size_t(4096) * InsertedColumns);
                for (int row = 0; row < fileArray.rowCount();) {
                    App::checkInterrupt();
                    cells.clear();
                    const int end = std::min(fileArray.rowCount(), row + 4096);
                    for (int r = row; r < end; ++r)
                        appendInsertedCells(fileArray, r, cells);
                    loader->append(cells.data(), end - row);
                    row = end;
                }
                catalog.fileDatabase = loader->finish();
            } catch (const DatabaseError&) {
                // The rows before the failing record stay in the table.
                const int row = loader ? loader->failedRow() : 0;
                if (loader)
                    catalog.fileDatabase = loader->commitSoFar();
                ShowMessage(Locales::Database_load_error(),
                            pathSlashName(fileArray, row < fileArray.rowCount() ? row : 0));
                return qint64(-1);
            }
            return qint64(0);
        },
        [](const std::exception&) {
            ShowMessage(Locales::Database_load_exception(), QString());
            return qint64(-1);
        });
}

} // namespace Main
