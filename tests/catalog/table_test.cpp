/*
 * Checks how the run's records reach the SQLite Files table: Main::LoadDatabase, the exact table
 * layout, column storage classes, date texts, failures part way through, and the background
 * TablePreload. Each test starts from a reset state, builds records with startRecords and
 * addRecord, loads them and reads the result back through scalar. A table-created hook lets a test
 * add triggers to the new table or hold the loading thread, and TearDown clears it so it cannot
 * reach later tests. RunawayWalk feeds a preload from a thread of its own to test how a walk and
 * its table load wait on each other.
 */
#include "catalog/catalogtable.h"
#include "catalog/mainstate.h"
#include "support/localtime.h"
#include "support/recordingfrontend.h"
#include "support/records.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <future>
#include <limits>
#include <thread>

namespace {
QByteArray scalar(const char* sql)
{
    Statement q(*Main::state().catalog.fileDatabase, sql);
    return q.step() ? q.columnText(0).toByteArray() : QByteArray("<none>");
}

class TableTest : public ::testing::Test {
protected:
    // Each test starts from a fresh global state.
    void SetUp() override { Main::resetState(); }
    // An empty hook removes whatever trigger or wait a test installed.
    void TearDown() override { CatalogTable::setTableCreatedHook({}); }
    // Date columns are then written as UTC texts.
    const Zone utc{"UTC"};
    RecordingFrontend ui;
};
} // namespace

TEST_F(TableTest, CreateStatementIsTheExactText)
{
    // Pins the length of the statement text, so any change to it shows here.
    EXPECT_EQ(strlen(CatalogTable::CreateStatement), 206u);
    startRecords("/a");
    ASSERT_EQ(Main::LoadDatabase(Main::state().catalog), 0);
    // SQLite keeps the CREATE text without its final semicolon, so one is appended before
    // comparing with the constant.
    EXPECT_EQ(scalar("SELECT sql || ';' FROM sqlite_master WHERE name='Files'"), CatalogTable::CreateStatement);
}

TEST_F(TableTest, FilesColumnsFollowTheTable)
{
    startRecords("/a");
    ASSERT_EQ(Main::LoadDatabase(Main::state().catalog), 0);
    namespace Files = CatalogTable::Files;
    const std::pair<int, const char*> columns[] = {
        {Files::ID, "ID"},
        {Files::Level, "Level"},
        {Files::Name, "Name"},
        {Files::Kind, "Kind"},
        {Files::Length, "Length"},
        {Files::Version, "Version"},
        {Files::DateCreated, "Date Created"},
        {Files::DateModified, "Date Modified"},
        {Files::Path, "Path"},
        {Files::LocalPath, "LocalPath"},
        {Files::LocalName, "LocalName"},
    };
    EXPECT_EQ(scalar("SELECT count(*) FROM pragma_table_info('Files')"), "11");
    for (const auto& [column, name] : columns) {
        const QByteArray sql = "SELECT name FROM pragma_table_info('Files') WHERE cid = " + QByteArray::number(column);
        EXPECT_EQ(scalar(sql.constData()), name);
    }
}

TEST_F(TableTest, EmptyWalkGivesOneRowForTheChosenFolder)
{
    startRecords("/a/empty");
    ASSERT_EQ(Main::LoadDatabase(Main::state().catalog), 0);
    EXPECT_EQ(scalar("SELECT count(*) FROM Files"), "1");
    // With no records the table holds only the chosen folder: ID 1, its last path component as
    // Name, the full path and level 0.
    EXPECT_EQ(scalar("SELECT ID || '|' || Name || '|' || Path || '|' || Level FROM Files"), "1|empty|/a/empty|0");
}

