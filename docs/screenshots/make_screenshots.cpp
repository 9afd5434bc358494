// Takes the README's screenshots: the main window idle and during a run,
// About, Settings and Help, in the language the environment asks for.
//   xvfb-run -a build/docs/screenshots/make_screenshots OUTPUT_FOLDER SUFFIX [FOLDER_TO_WALK]
// (see scripts/screenshots.sh, which runs it in English and in German).

#include "app/app.h"
#include "app/windowmain.h"
#include "catalog/catalogrun.h"
#include "catalog/mainstate.h"
#include "settings/frontend.h"
#include "settings/windows/helpview.h"
#include "settings/windows/windowabout.h"
#include "settings/windows/windowhelp.h"
#include "settings/windows/windowpreferences.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QString g_output;
QString g_suffix;

void save(QWidget* widget, const char* name)
{
    widget->grab().save(g_output + '/' + QLatin1String(name) + '_' + g_suffix + ".png");
}

// Grabs the modal window once it is up, then closes it.
void grabModal(const char* name)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, name] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        QTimer::singleShot(300, [modal, name] {
            save(modal, name);
            modal->close();
        });
    });
    poll->start(20);
}

void waitAWhile(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication qt(argc, argv);
    g_output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    g_suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en");
    const QByteArray walked = argc > 3 ? QByteArray(argv[3]) : QByteArray("/usr");

    App::CreateMenuBar();
    if (!App::Event_Opening())
        return 1;
    WindowMain* window = App::OpenMainWindow();
    window->move(0, 0);
    waitAWhile(500);
    save(window, "main_idle");

    // During a run: grab while the walk goes on, then stop it.
    QTimer::singleShot(700, [window] {
        save(window, "main_running");
        Main::requestStop();
    });
    Main::state().choices.depth = 8;
    window->runCatalog(walked);

    grabModal("about");
    App::_About_Action();
    grabModal("settings");
    App::_Preferences_Action();

    App::_HelpzendrikHelp_Action();
    WindowHelp* help = WindowHelp::whenOpen();
    bool loaded = false;
    help->HTMLViewer1->onLoadFinished = [&](bool) { loaded = true; };
    QElapsedTimer clock;
    clock.start();
    while (!loaded && clock.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    waitAWhile(1000);
    save(help, "help");
    help->close();
    window->close();
    App::Event_Closing();
    App::CloseShell();
    return 0;
}
