/*
 * Drives the print step end to end: a fake catalog is filled, the print or page-setup dialog is
 * answered through WhenShown watchers, and the PDF that comes out is read back with the pdfinfo
 * and pdftotext tools. The fixture resets the shared Main state before and after each test and
 * gives the window a placeholder title, so the tests can see that the step restores it. Other
 * checks cover the stored page-setup text, the proposed file name and folder, the page ranges,
 * copies and collation, and the rule that a cancelled or failed print leaves an existing file
 * untouched.
 */
#include "app/printstep.h"
#include "catalog/mainstate.h"
#include "outputs/report/pagedescription.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "outputs/replacingfile.h"
#include "outputs/savedlocation.h"
#include "support/temphome.h"
#include "support/whenshown.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/runprogram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <optional>

namespace {
// Replaces the catalog with a root row named ROOTROW followed by `items` rows named "Entry 0" up
// to "Entry items-1". The root row is expected not to appear in the report.
void fillRows(int items)
{
    Main::state().catalog.fileArray.clear();
    int row = Main::state().catalog.fileArray.appendRow(Main::Report::Columns);
    Main::state().catalog.fileArray.setText(row, Main::Report::LocalName, "ROOTROW");
    for (int i = 0; i < items; ++i) {
        row = Main::state().catalog.fileArray.appendRow(Main::Report::Columns);
        Main::state().catalog.fileArray.setText(row, Main::Report::LocalName, QByteArray("Entry ") + QByteArray::number(i));
        Main::state().catalog.fileArray.setText(row, Main::Report::Kind, "Document");
    }
}

// Decodes a helper program's output as UTF-8 for regex matching.
QString run(const QString& program, const QStringList& arguments)
{
    return QString::fromUtf8(runProgram(program, arguments));
}

// What a printed PDF holds: its sheet size and, per page, the page number
// its footer shows and the first entry on it.
struct Printed {
    QString size; // "WxH" in points
    QStringList pages; // "Page N: Entry M" per sheet
};

// Reads each page's text on its own with -f and -l set to that page, so each page yields its
// footer number and its first entry. A4 portrait reads back as "595x842". A missing match leaves
// an empty capture, which makes the comparison fail.
Printed readBack(const QString& pdf)
{
    Printed printed;
    const QString info = run("pdfinfo", {pdf});
    // Only the integer part of the size is captured, so sizes with fractions still compare as
    // whole points.
    const auto size = QRegularExpression("Page size:\\s+(\\d+) x (\\d+) pts").match(info);
    printed.size = size.captured(1) + "x" + size.captured(2);
    const int count = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
    for (int page = 1; page <= count; ++page) {
        const QString text = run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
        const QString number = QRegularExpression("Page (\\d+)").match(text).captured(1);
        const QString first = QRegularExpression("Entry \\d+").match(text).captured(0);
        printed.pages << QString("Page %1: %2").arg(number, first);
    }
    return printed;
}

// US Letter, landscape, half-inch margins: a layout that differs from the defaults, so the tests
// can tell the stored setup was applied.
PageDescription letterLandscape()
{
    PageDescription page;
    page.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0.5, 0.5, 0.5, 0.5),
                                  QPageLayout::Inch);
    return page;
}

class PrintStep : public ::testing::Test {
protected:
    // The placeholder title "busy" lets the tests tell whether the print step set the main window
    // title back. The folder name "Stuff" becomes the proposed file name "Stuff.pdf".
    void SetUp() override
    {
        Main::resetState();
        Locales::setInterfaceLanguage("en");
        Main::state().catalog.folderName = "Stuff";
        Main::state().catalog.folderPath = "Disk/Stuff";
        window.setWindowTitle("busy");
        // The temporary folder holds every output PDF. Without it the paths the tests build are
        // meaningless.
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        Locales::setInterfaceLanguage(QString());
        Main::resetState();
    }
    QWidget window;
    QTemporaryDir dir;
};
} // namespace

