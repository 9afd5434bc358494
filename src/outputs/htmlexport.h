#pragma once

#include <QByteArray>
#include <optional>

class Catalog;
class ReplacingFile;

namespace Main {
// Saves the current catalog (state().catalog) as one HTML page: to `target`
// when one is given (the command line's --html), else to the file chosen in
// the save dialog. 0 after a successful export or a cancelled dialog, -1
// after it has reported a failure. A success makes the export unavailable
// until the next run.
qint64 ExportHTML(const std::optional<QByteArray>& target = std::nullopt);
} // namespace Main

namespace HtmlExport {
// Writes the catalog's listing as one self-contained page: its styles, its
// script and its data inside, nothing loaded from anywhere when it is
// opened. The page shows the listing as a tree that opens and closes and
// sorts each folder's items by any column, and finds items by name; its
// texts are in the interface language. The data goes in once, as arrays
// whose kinds, sizes, versions, paths and dates are indexes into tables,
// inside a JSON block in which no character can end the block or start
// markup. RuntimeError for a catalog without listing rows; IOError as
// ReplacingFile::write.
void write(const Catalog& catalog, ReplacingFile& out);
} // namespace HtmlExport
