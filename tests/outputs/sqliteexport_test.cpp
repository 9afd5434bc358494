#include "outputs/sqliteexport.h"

#include "catalog/nametext.h"
#include "outputs/csvexport.h"

#include "exportfixture.h"
#include "support/exportoffers.h"
#include "support/tmpfsmount.h"

#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace ExportFixture;

namespace {

// What an exported file holds, read back with SQLite.
struct Exported {
    QStringList tables; // sqlite_master types and names, by name
    QString table;      // the catalog table's name
    QStringList columns;
    QStringList types;
    QStringList rows;    // every column joined by "|"
    QStringList storage; // typeof() of Level, Length, Date Created, Date Modified per row
    QString sequence;    // sqlite_sequence rows
};

QStringList readColumn(Database& db, const QByteArray& sql, int column = 0)
{
    Statement q(db, sql);
    QStringList out;
    while (q.step())
        out << QString::fromUtf8(q.columnText(column).toByteArray());
    return out;
}

Exported readExport(const QByteArray& path)
{
    Exported e;
    Database db(path);
    e.tables = readColumn(db, "SELECT type || ' ' || name FROM sqlite_master ORDER BY name;");
    const QStringList tables = readColumn(db, "SELECT name FROM sqlite_master WHERE type='table' "
                                              "AND name <> 'sqlite_sequence';");
    if (tables.size() != 1)
        return e;
    e.table = tables[0];
    const QByteArray table = quoteIdentifier(e.table);
    e.columns = readColumn(db, "PRAGMA table_info(" + table + ");", 1);
    e.types = readColumn(db, "PRAGMA table_info(" + table + ");", 2);
    Statement all(db, "SELECT * FROM " + table + " ORDER BY 1;");
    while (all.step()) {
        QStringList cells;
        for (int c = 0; c < all.columnCount(); ++c)
            cells << QString::fromUtf8(all.columnText(c).toByteArray());
        e.rows << cells.join('|');
        static const char* const typeNames[] = {"", "integer", "real", "text", "blob", "null"};
        e.storage << QStringLiteral("%1 %2 %3 %4")
                         .arg(typeNames[all.columnType(1)], typeNames[all.columnType(4)],
                              typeNames[all.columnType(6)], typeNames[all.columnType(7)]);
    }
    e.sequence = readColumn(db, "SELECT name || '=' || seq FROM sqlite_sequence;").join(',');
    return e;
}

QString expectedRow(const char* cells)
{
    return QString::fromUtf8(QByteArray(cells).replace("$D0", D0).replace("$D", D));
}

const QStringList EnglishColumns = {"ID",   "Level",        "Name",          "Kind", "Length",
                                    "Version", "Date Created", "Date Modified", "Path"};
const QStringList DeclaredTypes = {"INTEGER", "INTEGER", "TEXT",    "TEXT", "INTEGER",
                                   "TEXT",    "INTEGER", "INTEGER", "TEXT"};

class SqliteExportTest : public ExportTest {
protected:
    void TearDown() override
    {
        SqliteExport::setTableCreatedHook({});
        ExportTest::TearDown();
    }
    QByteArray exportTo(const QByteArray& target, qint64 expectedResult = 0)
    {
        ui.saveAnswers.push_back(target);
        EXPECT_EQ(Main::ExportSQLite(), expectedResult);
        return readBytes(target);
    }
    // The run's own table, untouched by any export.
    static QStringList runTable()
    {
        return readColumn(*Main::state().catalog.fileDatabase, "SELECT ID || ' ' || LocalName || ' ' || Level FROM Files ORDER BY ID;");
    }
};

} // namespace

