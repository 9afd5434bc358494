#pragma once

#include <QByteArray>
#include <QByteArrayView>

// A spreadsheet opening the CSV file evaluates a text field that starts
// with =, +, - or @ as a formula (a file named =HYPERLINK(...) would become
// a live link), and some read a leading tab or carriage return as the
// start of one too. Such a text field of the CSV file gets a leading
// apostrophe, which spreadsheets show as "this is text" and drop. A field
// that already starts with an apostrophe gets one more, so that every
// guarded field starts with one and removing exactly one leading
// apostrophe from a field that has one gives the text back.
//
// Only text columns are guarded: numbers and dates are written as they are
// (a length never starts with '-', and a negative number must stay one).
namespace CsvFormulaGuard {

// Whether `text` gets the apostrophe.
bool needsGuard(QByteArrayView text);
// `text` with the apostrophe where it needs one, else unchanged. Quoting
// (Main::ConvertToCSV) comes after, on the guarded text.
QByteArray guarded(QByteArrayView text);
// The inverse: one leading apostrophe removed, if there is one.
QByteArray unguarded(QByteArrayView field);

} // namespace CsvFormulaGuard
