#include "catalog/folderprefetch.h"

#include "settings/errors.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

using FileSystem::Folder;

namespace {
std::atomic<int> g_threadsForWalks{-1};
std::atomic<int> g_running{0};
// How long the walk waits for a folder between looks at its stop flag, and
// how long the end of a walk waits for a thread still in a system call.
constexpr int StopPollMs = 50;
constexpr int EndWaitMs = 20;
} // namespace

struct FolderPrefetch::Slot {
    enum class State { Pending, Reading, Ready, Failed, Taken };
    QByteArray path;
    QByteArray name;                      // in the parent folder
    std::shared_ptr<const Folder> parent; // null for the root
    qint64 level = 0;                     // of the folder's items
    State state = State::Pending;
    bool givenUp = false;
    std::unique_ptr<Prepared> prepared;   // while Ready
};

struct FolderPrefetch::Shared {
    FolderWalk::Choices choices;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::shared_ptr<Slot>> pending; // the next folder to read on top
    // Folders read and not yet taken, and the items they list: each item
    // read ahead holds its status until the walk takes it.
    int readyUntaken = 0;
    qint64 readyItems = 0;
    bool roomAhead() const { return readyUntaken == 0 || (readyUntaken < MaxReadAhead && readyItems < MaxItemsAhead); }
    void counted(const Prepared& prepared, int sign)
    {
        readyUntaken += sign;
        readyItems += sign * qint64(prepared.listing.count());
    }
    int threads = 0; // not yet ended
    bool ending = false;
    std::atomic<bool> endingFlag{false}; // `ending`, for a look between system calls

    void run();
    // Under the lock, released while reading: reads the next folder that
    // waits to be read, if any may be read ahead now; false when none.
    bool readNext(std::unique_lock<std::mutex>& lock, const NamePatterns& exclusions);
    // Reads the folder; nothing when it cannot be read (or is on a pseudo
    // file system, which the walk handles alone).
    std::unique_ptr<Prepared> read(const Slot& slot, const NamePatterns& exclusions) const;
    // Under the lock: the slot's outcome, and its subfolders to read next.
    void finish(Slot& slot, std::unique_ptr<Prepared> prepared);
    // Under the lock: the slot, and everything read below it, is not wanted.
    void giveUp(Slot& slot);
    // Under the lock: waits until the slot is read; false after `stop`.
    bool waitFor(std::unique_lock<std::mutex>& lock, const Slot& slot, const std::atomic<bool>& stop);
};

std::unique_ptr<FolderPrefetch::Prepared> FolderPrefetch::Shared::read(const Slot& slot,
                                                                       const NamePatterns& exclusions) const
{
    try {
        Folder opened = slot.parent ? Folder::openChild(*slot.parent, slot.name, slot.path) : Folder::open(slot.path);
        if (!slot.parent && opened.onPseudoFileSystem())
            return nullptr;
        auto prepared = std::make_unique<Prepared>();
        const std::shared_ptr<const Folder> folder = std::make_shared<const Folder>(std::move(opened));
        prepared->folder = folder;
        prepared->listing = folder->list();
        const Folder::Listing& listing = prepared->listing;
        HiddenNames& hidden = prepared->hidden;
        if (!choices.hidden)
            hidden.readIfListed(*folder, listing);

        const int count = listing.count();
        prepared->statuses.resize(size_t(count));
        prepared->known.assign(size_t(count), 0);
        const QByteArray prefix = (slot.path == "/" ? QByteArray() : slot.path) + '/';
        std::optional<quint64> device; // looked up where the kernel cannot say
        for (int i = 0; i < count && !endingFlag.load(std::memory_order_relaxed); ++i) {
            const QByteArrayView name = listing.name(i);
            if (passedOver(name, hidden, choices.hidden, exclusions))
                continue;
            QByteArray path;
            path.reserve(prefix.size() + name.size());
            path.append(prefix).append(name);
            FileSystem::Status& status = prepared->statuses[size_t(i)];
            try {
                if (!folder->statChild(name, path, status))
                    continue; // gone: the walk finds so itself
            } catch (const IOError&) {
                continue; // the walk meets it, and reports it
            }
            prepared->known[size_t(i)] = 1;
            // The subfolders the walk enters, on this volume.
            if (status.type != FileSystem::Type::Folder || slot.level >= choices.depth || !Main::FolderCheck(name))
                continue;
            if (status.mountRootKnown && status.mountRoot)
                continue;
            if (!status.mountRootKnown) {
                if (!device)
                    device = folder->status().device;
                if (status.device != *device)
                    continue;
            }
            auto child = std::make_shared<Slot>();
            child->path = path;
            child->name = name.toByteArray();
            child->parent = folder;
            child->level = slot.level + 1;
            prepared->children.push_back({i, std::move(child)});
        }
        return prepared;
    } catch (...) {
        return nullptr; // the walk reads it, and meets whatever went wrong
    }
}