TEST_F(PrintStep, CancelledDialogPrintsNothingAndRestoresTheTitle)
{
    fillRows(3);
    Main::state().printerSettings = pageDescriptionToText(letterLandscape());
    const QString pdf = dir.filePath("never.pdf");
    QString titleDuringDialog = "unset";
    QPageLayout layoutInDialog;
    // The watcher records the window title and the printer layout while the dialog is open, then
    // cancels. The output name is set first, so a file appearing would show that printing went on
    // after the cancel.
    WhenShown<QPrintDialog> watch([&](QPrintDialog& dialog) {
        titleDuringDialog = window.windowTitle();
        layoutInDialog = dialog.printer()->pageLayout();
        dialog.printer()->setOutputFileName(pdf);
        dialog.reject();
    });
    // A cancelled dialog yields no sheet count.
    EXPECT_EQ(runPrintStep(&window), std::nullopt); // nothing printed: nothing to say

    // The title is expected to be empty while the dialog is open and back to the main title
    // afterwards.
    EXPECT_EQ(titleDuringDialog, "");
    EXPECT_EQ(window.windowTitle(), Locales::Window_Main());
    // The stored page setup reaches the dialog.
    EXPECT_EQ(layoutInDialog.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(layoutInDialog.orientation(), QPageLayout::Landscape);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(PrintStep, ConfirmedDialogPrintsTheReport)
{
    // 60 rows are more than one page holds, so "Page 2" must appear and both the first and last
    // entries must be present.
    fillRows(60);
    const QString pdf = dir.filePath("printed.pdf");
    WhenShown<QPrintDialog> watch([&](QPrintDialog& dialog) {
        dialog.printer()->setOutputFileName(pdf);
        dialog.done(QDialog::Accepted);
    });
    runPrintStep(&window);
    EXPECT_EQ(window.windowTitle(), Locales::Window_Main());

    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    // Waits up to 30 seconds for pdftotext, so a stuck tool fails the assertion instead of
    // hanging.
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("Entry 0"));
    EXPECT_TRUE(printed.contains("Entry 59"));
    EXPECT_FALSE(printed.contains("ROOTROW"));
    EXPECT_TRUE(printed.contains("Page 2"));
}

TEST_F(PrintStep, FailedPrintingRaisesIOError)
{
    fillRows(3);
    WhenShown<QPrintDialog> watch([&](QPrintDialog& dialog) {
        // A file in a folder that does not exist cannot be written, so printing is expected to
        // throw IOError.
        dialog.printer()->setOutputFileName(dir.filePath("no/such/folder/x.pdf"));
        dialog.done(QDialog::Accepted);
    });
    EXPECT_THROW(runPrintStep(&window), IOError);
    // The title is restored even when the step leaves by an exception.
    EXPECT_EQ(window.windowTitle(), Locales::Window_Main());
}

TEST_F(PrintStep, PageSetupStoresAConfirmedSetupOnly)
{
    PageDescription a5;
    a5.pageLayout = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                QPageLayout::Millimeter);
    // A5 portrait with 5 mm margins is stored as text first, so the dialog is expected to show A5.
    Main::state().printerSettings = pageDescriptionToText(a5);

    QPageSize::PageSizeId shown = QPageSize::Custom;
    {
        WhenShown<QPageSetupDialog> watch([&](QPageSetupDialog& dialog) {
            shown = dialog.printer()->pageLayout().pageSize().id();
            // The page setup dialog's controls are found by object name. A missing button ends the
            // callback through ASSERT_NE.
            auto* landscape = dialog.findChild<QRadioButton*>("landscape");
            ASSERT_NE(landscape, nullptr);
            landscape->click();
            dialog.accept();
        });
        EXPECT_TRUE(App::_PageSetup_Action(&window));
    }
    EXPECT_EQ(shown, QPageSize::A5);
    const auto stored = pageDescriptionFromText(Main::state().printerSettings);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->pageLayout.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(stored->pageLayout.orientation(), QPageLayout::Landscape);
    // The stored resolution must be positive and no more than 300.
    EXPECT_GT(stored->resolution, 0);
    EXPECT_LE(stored->resolution, 300);

    // Cancelled later: the confirmed settings stay.
    const QString confirmed = Main::state().printerSettings;
    {
        WhenShown<QPageSetupDialog> watch([&](QPageSetupDialog& dialog) {
            auto* portrait = dialog.findChild<QRadioButton*>("portrait");
            ASSERT_NE(portrait, nullptr);
            portrait->click();
            dialog.reject();
        });
        // Cancelling still returns true, and the settings confirmed before stay exactly as they
        // were.
        EXPECT_TRUE(App::_PageSetup_Action(&window));
    }
    EXPECT_EQ(Main::state().printerSettings, confirmed);
}

