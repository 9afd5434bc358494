#include "catalog/readahead.h"

#include "catalog/filesystem.h"
#include "catalog/kinds.h"
#include "catalog/namepatterns.h"
#include "catalog/probes.h"

#include <condition_variable>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

struct ReadAhead::Shared {
    QByteArray folder;
    qint64 depth = 0;
    bool hidden = false;
    bool belowDepth = false; // folder totals sum what lies below the depth
    QStringList exclusions;
    const std::atomic<qint64>* walked = nullptr; // read under `mutex`, never after stop

    std::mutex mutex;
    std::condition_variable changed;
    struct Pending {
        QByteArray path;
        qint64 level;
    };
    std::vector<Pending> pending; // folders to read; the walk's next one on top
    int reading = 0;              // folders being read now
    int threads = 0;              // threads not yet ended
    bool stop = false;
    std::atomic<bool> stopping{false}; // `stop`, for a look between system calls
    quint64 device = 0;           // the chosen folder's file system
    qint64 itemsRead = 0;

    // Whether the tree is in memory already: blocks the threads read from
    // the disk over their first items below the chosen folder (which the
    // walk reads at the same time).
    static constexpr qint64 SampleItems = 2000;
    qint64 sampledItems = 0;
    qint64 sampledBlocks = 0;

    void run();
    // Lists one folder and looks at its items: the subfolders to read next
    // in `found`; the number of items looked at.
    qint64 read(const Pending& folder, Kinds::KindTexts& kinds, const NamePatterns& excluded,
                std::vector<Pending>& found);
    bool stopped() const { return stopping.load(std::memory_order_relaxed); }
};

namespace {

std::mutex g_hookMutex;
std::function<void(const QByteArray&)> g_folderHook;

std::function<void(const QByteArray&)> folderHook()
{
    const std::lock_guard<std::mutex> lock(g_hookMutex);
    return g_folderHook;
}

constexpr unsigned LookMask = STATX_TYPE | STATX_SIZE;

qint64 blocksReadByThisThread()
{
    struct rusage usage;
    return ::getrusage(RUSAGE_THREAD, &usage) == 0 ? qint64(usage.ru_inblock) : 0;
}

// The first block of a file, asked for without waiting for it.
void askForHead(int folderFd, const char* name)
{
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::posix_fadvise(fd, 0, Probes::HeadBytes, POSIX_FADV_WILLNEED);
    ::close(fd);
}

} // namespace

