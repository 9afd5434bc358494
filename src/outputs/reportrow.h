#pragma once

#include "catalog/mainstate.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

// Reading a report row of Main::fileArray the way both exports do.
namespace ReportRow {

// The columns of both exports, in their order: the row's number (ID, from
// 1), its level, its unindented name, then ValueColumns as their texts.
// Their names in the interface language: ID, Level, Name, Kind, Length,
// Version, Date Created, Date Modified, Path.
constexpr int ExportedColumns = 9;
QStringList exportedColumnNames();
// The report-row cells that follow the name, each as its cell's text.
inline constexpr int ValueColumns[] = {Main::Report::Kind,        Main::Report::Length,
                                       Main::Report::Version,     Main::Report::DateCreated,
                                       Main::Report::DateModified, Main::Report::LocalPath};
static_assert(3 + sizeof ValueColumns / sizeof ValueColumns[0] == ExportedColumns);

// Raises RuntimeError unless Main::fileArray holds report rows (11
// columns), which the exports read; item records left by a stopped run
// have 10.
void requireReportRows();

// The row's listing level (cell 7); row 0 gives the chosen folder's own.
qint64 level(int row);
// The display name (cell 10) without its indentation: for level L > 0 the
// first 4 * L characters, which the listing made blanks, are removed. It is
// the name's text (catalog/nametext.h): valid UTF-8, and NameText::toBytes
// gives the name's own bytes. The bytes are the row's own, not a copy (a
// QByteArray over raw data), valid while the row is.
QByteArray unindentedName(int row);

} // namespace ReportRow
