#pragma once

#include <QByteArray>
#include <QString>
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

// The save dialog of an export. It opens where `token` leads (else in
// Documents); a chosen file's folder goes into `token` and `path` at once,
// before anything is written, so it is remembered even when writing fails.
// "-" (standard output, from the command line) leaves both as they were.
// What the chosen name may be (a FIFO, a device) is ReplacingFile's rule.
// When the dialog itself fails, `dialogError` is shown with the folder the
// dialog opened in.
struct ExportTarget {
    enum class Outcome { Chosen, Cancelled, Failed };
    Outcome outcome;
    QByteArray file;
};
ExportTarget chooseExportFile(QByteArray& token, QString& path, const QString& filterName, const QString& extension,
                              const QString& dialogError);

// The saved-location files kept in the support folder. The desktop knows
// exactly these names as application/x-zendrik-saveinfo
// (resources/zendrik-mime.xml), not every "*.info" file.
inline constexpr const char* FileNames[] = {"lastFolderCSV.info", "lastFolderSelection.info",
                                            "lastFolderSQLite.info"};

} // namespace SavedLocation
