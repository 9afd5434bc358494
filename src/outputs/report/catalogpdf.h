#pragma once

#include <QByteArray>
#include <QString>

class Catalog;

// Writes the catalog report of `catalog`'s listing as PDF to `file`
// (native path bytes; "-" is standard output): the report of the print step
// through the same engine, on the page that printerSettings (the text form
// of Main::printerSettings) describes, or on the locale's default paper when
// it is empty or not a print setup. Returns false when the report engine
// produced no document (nothing is written). Raises IOError, with the
// system's reason as its message, when the file cannot be written. The file
// goes where every export goes (ReplacingFile): a regular file is written
// beside the target and renamed over it only when complete, so a failure
// leaves an existing file as it was; a FIFO or a terminal is written through.
bool writeCatalogPdf(const Catalog& catalog, const QByteArray& file, const QString& printerSettings);

// How the file is written: by the report's own PDF writer, which hands over
// to Qt's PDF engine whatever it cannot reproduce exactly (Direct, what
// writeCatalogPdf does), or by Qt's PDF engine alone (QtEngine: what the
// direct writer's output is held against).
enum class CatalogPdfPath { Direct, QtEngine };
bool writeCatalogPdf(const Catalog& catalog, const QByteArray& file, const QString& printerSettings,
                     CatalogPdfPath path);
