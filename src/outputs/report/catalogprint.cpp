#include "outputs/report/catalogprint.h"

#include "catalog/mainstate.h"
#include "outputs/replacingfile.h"
#include "outputs/report/filedataset.h"
#include "outputs/report/replacingdevice.h"
#include "outputs/report/report1.h"
#include "outputs/report/reportdocument.h"
#include "settings/errors.h"

#include <QPdfWriter>
#include <cerrno>
#include <limits>
#include <optional>

namespace {

qint64 reportRows()
{
    return qMax(0, Main::state().results.fileArray.rowCount() - 1);
}

// Paints the requested pages of one layout as they come and skips the
// others; it ends the layout once the last requested page is painted, so
// that "pages 2 to 3" of a long catalog does not lay out the rest.
class RequestedPagesSink : public ReportPageSink {
public:
    RequestedPagesSink(ReportPagePainter& painter, const ReportPrintRequest& request, int timesEach,
                       const ReportPrintProgress& progress, qint64& done, qint64 total)
        : m_painter(painter), m_request(request), m_timesEach(timesEach), m_progress(progress), m_done(done),
          m_total(total)
    {
    }

    bool takePage(const ReportDocument& document, int page) override
    {
        const int number = page + 1;
        const int lastWanted = m_request.pages.isEmpty() ? std::numeric_limits<int>::max()
                                                         : m_request.pages.lastPage();
        if (m_request.pages.isEmpty() || m_request.pages.contains(number)) {
            for (int i = 0; i < m_timesEach; ++i) {
                if (!m_painter.paintPage(document, page)) {
                    failed = true;
                    return false;
                }
                ++m_done;
                if (m_progress && !m_progress(m_done, m_total)) {
                    cancelled = true;
                    return false;
                }
            }
        }
        if (number >= lastWanted) {
            endReached = true;
            return false;
        }
        return true;
    }

    bool failed = false;
    bool cancelled = false;
    bool endReached = false;

private:
    ReportPagePainter& m_painter;
    const ReportPrintRequest& m_request;
    int m_timesEach;
    const ReportPrintProgress& m_progress;
    qint64& m_done;
    qint64 m_total;
};

enum class Painted { Complete, Cancelled, DeviceFailed, NotProduced };

// Every layout the request needs, onto one painter: one layout with each
// page painted `copies` times, or `copies` layouts one after another when
// the copies are collated. Each layout makes the same styles in the same
// order, which the painter's font cache relies on.
Painted paintRequest(ReportPagePainter& painter, const PageDescription& page, const ReportPrintRequest& request,
                     const ReportPrintProgress& progress)
{
    const int copies = qMax(1, request.copies);
    const int layouts = request.collate ? copies : 1;
    const int timesEach = request.collate ? 1 : copies;
    qint64 done = 0;
    const qint64 total = requestedSheets(request, catalogReportPages(page));
    for (int copy = 0; copy < layouts; ++copy) {
        FileDataSet dataSet;
        Report1 report;
        RequestedPagesSink sink(painter, request, timesEach, progress, done, total);
        const bool laidOut = report.run(dataSet, page, sink);
        if (sink.failed)
            return Painted::DeviceFailed;
        if (sink.cancelled)
            return Painted::Cancelled;
        if (!laidOut && !sink.endReached)
            return Painted::NotProduced;
    }
    return painter.finish() ? Painted::Complete : Painted::DeviceFailed;
}

IOError printFailure()
{
    return IOError(EIO, QStringLiteral("The report could not be printed."));
}

} // namespace

qint64 catalogReportPages(const PageDescription& page)
{
    return Report1().pageCount(reportRows(), page);
}

qint64 requestedSheets(const ReportPrintRequest& request, qint64 pages)
{
    qint64 selected = 0;
    if (request.pages.isEmpty()) {
        selected = pages;
    } else {
        for (const QPageRanges::Range& range : request.pages.toRangeList()) {
            const qint64 from = qMax<qint64>(1, range.from);
            const qint64 to = qMin<qint64>(pages, range.to);
            if (to >= from)
                selected += to - from + 1;
        }
    }
    return selected * qMax(1, request.copies);
}

ReportPrintOutcome printCatalogReport(QPagedPaintDevice& device, const PageDescription& page,
                                      const ReportPrintRequest& request, const ReportPrintProgress& progress,
                                      const std::function<void()>& abandon)
{
    Painted painted;
    {
        ReportPagePainter painter(device);
        try {
            painted = paintRequest(painter, page, request, progress);
        } catch (...) {
            if (abandon)
                abandon();
            throw;
        }
        if (painted != Painted::Complete && abandon)
            abandon();
    }
    switch (painted) {
    case Painted::Complete:
        return ReportPrintOutcome::Printed;
    case Painted::Cancelled:
        return ReportPrintOutcome::Cancelled;
    case Painted::NotProduced:
        return ReportPrintOutcome::NotProduced;
    case Painted::DeviceFailed:
        break;
    }
    throw printFailure();
}

ReportPrintOutcome printCatalogReportToFile(const QByteArray& fileName, const PageDescription& page, int resolution,
                                            const ReportPrintRequest& request, const ReportPrintProgress& progress)
{
    ReplacingFile file(fileName);
    file.open();
    Painted painted;
    std::optional<IOError> failure;
    {
        ReplacingDevice device(file);
        {
            QPdfWriter writer(&device);
            writer.setCreator(QStringLiteral("zendrik"));
            writer.setTitle(Main::state().results.localeFolderName);
            if (resolution > 0)
                writer.setResolution(resolution);
            writer.setPageLayout(page.pageLayout);
            ReportPagePainter painter(writer);
            painted = paintRequest(painter, page, request, progress);
        }
        failure = device.failure();
    }
    // Whatever did not complete goes with the temporary file.
    if (painted == Painted::Cancelled)
        return ReportPrintOutcome::Cancelled;
    if (painted == Painted::NotProduced)
        return ReportPrintOutcome::NotProduced;
    if (failure)
        throw *failure;
    if (painted != Painted::Complete)
        throw printFailure();
    file.commit();
    return ReportPrintOutcome::Printed;
}
