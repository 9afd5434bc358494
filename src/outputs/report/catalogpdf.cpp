#include "outputs/report/catalogpdf.h"

#include "catalog/mainstate.h"
#include "outputs/replacingfile.h"
#include "outputs/report/filedataset.h"
#include "outputs/report/pagedescription.h"
#include "outputs/report/report1.h"
#include "settings/errors.h"

#include <QIODevice>
#include <QPdfWriter>
#include <cerrno>
#include <optional>

namespace {
// A PDF's coordinates are points; 1200 dpi keeps positions finer than any
// printer needs.
constexpr int defaultPdfResolution = 1200;

// QPdfWriter writes to a QIODevice, front to back (it keeps its own offsets
// for the cross-reference table and never seeks), so a sequential device
// that hands the bytes to a ReplacingFile serves a regular file and a
// stream alike. Qt's writer is not written for exceptions: a failure is
// kept here and raised once the writer is done.
class ReplacingDevice : public QIODevice {
public:
    explicit ReplacingDevice(ReplacingFile& file) : m_file(file) { QIODevice::open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    const std::optional<IOError>& failure() const { return m_failure; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_failure)
            return -1;
        try {
            m_file.write(QByteArrayView(data, size));
        } catch (const IOError& error) {
            m_failure = error;
            return -1;
        }
        return size;
    }

private:
    ReplacingFile& m_file;
    std::optional<IOError> m_failure;
};
} // namespace

bool writeCatalogPdf(const QByteArray& fileName, const QString& printerSettings)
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

    ReplacingFile file(fileName);
    file.open();
    bool printed = false;
    std::optional<IOError> failure;
    {
        ReplacingDevice device(file);
        {
            QPdfWriter writer(&device);
            writer.setCreator(QStringLiteral("zendrik"));
            writer.setTitle(Main::state().results.localeFolderName);
            writer.setResolution(page.resolution > 0 ? page.resolution : defaultPdfResolution);
            writer.setPageLayout(page.pageLayout);
            printed = document->print(writer);
        }
        failure = device.failure();
    }
    if (failure)
        throw *failure;
    if (!printed)
        throw IOError(EIO, QStringLiteral("The report could not be written as PDF."));
    file.commit();
    return true;
}
