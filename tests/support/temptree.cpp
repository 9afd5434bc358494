/*
 * Builds file trees for tests in a temporary folder, removes them afterwards, and lets tests steer
 * the file system layer. TempTree makes folders, files, links, FIFOs and file times by relative
 * path, throwing std::runtime_error with errno's words when a call fails. FaultInjection installs
 * a hook that counts the paths asked about, returns errors set with fail, and otherwise asks a
 * rule, which record or holdAt sets. Gate holds a walking thread at a chosen operation until the
 * test opens it. setAppendOnly sets or clears a folder's append-only flag.
 */
#include "support/temptree.h"


#include <QDir>
#include <QFile>
#include <chrono>
#include <cstring>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {
void check(bool ok, const char* what, const QByteArray& path)
{
    // The message names the call, the path and errno's words.
    if (!ok)
        throw std::runtime_error(std::string(what) + " failed: " + path.toStdString() + ": " + std::strerror(errno));
}
} // namespace

TempTree::TempTree()
{
    // The folder's own path may run through links (/tmp); the walk records
    // paths as given, so the tests compare against the resolved one.
    char* real = ::realpath(QFile::encodeName(m_dir.path()).constData(), nullptr);
    m_root = real ? QByteArray(real) : QFile::encodeName(m_dir.path());
    std::free(real);
    // QTemporaryDir's own removal is turned off; the destructor removes the tree with removeTree,
    // which does not follow links.
    m_dir.setAutoRemove(false);
}

TempTree::~TempTree()
{
    if (m_dir.isValid())
        removeTree(m_root);
}

namespace {
void removeAt(int parentFd, const char* name)
{
    // With O_NOFOLLOW a link is not entered: the open fails and the link itself is unlinked, as is
    // anything else that is not a folder.
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        ::unlinkat(parentFd, name, 0);
        return;
    }
    std::vector<QByteArray> children;
    // fdopendir takes over the descriptor it is given, so a duplicate is passed and fd stays open
    // for the openat calls on the children.
    if (DIR* dir = ::fdopendir(::dup(fd))) {
        while (const struct dirent* entry = ::readdir(dir)) {
            const QByteArray child(entry->d_name);
            if (child != "." && child != "..")
                children.push_back(child);
        }
        ::closedir(dir);
    }
    // Names are collected first and removed after the listing is closed, so the folder does not
    // change while it is being read.
    for (const QByteArray& child : children)
        removeAt(fd, child.constData());
    ::close(fd);
    ::unlinkat(parentFd, name, AT_REMOVEDIR);
}
} // namespace

void removeTree(const QByteArray& path)
{
    removeAt(AT_FDCWD, path.constData());
}

QByteArray TempTree::path(const QByteArray& relative) const
{
    // An empty relative path names the root itself.
    return relative.isEmpty() ? m_root : m_root + '/' + relative;
}

void TempTree::parents(const QByteArray& relative)
{
    const qsizetype slash = relative.lastIndexOf('/');
    // A name at the top level, or one whose only slash is the first character, has no parent to
    // make.
    if (slash > 0)
        folder(relative.left(slash));
}

void TempTree::folder(const QByteArray& relative)
{
    QByteArray done = m_root;
    // Makes each level in turn; empty parts from doubled or edge slashes are skipped, and a level
    // that already exists is accepted.
    for (const QByteArray& part : relative.split('/')) {
        if (part.isEmpty())
            continue;
        done += '/' + part;
        if (::mkdir(done.constData(), 0755) != 0)
            check(errno == EEXIST, "mkdir", done);
    }
}