// The watch itself: a dialog that does not show, or that stays open, fails
// the test within the watch's limit instead of leaving it hanging.
namespace {
void anotherDialogShowsInstead()
{
    // The 200 ms limit makes each scenario fail fast. The message box is never closed by the
    // callback, so the watcher has to end the wait itself.
    WhenShown<QPrintDialog> watch([](QPrintDialog& dialog) { dialog.reject(); }, 200);
    QMessageBox box;
    box.setText("not the print dialog");
    box.exec();
}

void noDialogShowsAtAll()
{
    // The watcher is destroyed at once without any dialog having shown, which is expected to be
    // reported as one failure.
    WhenShown<QPrintDialog> watch([](QPrintDialog& dialog) { dialog.reject(); }, 200);
}

void theDialogIsLeftOpen()
{
    // The callback leaves the dialog open, so only the watcher's limit can end exec().
    WhenShown<QPrintDialog> watch([](QPrintDialog&) {}, 200);
    QPrinter printer;
    QPrintDialog dialog(&printer);
    dialog.exec();
}
} // namespace

TEST(DialogWatch, FailsInsteadOfWaitingForADialog)
{
    struct Case {
        const char* what;
        void (*run)();
    } cases[] = {
        {"another dialog shows instead", anotherDialogShowsInstead},
        {"no dialog shows at all", noDialogShowsAtAll},
        {"the dialog is left open", theDialogIsLeftOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QElapsedTimer clock;
        // Failures raised by the scenario are intercepted into `failures` instead of failing this
        // test. Exactly one nonfatal failure, raised within 3 seconds, is what passes.
        clock.start();
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            c.run();
        }
        EXPECT_EQ(failures.size(), 1);
        if (failures.size() == 1) {
            EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
        }
        EXPECT_LT(clock.elapsed(), 3000);
    }
}

TEST(PrintSetupOnPrinter, TextCarriesPaperOrientationMarginsAndResolution)
{
    QPrinter original;
    original.setPageLayout(letterLandscape().pageLayout);
    original.setResolution(300);
    // Round trip: the text must restore the same layout, margins and resolution, and
    // re-serialising the copy must give the same text.
    const QString text = printSetupToText(original);

    QPrinter copy;
    ASSERT_TRUE(applyPrintSetupText(copy, text));
    EXPECT_TRUE(copy.pageLayout().isEquivalentTo(original.pageLayout()));
    EXPECT_EQ(copy.pageLayout().margins(QPageLayout::Inch), QMarginsF(0.5, 0.5, 0.5, 0.5));
    EXPECT_EQ(copy.resolution(), 300);
    EXPECT_EQ(printSetupToText(copy), text);

    // Not a print setup: the printer is left as it was.
    EXPECT_FALSE(applyPrintSetupText(copy, "garbage"));
    EXPECT_EQ(printSetupToText(copy), text);
}

