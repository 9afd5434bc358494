#pragma once

#include <QString>

// Writes the catalog report of the rows in Main::fileArray to a PDF file:
// the report of the print step through the same engine, on the page that
// printerSettings (the text form of Main::printerSettings) describes, or
// on the locale's default paper when it is empty or not a print setup.
// Returns false when the report engine produced no document (nothing is
// written). Raises IOError when the file cannot be written; the file is
// written beside the target and renamed over it only when complete, so a
// failure leaves an existing file as it was.
bool writeCatalogPdf(const QString& fileName, const QString& printerSettings);

// How the file is written: by the report's own PDF writer, which hands over
// to Qt's PDF engine whatever it cannot reproduce exactly (Direct, what
// writeCatalogPdf does), or by Qt's PDF engine alone (QtEngine: what the
// direct writer's output is held against).
enum class CatalogPdfPath { Direct, QtEngine };
bool writeCatalogPdf(const QString& fileName, const QString& printerSettings, CatalogPdfPath path);
