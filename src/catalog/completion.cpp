#include "catalog/completion.h"

#include "catalog/catalogrun.h"
#include "catalog/catalogtable.h"
#include "catalog/foldertotals.h"
#include "catalog/listeditems.h"
#include "catalog/listing.h"
#include "catalog/mainstate.h"
#include "catalog/recordorder.h"
#include "catalog/walker.h"
#include "settings/errors.h"
#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <memory>
#include <optional>

namespace {

bool listRows(Catalog& catalog, const QString& folderPath, const Listing::RecordItems* items = nullptr,
              const Listing::RecordOrder* order = nullptr);
std::optional<bool> listWithoutTable(Catalog& catalog, const QString& folderPath);

QString chosenFolderPath(const Catalog& catalog)
{
    if (catalog.fileArray.rowCount() == 0 || catalog.origin == Catalog::Origin::File)
        return QString::fromUtf8(catalog.folder);
    return catalog.fileArray.string(0, Main::Record::Path);
}

// Row 0 of the report rows: the chosen folder's own row of Files (ID 1).
void fillRowZero(Catalog& catalog, const Listing::RecordItems* items)
{
    FileArray& rows = catalog.fileArray;
    rows.clear();
    // A listing has a row for each record at most.
    const int columns = Main::Report::Columns + int(catalog.extraColumns.size());
    rows.reserveRows(int(catalog.folderRecords.size()), columns);
    catalog.folderRows.reserve(catalog.folderRecords.size());
    rows.appendRow(columns);
    catalog.folderRows.assign(1, true); // the chosen folder is a folder
    Listing::ItemTexts texts;
    std::optional<Statement> query;
    Listing::Item item;
    if (items) {
        item = items->item(1, texts);
    } else {
        query.emplace(*catalog.fileDatabase, "SELECT * FROM Files WHERE ID = 1;");
        if (!query->step())
            return;
        item = Listing::itemOfRow(*query, texts);
    }
    const struct {
        int column;
        QByteArrayView text;
    } cells[] = {{Main::Report::Path, item.path},
                 {Main::Report::Name, item.name},
                 {Main::Report::Kind, item.kind},
                 {Main::Report::Length, item.length},
                 {Main::Report::Version, item.version},
                 {Main::Report::DateCreated, item.created},
                 {Main::Report::DateModified, item.modified},
                 {Main::Report::LocalPath, item.localPath},
                 {Main::Report::LocalName, item.localName}};
    for (const auto& cell : cells)
        rows.setText(0, cell.column, cell.text);
    rows.setInt64(0, Main::Report::Level, item.level);
    rows.setText(0, Main::Report::SizeText, QByteArrayView());
    if (FolderTotals::shown(catalog))
        FolderTotals::completeRow(catalog, rows, 0, 1, true);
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

bool CompleteCatalog(Catalog& catalog)
{
    return ListCatalog(catalog) && PrintListedCatalog(catalog);
}

bool PrintListedCatalog(Catalog& catalog)
{
    // 19. The print step. The rows stay after a print error, so that the
    // exports of this run still write the whole catalog.
    try {
        App::frontend().printCatalog();
    } catch (const IOError& error) {
        ShowPrintError(catalog, error.message());
        return false;
    }
    return true;
}

bool ListCatalog(Catalog& catalog)
{
    State& s = state();
    FileArray& rows = catalog.fileArray;
    const QString folderPath = chosenFolderPath(catalog);

    // A catalog in the making offers every export afresh, once each.
    s.exports.saved.clear();

    // A face that lists the catalog once, in the run's order, and never
    // again (the command line) has no use for the table.
    if (!catalog.fileDatabase && !s.run.preloadedTable && App::frontend().listsCatalogOnce()) {
        if (const std::optional<bool> listed = listWithoutTable(catalog, folderPath))
            return *listed;
    }

    // 13. The table.
    qint64 result;
    try {
        result = LoadDatabase(catalog);
    } catch (const IOError&) {
        ShowMessage(Locales::Database_create_error(), folderPath);
        return false;
    }
    if (result != 0) {
        rows.clear();
        return false;
    }
    if (!ApplyFolderTotals(catalog, folderPath))
        return false;
    App::checkInterrupt();

    // 14.
    s.exports.table = true;
    announceExports();
    // The records give the rows of the first listing, and the table their
    // order; they are dropped once it is made.
    const std::unique_ptr<Listing::RecordItems> items = Listing::RecordItems::standIn(catalog, rows);
    return listRows(catalog, folderPath, items.get());
}

bool RelistCatalog(Catalog& catalog)
{
    if (!catalog.fileDatabase || !catalog.listed)
        return false;
    State& s = state();
    s.exports.listing = false;
    s.exports.saved.clear();
    catalog.listed = false;
    announceExports();
    return listRows(catalog, chosenFolderPath(catalog));
}

} // namespace Main

namespace {

// 13. to 18. of a run without the table: the records give the listing's
// rows and their order, the very rows and order the table would give.
// Nothing when they cannot (a saved catalog's size such as "007", which the
// table would keep as 7): the table is loaded then.
std::optional<bool> listWithoutTable(Catalog& catalog, const QString& folderPath)
{
    using namespace Main;
    State& s = state();
    // The totals decide what the folders' rows hold: they come first.
    if (!ApplyFolderTotals(catalog, folderPath))
        return false;
    const int records = catalog.fileArray.rowCount();
    const std::unique_ptr<Listing::RecordItems> items =
        Listing::RecordItems::inPlaceOfTable(catalog, catalog.fileArray);
    if (!items)
        return std::nullopt;
    App::checkInterrupt();
    s.exports.table = true;
    announceExports();
    const Listing::RecordOrder order(*items, records, s.choices.sortField, s.choices.sortSequence);
    return listRows(catalog, folderPath, items.get(), &order);
}

// 15. to 18. of a run: the listing from the catalog's table, or, with
// `order`, from the records alone.
bool listRows(Catalog& catalog, const QString& folderPath, const Listing::RecordItems* items,
              const Listing::RecordOrder* order)
{
    using namespace Main;
    State& s = state();
    FileArray& rows = catalog.fileArray;
    qint64 result = 0;

    // 15. Row 0 of the report rows.
    try {
        fillRowZero(catalog, items);
    } catch (const DatabaseError&) {
        ShowMessage(Locales::Database_read_error(), folderPath);
        return false;
    }

    // 16. The listing; with /Applications the matching folder under /System
    // is listed in the same sorted level.
    const QByteArray path = rows.text(0, Report::Path);
    try {
        result = order ? LoadArray(catalog, itemsPathOf(path), systemFolderFor(path), *items, *order)
                       : LoadArray(catalog, itemsPathOf(path), systemFolderFor(path), items);
    } catch (const DatabaseError&) {
        ShowMessage(Locales::Array_load_error(), folderPath);
        return false;
    }
    // 17.
    if (result != 0)
        return false;
    App::checkInterrupt();

    // 18.
    catalog.listed = true;
    s.exports.listing = true;
    announceExports();
    return true;
}

} // namespace

namespace Main {

void ShowPrintError(const Catalog& catalog, const QString& cause)
{
    ShowFailure(Locales::Print_error(), LocalizePath("/", true) + chosenFolderPath(catalog), cause);
}

} // namespace Main
