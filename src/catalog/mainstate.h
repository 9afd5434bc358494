#pragma once

#include "catalog/filearray.h"
#include "catalog/sqlitedb.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

// The catalog's whole state: one module of properties that every part of
// the program reaches by name. Touched on the user-interface thread only.
namespace Main {

// Choices for the next run.
extern qint64 depth;             // 0..8 levels of subfolders
extern qint64 sortFieldIndex;    // row of the sort-field pop-up
extern QString sortField;        // "LocalName", "Kind", "Length", "Date Modified", "Date Created"
extern qint64 sortSequenceIndex; // row of the sort-direction pop-up
extern QString sortSequence;     // "ASC" or "DESC"
extern bool macOSApps;           // add /System/Applications to /Applications

// Working data of a run.
extern qint64 level;
extern std::vector<qint64> stackLevel;
extern std::vector<QByteArray> stackChild; // native paths of the folders being walked
extern std::vector<void*> stackRowSet;     // the listing's open query results
extern FileArray fileArray;
extern std::unique_ptr<Database> fileDatabase;
extern QString fileInfoString;
extern qint64 stop;
extern bool flagException;
extern bool flagSQLite;
extern bool flagCSV;
extern QString localeFolderName;
extern QString localeFolderPath;
extern QString printerSettings;

// Remembered folders: saved-location tokens (the folder's path bytes) and paths.
extern QByteArray lastFolderSelection;
extern QString lastFolderSelectionPath;
extern QByteArray lastFolderCSV;
extern QString lastFolderCSVPath;
extern QByteArray lastFolderSQLite;
extern QString lastFolderSQLitePath;

// Kept here for other parts of the program.
extern QString languageCode;
extern QString languageHelp;
extern bool flagWindowAbout;
extern bool flagWindowPreferences;

// Size units: powers of 1000.
constexpr qint64 KB = 1000;
constexpr qint64 MB = 1000000;
constexpr qint64 GB = 1000000000;
constexpr qint64 TB = 1000000000000;
constexpr qint64 PB = 1000000000000000;
constexpr qint64 EB = 1000000000000000000;

// Item record columns (10) and report row columns (11).
namespace Record {
enum : int { Path, Name, Kind, Length, Version, DateCreated, DateModified, Level, LocalPath, LocalName, Columns };
}
namespace Report {
enum : int { Path, Name, Kind, Length, Version, DateCreated, DateModified, Level, SizeText, LocalPath, LocalName, Columns };
}

// Puts every property back to its value at program start.
void resetState();

} // namespace Main
