#include "catalog/catalogtable.h"

#include "catalog/mainstate.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <vector>

namespace CatalogTable {
const char* const CreateStatement =
    "CREATE TABLE Files(ID INTEGER PRIMARY KEY AUTOINCREMENT,Level INTEGER,Name TEXT,Kind TEXT,"
    "Length INTEGER,Version TEXT,\"Date Created\" INTEGER,\"Date Modified\" INTEGER,Path TEXT,"
    "LocalPath TEXT,LocalName TEXT);";

namespace {
std::function<void(Database&)> g_tableCreatedHook;

// Record columns in the order of the INSERT's values.
const int InsertColumns[] = {Main::Record::Level,       Main::Record::Name,         Main::Record::Kind,
                             Main::Record::Length,      Main::Record::Version,      Main::Record::DateCreated,
                             Main::Record::DateModified, Main::Record::Path,        Main::Record::LocalPath,
                             Main::Record::LocalName};

// Rows per INSERT statement. Each statement also reads and writes the
// AUTOINCREMENT sequence, which costs as much as the row itself.
constexpr int BatchRows = 64;

QByteArray insertStatement(int rows)
{
    QByteArray sql = "INSERT INTO Files(Level,Name,Kind,Length,Version,\"Date Created\",\"Date Modified\",Path,"
                     "LocalPath,LocalName) VALUES";
    for (int r = 0; r < rows; ++r)
        sql += r == 0 ? "(?,?,?,?,?,?,?,?,?,?)" : ",(?,?,?,?,?,?,?,?,?,?)";
    return sql + ';';
}

// Binds records first..first+count-1; the buffers hold the texts of
// numbers and dates until the statement has run.
void bindRecords(Statement& insert, const FileArray& records, int first, int count, CellTextBuffer* buffers)
{
    int index = 0;
    for (int row = first; row < first + count; ++row) {
        for (const int column : InsertColumns) {
            const Cell cell = records.at(row, column);
            insert.bindText(index + 1, cell.textIn(buffers[index]), Statement::Bytes::KeptUntilStep);
            ++index;
        }
    }
}

QString pathSlashName(const FileArray& records, int row)
{
    if (row >= records.rowCount())
        return QString();
    return records.string(row, Main::Record::Path) + QLatin1Char('/') + records.string(row, Main::Record::Name);
}
} // namespace

void setTableCreatedHook(std::function<void(Database&)> hook)
{
    g_tableCreatedHook = std::move(hook);
}
} // namespace CatalogTable

namespace Main {

qint64 LoadDatabase()
{
    using namespace CatalogTable;
    return App::Guard(
        QStringLiteral("Main.LoadDatabase"),
        [] {
            std::unique_ptr<Database>& fileDatabase = state().results.fileDatabase;
            const FileArray& fileArray = state().results.fileArray;
            try {
                fileDatabase.reset();
                fileDatabase = std::make_unique<Database>(":memory:");
            } catch (const DatabaseError&) {
                ShowMessage(Locales::Database_connect_error(), QString());
                return qint64(-1);
            }

            int row = 0;
            try {
                fileDatabase->execute(CreateStatement);
                if (g_tableCreatedHook)
                    g_tableCreatedHook(*fileDatabase);

                // Prepared statements reused in one transaction: a fresh
                // statement per row in autocommit costs six times as much. A
                // failed statement undoes only itself; a failed batch is
                // inserted again row by row, so the rows before the failing
                // record stay and committing keeps them.
                Statement single(*fileDatabase, insertStatement(1));
                Statement batch(*fileDatabase, insertStatement(BatchRows));
                std::vector<CellTextBuffer> buffers(size_t(BatchRows) * 10);
                auto insertOne = [&] {
                    bindRecords(single, fileArray, row, 1, buffers.data());
                    single.step();
                    single.reset();
                    ++row;
                };
                fileDatabase->execute("BEGIN;");
                try {
                    while (row < fileArray.rowCount()) {
                        App::checkInterrupt();
                        if (fileArray.rowCount() - row < BatchRows) {
                            insertOne();
                            continue;
                        }
                        bindRecords(batch, fileArray, row, BatchRows, buffers.data());
                        try {
                            batch.step();
                            batch.reset();
                            row += BatchRows;
                        } catch (const DatabaseError&) {
                            batch.reset();
                            for (const int end = row + BatchRows; row < end;)
                                insertOne();
                        }
                    }
                } catch (const DatabaseError&) {
                    fileDatabase->execute("COMMIT;");
                    throw;
                }
                fileDatabase->execute("COMMIT;");
                // The listing asks for one folder's items at a time; without
                // an index every such query reads the whole table
                // (quadratic). Dropping the table for the export drops the
                // index with it.
                fileDatabase->execute("CREATE INDEX FilesByPath ON Files(Path);");
            } catch (const DatabaseError&) {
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
