#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

// The print step of a catalog run: shows the print dialog over the stored
// page setup (the window's title is empty while it is open), then lays the
// catalog report out against the page the dialog leaves the printer with
// and prints the pages, copies and collation it asks for, showing progress
// in pages with a Cancel. A print to a PDF file is written beside the file
// and renamed over it only when complete. Does nothing when the dialog or
// the progress is cancelled or the report cannot be produced. Raises
// IOError when printing fails.
// The sheets printed, or nothing when nothing was (the dialog or the
// progress was cancelled, or the report could not be produced).
std::optional<qint64> runPrintStep(QWidget* window);
// How long a print runs before its progress shows (400 ms); tests show it
// at once, whatever the machine's speed.
void setPrintProgressDelay(int milliseconds);

// Main::printerSettings <-> a printer: printer name, paper, orientation,
// margins and resolution. Applying ignores a printer that no longer exists
// and returns false, changing nothing, for text that is not a print setup.
QString printSetupToText(const QPrinter& printer);
bool applyPrintSetupText(QPrinter& printer, const QString& text);

// What a page setup dialog starts from: the printer's resolution capped as
// File > Page Setup caps it.
void prepareForPageSetup(QPrinter& printer);
// What File > Page Setup stores when a paper and an orientation are chosen
// in it for the default printer (the command line's --paper and
// --landscape).
QString pageSetupFor(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation);

// The file a print to file proposes: the catalogued folder's name with
// .pdf, in the folder the last print to file went to (else Documents).
QByteArray proposedPrintFile();

namespace App {
// File > Page Setup: the page setup dialog over the stored settings; a
// confirmed setup replaces Main::printerSettings. Always handled (true).
bool _PageSetup_Action(QWidget* window);
} // namespace App
