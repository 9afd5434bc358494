#include "outputs/sqliteexport.h"

#include "catalog/mainstate.h"
#include "outputs/replacingfile.h"
#include "outputs/reportrow.h"
#include "outputs/savedlocation.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <QFile>

#include <vector>

namespace {

QByteArray cellText(int row, int column)
{
    return Main::state().results.fileArray.text(row, column);
}

// Rows per refill statement: one statement per row costs as much again
// as the rows themselves.
constexpr int RefillBatchRows = 64;
constexpr int RefillColumns = 8;

QByteArray refillStatement(int rows)
{
    QByteArray sql = "INSERT INTO Files(Level,Name,Kind,Length,Version,\"Date Created\",\"Date Modified\",Path) VALUES";
    for (int r = 0; r < rows; ++r)
        sql += r == 0 ? "(?,?,?,?,?,?,?,?)" : ",(?,?,?,?,?,?,?,?)";
    return sql + ';';
}

// Binds report rows first..first+count-1 and runs the statement. Every
// value as the column would store its text: the level as the integer the
// INTEGER affinity makes of it, the rest as text, kept in `buffers` (one
// per value) until the statement has run.
void insertRows(Statement& insert, int first, int count, std::vector<CellTextBuffer>& buffers)
{
    using namespace Main;
    const FileArray& rows = state().results.fileArray;
    const int columns[] = {Report::Kind, Report::Length, Report::Version, Report::DateCreated,
                           Report::DateModified, Report::LocalPath};
    int index = 0;
    for (int row = first; row < first + count; ++row) {
        insert.bindInt64(++index, ReportRow::level(row));
        // The row's own bytes, which outlive the statement's run.
        insert.bindText(++index, ReportRow::unindentedName(row), Statement::Bytes::KeptUntilStep);
        for (const int column : columns) {
            const Cell cell = rows.at(row, column);
            insert.bindText(index + 1, cell.textIn(buffers[size_t(index)]), Statement::Bytes::KeptUntilStep);
            ++index;
        }
    }
    insert.step();
    insert.reset();
}

QString rowExplanation(int row)
{
    if (row >= Main::state().results.fileArray.rowCount())
        return QString();
    return QString::fromUtf8(cellText(row, Main::Report::Path) + '/' + cellText(row, Main::Report::Name));
}

// A working copy of the run's database with Files refilled from the listing.
// The copy, not the run's database, is reshaped, so that a cancelled or
// failed export leaves the run able to export again in any language.
std::unique_ptr<Database> refilledCopy(int& row)
{
    using namespace Main;
    const std::unique_ptr<Database>& fileDatabase = state().results.fileDatabase;
    const FileArray& fileArray = state().results.fileArray;
    if (!fileDatabase)
        throw RuntimeError(0, QStringLiteral("The catalog table of the last run is closed."));
    // The refill reads report rows (11 columns); item records left by a
    // stopped run have 10.
    if (fileArray.rowCount() > 0 && fileArray.columnCount() != Report::Columns)
        throw RuntimeError(0, QStringLiteral("The catalog has no report rows to export."));
    auto copy = std::make_unique<Database>(":memory:");
    fileDatabase->backupInto(*copy);
    // The run's indexes (Path, for the listing) would only slow the refill
    // down, and the reshape drops them with the table anyway.
    QList<QByteArray> indexes;
    {
        Statement query(*copy, "SELECT name FROM sqlite_master WHERE type='index' AND tbl_name='Files' "
                               "AND sql IS NOT NULL;");
        while (query.step())
            indexes << query.columnText(0).toByteArray();
    }
    for (const QByteArray& index : indexes)
        copy->execute("DROP INDEX " + quoteIdentifier(QString::fromUtf8(index)) + ';');
    copy->execute("DELETE FROM Files;");
    copy->execute("UPDATE SQLITE_SEQUENCE SET SEQ=0 WHERE NAME='Files';");
    Statement single(*copy, refillStatement(1));
    Statement batch(*copy, refillStatement(RefillBatchRows));
    std::vector<CellTextBuffer> buffers(size_t(RefillBatchRows) * RefillColumns);
    // One transaction: a commit per row costs six times as much.
    copy->execute("BEGIN;");
    for (row = 0; row < fileArray.rowCount();) {
        if (fileArray.rowCount() - row >= RefillBatchRows) {
            try {
                insertRows(batch, row, RefillBatchRows, buffers);
                row += RefillBatchRows;
                continue;
            } catch (const DatabaseError&) {
                // Row by row, to find the one the database refuses.
                batch.reset();
            }
            for (const int end = row + RefillBatchRows; row < end; ++row)
                insertRows(single, row, 1, buffers);
            continue;
        }
        insertRows(single, row, 1, buffers);
        ++row;
    }
    copy->execute("COMMIT;");
    row = 0;
    return copy;
}

// The statements that turn the refilled Files table into the exported
// table. Every localized name is quoted, so that names with blanks,
// keywords or any other translation work.

QByteArray createStatement()
{
    return "CREATE TABLE Temporary(" + quoteIdentifier(Locales::Field_ID()) + " INTEGER PRIMARY KEY AUTOINCREMENT, "
        + quoteIdentifier(Locales::Field_Level()) + " INTEGER, " + quoteIdentifier(Locales::PopupMenu1_Name())
        + " TEXT, " + quoteIdentifier(Locales::PopupMenu1_Kind()) + " TEXT, "
        + quoteIdentifier(Locales::Field_Length()) + " INTEGER, " + quoteIdentifier(Locales::Report1_Version())
        + " TEXT, " + quoteIdentifier(Locales::PopupMenu1_Date_Created()) + " INTEGER, "
        + quoteIdentifier(Locales::PopupMenu1_Date_Modified()) + " INTEGER, " + quoteIdentifier(Locales::Field_Path())
        + " TEXT);";
}

QByteArray copyStatement()
{
    return "INSERT INTO Temporary(" + quoteIdentifier(Locales::Field_ID()) + ','
        + quoteIdentifier(Locales::Field_Level()) + ',' + quoteIdentifier(Locales::PopupMenu1_Name()) + ','
        + quoteIdentifier(Locales::PopupMenu1_Kind()) + ',' + quoteIdentifier(Locales::Field_Length()) + ','
        + quoteIdentifier(Locales::Report1_Version()) + ',' + quoteIdentifier(Locales::PopupMenu1_Date_Created())
        + ',' + quoteIdentifier(Locales::PopupMenu1_Date_Modified()) + ',' + quoteIdentifier(Locales::Field_Path())
        + ") SELECT ID,Level,Name,Kind,Length,Version,\"Date Created\",\"Date Modified\",Path FROM Files;";
}

QByteArray renameStatement()
{
    return "ALTER TABLE Temporary RENAME TO " + quoteIdentifier(Locales::Table_Files()) + ';';
}

} // namespace

