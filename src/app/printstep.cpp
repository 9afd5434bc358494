#include "app/printstep.h"

#include "catalog/mainstate.h"
#include "outputs/report/catalogprint.h"
#include "outputs/report/pagedescription.h"
#include "outputs/savedlocation.h"
#include "settings/errors.h"
#include "settings/locales.h"

#include <QFile>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QWidget>
#include <algorithm>
#include <limits>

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

void prepareForPageSetup(QPrinter& printer)
{
    if (printer.resolution() > pageSetupMaxResolution)
        printer.setResolution(pageSetupMaxResolution);
}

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

QString pageSetupFor(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
{
    QPrinter printer;
    prepareForPageSetup(printer);
    printer.setPageSize(QPageSize(paper));
    printer.setPageOrientation(orientation);
    return printSetupToText(printer);
}

QByteArray proposedPrintFile()
{
    QString name = Main::state().catalog.folderName;
    // A volume's label may hold a slash, which no file name can.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("catalog");
    const QByteArray folder = SavedLocation::initialFolder(Main::state().remembered.lastFolderPDF);
    return (folder.endsWith('/') ? folder : folder + '/') + QFile::encodeName(name) + ".pdf";
}

namespace {
// The dialog offers a page range over the report's pages and collated
// copies; there is no current page or selection in a catalog report.
void setUpDialog(QPrintDialog& dialog, qint64 pages)
{
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
                      | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, int(std::clamp<qint64>(pages, 1, std::numeric_limits<int>::max())));
}

// Where no printer is set up, printing to a file is all the dialog offers:
// its file then starts as the catalog's own name. With printers, the
// dialog's file field gets the name, but the default printer stays chosen.
void proposeFile(QPrinter& printer, QPrintDialog& dialog)
{
    const QString file = QFile::decodeName(proposedPrintFile());
    printer.setDocName(Main::state().catalog.folderName);
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer.setOutputFileName(file);
        return;
    }
    if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
        field->setText(file);
}

ReportPrintRequest requestFrom(const QPrinter& printer, bool printerMakesCopies)
{
    ReportPrintRequest request;
    if (printer.printRange() == QPrinter::PageRange)
        request.pages = printer.pageRanges();
    request.copies = printerMakesCopies ? 1 : qMax(1, printer.copyCount());
    request.collate = printer.collateCopies();
    return request;
}

// A print that takes longer than this shows its progress.
int g_progressAfterMs = 400;

// Progress in pages while the report is painted, with a Cancel that
// answers within a page: the window stays painted and the rest of it
// takes no input meanwhile (the dialog is modal to it).
class PrintProgressDialog {
public:
    explicit PrintProgressDialog(QWidget* window) : m_dialog(window)
    {
        m_dialog.setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
        m_dialog.setAutoReset(false);
        m_dialog.setAutoClose(false);
        m_dialog.setMinimumDuration(g_progressAfterMs);
        m_dialog.setWindowTitle(QStringLiteral("zendrik"));
    }

    bool update(qint64 done, qint64 total)
    {
        if (total != m_total) {
            m_total = total;
            m_dialog.setMaximum(int(std::clamp<qint64>(total, 1, std::numeric_limits<int>::max())));
        }
        m_dialog.setLabelText(Locales::Print_Progress().arg(done).arg(total));
        // Processes the window's events, the Cancel button's among them.
        m_dialog.setValue(int(qMin<qint64>(done, m_dialog.maximum())));
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
    qint64 m_total = -1;
};
} // namespace

void setPrintProgressDelay(int milliseconds)
{
    g_progressAfterMs = milliseconds;
}

std::optional<qint64> runPrintStep(QWidget* window)
{
    QPrinter printer;
    if (!Main::state().printerSettings.isEmpty())
        applyPrintSetupText(printer, Main::state().printerSettings);

    bool accepted = false;
    {
        TitleRestorer title(window);
        QPrintDialog dialog(&printer);
        setUpDialog(dialog, catalogReportPages(Main::state().catalog, describe(printer)));
        proposeFile(printer, dialog);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return std::nullopt;

    // Laid out against the page the dialog leaves the printer with, so
    // that another paper or orientation gets its own rows per page.
    const PageDescription page = describe(printer);
    PrintProgressDialog progressDialog(window);
    qint64 sheets = 0;
    const ReportPrintProgress progress = [&progressDialog, &sheets](qint64 done, qint64 total) {
        sheets = done;
        return progressDialog.update(done, total);
    };
    const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (!file.isEmpty()) {
        const QByteArray target = QFile::encodeName(file);
        const ReportPrintOutcome outcome = printCatalogReportToFile(Main::state().catalog, target, page, printer.resolution(),
                                                                    requestFrom(printer, false), progress);
        if (outcome != ReportPrintOutcome::Printed)
            return std::nullopt;
        Main::state().remembered.lastFolderPDF = SavedLocation::tokenFor(SavedLocation::parentFolder(target));
        return sheets;
    }
    const ReportPrintOutcome outcome =
        printCatalogReport(printer, Main::state().catalog, page, requestFrom(printer, printer.supportsMultipleCopies()),
                           progress, [&printer] { printer.abort(); });
    return outcome == ReportPrintOutcome::Printed ? std::optional<qint64>(sheets) : std::nullopt;
}

namespace App {

bool _PageSetup_Action(QWidget* window)
{
    QPrinter printer;
    prepareForPageSetup(printer);
    if (!Main::state().printerSettings.isEmpty())
        applyPrintSetupText(printer, Main::state().printerSettings);
    QPageSetupDialog dialog(&printer, window);
    if (dialog.exec() == QDialog::Accepted)
        Main::state().printerSettings = printSetupToText(printer);
    return true;
}

} // namespace App
