#include "app/app.h"
#include "app/commandline.h"
#include "app/quitsignals.h"
#include "app/windowmain.h"
#include "catalog/walkjob.h"
#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <QApplication>
#include <QWidget>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

bool hasDisplay()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

// The face until the main window exists: start-up's messages in a box of
// their own.
class StartUpFrontend : public Frontend {
public:
    void showMessage(const QString& message, const QString& explanation) override
    {
        showMessageBox(nullptr, message, explanation);
    }
    void showFailure(const QString& message, const QString& explanation, const QString& cause) override
    {
        showMessageBox(nullptr, message, explanationWithCause(explanation, cause));
    }
    std::optional<QByteArray> chooseFolder(const QByteArray&, const QString&) override { return {}; }
    std::optional<QByteArray> chooseSaveFile(const QByteArray&, const QString&, const QString&, const QString&) override { return {}; }
    void printCatalog() override {}
};

} // namespace

int main(int argc, char** argv)
{
    // Past a file size limit (`ulimit -f`) a write fails with EFBIG, which
    // is reported, instead of ending the process with its files half done:
    // the window's exports as much as the command line's.
    std::signal(SIGXFSZ, SIG_IGN);
    if (CommandLine::wanted(argc, argv))
        return CommandLine::run(argc, argv);
    const QByteArray catalogFile = CommandLine::windowFile(argc, argv);
    if (!hasDisplay()) {
        std::fprintf(stderr, "zendrik: no display to open a window on. To catalog a folder without one:\n"
                             "  zendrik --catalog FOLDER [--depth N] [--pdf FILE] [--csv FILE] [--sqlite FILE]\n"
                             "  zendrik --help lists every option.\n");
        return 2;
    }
    // The web view of the Help window shares its graphics contexts; Qt asks
    // for that before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The web engine's sandbox cannot start as root; run without it there
    // rather than not at all (the Help window shows the program's own pages
    // or the maker's site).
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zendrik"));
    QApplication::setOrganizationName(QStringLiteral("zendrik"));
    QApplication::setApplicationVersion(QStringLiteral(ZENDRIK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("zendrik"));

    // Qt's own dialogs (file, print, page setup) speak the interface language.
    QTranslator qtTexts;
    const QString language = Locales::interfaceLanguage();
    if (language != QLatin1String("en")
        && qtTexts.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    App::setQuitHandler([] { QCoreApplication::quit(); });
    // A logout or `kill`: quit as the Quit command does. A modal dialog
    // would hold the quit back until someone closed it, and nobody will.
    QuitSignals::install([] {
        for (int i = 0; i < 16; ++i) {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                break;
            modal->close();
        }
        App::_Quit_Action();
    });

    StartUpFrontend startUp;
    App::setFrontend(&startUp);
    App::CreateMenuBar();
    int rc = 1;
    try {
        if (App::Event_Opening()) {
            WindowMain* window = App::OpenMainWindow();
            if (!catalogFile.isEmpty())
                QTimer::singleShot(0, window, [window, catalogFile] { window->openCatalog(catalogFile); });
            rc = qt.exec();
            App::Event_Closing();
        }
    } catch (const std::bad_alloc&) {
        // Start-up or shut-down ran out of memory: no guard reports that
        // (a run and the window's commands report their own).
        App::ReportOutOfMemory(QString());
        rc = 1;
    }
    App::CloseShell();
    App::setFrontend(nullptr);
    // A walk given up on may still sit in a blocked read: leave without
    // running the destructors of what it might still be using.
    if (WalkJob::running() > 0) {
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(rc);
    }
    return rc;
}
