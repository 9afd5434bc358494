#pragma once

#include <QByteArray>
#include <QtGlobal>

// Reading a report row of Main::fileArray the way both exports do.
namespace ReportRow {

// The row's listing level (cell 7); row 0 gives the chosen folder's own.
qint64 level(int row);
// The display name (cell 10) without its indentation: for level L > 0 the
// first 4 * L characters, which the listing made blanks, are removed. It is
// the name's text (catalog/nametext.h): valid UTF-8, and NameText::toBytes
// gives the name's own bytes. The bytes are the row's own, not a copy (a
// QByteArray over raw data), valid while the row is.
QByteArray unindentedName(int row);

} // namespace ReportRow
