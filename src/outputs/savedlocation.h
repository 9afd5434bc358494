#pragma once

#include <QByteArray>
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

// The saved-location files kept in the support folder. The desktop knows
// exactly these names as application/x-zendrik-saveinfo
// (resources/zendrik-mime.xml), not every "*.info" file.
inline constexpr const char* FileNames[] = {"lastFolderCSV.info", "lastFolderSelection.info",
                                            "lastFolderSQLite.info"};

} // namespace SavedLocation
