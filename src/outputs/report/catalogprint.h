#pragma once

#include "outputs/report/pagedescription.h"

#include <QByteArray>
#include <QPageRanges>
#include <functional>

class Catalog;
class QPagedPaintDevice;

// What a print dialog asks of the catalog report.
struct ReportPrintRequest {
    QPageRanges pages;   // page numbers from 1; empty: every page
    int copies = 1;      // the copies painted here (1 where the printer makes them itself)
    bool collate = true; // whole copies one after another, else each page `copies` times over
};

// Told after each painted sheet: the sheets painted so far and how many
// there will be. Returning false cancels the print.
using ReportPrintProgress = std::function<bool(qint64 done, qint64 total)>;

enum class ReportPrintOutcome {
    Printed,
    Cancelled,
    NotProduced, // the report engine ran out of memory: nothing usable was painted
};

// How many pages the report of the catalog's listing fills on this page.
qint64 catalogReportPages(const Catalog& catalog, const PageDescription& page);
// How many sheets a request paints of a report of `pages` pages.
qint64 requestedSheets(const ReportPrintRequest& request, qint64 pages);

// Lays the report of the catalog's listing out against `page` (the device must be set to
// the same page) and paints the requested pages onto `device` as they are
// laid out, so that memory stays flat however long the report is. A
// cancelled or interrupted print calls `abandon` before the painter lets go
// of the device, so that a printer can drop the job instead of printing
// what it got. Raises IOError when the device fails.
ReportPrintOutcome printCatalogReport(QPagedPaintDevice& device, const Catalog& catalog, const PageDescription& page,
                                      const ReportPrintRequest& request, const ReportPrintProgress& progress,
                                      const std::function<void()>& abandon = {});

// The same as a PDF file (native path bytes) made through Qt's PDF engine
// at `resolution` dots per inch, written as every export is (ReplacingFile):
// beside the target and renamed over it only when complete, so a cancelled
// or failed print leaves no file of its own and the old one as it was.
// Raises IOError with the system's reason.
ReportPrintOutcome printCatalogReportToFile(const Catalog& catalog, const QByteArray& file, const PageDescription& page, int resolution,
                                            const ReportPrintRequest& request, const ReportPrintProgress& progress);
