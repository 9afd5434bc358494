#pragma once

#include <QByteArray>
#include <QString>

namespace Main {

// Appends an item record (10 columns) to Main::fileArray for every visible
// item of `folder` (a full native path), in the order the file system lists
// them, and descends into ordinary subfolders while Main::level is below
// Main::depth. Yields to the event loop after every item, visible or not,
// and stops before the next item once Main::stop is set.
//
// 0 when the walk was not stopped and the folder itself could be read to
// its end; -1 when it was stopped or this folder failed. A subfolder that
// fails is reported (only the first failure of a run shows a message) and
// skipped: the folder around it goes on, and its result stays 0.
qint64 GetFiles(const QByteArray& folder);

// false when the name ends in one of the fourteen package extensions (a
// package, recorded as one item and never entered), true otherwise.
bool FolderCheck(const QString& name);

// The path the user sees: the display names of the folder and its
// ancestors up to the root of its volume, joined by "/", after the
// volume's display name when `includeVolume` is true. A volume root gives
// its display name alone.
QString LocalizePath(const QByteArray& folder, bool includeVolume);

} // namespace Main