TEST_F(TableTest, RowsFollowRecordsAndColumnsKeepTheirStorageClass)
{
    // The two times become the chosen folder's Date Created and Date Modified, read back from ID 1
    // below.
    startRecords("/a", 1709647629, 1709647630);
    addRecord({"/a", "b.txt", "Plain Text", "1234", "", 1709647629, 1709647629});
    addRecord({"/a", "App.app", "Application", "99", "2.1", 1709647629, 1709647629});
    addRecord({"/a", "sub", "Folder", "4096"});
    // Rows get IDs in record order: the folder 1, b.txt 2, App.app 3 and sub 4.
    ASSERT_EQ(Main::LoadDatabase(Main::state().catalog), 0);
    // A load that works reports nothing.
    EXPECT_TRUE(ui.messages.empty());

    for (int k = 0; k < Main::state().catalog.fileArray.rowCount(); ++k) {
        // fileArray row k holds the record that became ID k + 1.
        const QByteArray sql = "SELECT Name FROM Files WHERE ID = " + QByteArray::number(k + 1);
        EXPECT_EQ(scalar(sql.constData()), Main::state().catalog.fileArray.text(k, Main::Record::Name));
    }
    EXPECT_EQ(scalar("SELECT typeof(Length) || typeof(Level) FROM Files WHERE ID = 2"), "integerinteger");
    EXPECT_EQ(scalar("SELECT typeof(Length) FROM Files WHERE ID = 1"), "integer");
    EXPECT_EQ(scalar("SELECT typeof(\"Date Created\") || ' ' || \"Date Created\" FROM Files WHERE ID = 1"),
              "text 2024-03-05 14:07:09");
    EXPECT_EQ(scalar("SELECT \"Date Modified\" FROM Files WHERE ID = 1"), "2024-03-05 14:07:10");
    // An empty version is stored as an empty text, not as NULL.
    EXPECT_EQ(scalar("SELECT typeof(Version) || '[' || Version || ']' FROM Files WHERE ID = 2"), "text[]");
    EXPECT_EQ(scalar("SELECT Version FROM Files WHERE ID = 3"), "2.1");
    // The chosen folder and its own items share Path and level 0.
    EXPECT_EQ(scalar("SELECT count(DISTINCT Path) || count(DISTINCT Level) FROM Files"), "11");
}

TEST_F(TableTest, NamesAreStoredByteForByte)
{
    const QByteArray odd("caf\xe9 \"q\", x\ny", 13);
    startRecords("/a");
    addRecord({"/a", odd, "Plain Text", "1"});
    ASSERT_EQ(Main::LoadDatabase(Main::state().catalog), 0);
    // The hex of the blob shows the stored bytes exactly, so any changed byte or re-encoding would
    // show; ID 2 is the only added record.
    EXPECT_EQ(scalar("SELECT hex(CAST(Name AS BLOB)) FROM Files WHERE ID = 2"), odd.toHex().toUpper());
}

