#include "catalog/walkjob.h"

#include "catalog/filesystem.h"
#include "catalog/mainstate.h"
#include "catalog/nametext.h"
#include "catalog/readahead.h"
#include "settings/errors.h"
#include "settings/frontend.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <thread>

namespace {
std::atomic<int> g_runningJobs{0};
} // namespace

WalkJob::WalkJob(Request request)
    : m_request(std::move(request)), m_walk(m_request.choices, *this, m_stop, m_request.source.get())
{
}

WalkJob::~WalkJob() = default;

void WalkJob::start(const std::shared_ptr<WalkJob>& job)
{
    ++g_runningJobs;
    std::thread([job = std::shared_ptr<WalkJob>(job)]() mutable {
        job->run();
        job.reset(); // a job given up on ends here, with its thread
        --g_runningJobs;
    }).detach();
}

int WalkJob::running()
{
    return g_runningJobs.load();
}

void WalkJob::run()
{
    std::unique_ptr<CatalogTable::TablePreload> preload;
    if (m_request.preloadTable) {
        try {
            preload = std::make_unique<CatalogTable::TablePreload>(m_stop, m_request.listingOrder);
        } catch (const std::exception&) {
            // No thread to load on (std::system_error): the table is loaded
            // after the walk, as without a preload.
        }
    }
    if (preload)
        m_walk.onRecorded = [&preload](const FileArray& records, int row) { preload->recorded(records, row); };
    try {
        const QByteArray& folder = m_request.folder;
        if (!FileSystem::isFolder(folder)) {
            outcome = Outcome::NotFound;
            struct stat st;
            if (::stat(folder.constData(), &st) != 0 && errno != ENOENT && errno != ENOTDIR)
                unreachable = QString::fromLocal8Bit(std::strerror(errno));
        } else {
            m_folderFound.store(true);
            bool recorded = false;
            try {
                m_walk.recordFolder(folder);
                recorded = true;
            } catch (const IOError& failure) {
                outcome = Outcome::RecordFailed;
                recordFailure = failure.message();
            }
            if (recorded) {
                walking = folder;
                // While the walk reads the tree, reads of what comes next
                // are already under way; ended with the walk.
                const ReadAhead readAhead(folder, m_request.choices, m_walk.itemsRecorded);
                result = m_walk.GetFiles(folder);
                // A system without the folder has nothing to add.
                const QByteArray& system = m_request.systemFolder;
                if (result == 0 && !system.isEmpty() && FileSystem::isFolder(system)) {
                    walking = system;
                    result = m_walk.GetFiles(system);
                }
                outcome = Outcome::Walked;
            }
        }
    } catch (...) {
        outcome = Outcome::Escaped;
        error = std::current_exception();
    }
    m_walk.onRecorded = nullptr;
    if (preload && outcome == Outcome::Walked && result == 0) {
        try {
            preloadedTable = preload->finish(m_walk.fileArray.rowCount());
        } catch (const std::exception&) {
            // The last batch could not be queued (out of memory): the table
            // is loaded after the walk, as without a preload.
            preloadedTable.reset();
        }
    }
    preload.reset(); // a stopped or failed walk's table is dropped
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = true;
    }
    wake();
}

void WalkJob::setWakeUp(std::function<void()> wakeUp)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_wakeUp = std::move(wakeUp);
}

void WalkJob::wake()
{
    // Under the lock: once giveUp() has returned, the waiting side may be
    // gone, and nothing may be posted to it any more.
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_wakeUp)
        m_wakeUp();
}

bool WalkJob::finished() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_finished;
}

std::vector<WalkReport> WalkJob::takeReports()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<WalkReport> reports;
    reports.swap(m_reports);
    return reports;
}

void WalkJob::post(WalkReport report)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back(std::move(report));
    }
    wake();
}

void WakeUpReceiver::post()
{
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

bool WakeUpReceiver::event(QEvent* event)
{
    if (event->type() != QEvent::User)
        return QObject::event(event);
    m_onWakeUp();
    return true;
}

class WalkInProgress::Loop {
public:
    explicit Loop(std::function<void()> onWakeUp) : receiver(std::move(onWakeUp)) {}
    QEventLoop events;
    WakeUpReceiver receiver;
    QTimer progress;
    QTimer grace;
};

WalkInProgress::WalkInProgress(std::shared_ptr<WalkJob> job)
    : m_job(std::move(job)), m_loop(std::make_unique<Loop>([this] {
          if (m_showing)
              return; // the report being shown takes the new ones along
          showReports();
          if (m_error || m_job->finished())
              m_loop->events.quit();
      }))
{
    WakeUpReceiver* receiver = &m_loop->receiver;
    m_job->setWakeUp([receiver] { receiver->post(); });

    m_loop->progress.setInterval(ProgressIntervalMs);
    QObject::connect(&m_loop->progress, &QTimer::timeout, [this] {
        App::frontend().walkProgress(m_job->itemsRecorded());
        App::frontend().walkFolder(NameText::toString(m_job->folderBeingRead()));
    });

    m_loop->grace.setSingleShot(true);
    QObject::connect(&m_loop->grace, &QTimer::timeout, [this] {
        if (m_job->finished())
            return; // its wake-up is on the way
        m_gaveUp = true;
        m_job->giveUp();
        m_loop->events.quit();
    });
}

WalkInProgress::~WalkInProgress()
{
    m_job->giveUp();
}

void WalkInProgress::wait()
{
    m_loop->progress.start();
    if (!m_job->finished())
        m_loop->events.exec();
    m_loop->progress.stop();
    m_loop->grace.stop();
    // The loop also ends when the application quits: a job still running
    // then is given up on like one that did not answer a stop.
    if (!m_gaveUp && !m_job->finished()) {
        m_job->requestStop();
        m_gaveUp = true;
        m_job->giveUp();
    }
    if (!m_gaveUp && !m_error)
        showReports();
    if (m_error)
        std::rethrow_exception(m_error);
}

void WalkInProgress::requestStop()
{
    m_job->requestStop();
    if (!m_loop->grace.isActive())
        m_loop->grace.start(StopGraceMs);
}

void WalkInProgress::showReports()
{
    m_showing = true;
    for (std::vector<WalkReport> reports = m_job->takeReports(); !reports.empty(); reports = m_job->takeReports()) {
        for (const WalkReport& report : reports) {
            try {
                Main::ShowWalkReport(report);
            } catch (...) {
                // The reporter could not deal with an error: the run ends
                // with it, and the walk's further findings are dropped.
                m_error = std::current_exception();
                m_job->requestStop();
                m_job->giveUp();
                m_showing = false;
                return;
            }
            if (m_gaveUp) {
                m_showing = false;
                return;
            }
        }
    }
    m_showing = false;
}
