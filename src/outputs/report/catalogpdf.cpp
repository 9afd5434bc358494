#include "outputs/report/catalogpdf.h"

#include "catalog/catalog.h"
#include "outputs/replacingfile.h"
#include "outputs/report/filedataset.h"
#include "outputs/report/pagedescription.h"
#include "outputs/report/report1.h"
#include "outputs/report/replacingdevice.h"
#include "outputs/report/reportpdfwriter.h"
#include "settings/errors.h"

#include <QIODevice>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <cerrno>
#include <functional>
#include <optional>

namespace {
// A PDF's coordinates are points; 1200 dpi keeps positions finer than any
// printer needs.
constexpr int defaultPdfResolution = 1200;

// What every way of writing the report is given.
struct PdfJob {
    const Catalog& catalog;
    PageDescription page;
    int resolution = defaultPdfResolution;
    QString title{};
    QString creator{};
};

struct PainterSink : ReportPageSink {
    explicit PainterSink(QPagedPaintDevice& device) : painter(device) {}
    bool takePage(const ReportDocument& document, int page) override
    {
        failed = !painter.paintPage(document, page);
        return !failed;
    }
    ReportPagePainter painter;
    bool failed = false;
};

// Through Qt's PDF engine, each page as soon as it is laid out, so that
// memory stays flat however long the listing is. false when the layout ran
// out of memory.
bool writeThroughQt(ReplacingFile& file, const PdfJob& job)
{
    bool laidOut = false;
    bool painted = false;
    std::optional<IOError> failure;
    {
        ReplacingDevice device(file);
        {
            QPdfWriter writer(&device);
            writer.setCreator(job.creator);
            writer.setTitle(job.title);
            writer.setResolution(job.resolution);
            writer.setPageLayout(job.page.pageLayout);
            PainterSink sink(writer);
            FileDataSet dataSet(job.catalog);
            Report1 report(job.catalog);
            laidOut = report.run(dataSet, job.page, sink);
            if (!laidOut && !sink.failed)
                return false;
            painted = laidOut && sink.painter.finish();
        }
        failure = device.failure();
    }
    if (failure)
        throw *failure;
    if (!painted)
        throw IOError(EIO, QStringLiteral("The report could not be written as PDF."));
    return true;
}

enum class DirectResult { Written, OutOfMemory, Unsupported };

// Through the report's own PDF writer (see ReportPdfWriter). `failure`
// says why the device refused to write, for the IOError raised then.
// Running out of memory, in the layout or in the writing, is OutOfMemory.
DirectResult writeDirect(QIODevice& device, const PdfJob& job, const std::function<std::optional<IOError>()>& failure)
{
    ReportPdfWriter writer(device, job.page, job.resolution, job.title, job.creator);
    FileDataSet dataSet(job.catalog);
    Report1 report(job.catalog);
    const bool laidOut = report.run(dataSet, job.page, writer);
    if (laidOut && writer.finish())
        return DirectResult::Written;
    writer.abandon();
    switch (writer.status()) {
    case ReportPdfWriter::Status::WriteError:
        if (const std::optional<IOError> error = failure())
            throw *error;
        throw IOError(EIO, QStringLiteral("The report could not be written as PDF."));
    case ReportPdfWriter::Status::Unsupported:
        return DirectResult::Unsupported;
    case ReportPdfWriter::Status::Ok: // the layout ran out of memory
    case ReportPdfWriter::Status::OutOfMemory:
        break;
    }
    return DirectResult::OutOfMemory;
}

} // namespace

bool writeCatalogPdf(const Catalog& catalog, const QByteArray& fileName, const QString& printerSettings)
{
    return writeCatalogPdf(catalog, fileName, printerSettings, CatalogPdfPath::Direct);
}

bool writeCatalogPdf(const Catalog& catalog, const QByteArray& fileName, const QString& printerSettings,
                     CatalogPdfPath path)
{
    PdfJob job{catalog, PageDescription()};
    job.page = defaultPageDescription();
    if (!printerSettings.isEmpty())
        if (const auto stored = pageDescriptionFromText(printerSettings))
            job.page = *stored;
    if (job.page.resolution > 0)
        job.resolution = job.page.resolution;
    job.title = catalog.folderName;
    job.creator = QStringLiteral("zendrik");

    // The direct writer lays texts out at the report's own size only, and
    // a build may be without it.
    if (!ReportPdfWriter::available() || Report1(job.catalog).layoutScale(job.page) != 1)
        path = CatalogPdfPath::QtEngine;

    std::optional<ReplacingFile> file;
    file.emplace(fileName);
    file->open();
    if (path == CatalogPdfPath::QtEngine) {
        if (!writeThroughQt(*file, job))
            return false;
        file->commit();
        return true;
    }

    if (file->isStream()) {
        // A stream cannot take back what it was given, and the direct
        // writer may give up half way: it writes to a spool file, which
        // goes to the stream once complete.
        QTemporaryFile spool;
        // QFileDevice keeps no errno, only its own code and the system's
        // message: a spool failure is an I/O error with that message.
        if (!spool.open())
            throw IOError(EIO, spool.errorString());
        const auto spoolFailure = [&spool]() -> std::optional<IOError> {
            if (spool.error() == QFileDevice::NoError)
                return std::nullopt;
            return IOError(EIO, spool.errorString());
        };
        switch (writeDirect(spool, job, spoolFailure)) {
        case DirectResult::OutOfMemory:
            return false;
        case DirectResult::Unsupported:
            if (!writeThroughQt(*file, job))
                return false;
            file->commit();
            return true;
        case DirectResult::Written:
            break;
        }
        if (!spool.seek(0))
            throw IOError(EIO, spool.errorString());
        while (!spool.atEnd()) {
            const QByteArray chunk = spool.read(1 << 20);
            if (chunk.isEmpty() && spool.error() != QFileDevice::NoError)
                throw IOError(EIO, spool.errorString());
            file->write(chunk);
        }
        file->commit();
        return true;
    }

    DirectResult result;
    {
        ReplacingDevice device(*file);
        result = writeDirect(device, job, [&device] { return device.failure(); });
    }
    if (result == DirectResult::Written) {
        file->commit();
        return true;
    }
    if (result == DirectResult::OutOfMemory)
        return false;
    // Something only Qt's own PDF engine can write: start over with it, in
    // a new temporary file (the first one goes with its ReplacingFile).
    file.emplace(fileName);
    file->open();
    if (!writeThroughQt(*file, job))
        return false;
    file->commit();
    return true;
}
