#include "outputs/report/catalogprint.h"

#include "catalog/catalog.h"
#include "outputs/replacingfile.h"
#include "outputs/report/filedataset.h"
#include "outputs/report/replacingdevice.h"
#include "outputs/report/report1.h"
#include "outputs/report/reportdocument.h"
#include "outputs/report/reportpdfwriter.h"
#include "settings/errors.h"

#include <QPdfWriter>
#include <cerrno>
#include <limits>
#include <optional>

namespace {

qint64 reportRows(const Catalog& catalog)
{
    return qMax(0, catalog.fileArray.rowCount() - 1);
}

// Where the requested pages go: painted on a device, or handed to the
// report's own PDF writer.
class PageOutput : public ReportPageSink {
public:
    // false when the output failed; the file or job is then not complete.
    virtual bool finish() = 0;
};

class PainterOutput : public PageOutput {
public:
    explicit PainterOutput(QPagedPaintDevice& device) : m_painter(device) {}
    bool takePage(const ReportDocument& document, int page) override { return m_painter.paintPage(document, page); }
    bool finish() override { return m_painter.finish(); }

private:
    ReportPagePainter m_painter;
};

class DirectOutput : public PageOutput {
public:
    explicit DirectOutput(ReportPdfWriter& writer) : m_writer(writer) {}
    bool takePage(const ReportDocument& document, int page) override { return m_writer.takePage(document, page); }
    bool finish() override { return m_writer.finish(); }

private:
    ReportPdfWriter& m_writer;
};

// Hands the requested pages of one layout to the output as they come and
// skips the others; it ends the layout once the last requested page is
// out, so that "pages 2 to 3" of a long catalog does not lay out the rest.
class RequestedPagesSink : public ReportPageSink {
public:
    RequestedPagesSink(PageOutput& output, const ReportPrintRequest& request, int timesEach,
                       const ReportPrintProgress& progress, qint64& done, qint64 total)
        : m_output(output), m_request(request), m_timesEach(timesEach), m_progress(progress), m_done(done),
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
                if (!m_output.takePage(document, page)) {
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
    PageOutput& m_output;
    const ReportPrintRequest& m_request;
    int m_timesEach;
    const ReportPrintProgress& m_progress;
    qint64& m_done;
    qint64 m_total;
};

enum class Painted { Complete, Cancelled, DeviceFailed, NotProduced };

// Every layout the request needs, into one output: one layout with each
// page handed over `copies` times, or `copies` layouts one after another
// when the copies are collated. Each layout makes the same styles in the
// same order, which the outputs' font caches rely on.
Painted paintRequest(const Catalog& catalog, PageOutput& output, const PageDescription& page, const ReportPrintRequest& request,
                     const ReportPrintProgress& progress)
{
    const int copies = qMax(1, request.copies);
    const int layouts = request.collate ? copies : 1;
    const int timesEach = request.collate ? 1 : copies;
    qint64 done = 0;
    const qint64 total = requestedSheets(request, catalogReportPages(catalog, page));
    for (int copy = 0; copy < layouts; ++copy) {
        FileDataSet dataSet(catalog);
        Report1 report(catalog);
        RequestedPagesSink sink(output, request, timesEach, progress, done, total);
        const bool laidOut = report.run(dataSet, page, sink);
        if (sink.failed)
            return Painted::DeviceFailed;
        if (sink.cancelled)
            return Painted::Cancelled;
        if (!laidOut && !sink.endReached)
            return Painted::NotProduced;
    }
    return output.finish() ? Painted::Complete : Painted::DeviceFailed;
}

IOError printFailure()
{
    return IOError(EIO, QStringLiteral("The report could not be printed."));
}

} // namespace

qint64 catalogReportPages(const Catalog& catalog, const PageDescription& page)
{
    return Report1(catalog).pageCount(reportRows(catalog), page);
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

ReportPrintOutcome printCatalogReport(QPagedPaintDevice& device, const Catalog& catalog, const PageDescription& page,
                                      const ReportPrintRequest& request, const ReportPrintProgress& progress,
                                      const std::function<void()>& abandon)
{
    Painted painted;
    {
        PainterOutput output(device);
        try {
            painted = paintRequest(catalog, output, page, request, progress);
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

namespace {
QString title(const Catalog& catalog)
{
    return catalog.folderName;
}

const QString creator = QStringLiteral("zendrik");

// Through the report's own PDF writer, as --pdf writes: nothing, and no
// outcome, when it cannot reproduce what Qt's engine would write; the
// caller then starts over with Qt's engine.
std::optional<ReportPrintOutcome> printDirect(const Catalog& catalog, const QByteArray& fileName, const PageDescription& page, int resolution,
                                              const ReportPrintRequest& request, const ReportPrintProgress& progress)
{
    ReplacingFile file(fileName);
    file.open();
    // A stream cannot take back what the writer gave it before giving up.
    if (file.isStream())
        return std::nullopt;
    Painted painted;
    ReportPdfWriter::Status status;
    std::optional<IOError> failure;
    {
        ReplacingDevice device(file);
        ReportPdfWriter writer(device, page, resolution, title(catalog), creator);
        DirectOutput output(writer);
        try {
            painted = paintRequest(catalog, output, page, request, progress);
        } catch (...) {
            writer.abandon();
            throw;
        }
        if (painted != Painted::Complete)
            writer.abandon();
        status = writer.status();
        failure = device.failure();
    }
    switch (painted) {
    case Painted::Complete:
        file.commit();
        return ReportPrintOutcome::Printed;
    case Painted::Cancelled:
        return ReportPrintOutcome::Cancelled;
    case Painted::NotProduced:
        return ReportPrintOutcome::NotProduced;
    case Painted::DeviceFailed:
        break;
    }
    switch (status) {
    case ReportPdfWriter::Status::Unsupported:
        return std::nullopt;
    case ReportPdfWriter::Status::OutOfMemory:
        return ReportPrintOutcome::NotProduced;
    case ReportPdfWriter::Status::Ok:
    case ReportPdfWriter::Status::WriteError:
        break;
    }
    if (failure)
        throw *failure;
    throw printFailure();
}

// Through Qt's PDF engine, which writes whatever the report holds.
ReportPrintOutcome printThroughQt(const Catalog& catalog, const QByteArray& fileName, const PageDescription& page, int resolution,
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
            writer.setCreator(creator);
            writer.setTitle(title(catalog));
            writer.setResolution(resolution);
            writer.setPageLayout(page.pageLayout);
            PainterOutput output(writer);
            painted = paintRequest(catalog, output, page, request, progress);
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
} // namespace

ReportPrintOutcome printCatalogReportToFile(const Catalog& catalog, const QByteArray& fileName, const PageDescription& page, int resolution,
                                            const ReportPrintRequest& request, const ReportPrintProgress& progress)
{
    // QPdfWriter's own default, which decides how the margins round.
    if (resolution <= 0)
        resolution = 1200;
    // The direct writer lays texts out at the report's own size only, and
    // a build may be without it.
    if (ReportPdfWriter::available() && Report1(catalog).layoutScale(page) == 1)
        if (const auto outcome = printDirect(catalog, fileName, page, resolution, request, progress))
            return *outcome;
    return printThroughQt(catalog, fileName, page, resolution, request, progress);
}