TEST_F(SqliteExportTest, EnglishExportHoldsTheListingInOrder)
{
    catalogSample();
    ASSERT_TRUE(ui.messages.empty());
    exportTo(in("catalog.sqlite"));
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(ui.saveRequests.size(), 1u);
    EXPECT_EQ(ui.saveRequests[0].filterName, "SQLite database (*.sqlite)");
    EXPECT_EQ(ui.saveRequests[0].extension, "sqlite");

    const Exported e = readExport(in("catalog.sqlite"));
    // No Path index, no LocalPath or LocalName; the table that remembers
    // the last automatic ID is there.
    EXPECT_EQ(e.tables, QStringList({"table Files", "table sqlite_sequence"}));
    EXPECT_EQ(e.columns, EnglishColumns);
    EXPECT_EQ(e.types, DeclaredTypes);
    // IDs 1..n in listing order, not the run's IDs; names without their
    // indentation (the deep name keeps its own two blanks); Path is the
    // localized path.
    EXPECT_EQ(e.rows, QStringList({
                          expectedRow("1|0|cat|Folder|4096||$D0|$D0|/cat"),
                          expectedRow("2|0|a, b.txt|Plain Text|12||$D|$D|/Katalog"),
                          expectedRow("3|0|sub|Folder|4096||$D|$D|/cat"),
                          expectedRow("4|1|s1|Folder|4096||$D|$D|/cat/sub"),
                          expectedRow("5|2|bad\\xff|Plain Text|3||$D|$D|/cat/sub/s1"),
                          expectedRow("6|2|s2|Folder|4096||$D|$D|/cat/sub/s1"),
                          expectedRow("7|3|  deep \"q\".txt|Plain Text|7||$D|$D|/cat/sub/s1/s2"),
                          expectedRow("8|1|two\nlines|Plain Text|0||$D|$D|/cat/sub"),
                          expectedRow("9|0|Tool|Application|1260000|3.0|$D|$D|/cat"),
                      }));
    for (const QString& s : e.storage)
        EXPECT_EQ(s, "integer integer text text");
    EXPECT_EQ(e.sequence, "Files=9");

    // The name that is not UTF-8 is stored as its text, which gives the
    // name's bytes back.
    Database db(in("catalog.sqlite"));
    Statement q(db, "SELECT Name, typeof(Name) FROM Files WHERE ID = 5;");
    ASSERT_TRUE(q.step());
    EXPECT_EQ(q.columnText(0).toByteArray(), QByteArray("bad\\xff"));
    EXPECT_EQ(q.columnText(1).toByteArray(), QByteArray("text"));
    EXPECT_EQ(NameText::toBytes(q.columnText(0)), QByteArray("bad\xff"));
}