void FolderPrefetch::Shared::finish(Slot& slot, std::unique_ptr<Prepared> prepared)
{
    if (slot.givenUp) {
        if (prepared)
            for (Prepared::Child& child : prepared->children)
                child.slot->givenUp = true;
        return; // dropped, with the folders it holds open
    }
    // The first subfolder goes on top: the threads follow the walk's order.
    if (prepared)
        for (auto child = prepared->children.rbegin(); child != prepared->children.rend(); ++child)
            pending.push_back(child->slot);
    slot.state = prepared ? Slot::State::Ready : Slot::State::Failed;
    slot.prepared = std::move(prepared);
    changed.notify_all();
}

void FolderPrefetch::Shared::giveUp(Slot& slot)
{
    slot.givenUp = true;
    if (slot.state == Slot::State::Ready) {
        counted(*slot.prepared, -1);
        for (Prepared::Child& child : slot.prepared->children)
            giveUp(*child.slot);
        slot.prepared.reset();
        changed.notify_all();
    }
}

bool FolderPrefetch::Shared::readNext(std::unique_lock<std::mutex>& lock, const NamePatterns& exclusions)
{
    while (!pending.empty() && roomAhead()) {
        const std::shared_ptr<Slot> slot = std::move(pending.back());
        pending.pop_back();
        if (slot->givenUp || slot->state != Slot::State::Pending)
            continue;
        slot->state = Slot::State::Reading;
        lock.unlock();
        std::unique_ptr<Prepared> prepared = read(*slot, exclusions);
        lock.lock();
        if (prepared && !slot->givenUp)
            counted(*prepared, +1);
        finish(*slot, std::move(prepared));
        return true;
    }
    return false;
}

void FolderPrefetch::Shared::run()
{
    // The exclusions' expressions are not shared between threads.
    const NamePatterns exclusions(choices.exclusions.patterns());
    std::unique_lock<std::mutex> lock(mutex);
    while (!ending) {
        if (!readNext(lock, exclusions))
            changed.wait(lock, [this] { return ending || (!pending.empty() && roomAhead()); });
    }
    --threads;
    changed.notify_all();
    g_running.fetch_sub(1, std::memory_order_release);
}

bool FolderPrefetch::Shared::waitFor(std::unique_lock<std::mutex>& lock, const Slot& slot,
                                     const std::atomic<bool>& stop)
{
    while (slot.state == Slot::State::Reading) {
        if (stop.load())
            return false;
        // Rather than wait, the walk reads one of the next folders itself:
        // it and the threads share the reading.
        if (!readNext(lock, choices.exclusions))
            changed.wait_for(lock, std::chrono::milliseconds(StopPollMs));
    }
    return true;
}

