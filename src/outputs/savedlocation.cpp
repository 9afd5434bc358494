/*
 * Picks and remembers the folder an export is saved in, and runs the save itself. saveExport takes
 * a given file or asks the frontend's save dialog, which opens in the remembered folder, or else
 * in Documents or home. It writes through a ReplacingFile that is committed after the write
 * callback returns. On success it stores the file's parent folder back into the ExportSave's token
 * and path; a token is the folder's own path, checked to still be a folder before use.
 */
#include "outputs/savedlocation.h"

#include "catalog/filesystem.h"
#include "catalog/mainstate.h"
#include "settings/errors.h"
#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <climits>
#include <unistd.h>

namespace SavedLocation {
namespace {
QByteArray currentFolder()
{
    char buffer[PATH_MAX];
    // getcwd gives the path's bytes as the system holds them; the Qt path, encoded back, is used
    // only if getcwd fails, for example on a path longer than PATH_MAX.
    if (::getcwd(buffer, sizeof buffer))
        return QByteArray(buffer);
    return QFile::encodeName(QDir::currentPath());
}
} // namespace

QByteArray tokenFor(const QByteArray& folder)
{
    return folder;
}

std::optional<QByteArray> folderFor(const QByteArray& token)
{
    // A folder removed since it was remembered yields nothing, so the dialog falls back to
    // Documents.
    if (!FileSystem::isFolder(token))
        return std::nullopt;
    return token;
}

QByteArray documentsFolder()
{
    // The XDG Documents folder is a convention, not a promise: a fresh
    // account or a server has none, and the dialog needs a folder to open.
    const QByteArray documents =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (FileSystem::isFolder(documents))
        return documents;
    return FileSystem::homeFolder();
}

QByteArray initialFolder(const QByteArray& token)
{
    // An empty token skips the check and goes straight to Documents.
    if (!token.isEmpty()) {
        if (std::optional<QByteArray> folder = folderFor(token))
            return *folder;
    }
    return documentsFolder();
}

QByteArray parentFolder(const QByteArray& file)
{
    const QByteArray absolute = file.startsWith('/') ? file : currentFolder() + '/' + file;
    const qsizetype slash = absolute.lastIndexOf('/');
    // Example: "/a/b.pdf" gives "/a", and "/b.pdf" gives "/", since cutting at the slash at index
    // 0 would leave an empty path.
    return slash == 0 ? QByteArrayLiteral("/") : absolute.left(slash);
}

QString shownName(const QByteArray& file)
{
    return file == "-" ? Locales::Standard_output() : QFile::decodeName(file);
}

QString suggestedFileName(const QString& folderName, const QString& extension)
{
    // A folder name that is empty, "." or ".." would give a file name starting with a dot, such as
    // "..csv", so "catalog" is used instead, as in "catalog.csv".
    const bool named = !folderName.isEmpty() && folderName != QLatin1String(".") && folderName != QLatin1String("..");
    return (named ? folderName : QStringLiteral("catalog")) + QLatin1Char('.') + extension;
}

ExportTarget chooseExportFile(const QByteArray& token, const QString& filterName, const QString& extension,
                              const QString& dialogError)
{
    const QByteArray folder = initialFolder(token);
    const QString name = suggestedFileName(Main::state().catalog.folderName, extension);
    std::optional<QByteArray> chosen;
    try {
        chosen = App::frontend().chooseSaveFile(folder, filterName, extension, name);
    } catch (const IOError&) {
        // No file was chosen: the folder the dialog was opened in.
        Main::ShowMessage(dialogError, QFile::decodeName(folder));
        return {ExportTarget::Outcome::Failed, QByteArray()};
    }
    if (!chosen)
        return {ExportTarget::Outcome::Cancelled, QByteArray()};
    return {ExportTarget::Outcome::Chosen, *chosen};
}

void rememberFolderOf(const QByteArray& file, QByteArray& token, QString& path)
{
    // Standard output is in no folder: the next dialog opens where it did.
    if (file == "-")
        return;
    const QByteArray parent = parentFolder(file);
    token = tokenFor(parent);
    path = QFile::decodeName(parent);
}

qint64 saveExport(const ExportSave& save, const std::optional<QByteArray>& given,
                  const std::function<void(ReplacingFile&)>& write, const std::function<void()>& saved)
{
    const ExportTarget target = given ? ExportTarget{ExportTarget::Outcome::Chosen, *given}
                                      : chooseExportFile(save.token, save.filterName, save.extension,
                                                         save.dialogError);
    if (target.outcome != ExportTarget::Outcome::Chosen)
        return target.outcome == ExportTarget::Outcome::Cancelled ? 0 : -1;
    const auto failed = [&](const ZendrikError& error) {
        Main::ShowFailure(save.writeError, shownName(target.file), error.message());
        return qint64(-1);
    };
    // Only IOError and DatabaseError become a shown failure and -1; any other exception leaves
    // this function.
    try {
        ReplacingFile out(target.file, save.streams);
        out.open();
        write(out);
        out.commit();
    } catch (const IOError& error) {
        return failed(error);
    } catch (const DatabaseError& error) {
        return failed(error);
    }
    // The folder is remembered, saved is called and exports are announced only once commit has
    // returned.
    rememberFolderOf(target.file, save.token, save.path);
    saved();
    Main::announceExports();
    return 0;
}

} // namespace SavedLocation
