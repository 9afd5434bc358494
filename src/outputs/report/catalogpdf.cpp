#include "outputs/report/catalogpdf.h"

#include "catalog/mainstate.h"
#include "outputs/report/filedataset.h"
#include "outputs/report/pagedescription.h"
#include "outputs/report/report1.h"
#include "settings/errors.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace {
// A PDF's coordinates are points; 1200 dpi keeps positions finer than any
// printer needs.
constexpr int defaultPdfResolution = 1200;
} // namespace

bool writeCatalogPdf(const QString& fileName, const QString& printerSettings)
{
    PageDescription page = defaultPageDescription();
    if (!printerSettings.isEmpty())
        if (const auto stored = pageDescriptionFromText(printerSettings))
            page = *stored;

    FileDataSet dataSet;
    Report1 report;
    if (!report.run(dataSet, page))
        return false;
    const std::unique_ptr<ReportDocument> document = report.takeDocument();
    if (!document)
        return false;

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw IOError(int(file.error()), file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("zendrik"));
        writer.setTitle(Main::state().results.localeFolderName);
        writer.setResolution(page.resolution > 0 ? page.resolution : defaultPdfResolution);
        writer.setPageLayout(page.pageLayout);
        if (!document->print(writer)) {
            const IOError error(int(QFileDevice::WriteError), file.errorString());
            file.cancelWriting();
            throw error;
        }
    }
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
