#pragma once

#include "outputs/replacingfile.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Saved-location tokens of the folders that the exports remember. On this
// platform a token is simply the folder's native path bytes.
namespace SavedLocation {

QByteArray tokenFor(const QByteArray& folder);
// The folder that a token designates, while it still exists as a folder.
std::optional<QByteArray> folderFor(const QByteArray& token);

// The user's Documents folder, or the home folder where there is none.
QByteArray documentsFolder();
// Where a save dialog opens: the token's folder, else documentsFolder().
QByteArray initialFolder(const QByteArray& token);

// The folder that holds a chosen file, as an absolute path.
QByteArray parentFolder(const QByteArray& file);

// An export's file as messages name it: "-" is no file's name but standard
// output, said in words.
QString shownName(const QByteArray& file);
// The name a save dialog proposes for an export of the catalogued folder:
// the folder's name with the export's extension ("Documents.csv"). A name
// that is empty, "." or ".." (no folder name to go by) gives "catalog".
QString suggestedFileName(const QString& folderName, const QString& extension);

// The save dialog of an export. It opens where `token` leads (else in
// Documents), proposing the catalogued folder's name. What the chosen name
// may be (a FIFO, a device) is ReplacingFile's rule. When the dialog itself
// fails, `dialogError` is shown with the folder the dialog opened in.
struct ExportTarget {
    enum class Outcome { Chosen, Cancelled, Failed };
    Outcome outcome;
    QByteArray file;
};
ExportTarget chooseExportFile(const QByteArray& token, const QString& filterName, const QString& extension,
                              const QString& dialogError);

// After a file was saved: its folder becomes the one the next dialog of its
// kind opens in (`token` and `path`). "-" (standard output, from the command
// line) is in no folder and leaves both as they were.
void rememberFolderOf(const QByteArray& file, QByteArray& token, QString& path);

// How an export is saved: its dialog (as for chooseExportFile), the rule
// for streams of its format, and what it says when the file cannot be
// written.
struct ExportSave {
    QByteArray& token;
    QString& path;
    QString filterName;
    QString extension;
    QString dialogError;
    ReplacingFile::Streams streams;
    // Shown with the file's name, the failure's message as its cause.
    QString writeError;
};
// The save step every export ends with: the file (`target` when one is
// given, as the command line gives it; else the one chosen in the dialog),
// which `write` fills and which then replaces the old one. An IOError or
// DatabaseError on the way is reported (writeError) and leaves the old file
// and the remembered folder as they were: a folder is remembered only once
// a file was saved in it. Once the file is in place, its folder is
// remembered, `saved` runs and the face hears of the exports
// (Main::announceExports). 0 after a saved file or a cancelled dialog, -1
// after a reported failure.
qint64 saveExport(const ExportSave& save, const std::optional<QByteArray>& target,
                  const std::function<void(ReplacingFile&)>& write, const std::function<void()>& saved);

// The saved-location files kept in the support folder. The desktop knows
// exactly these names as application/x-zendrik-saveinfo
// (resources/zendrik-mime.xml), not every "*.info" file.
inline constexpr const char* FileNames[] = {"lastFolderCSV.info", "lastFolderSelection.info",
                                            "lastFolderSQLite.info"};

} // namespace SavedLocation
