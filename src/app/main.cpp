#include "app/windowmain.h"
#include "catalog/mainstate.h"
#include "settings/reporting.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

namespace {
bool hasDisplay()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}
} // namespace

int main(int argc, char** argv)
{
    if (!hasDisplay()) {
        std::fprintf(stderr, "zendrik: no display. To catalog a folder without one, run\n"
                             "  zendrik --catalog FOLDER [options]    (zendrik --help lists them)\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zendrik"));
    QApplication::setOrganizationName(QStringLiteral("zendrik"));
    QApplication::setApplicationVersion(QStringLiteral(ZENDRIK_VERSION));
    Main::SetLanguageCode();

    WindowMain window;
    App::setFrontend(&window);
    window.show();
    const int rc = app.exec();
    App::setFrontend(nullptr);
    return rc;
}
