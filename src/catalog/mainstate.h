#pragma once

#include "catalog/catalog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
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
    bool folderTotals = false; // each folder's row shows what lies below it
    bool hiddenItems = false;  // hidden items are recorded like the others
    QStringList exclusions;    // shell patterns of the names left out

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

// What the exports may use of the current catalog. A run clears it as it
// starts (even one whose folder dialog is then cancelled), and the
// completion sets each part once it is made; an export is offered while
// the part it needs is, and once per run: a saved export joins `saved`.
struct ExportOffers {
    bool table = false;   // the Files table is loaded
    bool listing = false; // the listing is made
    QStringList saved;    // names of the exports saved since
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
    // Kept for the session only: no saved-location file of its own.
    QByteArray lastFolderHTML;
    QString lastFolderHTMLPath;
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
    // The current catalog: the last run's, item records after a walk that
    // ended early, the listing after a complete run.
    Catalog catalog;
    ExportOffers exports;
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

// Tells the face that what the exports may use changed (state().exports);
// called whenever it does.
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

} // namespace Main
