#pragma once

#include <QString>

class QPrinter;
class QWidget;

// The print step of a catalog run: lays out the catalog report over the
// report rows against a fresh printer's default page, applies the stored
// page setup, shows the print dialog (the window's title is empty while it
// is open) and prints on confirmation. Does nothing when the report cannot
// be produced or the dialog is cancelled. Raises IOError when printing
// fails.
void runPrintStep(QWidget* window);

// Main::printerSettings <-> a printer: printer name, paper, orientation,
// margins and resolution. Applying ignores a printer that no longer exists
// and returns false, changing nothing, for text that is not a print setup.
QString printSetupToText(const QPrinter& printer);
bool applyPrintSetupText(QPrinter& printer, const QString& text);

namespace App {
// File > Page Setup: the page setup dialog over the stored settings; a
// confirmed setup replaces Main::printerSettings. Always handled (true).
bool _PageSetup_Action(QWidget* window);
} // namespace App
