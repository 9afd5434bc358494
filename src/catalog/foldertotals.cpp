#include "catalog/foldertotals.h"

#include "catalog/catalog.h"
#include "catalog/listing.h"
#include "catalog/sqlitedb.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"

namespace {

// Each folder's row of the table holds its total as its Length.
bool writeTotalsToTable(Catalog& catalog, const QString& folderPath)
{
    // One statement at a time, without a transaction around them: a
    // transaction would keep a copy of every page it changes until its end,
    // and the folders' rows lie on nearly every page of the table.
    try {
        Statement update(*catalog.fileDatabase, "UPDATE Files SET Length = ?1 WHERE ID = ?2;");
        const size_t records = qMin(catalog.folderTotals.size(), catalog.folderRecords.size());
        for (size_t record = 0; record < records; ++record) {
            if (!catalog.folderRecords[record])
                continue;
            update.reset();
            update.bindInt64(1, catalog.folderTotals[record].length);
            update.bindInt64(2, qint64(record) + 1); // ID k+1 is record k
            update.run();
        }
    } catch (const DatabaseError&) {
        Main::ShowMessage(Locales::Database_create_error(), folderPath);
        return false;
    }
    return true;
}

} // namespace

namespace Main {

bool ApplyFolderTotals(Catalog& catalog, const QString& folderPath)
{
    if (catalog.folderTotals.empty())
        return true;
    // Without a table the folders' rows take their totals from the records
    // (Listing::RecordItems).
    if (catalog.fileDatabase && !writeTotalsToTable(catalog, folderPath))
        return false;
    catalog.extraColumns = {Catalog::ExtraColumn::Items};
    return true;
}

} // namespace Main

namespace FolderTotals {

bool shown(const Catalog& catalog)
{
    return !catalog.folderTotals.empty() && catalog.cellOf(Catalog::ExtraColumn::Items) >= 0;
}

void completeRow(const Catalog& catalog, FileArray& rows, int row, qint64 id, bool folder)
{
    const int itemsCell = catalog.cellOf(Catalog::ExtraColumn::Items);
    const size_t record = size_t(id - 1);
    if (!folder || id < 1 || record >= catalog.folderTotals.size()) {
        rows.setText(row, itemsCell, QByteArrayView());
        return;
    }
    rows.setText(row, Main::Report::SizeText, Main::FormatSize(QByteArrayView(rows.at(row, Main::Report::Length).toText())));
    rows.setInt64(row, itemsCell, catalog.folderTotals[record].items);
}

} // namespace FolderTotals