TEST_F(TableTest, FailedInsertKeepsEarlierRowsAndNamesTheRecord)
{
    // Runs once the Files table exists; the trigger aborts any insert whose Name is 'bad'.
    CatalogTable::setTableCreatedHook([](Database& db) {
        db.execute("CREATE TRIGGER refuse BEFORE INSERT ON Files WHEN NEW.Name = 'bad' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    });
    startRecords("/a");
    for (int i = 1; i <= 4; ++i)
        addRecord({"/a", "f" + QByteArray::number(i), "Plain Text", "1"});
    // The trailing 1 is the record's level under /a/sub; it would get ID 6.
    addRecord({"/a/sub", "bad", "Plain Text", "1", "", 0, 0, 1});
    addRecord({"/a", "after", "Plain Text", "1"});

    // The load reports failure as -1 and tells the user once.
    EXPECT_EQ(Main::LoadDatabase(Main::state().catalog), -1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].message, "Database load error");
    // The explanation is the failing record's full path, folder plus name.
    EXPECT_EQ(ui.messages[0].explanation, "/a/sub/bad");
    // The folder and f1 to f4 stay as IDs 1 to 5; "after" is never inserted.
    EXPECT_EQ(scalar("SELECT count(*) || ' ' || max(ID) FROM Files"), "5 5");
}

TEST_F(TableTest, FailureInsideALargeLoadKeepsEveryEarlierRecord)
{
    // Large loads insert many records per statement; a failure in the
    // middle of one must still keep the records before the failing one.
    CatalogTable::setTableCreatedHook([](Database& db) {
        db.execute("CREATE TRIGGER refuse BEFORE INSERT ON Files WHEN NEW.Name = 'f150' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    });
    startRecords("/a");
    for (int i = 1; i <= 300; ++i)
        addRecord({"/a", "f" + QByteArray::number(i), "Plain Text", QByteArray::number(i)});
    EXPECT_EQ(Main::LoadDatabase(Main::state().catalog), -1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].explanation, "/a/f150");
    // f150 would be ID 151, so IDs 1 to 150 survive: the folder plus f1 to f149.
    EXPECT_EQ(scalar("SELECT count(*) || ' ' || max(ID) FROM Files"), "150 150");
    EXPECT_EQ(scalar("SELECT Name FROM Files WHERE ID = 150"), "f149");
}

TEST_F(TableTest, LargeLoadKeepsRecordOrderAcrossStatements)
{
    startRecords("/a");
    for (int i = 1; i <= 1000; ++i)
        addRecord({"/a", "f" + QByteArray::number(i), "Plain Text", QByteArray::number(i * 7)});
    ASSERT_EQ(Main::LoadDatabase(Main::state().catalog), 0);
    // Every added row's Name must be 'f' followed by ID - 1, so order held across statements.
    EXPECT_EQ(scalar("SELECT count(*) FROM Files WHERE Name != 'f' || (ID - 1) AND ID > 1"), "0");
    // Lengths are 7 × i, and 7 × (1 + ... + 1000) = 7 × 500500 = 3503500.
    EXPECT_EQ(scalar("SELECT count(*) || ' ' || max(ID) || ' ' || sum(Length) FROM Files WHERE ID > 1"),
              "1000 1001 3503500");
    // sqlite_sequence keeps the last autoincrement ID, 1001 after the folder and 1000 records.
    EXPECT_EQ(scalar("SELECT seq FROM sqlite_sequence WHERE name = 'Files'"), "1001");
}

TEST_F(TableTest, DatesBeyondFourDigitYearsStayTextInDateOrder)
{
    // A text of digits alone would become an integer in these INTEGER
    // columns and sort before every date.
    const qint64 min = std::numeric_limits<qint64>::min();
    const qint64 max = std::numeric_limits<qint64>::max();
    startRecords("/a");
    // Records go in latest first, so the order checked below comes from the dates, not from
    // insertion.
    addRecord({"/a", "latest", "Plain Text", "1", "", max, max});
    addRecord({"/a", "year 10000", "Plain Text", "1", "", 253402300800LL, 253402300800LL});
    addRecord({"/a", "2024", "Plain Text", "1", "", 1709647629, 1709647629});
    addRecord({"/a", "year 0", "Plain Text", "1", "", -62167219199LL, -62167219199LL});
    addRecord({"/a", "earliest", "Plain Text", "1", "", min, min});
    ASSERT_EQ(Main::LoadDatabase(Main::state().catalog), 0);
    // DISTINCT leaves a single pair, so every row holds texts in both date columns.
    EXPECT_EQ(scalar("SELECT group_concat(DISTINCT typeof(\"Date Created\") || typeof(\"Date Modified\")) FROM Files"),
              "texttext");
    // NOCASE is how the listing compares; the tilde texts must still sort latest last.
    EXPECT_EQ(scalar("SELECT group_concat(Name, ',') FROM (SELECT Name FROM Files WHERE ID > 1 "
                     "ORDER BY \"Date Modified\" COLLATE NOCASE ASC)"),
              "earliest,year 0,2024,year 10000,latest");
    EXPECT_EQ(scalar("SELECT \"Date Created\" FROM Files WHERE Name = 'year 10000'"), "~10000-01-01 00:00:00");
}

namespace {
// Hands the run's records to a preload, all but `skipped`, and returns the
// table it finishes for all of them.
std::unique_ptr<Database> preloaded(int skipped = -1)
{
    // The records the run built; the preload reads its rows from here.
    const FileArray& records = Main::state().catalog.fileArray;
    // Never set, so the preload is never told to stop.
    const std::atomic<bool> stop{false};
    CatalogTable::TablePreload preload(stop);
    for (int row = 0; row < records.rowCount(); ++row) {
        if (row != skipped)
            preload.recorded(records, row);
    }
    // finish gets the full row count, so a preload that missed a row can be told apart.
    return preload.finish(records.rowCount());
}
} // namespace

TEST_F(TableTest, APreloadIsUsedOnlyWithEveryRecord)
{
    startRecords("/a");
    for (int i = 1; i <= 1200; ++i)
        addRecord({"/a", "f" + QByteArray::number(i), "Plain Text", QByteArray::number(i)});
    // Skipping row 700, or the last row 1200 of the 1201, makes finish give no table.
    EXPECT_EQ(preloaded(700), nullptr);
    EXPECT_EQ(preloaded(1200), nullptr);

    // The finished preload is handed to the run for LoadDatabase to take.
    Main::state().run.preloadedTable = preloaded();
    ASSERT_NE(Main::state().run.preloadedTable, nullptr);
    ASSERT_EQ(Main::LoadDatabase(Main::state().catalog), 0);
    // LoadDatabase takes the preloaded table, leaving the run's pointer empty.
    EXPECT_EQ(Main::state().run.preloadedTable, nullptr);
    EXPECT_EQ(scalar("SELECT count(*) || ' ' || max(ID) FROM Files"), "1201 1201");
    EXPECT_EQ(scalar("SELECT count(*) FROM Files WHERE Name != 'f' || (ID - 1) AND ID > 1"), "0");
}

TEST_F(TableTest, APreloadGivenUpOnLoadsNothingMore)
{
    // A walk that failed drops its preload without finishing it: what is
    // still queued then is not loaded only to be dropped.
    startRecords("/a");
    for (int i = 1; i <= 2000; ++i)
        addRecord({"/a", "f" + QByteArray::number(i), "Plain Text", "1"});
    const FileArray& records = Main::state().catalog.fileArray;
    // Counts inserts into Files through the trigger below; atomic because the loading thread
    // writes it.
    std::atomic<int> inserted{0};
    std::atomic<bool> droppingPreload{false};
    CatalogTable::setTableCreatedHook([&](Database& db) {
        // Registers a zero-argument SQL function counted() whose user data is the counter.
        sqlite3_create_function(
            db.handle(), "counted", 0, SQLITE_UTF8, &inserted,
            [](sqlite3_context* context, int, sqlite3_value**) {
                // Each call adds one to the counter the user data points at and returns NULL.
                ++*static_cast<std::atomic<int>*>(sqlite3_user_data(context));
                sqlite3_result_null(context);
            },
            nullptr, nullptr);
        // A temporary trigger on this connection calls counted() after each insert.
        db.execute("CREATE TEMP TRIGGER counting AFTER INSERT ON Files BEGIN SELECT counted(); END;");
        // The loading thread starts on the queue only once the preload is
        // being dropped.
        while (!droppingPreload.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The extra wait gives the reset below time to give the preload up before the loading
        // thread reads the queue.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    const std::atomic<bool> stop{false};
    auto preload = std::make_unique<CatalogTable::TablePreload>(stop);
    for (int row = 0; row < records.rowCount(); ++row)
        preload->recorded(records, row);
    // Lets the held loading thread go on only now, with every record already queued.
    droppingPreload = true;
    // Destroys the preload without finish, as a failed walk does.
    preload.reset();
    // No record from the queue reached the table.
    EXPECT_EQ(inserted.load(), 0);
}

namespace {
// Hands one record over and over to a preload on a thread of its own, as a
// walk far ahead of the table load would, while the loading thread waits to
// start until `release` is set.
class RunawayWalk {
public:
    // 51200 hand-overs, far more than a held loading thread lets a walk queue.
    static constexpr int Records = 100 * 512;

    explicit RunawayWalk(const std::atomic<bool>& stop)
    {
        // The hook holds the loading thread until release(), so nothing leaves the queue
        // meanwhile.
        CatalogTable::setTableCreatedHook([this](Database&) { m_released.wait(); });
        m_preload = std::make_unique<CatalogTable::TablePreload>(stop);
        m_walk = std::thread([this] {
            const FileArray& records = Main::state().catalog.fileArray;
            for (int i = 0; i < Records; ++i) {
                // Row 1 is the one added record, handed over again each time.
                m_preload->recorded(records, 1);
                ++handedOver;
            }
        });
    }
    ~RunawayWalk()
    {
        // Releasing first lets the loading thread drain the queue, so a walk blocked on it can end
        // and be joined.
        release();
        if (m_walk.joinable())
            m_walk.join();
    }
    // How many records the walk handed over once it stopped getting on
    // (or got to the end).
    int handedOverWhenStuck()
    {
        int seen = 0;
        // Polls every 200 ms and returns once the count is above 0 and unchanged since the last
        // poll, or has reached Records.
        while ((seen == 0 || handedOver.load() != seen) && handedOver.load() < Records) {
            seen = handedOver.load();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return handedOver.load();
    }
    // Whether the walk reaches its end within `seconds`.
    bool ends(int seconds)
    {
        // Checks every 10 ms, up to seconds × 100 times.
        for (int i = 0; i < seconds * 100 && handedOver.load() < Records; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return handedOver.load() == Records;
    }
    void release()
    {
        // Setting a promise's value twice throws, so the flag lets both finish() and the
        // destructor call release().
        if (!m_releasedSet) {
            m_releasedSet = true;
            m_release.set_value();
        }
    }
    std::unique_ptr<Database> finish()
    {
        release();
        m_walk.join();
        // The count equals every hand-over, so the preload is told to expect all of them.
        return m_preload->finish(Records);
    }

    // Read by the test thread while the walk thread writes it, hence atomic.
    std::atomic<int> handedOver{0};

private:
    std::promise<void> m_release;
    // Declared after m_release, so the promise exists when this initializer takes its future;
    // shared so the hook can wait on it from the loading thread.
    std::shared_future<void> m_released = m_release.get_future().share();
    bool m_releasedSet = false;
    std::unique_ptr<CatalogTable::TablePreload> m_preload;
    std::thread m_walk;
};
} // namespace

TEST_F(TableTest, AWalkFarAheadOfItsTableLoadWaitsForIt)
{
    startRecords("/a");
    addRecord({"/a", "f", "Plain Text", "1"});
    const std::atomic<bool> stop{false};
    RunawayWalk walk(stop);
    // The walk started but then stood still: the held loading thread kept it from reaching the
    // end.
    const int stuckAt = walk.handedOverWhenStuck();
    EXPECT_GT(stuckAt, 0);
    EXPECT_LT(stuckAt, RunawayWalk::Records);

    // Releases the loading thread, joins the walk and finishes the table.
    const std::unique_ptr<Database> table = walk.finish();
    ASSERT_NE(table, nullptr);
    Statement count(*table, "SELECT count(*) FROM Files;");
    ASSERT_TRUE(count.step());
    // One row per hand-over, 51200 in all.
    EXPECT_EQ(count.columnInt64(0), RunawayWalk::Records);
}

TEST_F(TableTest, AStoppedWalkNeverWaitsForItsTableLoad)
{
    startRecords("/a");
    addRecord({"/a", "f", "Plain Text", "1"});
    std::atomic<bool> stop{false};
    RunawayWalk walk(stop);
    EXPECT_LT(walk.handedOverWhenStuck(), RunawayWalk::Records);
    // The loading thread is still held: the walk goes on all the same.
    stop = true;
    // The walk must reach all 51200 hand-overs within 10 seconds.
    EXPECT_TRUE(walk.ends(10));
    // A stopped preload gives no table.
    EXPECT_EQ(walk.finish(), nullptr);
}