void TempTree::file(const QByteArray& relative, const QByteArray& content)
{
    parents(relative);
    const QByteArray full = path(relative);
    // Truncates an existing file, so writing the same name twice leaves only the second content.
    const int fd = ::open(full.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    check(fd >= 0, "open", full);
    const ssize_t written = ::write(fd, content.constData(), size_t(content.size()));
    ::close(fd);
    // A short write counts as a failure.
    check(written == content.size(), "write", full);
}

void TempTree::symlink(const QByteArray& relative, const QByteArray& target)
{
    parents(relative);
    const QByteArray full = path(relative);
    check(::symlink(target.constData(), full.constData()) == 0, "symlink", full);
}

void TempTree::fifo(const QByteArray& relative)
{
    parents(relative);
    const QByteArray full = path(relative);
    check(::mkfifo(full.constData(), 0644) == 0, "mkfifo", full);
}

void TempTree::touch(const QByteArray& relative, qint64 modified)
{
    const QByteArray full = path(relative);
    struct timespec times[2];
    times[0].tv_sec = time_t(modified);
    times[0].tv_nsec = 0;
    times[1] = times[0];
    // AT_SYMLINK_NOFOLLOW sets a link's own times, not its target's; access and modification times
    // both become `modified`.
    check(::utimensat(AT_FDCWD, full.constData(), times, AT_SYMLINK_NOFOLLOW) == 0, "utimensat", full);
}

std::vector<QByteArray> TempTree::listing(const QByteArray& relative) const
{
    std::vector<QByteArray> names;
    const QByteArray full = path(relative);
    DIR* dir = ::opendir(full.constData());
    check(dir != nullptr, "opendir", full);
    while (const struct dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

FaultInjection::FaultInjection()
{
    // A walk that reads ahead meets the hook on several threads.
    FileSystem::setFaultHook([this](FileSystem::Operation operation, const QByteArray& path) {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            // Every path asked about is counted, whether it fails or not.
            ++seen[path];
            // Errors set with fail come before the rule; the rule runs outside the lock, so it may
            // block, as holdAt's does, without stopping other threads' lookups.
            auto found = m_failures.find({int(operation), path});
            if (found != m_failures.end())
                return found->second;
        }
        // 0 when neither applies: the operation goes through.
        return rule ? rule(operation, path) : 0;
    });
}

FaultInjection::~FaultInjection()
{
    // Removes the hook so the next test runs without it.
    FileSystem::setFaultHook({});
}

void FaultInjection::record(FileSystem::Operation operation, std::vector<QByteArray>& paths)
{
    // The rule keeps a reference to paths, so that vector has to outlive the hook's use.
    rule = [operation, &paths](FileSystem::Operation asked, const QByteArray& path) {
        if (asked == operation)
            paths.push_back(path);
        return 0;
    };
}

void FaultInjection::holdAt(Gate& gate, FileSystem::Operation operation, int nth, const QByteArray& below)
{
    // Matches only paths under `below`, joined with a slash so /a does not match /ab; an empty
    // below matches every path.
    const QByteArray prefix = below.isEmpty() ? QByteArray() : below + '/';
    holdAtMet = 0;
    rule = [this, &gate, operation, nth, prefix](FileSystem::Operation asked, const QByteArray& path) {
        // Counts matching calls and holds each one from the nth on: nth = 2 lets the first match
        // through and holds the second.
        if (asked == operation && path.startsWith(prefix) && ++holdAtMet >= nth)
            gate.hold();
        return 0;
    };
}

void FaultInjection::fail(FileSystem::Operation operation, const QByteArray& path, int error)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_failures[{int(operation), path}] = error;
}

void Gate::hold()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // m_holding counts waiting threads for waitUntilHeld, which notify_all wakes.
    ++m_holding;
    m_changed.notify_all();
    // Once opened, the gate stays open, so later holds return at once.
    m_changed.wait(lock, [this] { return m_open; });
    --m_holding;
}

bool Gate::waitUntilHeld(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // True once a thread is held, false if none was within the time.
    return m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_holding > 0; });
}

void Gate::open()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
    m_changed.notify_all();
}

bool setAppendOnly(const QByteArray& folder, bool on)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // The flags are read and only the append bit is changed, so other flags are kept; false when
    // the file system or the permissions refuse.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}
