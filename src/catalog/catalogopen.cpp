/*
 * Opens saved catalog files and carries them through the steps a walk's catalog takes. OpenCatalog
 * first resets the export offers and the run flags, then reads every file; any refused file is
 * reported and stops the run before the shared catalog is touched. A single catalog is completed
 * directly. Several are listed one by one and merged by inTurn before the print step. The table
 * each reader preloaded is handed over through the state's preloadedTable just before that
 * catalog's step, so the handover must stay right before each completion or listing.
 */
#include "catalog/catalogopen.h"

#include "catalog/catalogreader.h"
#include "catalog/completion.h"
#include "catalog/mainstate.h"
#include "settings/errors.h"
#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <QFile>

namespace {

// One catalog holding the listings of several in turn, each from its own
// folder's row on.
Catalog inTurn(std::vector<Catalog>& catalogs)
{
    // Expects at least one catalog; OpenCatalog calls this only with two or more.
    Catalog all;
    all.origin = Catalog::Origin::File;
    all.language = catalogs.front().language;
    QStringList names, paths;
    for (Catalog& catalog : catalogs) {
        names << catalog.folderName;
        paths << catalog.folderPath;
        const FileArray& rows = catalog.fileArray;
        // Copies cell by cell and pushes each folder flag in step, so row i of the merge keeps its
        // own flag at index i.
        for (int row = 0; row < rows.rowCount(); ++row) {
            App::checkInterrupt();
            const int to = all.fileArray.appendRow(rows.columnCount());
            for (int column = 0; column < rows.columnCount(); ++column)
                all.fileArray.set(to, column, rows.at(row, column));
            all.folderRows.push_back(catalog.isFolderRow(row));
        }
        // Clearing each source once copied keeps only one source beside the growing merge in
        // memory.
        catalog.clear(); // no two of them whole at once
    }
    all.folderName = names.join(QStringLiteral(", "));
    all.folderPath = paths.join(QStringLiteral(", "));
    // Marked as listed because ListCatalog has already listed every part.
    all.listed = true;
    return all;
}

} // namespace

namespace Main {

RunEnd OpenCatalog(const std::vector<QByteArray>& files, qint64 depth)
{
    State& s = state();
    // Reset first, so a refused file leaves no offers from an earlier run.
    s.exports = ExportOffers();
    s.run.flagException = false;
    s.run.preloadedTable.reset();
    announceExports();
    RunEnd end = RunEnd::Failed;
    App::Guard(
        QStringLiteral("Main.OpenCatalog"),
        [&] {
            std::vector<Catalog> read;
            for (const QByteArray& file : files) {
                try {
                    read.push_back(CatalogReader::read(file));
                } catch (const CatalogReader::Refused& refused) {
                    ShowFailure(Locales::Catalog_open_error(), QFile::decodeName(file), refused.reason());
                    // Returning here leaves `end` Failed, and any catalogs already read are
                    // dropped with `read`.
                    return;
                }
                read.back().listingDepth = depth;
            }
            if (read.empty())
                return;
            s.run.phase = RunPhase::Completing;
            // Its destructor puts the phase back to Idle on every way out of the lambda,
            // exceptions included.
            struct Idle {
                ~Idle() { state().run.phase = RunPhase::Idle; }
            } idleAfterwards;
            // The table loaded while reading serves the table load.
            const auto tableOf = [&s](Catalog& catalog) { s.run.preloadedTable = std::move(catalog.fileDatabase); };
            if (read.size() == 1) {
                s.catalog = std::move(read.front());
                tableOf(s.catalog);
                end = CompleteCatalog(s.catalog) ? RunEnd::Complete : RunEnd::Failed;
                return;
            }
            for (Catalog& catalog : read) {
                tableOf(catalog);
                // A failed listing stops with `end` Failed and s.catalog untouched.
                if (!ListCatalog(catalog))
                    return;
            }
            s.catalog = inTurn(read);
            end = PrintListedCatalog(s.catalog) ? RunEnd::Complete : RunEnd::Failed;
        },
        [](const std::exception&) {});
    return end;
}

} // namespace Main