namespace Main {

qint64 ExportSQLite()
{
    return App::Guard(
        QStringLiteral("Main.ExportSQLite"),
        [] {
            State& s = state();
            // Refill, in a copy of the run's database.
            std::unique_ptr<Database> work;
            int row = 0;
            try {
                work = refilledCopy(row);
            } catch (const DatabaseError&) {
                ShowMessage(Locales::Database_load_error(), rowExplanation(row));
                return qint64(-1);
            }

            // Reshape; a database error here is not expected and goes to the
            // error reporter.
            work->execute("BEGIN TRANSACTION;");
            work->execute(createStatement());
            work->execute(copyStatement());
            work->execute("DROP TABLE Files;");
            work->execute(renameStatement());
            work->execute("COMMIT;");
            work->execute("VACUUM;");

            using SavedLocation::ExportTarget;
            const ExportTarget target = SavedLocation::chooseExportFile(
                s.remembered.lastFolderSQLite, s.remembered.lastFolderSQLitePath,
                QStringLiteral("SQLite database (*.sqlite)"), QStringLiteral("sqlite"), Locales::Database_IO_error());
            if (target.outcome != ExportTarget::Outcome::Chosen)
                return qint64(target.outcome == ExportTarget::Outcome::Cancelled ? 0 : -1);
            const QByteArray& file = target.file;

            // The backup goes into a new file beside the target, which
            // replaces the target only once the backup is complete. SQLite
            // reads back and rewrites its pages, so a stream cannot take a
            // database.
            try {
                ReplacingFile out(file, ReplacingFile::Streams::Refused);
                out.open();
                // SQLite opens the file by its name; POSIX drops a process's
                // locks on a file when any descriptor of it is closed, so
                // ours goes first.
                out.closeHandle();
                {
                    Database copy(out.temporaryPath());
                    // The file is ours until it is renamed, and a failed
                    // backup leaves it to be removed: a rollback journal
                    // would only be one more file to leave behind when the
                    // disk is full ("NAME-journal", which ReplacingFile does
                    // not know of).
                    copy.execute("PRAGMA journal_mode=OFF;");
                    work->backupInto(copy);
                }
                App::checkInterrupt();
                out.commit();
            } catch (const DatabaseError& error) {
                ShowFailure(Locales::Database_export_error(), QFile::decodeName(file), error.message());
                return qint64(-1);
            } catch (const IOError& error) {
                ShowFailure(Locales::Database_export_error(), QFile::decodeName(file), error.message());
                return qint64(-1);
            }

            work.reset();
            s.results.fileDatabase.reset();
            s.results.flagSQLite = false;
            announceExports();
            return qint64(0);
        },
        [](const std::exception&) {
            ShowMessage(Locales::Database_export_exception(), QString());
            return qint64(-1);
        });
}

} // namespace Main
