#include "outputs/report/catalogpdf.h"

#include "catalog/mainstate.h"
#include "outputs/report/filedataset.h"
#include "outputs/report/pagedescription.h"
#include "outputs/report/report1.h"
#include "outputs/report/reportpdfwriter.h"
#include "settings/errors.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace {
// A PDF's coordinates are points; 1200 dpi keeps positions finer than any
// printer needs.
constexpr int defaultPdfResolution = 1200;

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

bool writeThroughQt(const QString& fileName, const PageDescription& page, int resolution, const QString& title,
                    const QString& creator);
bool commit(QSaveFile& file);
} // namespace

bool writeCatalogPdf(const QString& fileName, const QString& printerSettings)
{
    return writeCatalogPdf(fileName, printerSettings, CatalogPdfPath::Direct);
}

bool writeCatalogPdf(const QString& fileName, const QString& printerSettings, CatalogPdfPath path)
{
    PageDescription page = defaultPageDescription();
    if (!printerSettings.isEmpty())
        if (const auto stored = pageDescriptionFromText(printerSettings))
            page = *stored;

    const int resolution = page.resolution > 0 ? page.resolution : defaultPdfResolution;
    const QString title = Main::state().results.localeFolderName;
    const QString creator = QStringLiteral("zendrik");
    if (path == CatalogPdfPath::QtEngine)
        return writeThroughQt(fileName, page, resolution, title, creator);

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw IOError(int(file.error()), file.errorString());
    {
        ReportPdfWriter writer(file, page, resolution, title, creator);
        FileDataSet dataSet;
        Report1 report;
        const bool laidOut = report.run(dataSet, page, writer);
        if (laidOut && writer.finish())
            return commit(file);
        writer.abandon();
        if (writer.status() == ReportPdfWriter::Status::WriteError) {
            const IOError error(int(QFileDevice::WriteError), file.errorString());
            file.cancelWriting();
            throw error;
        }
        if (writer.status() == ReportPdfWriter::Status::Ok) { // the layout ran out of memory
            file.cancelWriting();
            return false;
        }
        // Something only Qt's own PDF engine can write: start over with it.
        file.cancelWriting();
    }
    return writeThroughQt(fileName, page, resolution, title, creator);
}

namespace {
bool writeThroughQt(const QString& fileName, const PageDescription& page, int resolution, const QString& title,
                    const QString& creator)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw IOError(int(file.error()), file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setCreator(creator);
        writer.setTitle(title);
        writer.setResolution(resolution);
        writer.setPageLayout(page.pageLayout);
        // Each page goes to the writer as soon as it is laid out: memory
        // stays flat however long the listing is.
        PainterSink sink(writer);
        FileDataSet dataSet;
        Report1 report;
        const bool laidOut = report.run(dataSet, page, sink);
        if (!laidOut && !sink.failed) {
            file.cancelWriting();
            return false;
        }
        if (!laidOut || !sink.painter.finish()) {
            const IOError error(int(QFileDevice::WriteError), file.errorString());
            file.cancelWriting();
            throw error;
        }
    }
    return commit(file);
}

bool commit(QSaveFile& file)
{
    // QSaveFile::commit() of Qt 6.4 renames the file even when flushing its
    // last buffered bytes failed (a full disk): flush and check first.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const IOError error(int(file.error()), file.errorString());
        file.cancelWriting();
        throw error;
    }
    if (!file.commit())
        throw IOError(int(file.error()), file.errorString());
    return true;
}
} // namespace
