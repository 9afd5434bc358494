#pragma once

#include "catalog/filearray.h"
#include "catalog/foldertotals.h"
#include "catalog/namepatterns.h"
#include "catalog/probes.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Something a walk has to tell the user. A walk runs on a thread of its
// own and shows nothing itself: the interface thread shows its reports, in
// order (Main::ShowWalkReport).
struct WalkReport {
    enum class Kind {
        FirstFailure,        // the first failure of the walk: the progress bar goes
        Error,               // an error for App::HandleException; `text` is the location
        FolderReadError,     // "Folder read error"; `text` is the folder
        FolderReadException, // "Folder read exception"; `text` is the item
    };
    Kind kind;
    QString text;
    std::exception_ptr error; // Error only
    QString cause;            // FolderReadError: the system's reason
};

// Where a walk posts its reports; called on the walk's thread.
class WalkReports {
public:
    virtual ~WalkReports() = default;
    virtual void post(WalkReport report) = 0;
};

class FolderPrefetch;

// One walk of a folder tree. It works on its own copy of the run's
// choices, keeps its own working data and records, and shares nothing with
// the thread that waits for it but the stop flag it reads and the item
// count it writes.
class FolderWalk {
public:
    struct Choices {
        qint64 depth = 0;
        QString folderText; // the "Folder" kind text of the interface language
        Kinds::Language language; // the interface language, for the kind texts
        // Sum what lies below each folder, below the depth too (folderTotals).
        bool totals = false;
        // Record and enter hidden items like the others.
        bool hidden = false;
        // Items whose names match are neither recorded, entered nor counted.
        NamePatterns exclusions;
    };
    // `source`: the probes' metadata source; the built-in one when null.
    FolderWalk(Choices choices, WalkReports& reports, const std::atomic<bool>& stop,
               Probes::MetadataSource* source = nullptr);
    ~FolderWalk();
    FolderWalk(const FolderWalk&) = delete;
    FolderWalk& operator=(const FolderWalk&) = delete;

    // Row 0 of the item records: the chosen folder itself, with
    // localeFolderName and localeFolderPath. Raises IOError.
    void recordFolder(const QByteArray& folder);

    // Appends an item record (10 columns) for every visible item of
    // `folder` (a full native path), in the order the file system lists
    // them, and descends into ordinary subfolders while `level` is below
    // the depth. Stops before the next item once the stop flag is set.
    //
    // 0 when the walk was not stopped and the folder itself could be read
    // to its end; -1 when it was stopped or this folder failed. A subfolder
    // that fails is reported (only the first failure of a walk is shown)
    // and skipped: the folder around it goes on, and its result stays 0.
    qint64 GetFiles(const QByteArray& folder);

    // The walk's working data: the level of the folder being walked and
    // the save stacks of its descents; all empty again between walks.
    qint64 level = 0;
    std::vector<qint64> stackLevel;
    std::vector<QByteArray> stackChild; // native paths of the folders being walked
    // A failure of this walk was reported: later ones stay silent.
    bool flagException = false;

    // What the walk recorded.
    FileArray fileArray;
    std::vector<bool> folderRecords; // per record: an ordinary folder
    // With totals chosen, per record: what lies below it (ordinary folders
    // only; row 0 counts every folder walked). Empty otherwise.
    std::vector<FolderTotal> folderTotals;
    QString localeFolderName;
    QString localeFolderPath;
    // Items recorded so far, for the progress shown on another thread.
    std::atomic<qint64> itemsRecorded{0};
    // The native path of the folder being read, for the same progress.
    QByteArray folderBeingRead() const;
    // Called on the walk's thread with each record once it is complete.
    std::function<void(const FileArray& records, int row)> onRecorded;

private:
    struct Target;
    qint64 walk(Target& target);
    // The total of a folder that lies at the depth: its whole tree, summed
    // and not recorded. `parent` is null when the folder is opened by path.
    FolderTotal sumBelow(const FileSystem::Folder* parent, QByteArrayView name, const QByteArray& path,
                         const FileSystem::Status& status, quint64 parentDevice, bool parentPseudo,
                         int openAbove);
    // A folder's total is known: it is the record's and counts in its parent's.
    void countFolder(FolderTotal& parentTotal, int row, const FolderTotal& below);
    void reportReadError(const QByteArray& folder, const QString& cause);
    bool reportError(const std::exception& error, const QString& location);
    bool stopRequested() const { return m_stop.load(std::memory_order_relaxed); }
    void setFolderBeingRead(const QByteArray& folder);

    Choices m_choices;
    QByteArray m_folderTextBytes;
    WalkReports& m_reports;
    const std::atomic<bool>& m_stop;
    std::unique_ptr<Probes::LocalSource> m_ownSource;
    ItemProbes m_probes;
    mutable std::mutex m_readingLock;
    QByteArray m_folderBeingRead;
    // Reads the folders ahead of the walk, during GetFiles.
    std::unique_ptr<FolderPrefetch> m_prefetch;
};

namespace Main {

// false when the name ends in one of the fourteen package extensions (a
// package, recorded as one item and never entered), true otherwise.
bool FolderCheck(const QString& name);
// The same for a name's native bytes, taken as UTF-8.
bool FolderCheck(QByteArrayView name);

// The path the user sees: the display names of the folder and its
// ancestors up to the root of its volume (their texts, catalog/nametext.h),
// joined by "/", after the volume's display name when `includeVolume` is
// true. A volume root gives its display name alone.
QString LocalizePath(const QByteArray& folder, bool includeVolume);

// Shows one report of a walk, on the interface thread: a failure hides
// the progress bar, an error goes to App::HandleException (and is raised
// again when that cannot deal with it), a message is shown.
void ShowWalkReport(const WalkReport& report);

} // namespace Main
