#include "catalog/catalogtable.h"

#include "catalog/mainstate.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"

namespace CatalogTable {
const char* const CreateStatement =
    "CREATE TABLE Files(ID INTEGER PRIMARY KEY AUTOINCREMENT,Level INTEGER,Name TEXT,Kind TEXT,"
    "Length INTEGER,Version TEXT,\"Date Created\" INTEGER,\"Date Modified\" INTEGER,Path TEXT,"
    "LocalPath TEXT,LocalName TEXT);";

namespace {
std::function<void(Database&)> g_tableCreatedHook;

const char* const InsertStatement =
    "INSERT INTO Files(Level,Name,Kind,Length,Version,\"Date Created\",\"Date Modified\",Path,LocalPath,LocalName) "
    "VALUES(?,?,?,?,?,?,?,?,?,?);";

// Record columns in the order of the INSERT's values.
const int InsertColumns[] = {Main::Record::Level,       Main::Record::Name,         Main::Record::Kind,
                             Main::Record::Length,      Main::Record::Version,      Main::Record::DateCreated,
                             Main::Record::DateModified, Main::Record::Path,        Main::Record::LocalPath,
                             Main::Record::LocalName};

QString pathSlashName(int row)
{
    if (row >= Main::fileArray.rowCount())
        return QString();
    return Main::fileArray.string(row, Main::Record::Path) + QLatin1Char('/')
        + Main::fileArray.string(row, Main::Record::Name);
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
    try {
        try {
            fileDatabase.reset();
            fileDatabase = std::make_unique<Database>(":memory:");
        } catch (const DatabaseError&) {
            ShowMessage(Locales::Database_connect_error(), QString());
            return -1;
        }

        int row = 0;
        try {
            fileDatabase->execute(CreateStatement);
            if (g_tableCreatedHook)
                g_tableCreatedHook(*fileDatabase);

            // One statement, one transaction: a fresh statement per row in
            // autocommit costs six times as much. A failed insert undoes only
            // itself, so committing afterwards keeps the rows before it.
            Statement insert(*fileDatabase, InsertStatement);
            fileDatabase->execute("BEGIN;");
            try {
                for (; row < fileArray.rowCount(); ++row) {
                    for (int i = 0; i < 10; ++i) {
                        const Cell cell = fileArray.at(row, InsertColumns[i]);
                        if (cell.kind() == Cell::Kind::Text)
                            insert.bindText(i + 1, cell.textView());
                        else
                            insert.bindText(i + 1, cell.toText());
                    }
                    insert.step();
                    insert.reset();
                }
            } catch (const DatabaseError&) {
                fileDatabase->execute("COMMIT;");
                throw;
            }
            fileDatabase->execute("COMMIT;");
            // The listing asks for one folder's items at a time; without an
            // index every such query reads the whole table (quadratic).
            // Dropping the table for the export drops the index with it.
            fileDatabase->execute("CREATE INDEX FilesByPath ON Files(Path);");
        } catch (const DatabaseError&) {
            ShowMessage(Locales::Database_load_error(), pathSlashName(row < fileArray.rowCount() ? row : 0));
            return -1;
        }
        return 0;
    } catch (const QuitSignal&) {
        throw;
    } catch (const std::exception& error) {
        if (!App::HandleException(error, QStringLiteral("Main.LoadDatabase")))
            throw;
        ShowMessage(Locales::Database_load_exception(), QString());
        return -1;
    }
}

} // namespace Main
