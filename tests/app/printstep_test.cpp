#include "app/printstep.h"
#include "catalog/mainstate.h"
#include "outputs/report/pagedescription.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "support/whenshown.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {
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

PageDescription letterLandscape()
{
    PageDescription page;
    page.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0.5, 0.5, 0.5, 0.5),
                                  QPageLayout::Inch);
    return page;
}

class PrintStep : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main::resetState();
        Locales::setInterfaceLanguage("en");
        Main::state().catalog.folderName = "Stuff";
        Main::state().catalog.folderPath = "Disk/Stuff";
        window.setWindowTitle("busy");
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
    WhenShown<QPrintDialog> watch([&](QPrintDialog& dialog) {
        titleDuringDialog = window.windowTitle();
        layoutInDialog = dialog.printer()->pageLayout();
        dialog.printer()->setOutputFileName(pdf);
        dialog.reject();
    });
    runPrintStep(&window);

    EXPECT_EQ(titleDuringDialog, "");
    EXPECT_EQ(window.windowTitle(), Locales::Window_Main());
    // The stored page setup reaches the dialog.
    EXPECT_EQ(layoutInDialog.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(layoutInDialog.orientation(), QPageLayout::Landscape);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(PrintStep, ConfirmedDialogPrintsTheReport)
{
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
        dialog.printer()->setOutputFileName(dir.filePath("no/such/folder/x.pdf"));
        dialog.done(QDialog::Accepted);
    });
    EXPECT_THROW(runPrintStep(&window), IOError);
    EXPECT_EQ(window.windowTitle(), Locales::Window_Main());
}

TEST_F(PrintStep, PageSetupStoresAConfirmedSetupOnly)
{
    PageDescription a5;
    a5.pageLayout = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                QPageLayout::Millimeter);
    Main::state().printerSettings = pageDescriptionToText(a5);

    QPageSize::PageSizeId shown = QPageSize::Custom;
    {
        WhenShown<QPageSetupDialog> watch([&](QPageSetupDialog& dialog) {
            shown = dialog.printer()->pageLayout().pageSize().id();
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
        EXPECT_TRUE(App::_PageSetup_Action(&window));
    }
    EXPECT_EQ(Main::state().printerSettings, confirmed);
}

// The watch itself: a dialog that does not show, or that stays open, fails
// the test within the watch's limit instead of leaving it hanging.
namespace {
void anotherDialogShowsInstead()
{
    WhenShown<QPrintDialog> watch([](QPrintDialog& dialog) { dialog.reject(); }, 200);
    QMessageBox box;
    box.setText("not the print dialog");
    box.exec();
}

void noDialogShowsAtAll()
{
    WhenShown<QPrintDialog> watch([](QPrintDialog& dialog) { dialog.reject(); }, 200);
}

void theDialogIsLeftOpen()
{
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
