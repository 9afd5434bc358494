#include <gtest/gtest.h>

#include TEST_APP_HEADER
#include <QStandardPaths>

#include "catalog/catalogtable.h"
#include "catalog/filesystem.h"
#include "catalog/mainstate.h"
#include "catalog/readahead.h"
#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/reporting.h"
#include "support/tmpfsmount.h"

// The seams of the layers above the core, where this program links them.
#if __has_include("outputs/replacingfile.h")
#include "outputs/replacingfile.h"
#include "outputs/sqliteexport.h"
#define TEST_RESETS_OUTPUTS 1
#endif
#if __has_include("outputs/report/report1.h")
#include "outputs/report/report1.h"
#include "outputs/report/reportpdfwriter.h"
#define TEST_RESETS_REPORT 1
#endif

namespace {
// Puts every global seam back as the program starts: the state, the
// interface language, the face and each hook a test may set. Done before a
// test's fixture is built (a window built from the last test's choices
// shows them) and again once it is gone, so that whatever order the tests
// run in, none sees what another left.
void resetGlobalSeams()
{
    Main::resetState();
    // Messages compare against English unless a test picks a language.
    Locales::setInterfaceLanguage(QStringLiteral("en"));
    App::setFrontend(nullptr);
    App::setQuitHandler({});
    FileSystem::setFaultHook({});
    FileSystem::setLabelDirectory({});
    CatalogTable::setTableCreatedHook({});
    CatalogTable::setPreloadStartHook({});
    ReadAhead::setFolderHook({});
#ifdef TEST_RESETS_OUTPUTS
    ReplacingFile::setFailureHook({});
    SqliteExport::setTableCreatedHook({});
#endif
#ifdef TEST_RESETS_REPORT
    Report1::setClock({});
    ReportPdfWriter::setShapingThreads(0);
#endif
}

class ResetsGlobalSeams : public ::testing::EmptyTestEventListener {
    // gtest calls these before the fixture is constructed and after it is
    // destroyed.
    void OnTestStart(const ::testing::TestInfo&) override { resetGlobalSeams(); }
    void OnTestEnd(const ::testing::TestInfo&) override { resetGlobalSeams(); }
};
} // namespace

int main(int argc, char** argv)
{
    // First, while the program has a single thread, which the kernel asks.
    enterPrivateMountNamespace();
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
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetsGlobalSeams);
    resetGlobalSeams();
    return RUN_ALL_TESTS();
}
