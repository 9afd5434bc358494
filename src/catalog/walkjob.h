#pragma once

#include "catalog/catalogtable.h"
#include "catalog/sqlitedb.h"
#include "catalog/walker.h"

#include <QByteArray>
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The part of a catalog run that touches the disk, on a thread of its own:
// it checks the chosen folder, records it, walks it, and walks the
// system's applications after those of /Applications. The interface thread
// waits for it without blocking (WalkInProgress) and may give up on it: a
// job that has been given up on finishes on its own and is dropped, never
// touching anything outside itself.
class WalkJob : public WalkReports {
public:
    struct Request {
        QByteArray folder;       // the chosen folder, a clean full path
        QByteArray systemFolder; // walked after it when not empty
        FolderWalk::Choices choices;
        // The probes' metadata source; the built-in one when null. Tests
        // script the probes with their own.
        std::shared_ptr<Probes::MetadataSource> source;
        // Load the Files table while walking (see CatalogTable::TablePreload),
        // indexed for the listing in this order.
        bool preloadTable = false;
        CatalogTable::ListingOrder listingOrder;
    };

    enum class Outcome {
        NotFound,     // the chosen folder is not a folder
        RecordFailed, // its own record could not be read
        Walked,       // see result
        Escaped,      // an error left the walk; see error
    };

    explicit WalkJob(Request request);
    ~WalkJob() override;

    // Runs the job on a new thread, which keeps the job alive until it ends.
    static void start(const std::shared_ptr<WalkJob>& job);
    // Runs the job on the calling thread.
    void run();

    void requestStop() { m_stop.store(true); }
    qint64 itemsRecorded() const { return m_walk.itemsRecorded.load(std::memory_order_relaxed); }
    QByteArray folderBeingRead() const { return m_walk.folderBeingRead(); }
    // The folder's existence was confirmed (the job got past the check).
    bool folderFound() const { return m_folderFound.load(); }

    // Called on the job's thread whenever a report is posted or the job
    // ends; given up on, the job calls nothing.
    void setWakeUp(std::function<void()> wakeUp);
    void giveUp() { setWakeUp({}); }
    bool finished() const;
    // The reports posted since the last call.
    std::vector<WalkReport> takeReports();

    // Valid once finished().
    Outcome outcome = Outcome::Walked;
    qint64 result = 0;
    QByteArray walking; // the folder whose walk ran last, for messages
    std::exception_ptr error;
    QString recordFailure; // RecordFailed: the system's reason
    // NotFound, where the folder may well be there but cannot be looked at
    // (links that go round, a folder on the way that cannot be searched):
    // the system's reason. Empty when it simply is not there.
    QString unreachable;
    FolderWalk& walk() { return m_walk; }
    // The Files table of a complete walk, loaded as it went; null when it
    // was not asked for or could not be made.
    std::unique_ptr<Database> preloadedTable;

    // Jobs whose threads are still running, given up on or not.
    static int running();

    void post(WalkReport report) override;

private:
    void wake();

    Request m_request;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_folderFound{false};
    FolderWalk m_walk;

    mutable std::mutex m_mutex;
    std::function<void()> m_wakeUp;
    std::vector<WalkReport> m_reports;
    bool m_finished = false;
};

// A QObject of the waiting thread that runs a function there for each
// wake-up posted from another thread.
class WakeUpReceiver : public QObject {
public:
    explicit WakeUpReceiver(std::function<void()> onWakeUp) : m_onWakeUp(std::move(onWakeUp)) {}
    // Safe from any thread while the receiver exists.
    void post();

protected:
    bool event(QEvent* event) override;

private:
    std::function<void()> m_onWakeUp;
};

// The interface thread's side of a running walk: waits for the job in a
// local event loop, so the window stays alive; shows its reports as they
// come and passes its progress to the face; and gives up on it when a stop
// is not answered within StopGraceMs (a read blocked on a hung mount).
class WalkInProgress {
public:
    static constexpr int StopGraceMs = 30;
    static constexpr int ProgressIntervalMs = 100;

    explicit WalkInProgress(std::shared_ptr<WalkJob> job);
    ~WalkInProgress();

    // Returns when the job has ended, or has been given up on. An error that
    // the reporter could not deal with while showing a report is raised
    // here, after the job has been given up on.
    void wait();
    // The Stop button: the job stops before its next item.
    void requestStop();

    bool gaveUp() const { return m_gaveUp; }

private:
    void showReports();

    std::shared_ptr<WalkJob> m_job;
    bool m_gaveUp = false;
    bool m_showing = false;
    std::exception_ptr m_error;
    class Loop;
    std::unique_ptr<Loop> m_loop;
};
