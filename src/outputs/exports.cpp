/*
 * Lists the three export kinds with their name, command-line option, help text, what the catalog
 * must have, whether streams are allowed, toolbar text, icon, error text and their two functions;
 * it also finds a kind by name and tells whether one is still offered.
 */
#include "outputs/exports.h"

#include "catalog/mainstate.h"
#include "outputs/csvexport.h"
#include "outputs/htmlexport.h"
#include "outputs/sqliteexport.h"
#include "settings/locales.h"

namespace Exports {

const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> list = {
        {QStringLiteral("CSV"), QStringLiteral("--csv"), "export the catalog as CSV to FILE", Needs::Listing, ReplacingFile::Streams::Allowed,
         [] { return Locales::Toolbar_Export_CSV(); }, ":/CSVicon.svg", [] { return Locales::CSV_export_error(); },
         &Main::ExportCSV, &CsvExport::write},
        {QStringLiteral("SQLite"), QStringLiteral("--sqlite"), "export the catalog as an SQLite database to FILE",
         Needs::Table, ReplacingFile::Streams::Refused,
         [] { return Locales::Toolbar_Export_SQLite(); }, ":/SQLiteicon.svg",
         [] { return Locales::Database_export_error(); }, &Main::ExportSQLite, &SqliteExport::write},
        {QStringLiteral("HTML"), QStringLiteral("--html"), "export the catalog as one HTML page to FILE", Needs::Listing,
         ReplacingFile::Streams::Allowed, [] { return Locales::Toolbar_Export_HTML(); }, ":/HTMLicon.svg",
         [] { return Locales::HTML_export_error(); }, &Main::ExportHTML, &HtmlExport::write},
    };
    return list;
}

const Kind* find(const QString& name)
{
    for (const Kind& kind : kinds()) {
        // Names match regardless of case: csv finds the CSV kind.
        if (kind.name.compare(name, Qt::CaseInsensitive) == 0)
            return &kind;
    }
    return nullptr;
}

bool offered(const Kind& kind)
{
    const Main::ExportOffers& offers = Main::state().exports;
    // SQLite needs the table, the others the listing; a kind already in exports.saved is no longer
    // offered.
    const bool has = kind.needs == Needs::Table ? offers.table : offers.listing;
    return has && !offers.saved.contains(kind.name);
}

} // namespace Exports
