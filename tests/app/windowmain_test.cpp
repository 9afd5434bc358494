#include "app/windowmain.h"
#include "catalog/mainstate.h"
#include "catalog/walkjob.h"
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
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QMenu>
#include <QMessageBox>
#include <QAbstractButton>

#include "settings/locales.h"
#include "support/temptree.h"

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
    EXPECT_EQ(Main::state().choices.sortField, Main::SortField::DateModified);
    EXPECT_EQ(Main::state().choices.sortSequence, Main::SortSequence::Descending);
    EXPECT_EQ(Main::state().choices.depth, 8);
}

TEST_F(WindowRun, RunEndsIdleWithBothExportsAvailable)
{
    window.PopupMenu3->setCurrentIndex(1);
    cancelPrintDialog();
    window.runCatalog(QFile::encodeName(dir.path()));

    EXPECT_EQ(titleDuringPrint, "");
    EXPECT_FALSE(stopEnabledDuringPrint);
    EXPECT_EQ(window.windowTitle(), "Select a folder");
    EXPECT_EQ(Main::state().results.fileArray.columnCount(), 11);
    EXPECT_EQ(Main::state().results.fileArray.rowCount(), 5); // the folder, a.txt, b.txt, sub, sub/c.txt
    EXPECT_TRUE(Main::state().results.flagCSV);
    EXPECT_TRUE(Main::state().results.flagSQLite);
    EXPECT_TRUE(window.csvAction->isEnabled());
    EXPECT_TRUE(window.sqliteAction->isEnabled());
    EXPECT_TRUE(window.folderAction->isEnabled());
    EXPECT_TRUE(window.PopupMenu1->isEnabled());
    EXPECT_FALSE(window.Button1->isEnabled());
    EXPECT_FALSE(window.ProgressBar1->isVisible());
    EXPECT_EQ(Main::state().remembered.lastFolderSelection, QFile::encodeName(dir.path()));
}

TEST_F(WindowRun, StopPressedDuringTheWalkEndsTheRunWithoutPrinting)
{
    // The walk waits in its first look at an item until Stop is pressed; a
    // print dialog, which must not come, is closed so the test cannot hang.
    Gate gate;
    FaultInjection faults;
    faults.rule = [&](FileSystem::Operation operation, const QByteArray&) {
        if (operation == FileSystem::Operation::StatItem)
            gate.hold();
        return 0;
    };
    bool pressed = false;
    bool busyLooked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        if (!pressed && gate.waitUntilHeld(0)) {
            // The window shows the walk: Stop and the bar, nothing else.
            busyLooked = window.Button1->isEnabled() && !window.ProgressBar1->isHidden()
                && !window.PopupMenu1->isEnabled() && !window.PopupMenu3->isEnabled()
                && !window.folderAction->isEnabled() && !window.FileMenu->isEnabled();
            pressed = true;
            window.Button1->click();
            gate.open();
        }
    });
    poll.start(1);
    window.runCatalog(QFile::encodeName(dir.path()));
    poll.stop();
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(busyLooked);
    EXPECT_EQ(Main::state().run.stop, 1);
    EXPECT_EQ(Main::state().results.fileArray.columnCount(), 10);
    EXPECT_FALSE(Main::state().results.flagCSV);
    EXPECT_FALSE(Main::state().results.flagSQLite);
    EXPECT_FALSE(window.csvAction->isEnabled());
    EXPECT_FALSE(window.Button1->isEnabled());
    EXPECT_TRUE(window.PopupMenu3->isEnabled());
    EXPECT_TRUE(window.ProgressBar1->isHidden());
}

TEST_F(WindowRun, StopAnswersWithinATenthOfASecondWhileTheWalkIsStuckInARead)
{
    // A read that does not come back, as on a hung network mount. (Let go
    // after a while all the same, so that a window that does not answer
    // fails the test instead of hanging it.)
    Gate gate;
    QTimer::singleShot(3000, [&] { gate.open(); });
    FaultInjection faults;
    faults.rule = [&](FileSystem::Operation operation, const QByteArray&) {
        if (operation == FileSystem::Operation::ReadFolder)
            gate.hold();
        return 0;
    };
    // The window keeps handling events while the walk is stuck.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(5);
    QElapsedTimer sinceStop;
    int ticksBeforeStop = -1;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(gate.waitUntilHeld(5000));
        QTimer::singleShot(100, [&] {
            ticksBeforeStop = ticks;
            sinceStop.start();
            window.Button1->click();
        });
    });
    window.runCatalog(QFile::encodeName(dir.path()));
    const qint64 answeredIn = sinceStop.elapsed();
    ticker.stop();

    EXPECT_GE(ticksBeforeStop, 5) << "the window handled no events while the walk was stuck";
    EXPECT_LT(answeredIn, 100);
    EXPECT_FALSE(window.Button1->isEnabled());
    EXPECT_TRUE(window.PopupMenu1->isEnabled());
    EXPECT_TRUE(window.folderAction->isEnabled());
    EXPECT_TRUE(window.ProgressBar1->isHidden());
    EXPECT_EQ(Main::state().results.fileArray.rowCount(), 0); // what the stuck walk recorded is dropped

    // The walk that was given up on comes back later, finishes on its own
    // and changes nothing.
    gate.open();
    QElapsedTimer waiting;
    waiting.start();
    while (WalkJob::running() > 0 && waiting.elapsed() < 5000)
        QThread::msleep(1);
    EXPECT_EQ(WalkJob::running(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Main::state().results.fileArray.rowCount(), 0);
    EXPECT_FALSE(window.Button1->isEnabled());
    EXPECT_EQ(Main::state().run.phase, Main::RunPhase::Idle);
}

TEST_F(WindowRun, AWalkFailureHidesTheBarForTheRestOfTheWalk)
{
    // The subfolder cannot be read: the message comes while the walk runs.
    FaultInjection faults;
    faults.fail(FileSystem::Operation::ReadFolder, QFile::encodeName(dir.filePath("sub")), EACCES);
    window.PopupMenu3->setCurrentIndex(1);
    bool messageSeen = false;
    bool barDuringMessage = true;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messageSeen = box->text() == "Folder read error";
            barDuringMessage = !window.ProgressBar1->isHidden();
            box->buttons().first()->click();
        }
    });
    poll.start(1);
    window.runCatalog(QFile::encodeName(dir.path()));
    poll.stop();
    EXPECT_TRUE(messageSeen);
    EXPECT_FALSE(barDuringMessage);
    EXPECT_TRUE(window.ProgressBar1->isHidden());
    EXPECT_TRUE(Main::state().results.flagCSV); // the run went on without the folder
    EXPECT_TRUE(window.csvAction->isEnabled());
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
        Main::state().languageCode = c.popupLanguage;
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
    Main::state().languageCode = "en";
}
