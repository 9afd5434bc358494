#include "app/printstep.h"

#include "catalog/mainstate.h"
#include "outputs/report/filedataset.h"
#include "outputs/report/pagedescription.h"
#include "outputs/report/report1.h"
#include "settings/errors.h"
#include "settings/locales.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace {
constexpr int pageSetupMaxResolution = 300;

PageDescription describe(const QPrinter& printer)
{
    PageDescription page;
    page.printerName = printer.printerName();
    page.pageLayout = printer.pageLayout();
    page.resolution = printer.resolution();
    return page;
}

// Puts the title back however the dialog ends, a quit request included.
class TitleRestorer {
public:
    explicit TitleRestorer(QWidget* window) : m_window(window)
    {
        if (m_window)
            m_window->setWindowTitle(QString());
    }
    ~TitleRestorer()
    {
        if (m_window)
            m_window->setWindowTitle(Locales::Window_Main());
    }
    TitleRestorer(const TitleRestorer&) = delete;
    TitleRestorer& operator=(const TitleRestorer&) = delete;

private:
    QWidget* m_window;
};
} // namespace

QString printSetupToText(const QPrinter& printer)
{
    return pageDescriptionToText(describe(printer));
}

bool applyPrintSetupText(QPrinter& printer, const QString& text)
{
    const auto page = pageDescriptionFromText(text);
    if (!page)
        return false;
    if (!page->printerName.isEmpty() && !QPrinterInfo::printerInfo(page->printerName).isNull())
        printer.setPrinterName(page->printerName);
    if (!printer.setPageLayout(page->pageLayout)) {
        // The printer may not take the margins; keep at least the paper.
        printer.setPageSize(page->pageLayout.pageSize());
        printer.setPageOrientation(page->pageLayout.orientation());
    }
    if (page->resolution > 0)
        printer.setResolution(page->resolution);
    return true;
}

void runPrintStep(QWidget* window)
{
    const Catalog& catalog = Main::state().catalog;
    FileDataSet dataSet(catalog);
    QPrinter printer;
    Report1 report(catalog);
    if (!report.run(dataSet, describe(printer)))
        return;
    const std::unique_ptr<ReportDocument> document = report.takeDocument();
    if (!document)
        return;

    // The layout was made against the default page: the stored settings
    // reach only the dialog and the print job.
    if (!Main::state().printerSettings.isEmpty())
        applyPrintSetupText(printer, Main::state().printerSettings);

    bool accepted = false;
    {
        TitleRestorer title(window);
        QPrintDialog dialog(&printer);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return;

    if (!document->print(printer) || printer.printerState() == QPrinter::Error)
        throw IOError(0, QStringLiteral("The report could not be printed."));
}

namespace App {

bool _PageSetup_Action(QWidget* window)
{
    QPrinter printer;
    if (printer.resolution() > pageSetupMaxResolution)
        printer.setResolution(pageSetupMaxResolution);
    if (!Main::state().printerSettings.isEmpty())
        applyPrintSetupText(printer, Main::state().printerSettings);
    QPageSetupDialog dialog(&printer, window);
    if (dialog.exec() == QDialog::Accepted)
        Main::state().printerSettings = printSetupToText(printer);
    return true;
}

} // namespace App
