#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

class Catalog;
class ReplacingFile;

namespace Main {
// Saves the current catalog (state().catalog) as a CSV file: to `target`
// when one is given (the command line's --csv), else to the file chosen in
// the save dialog. 0 after a successful export or a cancelled dialog, -1
// after it has reported a failure. A success makes the export unavailable
// until the next run.
qint64 ExportCSV(const std::optional<QByteArray>& target = std::nullopt);

// One field as it goes into a CSV line: every quote doubled, and the whole
// field in quotes when it holds a quote, a comma, a line feed or a carriage
// return; anything else unchanged.
QString ConvertToCSV(const QString& field);
// The same for UTF-8 or native bytes (names need not be valid UTF-8).
QByteArray ConvertToCSV(QByteArrayView field);
} // namespace Main

namespace CsvExport {
// The heading line of a catalog of the standard columns in the interface
// language, without its line feed.
QByteArray headingLine();
// Writes the catalog's listing as CSV: the heading line, then one line per
// row, the catalogued folder's first. The file is UTF-8: names and paths
// are their texts (catalog/nametext.h), so that every name the file system
// can hold comes back with NameText::toBytes. RuntimeError for a catalog
// without listing rows; IOError as ReplacingFile::write.
void write(const Catalog& catalog, ReplacingFile& out);
} // namespace CsvExport