FolderPrefetch::FolderPrefetch(const QByteArray& root, qint64 level, const FolderWalk::Choices& choices,
                               const std::atomic<bool>& stop, int threads)
    : m_shared(std::make_shared<Shared>()), m_root(std::make_shared<Slot>()), m_stop(stop)
{
    m_shared->choices = choices;
    m_root->path = root;
    m_root->level = level;
    if (threads <= 0)
        return;
    m_shared->pending.push_back(m_root);
    for (int i = 0; i < threads; ++i) {
        try {
            g_running.fetch_add(1);
            std::thread([shared = m_shared] { shared->run(); }).detach();
            const std::lock_guard<std::mutex> lock(m_shared->mutex);
            ++m_shared->threads;
        } catch (const std::system_error&) {
            g_running.fetch_sub(1);
            break; // fewer threads, or none: the walk reads for itself
        }
    }
}

FolderPrefetch::~FolderPrefetch()
{
    // Threads in a system call that does not come back (a hung mount) are
    // left to end with it; they hold only what they share with this.
    std::unique_lock<std::mutex> lock(m_shared->mutex);
    m_shared->ending = true;
    m_shared->endingFlag = true;
    m_shared->changed.notify_all();
    m_shared->changed.wait_for(lock, std::chrono::milliseconds(EndWaitMs), [this] { return m_shared->threads == 0; });
    m_shared->pending.clear();
}

std::unique_ptr<FolderPrefetch::Prepared> FolderPrefetch::takeSlot(Slot& slot)
{
    Shared& shared = *m_shared;
    std::unique_lock<std::mutex> lock(shared.mutex);
    if (slot.givenUp)
        return nullptr;
    if (slot.state == Slot::State::Pending) {
        // Not begun: the walk reads it now rather than wait for a thread,
        // and the threads go on below it.
        slot.state = Slot::State::Reading;
        lock.unlock();
        const NamePatterns& exclusions = shared.choices.exclusions;
        std::unique_ptr<Prepared> prepared = shared.read(slot, exclusions);
        lock.lock();
        shared.finish(slot, std::move(prepared));
        slot.state = Slot::State::Taken;
        return std::move(slot.prepared); // never counted as read ahead
    }
    if (!shared.waitFor(lock, slot, m_stop)) {
        shared.giveUp(slot);
        return nullptr;
    }
    if (slot.state != Slot::State::Ready)
        return nullptr;
    shared.counted(*slot.prepared, -1);
    shared.changed.notify_all();
    slot.state = Slot::State::Taken;
    return std::move(slot.prepared);
}

std::unique_ptr<FolderPrefetch::Prepared> FolderPrefetch::takeRoot()
{
    return takeSlot(*m_root);
}

std::unique_ptr<FolderPrefetch::Prepared> FolderPrefetch::take(Prepared& parent, int index)
{
    std::shared_ptr<Slot> wanted;
    {
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        while (parent.nextChild < parent.children.size() && parent.children[parent.nextChild].index < index)
            m_shared->giveUp(*parent.children[parent.nextChild++].slot);
        if (parent.nextChild < parent.children.size() && parent.children[parent.nextChild].index == index)
            wanted = parent.children[parent.nextChild++].slot;
    }
    return wanted ? takeSlot(*wanted) : nullptr;
}

void FolderPrefetch::release(Prepared& done)
{
    const std::lock_guard<std::mutex> lock(m_shared->mutex);
    while (done.nextChild < done.children.size())
        m_shared->giveUp(*done.children[done.nextChild++].slot);
}

int FolderPrefetch::threadsForWalks()
{
    const int chosen = g_threadsForWalks.load();
    if (chosen >= 0)
        return chosen;
    // Tests that make the file system fail count its calls on the walk's
    // thread: they walk alone unless they ask otherwise.
    if (FileSystem::faultHookSet())
        return 0;
    // One thread keeps ahead of the walk; a second one costs more, in
    // switches between threads and cores shared with the walk, than it
    // gains (measured on two cores).
    return std::thread::hardware_concurrency() >= 2 ? 1 : 0;
}

void FolderPrefetch::setThreadsForWalks(int threads)
{
    g_threadsForWalks = threads;
}

int FolderPrefetch::running()
{
    return g_running.load(std::memory_order_acquire);
}