// What the dialog asks for is what comes out: the paper and orientation
// decide the rows per page (the layout is made for the page printed on),
// the page range, the copies and their collation.
TEST_F(PrintStep, PrintsWhatTheDialogAsksForOnThePageItLeaves)
{
    // 200 entries. A4 upright, Qt's 10 pt margins: 53 rows a page; across
    // the page 34; A5 upright is scaled to its width: 52.
    fillRows(200);
    // A4 with the program's default point margins. With these, 200 rows fill 4 portrait pages
    // starting at entries 0, 53, 106 and 159.
    auto a4 = [](QPageLayout::Orientation orientation) {
        return QPageLayout(QPageSize(QPageSize::A4), orientation, defaultMarginsPt(), QPageLayout::Point);
    };
    struct Case {
        const char* what;
        QPageLayout layout;
        QPageRanges range;
        int copies;
        bool collate;
        QString size;
        QStringList pages;
    } cases[] = {
        {"every page", a4(QPageLayout::Portrait), {}, 1, true, "595x842",
         {"Page 1: Entry 0", "Page 2: Entry 53", "Page 3: Entry 106", "Page 4: Entry 159"}},
        {"landscape, pages 2 to 3", a4(QPageLayout::Landscape), QPageRanges(), 1, true, "842x595",
         {"Page 2: Entry 34", "Page 3: Entry 68"}},
        {"A5 upright",
         QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, defaultMarginsPt(), QPageLayout::Point),
         {},
         1,
         true,
         "420x595",
         {"Page 1: Entry 0", "Page 2: Entry 52", "Page 3: Entry 104", "Page 4: Entry 156"}},
        {"two collated copies of pages 1 and 4", a4(QPageLayout::Portrait), QPageRanges(), 2, true, "595x842",
         {"Page 1: Entry 0", "Page 4: Entry 159", "Page 1: Entry 0", "Page 4: Entry 159"}},
        {"two copies uncollated", a4(QPageLayout::Portrait), QPageRanges(), 2, false, "595x842",
         {"Page 1: Entry 0", "Page 1: Entry 0", "Page 4: Entry 159", "Page 4: Entry 159"}},
        {"a range past the end stops at the last page", a4(QPageLayout::Portrait), QPageRanges(), 1, true, "595x842",
         {"Page 4: Entry 159"}},
    };
    // The ranges are built by calls, so they are added after the array. An empty range means all
    // pages.
    cases[1].range.addRange(2, 3);
    cases[3].range.addPage(1);
    cases[3].range.addPage(4);
    cases[4].range.addPage(1);
    cases[4].range.addPage(4);
    // Pages 4 to 9 are asked for, but the report ends at page 4, so one sheet is expected.
    cases[5].range.addRange(4, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString pdf = dir.filePath("printed.pdf");
        WhenShown<QPrintDialog> watch([&](QPrintDialog& dialog) {
            QPrinter& printer = *dialog.printer();
            printer.setOutputFileName(pdf);
            printer.setPageLayout(c.layout);
            // The print range mode follows the range: AllPages when it is empty, PageRange
            // otherwise.
            printer.setPrintRange(c.range.isEmpty() ? QPrinter::AllPages : QPrinter::PageRange);
            printer.setPageRanges(c.range);
            printer.setCopyCount(c.copies);
            printer.setCollateCopies(c.collate);
            dialog.done(QDialog::Accepted);
        });
        // What was printed, in sheets, for the window to say.
        EXPECT_EQ(runPrintStep(&window), std::optional<qint64>(c.pages.size()));
        const Printed printed = readBack(pdf);
        EXPECT_EQ(printed.size, c.size);
        EXPECT_EQ(printed.pages, c.pages);
    }
}

// The dialog's own controls: a page range typed into it is printed, and
// it offers no current page or selection, which a catalog has not.
TEST_F(PrintStep, TheDialogOffersARangeOverTheReportsPages)
{
    fillRows(200);
    const QString pdf = dir.filePath("range.pdf");
    WhenShown<QPrintDialog> watch([&](QPrintDialog& dialog) {
        EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintCollateCopies));
        EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintCurrentPage));
        EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintSelection));
        // With 200 rows on 4 pages, the dialog's page bounds and its "to" spin box are expected to
        // stop at 4.
        EXPECT_EQ(dialog.minPage(), 1);
        EXPECT_EQ(dialog.maxPage(), 4);
        auto* range = dialog.findChild<QRadioButton*>("printRange");
        auto* from = dialog.findChild<QSpinBox*>("from");
        auto* to = dialog.findChild<QSpinBox*>("to");
        auto* file = dialog.findChild<QLineEdit*>("filename");
        // If a control is not found, the failure is recorded and the dialog is rejected, so the
        // print step returns instead of waiting on an open dialog.
        if (!range || !from || !to || !file) {
            ADD_FAILURE() << "the print dialog's controls are not where they were";
            dialog.reject();
            return;
        }
        EXPECT_EQ(to->maximum(), 4);
        // The range 3 to 4 is typed through the controls, not the printer, so the dialog's own
        // transfer to the printer is what is tested.
        range->setChecked(true);
        from->setValue(3);
        to->setValue(4);
        file->setText(pdf);
        dialog.accept();
    });
    runPrintStep(&window);
    EXPECT_EQ(readBack(pdf).pages, QStringList({"Page 3: Entry 106", "Page 4: Entry 159"}));
}