qint64 ReadAhead::Shared::read(const Pending& folder, Kinds::KindTexts& kinds, const NamePatterns& excluded,
                               std::vector<Pending>& found)
{
    if (const auto hook = folderHook())
        hook(folder.path);
    // The chosen folder may be a link, as the walk takes it; below it the
    // walk never follows one.
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK | (folder.level > 0 ? O_NOFOLLOW : 0);
    const int fd = ::open(folder.path.constData(), flags);
    if (fd < 0)
        return 0;
    DIR* listing = ::fdopendir(fd);
    if (!listing) {
        ::close(fd);
        return 0;
    }
    const bool descend = folder.level < depth || belowDepth;
    qint64 items = 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (stopped())
            break;
        const char* name = entry->d_name;
        if (name[0] == '.' && (!hidden || name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        const QByteArrayView nameView(name, qsizetype(std::strlen(name)));
        if (!excluded.isEmpty() && excluded.matches(nameView))
            continue;
        struct statx x;
        if (::statx(fd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_SYNC_AS_STAT, LookMask, &x) != 0)
            continue;
        ++items;
        if (stopped())
            break;
        if (S_ISDIR(x.stx_mode)) {
            const bool otherMount = (x.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT)
                ? (x.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0
                : makedev(x.stx_dev_major, x.stx_dev_minor) != device;
            if (descend && !otherMount)
                found.push_back({folder.path + '/' + name, folder.level + 1});
        } else if (S_ISREG(x.stx_mode) && x.stx_size > 0
                   && kinds.forName(nameView).isEmpty()) {
            askForHead(fd, name);
        }
    }
    ::closedir(listing);
    return items;
}

void ReadAhead::Shared::run()
{
    // Only whether a name tells a kind is asked, which needs no language.
    Kinds::KindTexts kinds{Kinds::Language()};
    // Each thread matches with patterns of its own: the expressions are
    // not to be shared between threads.
    const NamePatterns excluded(exclusions);
    std::vector<Pending> found;
    for (;;) {
        Pending next;
        {
            std::unique_lock<std::mutex> lock(mutex);
            for (;;) {
                if (stop || (pending.empty() && reading == 0)) {
                    // Done: the others, waiting for folders, are done too.
                    --threads;
                    changed.notify_all();
                    return;
                }
                if (!pending.empty() && itemsRead - walked->load(std::memory_order_relaxed) < MaxLead)
                    break;
                // Far enough ahead, or others still reading what comes next.
                changed.wait_for(lock, std::chrono::milliseconds(2));
            }
            next = std::move(pending.back());
            pending.pop_back();
            ++reading;
        }
        const qint64 blocksBefore = blocksReadByThisThread();
        found.clear();
        const qint64 items = read(next, kinds, excluded, found);
        const qint64 blocks = blocksReadByThisThread() - blocksBefore;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            --reading;
            itemsRead += items;
            // Pushed last first, so that the first is read next, as the
            // walk comes to them.
            for (auto it = found.rbegin(); it != found.rend(); ++it)
                pending.push_back(std::move(*it));
            if (next.level > 0 && sampledItems < SampleItems) {
                sampledItems += items;
                sampledBlocks += blocks;
                if (sampledItems >= SampleItems && sampledBlocks == 0) {
                    stop = true; // in memory already: nothing to win
                    stopping.store(true);
                }
            }
        }
        changed.notify_all();
    }
}

ReadAhead::ReadAhead(const QByteArray& folder, const FolderWalk::Choices& choices, const std::atomic<qint64>& walked)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->folder = folder;
    m_shared->depth = choices.depth;
    m_shared->hidden = choices.hidden;
    m_shared->belowDepth = choices.totals;
    m_shared->exclusions = choices.exclusions.patterns();
    m_shared->walked = &walked;
    struct statx x;
    if (::statx(AT_FDCWD, folder.constData(), AT_NO_AUTOMOUNT | AT_STATX_SYNC_AS_STAT, LookMask, &x) != 0
        || !S_ISDIR(x.stx_mode))
        return;
    // Nothing is read on a file system the kernel makes up as it is read.
    struct statfs info;
    if (::statfs(folder.constData(), &info) != 0 || FileSystem::isPseudoFileSystemType(qint64(info.f_type)))
        return;
    m_shared->device = makedev(x.stx_dev_major, x.stx_dev_minor);
    m_shared->pending.push_back({folder, 0});
    for (int i = 0; i < Threads; ++i) {
        try {
            const std::lock_guard<std::mutex> lock(m_shared->mutex);
            std::thread([shared = m_shared] { shared->run(); }).detach();
            ++m_shared->threads;
        } catch (const std::system_error&) {
            break; // no more threads to be had: the walk does without them
        }
    }
}

void ReadAhead::setFolderHook(std::function<void(const QByteArray&)> hook)
{
    const std::lock_guard<std::mutex> lock(g_hookMutex);
    g_folderHook = std::move(hook);
}

ReadAhead::~ReadAhead()
{
    std::unique_lock<std::mutex> lock(m_shared->mutex);
    m_shared->stop = true;
    m_shared->stopping.store(true);
    m_shared->walked = nullptr;
    m_shared->changed.notify_all();
    // The threads look at the stop between any two system calls and end
    // within microseconds: waiting for them keeps them from outliving the
    // program's own objects (the mime database) when it ends right after
    // the walk. One stuck in a read of a hung mount is not waited for.
    m_shared->changed.wait_for(lock, std::chrono::milliseconds(StopWaitMs),
                               [this] { return m_shared->threads == 0; });
}
