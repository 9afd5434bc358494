#include "app/windowmain.h"
#include "catalog/mainstate.h"
#include "settings/reporting.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QMessageBox>
#include <QAbstractButton>

#include "settings/locales.h"

namespace {
class WindowRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main::resetState();
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("sub");
        for (const char* name : {"a.txt", "b.txt", "sub/c.txt"}) {
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        App::setFrontend(&window);
    }
    void TearDown() override { App::setFrontend(nullptr); }

    // Answers the print dialog once it is up, and notes what the window
    // looked like while the run waited in it.
    // The walk lets events through too, so look until the dialog is there.
    void cancelPrintDialog()
    {
        auto* poll = new QTimer(&window);
        QObject::connect(poll, &QTimer::timeout, [this, poll] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll->stop();
            poll->deleteLater();
            titleDuringPrint = window.windowTitle();
            stopEnabledDuringPrint = window.Button1->isEnabled();
            dialog->reject();
        });
        poll->start(10);
    }

    QTemporaryDir dir;
    WindowMain window;
    QString titleDuringPrint = "unset";
    bool stopEnabledDuringPrint = true;
};
} // namespace

TEST_F(WindowRun, PopupsSetTheRunChoices)
{
    window.PopupMenu1->setCurrentIndex(3);
    window.PopupMenu2->setCurrentIndex(1);
    window.PopupMenu3->setCurrentIndex(8);
    EXPECT_EQ(Main::sortField, "Date Modified");
    EXPECT_EQ(Main::sortSequence, "DESC");
    EXPECT_EQ(Main::depth, 8);
}

TEST_F(WindowRun, RunEndsIdleWithBothExportsAvailable)
{
    window.PopupMenu3->setCurrentIndex(1);
    cancelPrintDialog();
    window.runCatalog(QFile::encodeName(dir.path()));

    EXPECT_EQ(titleDuringPrint, "");
    EXPECT_FALSE(stopEnabledDuringPrint);
    EXPECT_EQ(window.windowTitle(), "Select a folder");
    EXPECT_EQ(Main::fileArray.columnCount(), 11);
    EXPECT_EQ(Main::fileArray.rowCount(), 5); // the folder, a.txt, b.txt, sub, sub/c.txt
    EXPECT_TRUE(Main::flagCSV);
    EXPECT_TRUE(Main::flagSQLite);
    EXPECT_TRUE(window.csvAction->isEnabled());
    EXPECT_TRUE(window.sqliteAction->isEnabled());
    EXPECT_TRUE(window.folderAction->isEnabled());
    EXPECT_TRUE(window.PopupMenu1->isEnabled());
    EXPECT_FALSE(window.Button1->isEnabled());
    EXPECT_FALSE(window.ProgressBar1->isVisible());
    EXPECT_EQ(Main::lastFolderSelection, QFile::encodeName(dir.path()));
}

TEST_F(WindowRun, StopPressedDuringTheWalkEndsTheRunWithoutPrinting)
{
    // Press Stop as soon as the walk lets events through with Stop enabled;
    // a print dialog, which must not come, is closed so the test cannot hang.
    bool pressed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        if (!pressed && window.Button1->isEnabled()) {
            pressed = true;
            window.Button1->click();
        }
    });
    poll.start(0);
    window.runCatalog(QFile::encodeName(dir.path()));
    poll.stop();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(Main::stop, 1);
    EXPECT_EQ(Main::fileArray.columnCount(), 10);
    EXPECT_FALSE(Main::flagCSV);
    EXPECT_FALSE(Main::flagSQLite);
    EXPECT_FALSE(window.csvAction->isEnabled());
    EXPECT_FALSE(window.Button1->isEnabled());
    EXPECT_TRUE(window.PopupMenu3->isEnabled());
}

TEST(WindowMessage, OneCloseButtonInTheInterfaceLanguage)
{
    struct Case {
        const char* interfaceLanguage;
        const char* popupLanguage;
        QString explanation;
    } cases[] = {
        {"en", "en", "/some/path"},
        {"de", "fr", "/some/path"}, // the button follows the interface, not the pop-up language
        {"ja", "en", ""},           // no explanation: the message alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interfaceLanguage);
        Locales::setInterfaceLanguage(c.interfaceLanguage);
        Main::languageCode = c.popupLanguage;
        WindowMain window;
        QStringList buttons;
        QString text, informative;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            text = box->text();
            informative = box->informativeText();
            icon = box->icon();
            box->buttons().first()->click();
        });
        window.showMessage("Folder not found", c.explanation);
        EXPECT_EQ(buttons, QStringList({Locales::Button_Close(c.interfaceLanguage)}));
        EXPECT_EQ(text, "Folder not found");
        EXPECT_EQ(informative, c.explanation);
        EXPECT_EQ(icon, QMessageBox::Warning);
    }
    Locales::setInterfaceLanguage("en");
    Main::languageCode = "en";
}
