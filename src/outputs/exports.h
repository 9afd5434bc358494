#pragma once

#include "outputs/replacingfile.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class Catalog;

// The exports of a catalog, as one list: the window's toolbar buttons and
// Export menu items, and the command line's options, are made from it.
// Adding an export is one entry here and its writer.
namespace Exports {

// What of the catalog an export needs (Main::ExportOffers).
enum class Needs { Table, Listing };

struct Kind {
    QString name;   // "CSV": its toolbar button's and menu item's name and caption
    QString option; // the command line's option, "--csv"
    const char* help; // what --help says of the option
    Needs needs;
    // Whether its format can be written to a stream (ReplacingFile's rule).
    ReplacingFile::Streams streams;
    QString (*tooltip)(); // the toolbar button's
    const char* icon;     // a picture of the program's resources
    // The message a failure to write it gives, with the file's name.
    QString (*failure)();
    // Saves the current catalog: to `target` when given, else to the file
    // chosen in the save dialog. 0 after a saved file or a cancelled
    // dialog, -1 after a reported failure.
    qint64 (*save)(const std::optional<QByteArray>& target);
    // Writes any catalog's listing into `out`.
    void (*write)(const Catalog& catalog, ReplacingFile& out);
};

const std::vector<Kind>& kinds();
// The kind of that name (any letter case), or null.
const Kind* find(const QString& name);
// Whether the current catalog offers the export now: it has what the
// export needs, and the export was not saved since (each once per run).
bool offered(const Kind& kind);

} // namespace Exports