// Printing to a file proposes the catalogued folder's name, in the folder
// the last print to file went to (Documents before any).
TEST_F(PrintStep, PrintingToAFileProposesTheFoldersNameWhereTheLastOneWent)
{
    // TempHome gives the test its own home folder. Documents is created there so the first
    // proposal has a folder to point to.
    TempHome home;
    QDir().mkpath(home.path() + "/Documents");
    fillRows(3);
    const QString chosenFolder = dir.filePath("prints");
    ASSERT_TRUE(QDir().mkpath(chosenFolder));

    QString proposed;
    // Runs one print step and records the output file name the dialog was opened with, before
    // replacing it.
    auto printTo = [&](const QString& file, bool confirm) {
        WhenShown<QPrintDialog> watch([&](QPrintDialog& dialog) {
            proposed = dialog.printer()->outputFileName();
            dialog.printer()->setOutputFileName(file);
            dialog.done(confirm ? QDialog::Accepted : QDialog::Rejected);
        });
        runPrintStep(&window);
    };
    const QString documents = QFile::decodeName(SavedLocation::documentsFolder());
    printTo(chosenFolder + "/first.pdf", true);
    // The first proposal is in Documents and is named after the folder, e.g. "Stuff.pdf".
    EXPECT_EQ(proposed, documents + "/Stuff.pdf");
    EXPECT_TRUE(QFileInfo::exists(chosenFolder + "/first.pdf"));

    // A cancelled dialog remembers nothing.
    Main::state().catalog.folderName = "Other/Name";
    printTo(dir.filePath("never.pdf"), false);
    EXPECT_EQ(proposed, chosenFolder + "/Other_Name.pdf");
    // Repeating the cancelled run shows that the first cancel did not change the remembered
    // folder.
    printTo(dir.filePath("never.pdf"), false);
    EXPECT_EQ(proposed, chosenFolder + "/Other_Name.pdf");
}

// A print to a file is written beside it and renamed over it only when
// complete: cancelled from the progress, or failing as it is put in place,
// it leaves the old file as it was and nothing of its own. Meanwhile the
// window's events go on being handled.
TEST_F(PrintStep, ACancelledOrFailedPrintLeavesTheOldFile)
{
    // About 570 pages, the progress shown from the first one on.
    fillRows(30000);
    // A zero delay makes the progress dialog appear from the first page. RestoreDelay puts 400
    // back even if an ASSERT leaves the test early.
    setPrintProgressDelay(0);
    struct RestoreDelay {
        ~RestoreDelay() { setPrintProgressDelay(400); }
    } restoreDelay;
    const QString pdf = dir.filePath("kept.pdf");
    struct Case {
        const char* what;
        bool cancel;
    } cases[] = {{"cancelled from the progress", true}, {"failing when put in place", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Each case starts with a file holding "old", which must survive the print.
            QFile old(pdf);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        if (!c.cancel)
            ReplacingFile::setFailureHook([](ReplacingFile::Stage stage) {
                if (stage == ReplacingFile::Stage::Commit)
                    throw IOError(ENOSPC, "No space left on device");
            });
        int ticks = 0;
        QTimer windowTimer;
        QObject::connect(&windowTimer, &QTimer::timeout, [&] { ++ticks; });
        // The timer counts ticks only while the event loop runs. The count is reset when the print
        // dialog closes, so a later tick shows that events were handled during printing.
        windowTimer.start(20);
        WhenShown<QPrintDialog> watch([&](QPrintDialog& dialog) {
            dialog.printer()->setOutputFileName(pdf);
            dialog.done(QDialog::Accepted);
            ticks = 0;
        });
        QString progressText;
        std::optional<WhenShown<QProgressDialog>> progress;
        if (c.cancel)
            progress.emplace(
                [&](QProgressDialog& dialog) {
                    progressText = dialog.labelText();
                    dialog.cancel();
                },
                20000);
        if (c.cancel)
            runPrintStep(&window);
        else
            EXPECT_THROW(runPrintStep(&window), IOError);
        // The hook and the progress watcher are cleared before the checks, so neither reaches the
        // next case.
        ReplacingFile::setFailureHook({});
        progress.reset();

        QFile kept(pdf);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "old");
        // Hidden entries are listed too, so any leftover temporary file beside the PDF fails the
        // check.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({"kept.pdf"}));
        EXPECT_TRUE(Main::state().remembered.lastFolderPDF.isEmpty());
        if (c.cancel) {
            // At 53 rows a page, 30000 rows need 567 pages, since 30000 / 53 is about 566.04, so
            // the label must name 567 as the total.
            EXPECT_TRUE(progressText.contains(QRegularExpression("^Printing page \\d+ of 567\\x{2026}$")))
                << progressText.toStdString();
            EXPECT_GT(ticks, 0);
        }
    }
}
