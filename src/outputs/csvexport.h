#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Main {
// Saves the report rows of the last run as a CSV file chosen in the save
// dialog (the command line answers the dialog with its --csv path). 0 after
// a successful export or a cancelled dialog, -1 after it has reported a
// failure. A success makes the export unavailable until the next run. The
// file is UTF-8: names and paths are their texts (catalog/nametext.h), so
// that every name the file system can hold comes back with
// NameText::toBytes.
qint64 ExportCSV();

// One field as it goes into a CSV line: every quote doubled, and the whole
// field in quotes when it holds a quote, a comma, a line feed or a carriage
// return; anything else unchanged.
QString ConvertToCSV(const QString& field);
// The same for UTF-8 or native bytes (names need not be valid UTF-8).
QByteArray ConvertToCSV(QByteArrayView field);
} // namespace Main

namespace CsvExport {
// The heading line in the interface language, without its line feed.
QByteArray headingLine();
} // namespace CsvExport