TEST_F(SqliteExportTest, ShortListings)
{
    struct Case {
        const char* name;
        std::function<void()> run;
        QStringList rows;
    } cases[] = {
        {"only row 0", catalogEmptyFolder, {expectedRow("1|0|empty|Folder|4096||$D0|$D0|/empty")}},
        // The listing after a print error that cleared the rows.
        {"no rows", [] { catalogEmptyFolder(); Main::state().catalog.fileArray.clear(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main::resetState();
        c.run();
        exportTo(in("short.sqlite"));
        const Exported e = readExport(in("short.sqlite"));
        EXPECT_EQ(e.columns, EnglishColumns);
        EXPECT_EQ(e.rows, c.rows);
    }
}

TEST_F(SqliteExportTest, EveryLanguageNamesTheTableAndColumns)
{
    for (const QString& code : Locales::supportedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        Locales::setInterfaceLanguage(code);
        Main::resetState();
        ui.messages.clear();
        catalogSample();
        const QByteArray target = in("lang.sqlite");
        exportTo(target);
        EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join('\n').toStdString();

        const Exported e = readExport(target);
        EXPECT_EQ(e.table, Locales::Table_Files());
        EXPECT_EQ(e.columns, QStringList({Locales::Field_ID(), Locales::Field_Level(), Locales::PopupMenu1_Name(),
                                          Locales::PopupMenu1_Kind(), Locales::Field_Length(),
                                          Locales::Report1_Version(), Locales::PopupMenu1_Date_Created(),
                                          Locales::PopupMenu1_Date_Modified(), Locales::Field_Path()}));
        EXPECT_EQ(e.types, DeclaredTypes);
        EXPECT_EQ(e.rows.size(), 9);
        EXPECT_EQ(e.sequence, Locales::Table_Files() + "=9");
    }
}

TEST_F(SqliteExportTest, GermanNamesWithBlanksAndUmlauts)
{
    Locales::setInterfaceLanguage(QStringLiteral("de"));
    catalogEmptyFolder();
    exportTo(in("de.sqlite"));
    const Exported e = readExport(in("de.sqlite"));
    EXPECT_EQ(e.tables, QStringList({"table Dateien", "table sqlite_sequence"}));
    EXPECT_EQ(e.columns, QStringList({"ID", "Ebene", "Name", "Art", "Länge", "Version", "Erstellt am",
                                      "Geändert am", "Pfad"}));
    EXPECT_EQ(e.sequence, "Dateien=1");
}

TEST_F(SqliteExportTest, CancelledOrFailedExportCanBeRepeatedWithTheSameResult)
{
    Locales::setInterfaceLanguage(QStringLiteral("fr"));
    catalogSample();
    const QStringList runTableBefore = runTable();
    const QByteArray firstTime = exportTo(in("first.sqlite"));
    ASSERT_EQ(readExport(in("first.sqlite")).table, "Fichiers");

    struct Case {
        const char* name;
        std::function<void()> firstAttempt;
    } cases[] = {
        {"cancelled", [] { EXPECT_EQ(Main::ExportSQLite(), 0); }},
        {"cancelled twice",
         [] {
             EXPECT_EQ(Main::ExportSQLite(), 0);
             EXPECT_EQ(Main::ExportSQLite(), 0);
         }},
        {"target folder missing",
         [this] {
             ui.saveAnswers.push_back(in("missing/x.sqlite"));
             EXPECT_EQ(Main::ExportSQLite(), -1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main::resetState();
        ui.messages.clear();
        catalogSample();
        c.firstAttempt();
        EXPECT_TRUE(sqliteOffered());
        EXPECT_TRUE(ui.sqliteOffered);
        ASSERT_TRUE(Main::state().catalog.fileDatabase);
        EXPECT_EQ(runTable(), runTableBefore);

        ui.messages.clear();
        const QByteArray again = exportTo(in("again.sqlite"));
        EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join('\n').toStdString();
        EXPECT_EQ(again, firstTime);
    }
}

TEST_F(SqliteExportTest, SuccessClosesTheTableAndTheCsvExportStillWorks)
{
    catalogSample();
    ASSERT_TRUE(ui.sqliteOffered);
    exportTo(in("a.sqlite"));
    EXPECT_FALSE(Main::state().catalog.fileDatabase);
    EXPECT_FALSE(sqliteOffered());
    EXPECT_FALSE(ui.sqliteOffered);
    EXPECT_EQ(Main::state().remembered.lastFolderSQLite, QFile::encodeName(dir.path()));
    EXPECT_EQ(Main::state().remembered.lastFolderSQLitePath, dir.path());

    EXPECT_TRUE(csvOffered());
    ui.saveAnswers.push_back(in("a.csv"));
    EXPECT_EQ(Main::ExportCSV(), 0);
    EXPECT_EQ(readBytes(in("a.csv")).count('\n'), 11); // one name holds a line feed

    // Without a table, a second SQLite export is an unexpected error; so
    // are item records where report rows belong.
    ui.messages.clear();
    EXPECT_EQ(Main::ExportSQLite(), -1);
    EXPECT_EQ(ui.messageTexts(),
              QStringList({"Error 0 | RuntimeException\nMain.ExportSQLite", "Database export exception | "}));
    ui.messages.clear();
    catalogSample();
    startRecords("/stopped");
    const size_t dialogs = ui.saveRequests.size();
    EXPECT_EQ(Main::ExportSQLite(), -1);
    EXPECT_EQ(ui.messageTexts(),
              QStringList({"Error 0 | RuntimeException\nMain.ExportSQLite", "Database export exception | "}));
    EXPECT_EQ(ui.saveRequests.size(), dialogs);
}

TEST_F(SqliteExportTest, ReplacesAnExistingFileCompletely)
{
    struct Case {
        const char* name;
        std::function<void(const QByteArray&)> make;
    } cases[] = {
        {"text file", [](const QByteArray& path) { writeBytes(path, QByteArray(200000, 'x')); }},
        {"another database",
         [](const QByteArray& path) {
             Database old(path);
             old.execute("CREATE TABLE Other(x); INSERT INTO Other VALUES(1); CREATE TABLE Files(y);");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main::resetState();
        catalogEmptyFolder();
        const QByteArray target = in("old.sqlite");
        ::unlink(target.constData());
        c.make(target);
        exportTo(target);
        const Exported e = readExport(target);
        EXPECT_EQ(e.tables, QStringList({"table Files", "table sqlite_sequence"}));
        EXPECT_EQ(e.rows.size(), 1);
        EXPECT_EQ(entries(dir.path()), QStringList({"old.sqlite"}));
    }
}

TEST_F(SqliteExportTest, WriteFailureLeavesTheOldFileAndTheRun)
{
    for (const FailingStage& c : failingStages) {
        SCOPED_TRACE(c.name);
        const QByteArray target = arrangeFailingReplace("keep.sqlite", "old content", c.stage);
        Main::state().remembered.lastFolderSQLite = "/remembered";

        EXPECT_EQ(exportTo(target, -1), "old content");
        ReplacingFile::setFailureHook({});
        EXPECT_EQ(entries(dir.path()), QStringList({"keep.sqlite"})); // no temporary file or journal left
        EXPECT_EQ(ui.messageTexts(), QStringList({"Database export error | " + QFile::decodeName(target)}));
        EXPECT_EQ(Main::state().remembered.lastFolderSQLite, "/remembered"); // nothing saved there
        EXPECT_TRUE(Main::state().catalog.fileDatabase);
        EXPECT_TRUE(sqliteOffered());
        EXPECT_TRUE(ui.sqliteOffered);
    }
}

namespace {
// A catalog whose database takes about 2.5 MB: more than SQLite keeps in
// its page cache (2 MB), so that it writes pages, and its journal, before
// the end of the copy.
void largeCatalog()
{
    startRecords("/big");
    for (int i = 0; i < 30000; ++i)
        addRecord({"/big", "file-" + QByteArray::number(i) + ".txt", "Plain Text", QByteArray::number(i), "", T, T});
    Main::CompleteCatalog(Main::state().catalog);
}
} // namespace

TEST_F(SqliteExportTest, AStreamCannotTakeADatabase)
{
    catalogSample();
    Main::state().remembered.lastFolderSQLite = "/remembered";
    const QByteArray fifo = in("pipe.sqlite");
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    struct Case {
        QByteArray target;
        QByteArray remembered; // the remembered folder afterwards
    } cases[] = {
        // No reader: opening it would wait for ever, so it must not be
        // opened; and a folder where nothing was saved is not remembered.
        {fifo, "/remembered"},
        // Standard output is in no folder.
        {"-", "/remembered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.constData());
        ui.messages.clear();
        ui.saveAnswers.push_back(c.target);
        EXPECT_EQ(Main::ExportSQLite(), -1);
        ASSERT_EQ(ui.messages.size(), 1u);
        // "-" is no file's name: the message says what it is.
        EXPECT_EQ(ui.messageTexts()[0], "Database export error | "
                      + (c.target == "-" ? Locales::Standard_output() : QFile::decodeName(c.target)));
        EXPECT_TRUE(ui.messages[0].cause.startsWith("Not a regular file")) << ui.messages[0].cause.toStdString();
        EXPECT_EQ(Main::state().remembered.lastFolderSQLite, c.remembered);
        EXPECT_TRUE(Main::state().catalog.fileDatabase);
        EXPECT_TRUE(sqliteOffered());
    }
    struct stat st;
    ASSERT_EQ(::lstat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(entries(dir.path()), QStringList({"pipe.sqlite"}));
}

TEST_F(SqliteExportTest, AFileSizeLimitKeepsTheOldFileAndSaysWhy)
{
    // Limits that stop SQLite at different points of its 2.5 MB copy: in
    // its first pages, and when most of the file is written.
    for (const rlim_t limit : {rlim_t(512), rlim_t(4096), rlim_t(1 << 20), rlim_t(2 << 20)}) {
        SCOPED_TRACE(limit);
        Main::resetState();
        ui.messages.clear();
        largeCatalog();
        const QByteArray target = in("keep.sqlite");
        writeBytes(target, "old content");
        withFileSizeLimit(limit, [&] { EXPECT_EQ(exportTo(target, -1), "old content"); });
        EXPECT_EQ(entries(dir.path()).join(' ').toStdString(), "keep.sqlite");
        ASSERT_EQ(ui.messages.size(), 1u) << ui.messageTexts().join('\n').toStdString();
        EXPECT_EQ(ui.messageTexts()[0], "Database export error | " + QFile::decodeName(target));
        EXPECT_EQ(ui.messages[0].cause, QString::fromLocal8Bit(std::strerror(EFBIG)));
        EXPECT_TRUE(sqliteOffered());
    }
}

TEST_F(SqliteExportTest, AFullFileSystemLeavesNeitherTemporaryFileNorJournal)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const QByteArray mountPoint = in("small");
    ASSERT_EQ(::mkdir(mountPoint.constData(), 0700), 0);
    // Room for the old file and a page or two. SQLite writes its journal
    // beside the database once the copy outgrows its page cache; when the
    // space runs out it keeps that journal for a recovery, a file named
    // after our temporary file that nothing would ever remove.
    for (const char* size : {"8k", "12k", "16k", "64k"}) {
        SCOPED_TRACE(size);
        const TmpfsMount small(mountPoint, (QByteArray("size=") + size).constData());
        if (!small.mounted())
            GTEST_SKIP() << small.failure().toStdString();
        Main::resetState();
        ui.messages.clear();
        largeCatalog();
        const QByteArray target = mountPoint + "/keep.sqlite";
        writeBytes(target, "old content");
        EXPECT_EQ(exportTo(target, -1), "old content");
        EXPECT_EQ(entries(QFile::decodeName(mountPoint)).join(' ').toStdString(), "keep.sqlite");
        ASSERT_EQ(ui.messages.size(), 1u) << ui.messageTexts().join('\n').toStdString();
        EXPECT_EQ(ui.messages[0].cause, QString::fromLocal8Bit(std::strerror(ENOSPC)));
    }
}

TEST_F(SqliteExportTest, AFullTemporaryFolderIsAnExportErrorNotARefusedRow)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const QByteArray mountPoint = in("tmp");
    ASSERT_EQ(::mkdir(mountPoint.constData(), 0700), 0);
    const TmpfsMount small(mountPoint, "size=64k");
    if (!small.mounted())
        GTEST_SKIP() << small.failure().toStdString();
    struct Restore {
        ~Restore()
        {
            // What the pragma below set, for every database of the process.
            sqlite3_free(sqlite3_temp_directory);
            sqlite3_temp_directory = nullptr;
        }
    } restore;
    // The export's temporary file on the small file system, and a page
    // cache of a few pages, so that the table spills there at once.
    SqliteExport::setTableCreatedHook([&](Database& db) {
        db.execute("PRAGMA temp_store_directory='" + mountPoint + "'; PRAGMA cache_size=4;");
    });

    largeCatalog();
    const QByteArray target = in("keep.sqlite");
    writeBytes(target, "old content");
    EXPECT_EQ(exportTo(target, -1), "old content");
    ASSERT_EQ(ui.messages.size(), 1u) << ui.messageTexts().join('\n').toStdString();
    EXPECT_EQ(ui.messageTexts()[0], "Database export error | ");
    EXPECT_EQ(ui.messages[0].cause, QString::fromUtf8(sqlite3_errstr(SQLITE_FULL)));
    EXPECT_TRUE(ui.saveRequests.empty());
    EXPECT_TRUE(entries(QFile::decodeName(mountPoint)).isEmpty());
    EXPECT_TRUE(sqliteOffered());
}

TEST_F(SqliteExportTest, RefusedRowIsNamedAndNoDialogShows)
{
    catalogSample();
    SqliteExport::setTableCreatedHook([](Database& db) {
        db.execute("CREATE TRIGGER NoTwo BEFORE INSERT ON Files WHEN NEW.Name LIKE 'two%' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    });
    ui.saveAnswers.push_back(in("x.sqlite"));
    EXPECT_EQ(Main::ExportSQLite(), -1);
    // Listing row 7: its Path, "/", and its name with its indentation.
    EXPECT_EQ(ui.messageTexts(), QStringList({"Database load error | /cat/sub/    two\nlines"}));
    EXPECT_TRUE(ui.saveRequests.empty());
    EXPECT_TRUE(sqliteOffered());

    // The run's table is as the run left it: the export works once the
    // obstacle is gone.
    SqliteExport::setTableCreatedHook({});
    ui.messages.clear();
    exportTo(in("x.sqlite"));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(readExport(in("x.sqlite")).rows.size(), 9);
}

TEST_F(SqliteExportTest, UnexpectedDatabaseFailureGoesToTheErrorReporter)
{
    catalogSample();
    SqliteExport::setTableCreatedHook([](Database& db) { db.execute("SELECT * FROM Missing;"); });
    ui.saveAnswers.push_back(in("x.sqlite"));
    EXPECT_EQ(Main::ExportSQLite(), -1);
    EXPECT_EQ(ui.messageTexts(), QStringList({"Error " + QString::number(SQLITE_ERROR)
                                                  + " | DatabaseException\nMain.ExportSQLite",
                                              "Database export exception | "}));
    EXPECT_TRUE(ui.saveRequests.empty());
    EXPECT_TRUE(sqliteOffered());
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

// A table filled ahead, on another thread while other outputs are written,
// gives the export the very file, result and messages a table filled in
// its turn gives: a whole one, one with a refused row, one whose database
// failed outside the fill. A fill ahead never taken is stopped.
TEST_F(SqliteExportTest, ATableFilledAheadExportsAsOneFilledInItsTurn)
{
    const struct {
        const char* what;
        std::function<void(Database&)> hook;
    } cases[] = {
        {"whole", {}},
        {"a refused row",
         [](Database& db) {
             db.execute("CREATE TRIGGER NoTwo BEFORE INSERT ON Files WHEN NEW.Name LIKE 'two%' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
         }},
        {"a failure outside the fill", [](Database& db) { db.execute("SELECT * FROM Missing;"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SqliteExport::setTableCreatedHook(c.hook);
        QByteArray files[2];
        QStringList messages[2];
        qint64 results[2];
        for (const bool ahead : {false, true}) {
            catalogSample();
            ui.messages.clear();
            QFile::remove(QString::fromLocal8Bit(in("x.sqlite")));
            std::optional<SqliteExport::FillAhead> fill;
            if (ahead)
                fill.emplace(Main::state().catalog);
            ui.saveAnswers.assign(1, in("x.sqlite")); // a failed fill asks nothing
            results[ahead] = Main::ExportSQLite();
            messages[ahead] = ui.messageTexts();
            files[ahead] = QFile::exists(QString::fromLocal8Bit(in("x.sqlite"))) ? readBytes(in("x.sqlite")) : "none";
        }
        EXPECT_EQ(results[1], results[0]);
        EXPECT_EQ(messages[1], messages[0]);
        EXPECT_TRUE(files[1] == files[0]);
    }
    SqliteExport::setTableCreatedHook({});
    catalogSample();
    { const SqliteExport::FillAhead unused(Main::state().catalog); }
    ui.messages.clear();
    ui.saveAnswers.clear();
    exportTo(in("y.sqlite"));
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join('\n').toStdString();
    EXPECT_EQ(readExport(in("y.sqlite")).rows.size(), 9);
}

// The export skips VACUUM because appends alone already give its layout;
// a VACUUM of the exported file must find nothing to move. Long paths
// put rows on overflow pages, many rows give the table interior pages.
TEST_F(SqliteExportTest, ExportedFileIsAlreadyVacuumed)
{
    const QByteArray deep = "/big/" + QByteArray(4500, 'd');
    startRecords("/big");
    for (int i = 0; i < 3000; ++i)
        addRecord({i % 100 ? "/big" : deep, "file-" + QByteArray::number(i), "Plain Text", QByteArray::number(i), "", T, T});
    Main::CompleteCatalog(Main::state().catalog);
    const QByteArray exported = exportTo(in("x.sqlite"));
    ASSERT_GT(exported.size(), 50 * 4096);
    QFile::copy(QFile::decodeName(in("x.sqlite")), QFile::decodeName(in("vacuumed.sqlite")));
    {
        Database db(in("vacuumed.sqlite"));
        db.execute("VACUUM;");
    }
    QByteArray vacuumed = readBytes(in("vacuumed.sqlite"));
    // The header's counters of changes differ by the VACUUM's own change.
    for (const int counter : {24, 40, 92})
        vacuumed.replace(counter, 4, exported.mid(counter, 4));
    EXPECT_EQ(vacuumed.size(), exported.size());
    EXPECT_TRUE(vacuumed == exported);
}

TEST_F(SqliteExportTest, DialogFailures)
{
    catalogSample();
    QTemporaryDir gone;
    Main::state().remembered.lastFolderSQLite = QFile::encodeName(gone.path());
    ASSERT_TRUE(gone.remove());
    {
        FailingDialog failing([] { throw IOError(5, QStringLiteral("dialog broke")); });
        EXPECT_EQ(Main::ExportSQLite(), -1);
        EXPECT_EQ(failing.messageTexts(), QStringList({"Database input/output error | " + home.path()}));
        ASSERT_EQ(failing.saveRequests.size(), 1u);
        EXPECT_EQ(failing.saveRequests[0].initialFolder, homePath()); // saved folder gone, no Documents
    }
    {
        FailingDialog quitting([] { throw QuitSignal(); });
        EXPECT_THROW(Main::ExportSQLite(), QuitSignal);
        EXPECT_TRUE(quitting.messages.empty());
    }
    EXPECT_TRUE(sqliteOffered());
    EXPECT_TRUE(Main::state().catalog.fileDatabase);
}
