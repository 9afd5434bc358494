#include <gtest/gtest.h>

#include TEST_APP_HEADER
#include <QStandardPaths>

#include "settings/locales.h"

int main(int argc, char** argv)
{
    // Settings and saved locations of tests never touch the real home.
    QStandardPaths::setTestModeEnabled(true);
    // Tests never need a display, and test discovery runs them at build time.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The web view of the Help window shares graphics contexts, which Qt
    // asks for before the application object exists; as root its engine
    // runs without its sandbox.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    TEST_APP_CLASS app(argc, argv);
    // Messages compare against English unless a test picks a language.
    Locales::setInterfaceLanguage(QStringLiteral("en"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
