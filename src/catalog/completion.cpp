#include "catalog/completion.h"

#include "catalog/catalogrun.h"
#include "catalog/catalogtable.h"
#include "catalog/listing.h"
#include "catalog/mainstate.h"
#include "catalog/walker.h"
#include "settings/errors.h"
#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/reporting.h"

namespace {

QString chosenFolderPath()
{
    const FileArray& rows = Main::state().results.fileArray;
    if (rows.rowCount() == 0)
        return Main::state().remembered.lastFolderSelectionPath;
    return rows.string(0, Main::Record::Path);
}

// Row 0 of the report rows: the chosen folder's own row of Files (ID 1).
void fillRowZero()
{
    FileArray& rows = Main::state().results.fileArray;
    rows.clear();
    rows.appendRow(Main::Report::Columns);
    Statement query(*Main::state().results.fileDatabase, "SELECT * FROM Files WHERE ID = 1;");
    if (!query.step())
        return;
    namespace Files = CatalogTable::Files;
    const struct {
        int reportColumn;
        int tableColumn;
    } map[] = {{Main::Report::Path, Files::Path},
               {Main::Report::Name, Files::Name},
               {Main::Report::Kind, Files::Kind},
               {Main::Report::Length, Files::Length},
               {Main::Report::Version, Files::Version},
               {Main::Report::DateCreated, Files::DateCreated},
               {Main::Report::DateModified, Files::DateModified},
               {Main::Report::LocalPath, Files::LocalPath},
               {Main::Report::LocalName, Files::LocalName}};
    for (const auto& m : map)
        rows.setText(0, m.reportColumn, query.columnText(m.tableColumn));
    rows.setInt64(0, Main::Report::Level, query.columnInt64(Files::Level));
    rows.setText(0, Main::Report::SizeText, QByteArrayView());
}

// The Path under which the chosen folder's own items are stored: the
// folder's path, except that the items directly in "/" have the empty Path
// (an item's Path is its path minus "/" and its name).
QByteArray itemsPathOf(const QByteArray& folderPath)
{
    return folderPath == "/" ? QByteArray("") : folderPath;
}

} // namespace

namespace Main {

void CompleteCatalog()
{
    State& s = state();
    FileArray& rows = s.results.fileArray;
    const QString folderPath = chosenFolderPath();

    // 13. The table.
    qint64 result;
    try {
        result = LoadDatabase();
    } catch (const IOError&) {
        ShowMessage(Locales::Database_create_error(), folderPath);
        return;
    }
    if (result != 0) {
        rows.clear();
        return;
    }
    App::checkInterrupt();

    // 14.
    s.results.flagSQLite = true;
    announceExports();

    // 15. Row 0 of the report rows.
    try {
        fillRowZero();
    } catch (const DatabaseError&) {
        ShowMessage(Locales::Database_read_error(), folderPath);
        return;
    }

    // 16. The listing; with /Applications the matching folder under /System
    // is listed in the same sorted level.
    const QByteArray path = rows.text(0, Report::Path);
    try {
        result = LoadArray(itemsPathOf(path), systemFolderFor(path));
    } catch (const DatabaseError&) {
        ShowMessage(Locales::Array_load_error(), folderPath);
        return;
    }
    // 17.
    if (result != 0)
        return;
    App::checkInterrupt();

    // 18.
    s.results.flagCSV = true;
    announceExports();

    // 19. The print step. The rows stay after a print error, so that the
    // exports of this run still write the whole catalog.
    try {
        App::frontend().printCatalog();
    } catch (const IOError& error) {
        ShowFailure(Locales::Print_error(), LocalizePath("/", true) + folderPath, error.message());
    }
}

} // namespace Main
