#include "app/app.h"

#include "app/mainmenubar.h"
#include "app/printstep.h"
#include "app/windowmain.h"
#include "catalog/mainstate.h"
#include "catalog/preferences.h"
#include "outputs/csvexport.h"
#include "outputs/replacingfile.h"
#include "outputs/savedlocation.h"
#include "outputs/sqliteexport.h"
#include "settings/errors.h"
#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/nsuserdefaults.h"
#include "settings/reporting.h"
#include "settings/windows/updatecheck.h"
#include "settings/windows/windowabout.h"
#include "settings/windows/windowhelp.h"
#include "settings/windows/windowpreferences.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The application's two pieces of user interface; the catalog's state is
// in Main::state().
struct Shell {
    QPointer<MainMenuBar> menuBar;
    std::unique_ptr<WindowMain> window;
};

Shell& shell()
{
    static Shell instance;
    return instance;
}

// The saved-location files (in the order of SavedLocation::FileNames) and
// the tokens they carry.
struct TokenFile {
    const char* name;
    QByteArray Main::RememberedFolders::*token;
};
const TokenFile TokenFiles[] = {
    {SavedLocation::FileNames[0], &Main::RememberedFolders::lastFolderCSV},
    {SavedLocation::FileNames[1], &Main::RememberedFolders::lastFolderSelection},
    {SavedLocation::FileNames[2], &Main::RememberedFolders::lastFolderSQLite},
};
static_assert(std::size(TokenFiles) == std::size(SavedLocation::FileNames));

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes a folder and any missing folder above it; 0, or errno.
int makeFolders(const QByteArray& path)
{
    struct stat st;
    if (::stat(path.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    const int slash = path.lastIndexOf('/');
    if (slash > 0) {
        if (const int error = makeFolders(path.left(slash)))
            return error;
    }
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

// All the bytes of a file, or nothing for a missing or empty one. IOError.
QByteArray readToken(const QByteArray& path)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0) {
        if (errno == ENOENT)
            return QByteArray();
        throw IOError(errno, systemError(errno));
    }
    if (S_ISREG(st.st_mode) && st.st_size == 0)
        return QByteArray(); // nothing saved: not even opened
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw IOError(errno, systemError(errno));
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            throw IOError(error, systemError(error));
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

// The folder's path where the XDG standard puts it when the variable that
// would name it is not set.
QString standardFolder(QStandardPaths::StandardLocation location, const char* underHome)
{
    const QString path = QStandardPaths::writableLocation(location);
    return path.isEmpty() ? QDir::homePath() + QLatin1String(underHome) : path;
}

// Start-up says what went wrong through the face, and the application ends.
bool failStartUp(const QString& message, const QString& explanation)
{
    Main::ShowMessage(message, explanation);
    return false;
}

void bindCommands(MainMenuBar* bar)
{
    const std::map<QString, std::function<void(QAction*)>> commands = {
        {QStringLiteral("FileSelect"), [](QAction*) { App::_FileSelect_Action(); }},
        {QStringLiteral("CSV"), [](QAction*) { App::_CSV_Action(); }},
        {QStringLiteral("SQLite"), [](QAction*) { App::_SQLite_Action(); }},
        {QStringLiteral("PageSetup"), [](QAction*) { App::_PageSetup_Action(App::windowMain()); }},
        {QStringLiteral("Quit"), [](QAction*) { App::_Quit_Action(); }},
        {QStringLiteral("About"), [](QAction*) { App::_About_Action(); }},
        {QStringLiteral("Preferences"), [](QAction*) { App::_Preferences_Action(); }},
        {QStringLiteral("CheckforUpdates"), [](QAction* item) { App::_CheckforUpdates_Action(item->data().toLongLong()); }},
        {QStringLiteral("HelpzendrikHelp"), [](QAction*) { App::_HelpzendrikHelp_Action(); }},
        {QStringLiteral("HelpSupport"), [](QAction*) { App::_HelpSupport_Action(); }},
        {QStringLiteral("HelpPrivacy"), [](QAction*) { App::_HelpPrivacy_Action(); }},
    };
    for (QAction* item : bar->findChildren<QAction*>()) {
        auto command = commands.find(item->objectName());
        if (command != commands.end())
            QObject::connect(item, &QAction::triggered, item, [item, run = command->second] { run(item); });
    }
    for (const char* menu : {"FileMenu", "EditMenu", "HelpMenu"})
        QObject::connect(bar->menu(QString::fromLatin1(menu)), &QMenu::aboutToShow, [] { App::Event_MenuBarSelected(); });
}

} // namespace

namespace App {

MainMenuBar* CreateMenuBar()
{
    Shell& s = shell();
    if (!s.menuBar) {
        s.menuBar = new MainMenuBar;
        bindCommands(s.menuBar);
    }
    return s.menuBar;
}

QString supportFolder()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return QString();
    return dataHome + QLatin1Char('/') + Main::state().app.applicationDataFolder;
}

bool Event_Opening()
{
    return Guard(
        QStringLiteral("App.Opening"),
        []() -> bool {
            // 7. and 8.
            QGuiApplication::setQuitOnLastWindowClosed(true);
            if (shell().menuBar)
                shell().menuBar->menu(QStringLiteral("FileMenu"))->setEnabled(true);
            // 9. No Linux release names the Settings command otherwise.

            // 10. to 15. The user's folders. Each message names the real
            // path of the folder concerned.
            const QString home = QDir::homePath();
            if (home.isEmpty() || !QFileInfo(home).isDir())
                return failStartUp(Locales::Folder_access_error(), Locales::Users_home_folder());
            const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
            if (dataHome.isEmpty())
                return failStartUp(Locales::Folder_access_error(),
                                   standardFolder(QStandardPaths::GenericDataLocation, "/.local/share"));
            const QString support = supportFolder();
            if (const int error = makeFolders(QFile::encodeName(support)))
                return failStartUp(Locales::Folder_create_error() + QLatin1Char(' ') + QString::number(error), support);
            if (NSUserDefaults::preferencesFolder().isEmpty())
                return failStartUp(Locales::Folder_access_error(),
                                   standardFolder(QStandardPaths::GenericConfigLocation, "/.config"));
            const QString preferencesFile = NSUserDefaults::fileName();

            // 16. and 17.
            Main::SetLanguageCode();
            if (QFileInfo::exists(preferencesFile))
                Main::GetPreferences();
            else
                Main::SavePreferences(); // first launch

            // 18. to 20.
            for (const TokenFile& file : TokenFiles) {
                const QString path = support + QLatin1Char('/') + QLatin1String(file.name);
                try {
                    const QByteArray token = readToken(QFile::encodeName(path));
                    if (!token.isEmpty())
                        Main::state().remembered.*file.token = token;
                } catch (const IOError& error) {
                    return failStartUp(Locales::Read_error(), path + QLatin1Char('\n') + error.message());
                }
            }
            return true;
        },
        [](const std::exception&) { return false; });
}

WindowMain* OpenMainWindow()
{
    Shell& s = shell();
    s.window = std::make_unique<WindowMain>(CreateMenuBar());
    // Closing the main window closes the Help window too.
    s.window->onClosed = [] {
        if (WindowHelp* help = WindowHelp::whenOpen())
            help->close();
    };
    setFrontend(s.window.get());
    s.window->show();
    return s.window.get();
}

WindowMain* windowMain()
{
    return shell().window.get();
}

void CloseShell()
{
    Shell& s = shell();
    s.window.reset(); // it owns the menu bar
    delete s.menuBar.data();
}

void Event_Closing()
{
    Guard(
        QStringLiteral("App.Closing"),
        [] {
            const QString support = supportFolder();
            for (const TokenFile& file : TokenFiles) {
                const QString path = support + QLatin1Char('/') + QLatin1String(file.name);
                try {
                    // Written beside and renamed over the old file: a full
                    // disk leaves the last saved location, not an empty one.
                    ReplacingFile out(QFile::encodeName(path));
                    out.open();
                    out.write(Main::state().remembered.*file.token);
                    out.commit();
                } catch (const IOError& error) {
                    Main::ShowMessage(Locales::Write_error(), path + QLatin1Char('\n') + error.message());
                    return;
                }
            }
            Main::SavePreferences();
        },
        [](const std::exception&) {});
}

void Event_MenuBarSelected()
{
    MainMenuBar* bar = shell().menuBar;
    if (!bar)
        return;
    bar->item(QStringLiteral("CSV"))->setEnabled(Main::state().results.flagCSV);
    bar->item(QStringLiteral("SQLite"))->setEnabled(Main::state().results.flagSQLite);
}

bool _FileSelect_Action()
{
    if (WindowMain* window = windowMain())
        window->runCatalog(QByteArray());
    return true;
}

bool _CSV_Action()
{
    if (WindowMain* window = windowMain())
        window->runExport(&Main::ExportCSV, &Main::RunResults::flagCSV);
    return true;
}

bool _SQLite_Action()
{
    if (WindowMain* window = windowMain())
        window->runExport(&Main::ExportSQLite, &Main::RunResults::flagSQLite);
    return true;
}

bool _Quit_Action()
{
    // Closing the last window ends the application; a run in progress is
    // stopped first.
    if (WindowMain* window = windowMain())
        window->close();
    else
        QCoreApplication::quit();
    return true;
}

} // namespace App
