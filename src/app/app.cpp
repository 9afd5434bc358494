#include "app/app.h"

#include "app/mainmenubar.h"
#include "app/printstep.h"
#include "app/windowmain.h"
#include "catalog/mainstate.h"
#include "catalog/preferences.h"
#include "outputs/exports.h"
#include "outputs/replacingfile.h"
#include "outputs/savedlocation.h"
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
#include <climits>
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

// Makes a folder and any missing folder above it. The folder it failed
// at (itself, or a file on the way where a folder should be) and errno;
// an error of 0 when it is there.
struct FolderFailure {
    int error = 0;
    QByteArray at;
};
FolderFailure makeFolders(const QByteArray& path)
{
    struct stat st;
    if (::stat(path.constData(), &st) == 0)
        return {S_ISDIR(st.st_mode) ? 0 : ENOTDIR, path};
    const int slash = path.lastIndexOf('/');
    if (slash > 0) {
        const FolderFailure above = makeFolders(path.left(slash));
        if (above.error != 0)
            return above;
    }
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return {errno, path};
    return {};
}

// A saved-location file's token: all its bytes, or nothing for a missing
// or empty one. A token is a folder's path, so only a regular file of at
// most PATH_MAX bytes can hold one; anything else (a link to /dev/zero, a
// FIFO, a file grown huge) would make start-up read without end, and is
// not read: `ignored` gets the reason and the token is empty. A folder
// still fails as reading it does (IOError).
QByteArray readToken(const QByteArray& path, QString* ignored)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0) {
        if (errno == ENOENT)
            return QByteArray();
        throw IOError(errno, systemError(errno));
    }
    if (S_ISDIR(st.st_mode))
        throw IOError(EISDIR, systemError(EISDIR));
    if (!S_ISREG(st.st_mode)) {
        *ignored = QStringLiteral("Not a regular file");
        return QByteArray();
    }
    if (st.st_size == 0)
        return QByteArray(); // nothing saved: not even opened
    if (st.st_size > PATH_MAX) {
        *ignored = systemError(EFBIG);
        return QByteArray();
    }
    // O_NONBLOCK: should the name have become a FIFO since, opening it
    // does not wait for a writer.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw IOError(errno, systemError(errno));
    // What was opened is what is read: the name may lead elsewhere now.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *ignored = QStringLiteral("Not a regular file");
        return QByteArray();
    }
    // One byte more than a token can be tells a file that grew meanwhile.
    QByteArray bytes(PATH_MAX + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            throw IOError(error, systemError(error));
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > PATH_MAX) {
        *ignored = systemError(EFBIG);
        return QByteArray();
    }
    bytes.truncate(got);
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
bool failStartUp(const QString& message, const QString& explanation, const QString& cause = QString())
{
    Main::ShowFailure(message, explanation, cause);
    return false;
}

void bindCommands(MainMenuBar* bar)
{
    std::map<QString, std::function<void(QAction*)>> commands = {
        {QStringLiteral("FileSelect"), [](QAction*) { App::_FileSelect_Action(); }},
        {QStringLiteral("FileOpenCatalog"), [](QAction*) {
             if (WindowMain* window = App::windowMain())
                 window->openCatalog(QByteArray());
         }},
        {QStringLiteral("FileFind"), [](QAction*) {
             if (WindowMain* window = App::windowMain())
                 window->findInCatalog();
         }},
        {QStringLiteral("CompareWithCatalog"), [](QAction*) {
             if (WindowMain* window = App::windowMain())
                 window->compareWith(WindowMain::CompareSide::SavedCatalog);
         }},
        {QStringLiteral("CompareWithFolder"), [](QAction*) {
             if (WindowMain* window = App::windowMain())
                 window->compareWith(WindowMain::CompareSide::Folder);
         }},
        {QStringLiteral("PageSetup"), [](QAction*) { App::_PageSetup_Action(App::windowMain()); }},
        {QStringLiteral("Quit"), [](QAction*) { App::_Quit_Action(); }},
        {QStringLiteral("About"), [](QAction*) { App::_About_Action(); }},
        {QStringLiteral("Preferences"), [](QAction*) { App::_Preferences_Action(); }},
        {QStringLiteral("CheckforUpdates"), [](QAction* item) { App::_CheckforUpdates_Action(item->data().toLongLong()); }},
        {QStringLiteral("HelpzendrikHelp"), [](QAction*) { App::_HelpzendrikHelp_Action(); }},
        {QStringLiteral("HelpSupport"), [](QAction*) { App::_HelpSupport_Action(); }},
        {QStringLiteral("HelpPrivacy"), [](QAction*) { App::_HelpPrivacy_Action(); }},
    };
    for (const Exports::Kind& kind : Exports::kinds())
        commands.emplace(kind.name, [name = kind.name](QAction*) { App::exportAction(name); });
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
    // Without HOME the data folder is "//.local/share": said and used as
    // the one path it is.
    return QDir::cleanPath(dataHome + QLatin1Char('/') + Main::state().app.applicationDataFolder);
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
            const FolderFailure created = makeFolders(QFile::encodeName(support));
            if (created.error != 0) {
                // The number alone says nothing to the user: the reason in
                // words, and the folder on the way where it is not the
                // support folder itself.
                const QString at = QFile::decodeName(created.at);
                const QString reason = systemError(created.error);
                return failStartUp(Locales::Folder_create_error() + QLatin1Char(' ') + QString::number(created.error),
                                   support, at == support ? reason : at + QStringLiteral(": ") + reason);
            }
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
                QString ignored;
                try {
                    const QByteArray token = readToken(QFile::encodeName(path), &ignored);
                    if (!token.isEmpty())
                        Main::state().remembered.*file.token = token;
                } catch (const IOError& error) {
                    return failStartUp(Locales::Read_error(), path + QLatin1Char('\n') + error.message());
                }
                // Said once, at start-up; the program goes on without it.
                if (!ignored.isEmpty())
                    Main::ShowFailure(Locales::Saved_location_ignored(), path, ignored);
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
                // A FIFO or a device holds no token (start-up ignored it):
                // writing through it would wait for a reader, or feed the
                // device.
                if (ReplacingFile::kindOf(QFile::encodeName(path)) == ReplacingFile::TargetKind::Stream)
                    continue;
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
    for (const Exports::Kind& kind : Exports::kinds())
        bar->item(kind.name)->setEnabled(Exports::offered(kind));
}

bool _FileSelect_Action()
{
    if (WindowMain* window = windowMain())
        window->runCatalog(QByteArray());
    return true;
}

bool exportAction(const QString& name)
{
    const Exports::Kind* kind = Exports::find(name);
    if (WindowMain* window = windowMain(); window && kind)
        window->runExport(*kind);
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
