#pragma once

#include "catalog/filearray.h"
#include "catalog/sqlitedb.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class WalkInProgress;

// The catalog's whole state, in one owner that a test can reset whole. It
// belongs to the interface thread: a run's walk works on a copy of the
// choices and hands its records back when it is done.
namespace Main {

// The Files column a listing sorts by, one per row of the sort-field
// pop-up, and the direction, one per row of the sort-direction pop-up.
enum class SortField { LocalName, Kind, Length, DateModified, DateCreated };
enum class SortSequence { Ascending, Descending };

// The choices that shape the next run.
struct RunChoices {
    qint64 depth = 0;            // 0..8 levels of subfolders
    qint64 sortFieldIndex = 0;   // row of the sort-field pop-up
    SortField sortField = SortField::LocalName;
    qint64 sortSequenceIndex = 0; // row of the sort-direction pop-up
    SortSequence sortSequence = SortSequence::Ascending;
    bool macOSApps = true; // add /System/Applications to /Applications

    // A pop-up row chosen: the index and the field or direction it stands
    // for, together. Rows outside the pop-up keep the field as it was.
    void setSortFieldIndex(qint64 row);
    void setSortSequenceIndex(qint64 row);
};

// Where a run is.
enum class RunPhase {
    Idle,
    Walking,    // the walk runs on its own thread; Stop is what the user can do
    Completing, // table, listing and print step, on the interface thread
};

// The working data of the run in progress.
struct RunWork {
    RunPhase phase = RunPhase::Idle;
    // 1 once the user asked the run to stop; each run starts at 0.
    qint64 stop = 0;
    // The walk of this run reported a failure: later ones stay silent and
    // the progress bar is hidden.
    bool flagException = false;
    // The walk in progress, while there is one.
    WalkInProgress* walk = nullptr;
    // The Files table the walk loaded as it went, with every one of its
    // records, until the table load takes it.
    std::unique_ptr<Database> preloadedTable;
};

// What the last run produced.
struct RunResults {
    // Item records (10 columns) after the walk, report rows (11) after the
    // listing.
    FileArray fileArray;
    // For each item record, whether the walk found an ordinary folder
    // there (entered, or left at the depth limit): the listing descends by
    // this, never by the kind text.
    std::vector<bool> folderRecords;
    std::unique_ptr<Database> fileDatabase;
    bool flagSQLite = false; // the Files table can be exported
    bool flagCSV = false;    // the report rows can be exported
    QString localeFolderName; // display name of the chosen folder
    QString localeFolderPath; // its display path, from the volume's name on
};

// Saved-location tokens (the folder's path bytes) and full paths of the
// folders chosen last.
struct RememberedFolders {
    QByteArray lastFolderSelection;
    QString lastFolderSelectionPath;
    QByteArray lastFolderCSV;
    QString lastFolderCSVPath;
    QByteArray lastFolderSQLite;
    QString lastFolderSQLitePath;
    // Where the last print to a PDF file went; kept until quit, not saved.
    QByteArray lastFolderPDF;
};

// Properties of the application object that its start-up, its windows and
// the settings share.
struct AppProperties {
    QString windowMainXY; // the main window's position, "left, top"
    QString windowHelpXY; // the Help window's position
    QString applicationDataFolder = QStringLiteral("zendrik"); // in the XDG data home
};

// Which auxiliary windows are open.
struct WindowFlags {
    bool flagWindowAbout = false;
    bool flagWindowPreferences = false;
};

struct State {
    RunChoices choices;
    RunWork run;
    RunResults results;
    RememberedFolders remembered;
    AppProperties app;
    WindowFlags windows;
    QString printerSettings; // the Page Setup command's settings, as text
    QString languageCode = QStringLiteral("en"); // language of the sort pop-ups
    QString languageHelp = QStringLiteral("\"en\"");
    // Where /Applications and /System are: empty, the root of the file
    // system, in the program; tests put them in a folder of their own.
    QByteArray systemRoot;
};

// The one instance.
State& state();
// Puts every property back to its value at program start.
void resetState();

// Tells the face which exports the last run offers now (flagCSV and
// flagSQLite); called whenever either changes.
void announceExports();

// Chooses state().languageCode from a locale identifier: the interface
// language's, unless a test passes its own. 0, or the error's number
// after an unexpected error was reported.
qint64 SetLanguageCode(const std::function<QString()>& localeIdentifier = {});

// Size units: powers of 1000.
constexpr qint64 KB = 1000;
constexpr qint64 MB = 1000000;
constexpr qint64 GB = 1000000000;
constexpr qint64 TB = 1000000000000;
constexpr qint64 PB = 1000000000000000;
constexpr qint64 EB = 1000000000000000000;

// Item record columns (10) and report row columns (11). Path and Name are
// the file system's bytes, which the walk and the listing use to reach the
// items. LocalPath and LocalName are what the user reads and the exports
// write: display names, and for names their texts (catalog/nametext.h),
// always valid UTF-8 and turned back into the exact bytes by
// NameText::toBytes.
namespace Record {
enum : int { Path, Name, Kind, Length, Version, DateCreated, DateModified, Level, LocalPath, LocalName, Columns };
}
namespace Report {
enum : int { Path, Name, Kind, Length, Version, DateCreated, DateModified, Level, SizeText, LocalPath, LocalName, Columns };
}

} // namespace Main
