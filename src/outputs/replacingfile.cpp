#include "outputs/replacingfile.h"

#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <QFile>

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <linux/fs.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
std::function<void(ReplacingFile::Stage)> g_failureHook;

constexpr qsizetype BufferLimit = 1 << 20;

[[noreturn]] void failWithErrno(int error)
{
    throw IOError(error, QString::fromLocal8Bit(std::strerror(error)));
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

// The renamed file would replace a symbolic link with a plain file; write to
// the file it points to instead, as writing through the link would. A link
// that leads nowhere yet leads to the name that writing through it creates.
QByteArray resolvedTarget(const QByteArray& target)
{
    struct stat st;
    if (::lstat(target.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return target;
    if (char* real = ::realpath(target.constData(), nullptr)) {
        QByteArray resolved(real);
        std::free(real);
        return resolved;
    }
    QByteArray path = target;
    for (int hops = 0; hops < 40; ++hops) {
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (n < 0)
            failWithErrno(errno);
        link.truncate(n);
        if (!link.startsWith('/')) {
            const QByteArray folder = folderOf(path);
            link.prepend(folder.endsWith('/') ? folder : folder + '/');
        }
        path = link;
    }
    failWithErrno(ELOOP);
}

QByteArray baseNameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// Whether `folder` (its links resolved) is where the kernel lists this
// process's descriptors: /proc/PID/fd, or /proc/PID/task/TID/fd of one of
// its threads.
bool isOwnDescriptorFolder(const QByteArray& folder)
{
    const QByteArray own = "/proc/" + QByteArray::number(::getpid());
    if (folder == own + "/fd")
        return true;
    if (!folder.startsWith(own + "/task/") || !folder.endsWith("/fd"))
        return false;
    const QByteArray thread = folder.mid(own.size() + 6, folder.size() - own.size() - 6 - 3);
    return !thread.isEmpty() && !thread.contains('/');
}

std::optional<int> descriptorNumber(const QByteArray& name)
{
    if (name.isEmpty() || name.size() > 9)
        return std::nullopt;
    for (const char c : name) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    return name.toInt();
}

// The file attributes that stop even root from creating or renaming in a
// folder, or from replacing a file (chattr +i, +a). File systems that keep
// none answer nothing, and nothing is in the way.
bool attributesForbidChange(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    const bool known = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    return known && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

// Writing to a pipe whose reader has gone raises SIGPIPE, which ends the
// process unless someone ignores it (the window does not): blocked for the
// write, and the one the write raised taken back, the write fails with
// EPIPE instead.
class PipeSignalBlocked {
public:
    PipeSignalBlocked()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
    }
    ~PipeSignalBlocked()
    {
        if (m_raised && !m_wasPending) {
            const timespec none{0, 0};
            while (sigtimedwait(&m_pipe, nullptr, &none) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    void raised() { m_raised = true; }

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_wasPending = false;
    bool m_raised = false;
};

// false when the reader of a pipe has gone.
bool writeAll(int fd, const char* data, qsizetype size)
{
    PipeSignalBlocked blocked;
    while (size > 0) {
        ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EPIPE) {
                blocked.raised();
                return false;
            }
            if (errno != EINTR)
                failWithErrno(errno);
            n = 0;
        }
        data += n;
        size -= n;
        // Ctrl-C on the command line interrupts a write that waits for a
        // slow reader, with part of the bytes written or none: it ends the
        // run, unless it was some other signal.
        if (size > 0)
            App::checkInterrupt();
    }
    return true;
}

// The longest file name most file systems take (NAME_MAX).
constexpr qsizetype NameLimit = 255;
const char ProgramSuffix[] = ".zendrik-";
constexpr int RandomLength = 6;

QByteArray randomPart()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray part(RandomLength, Qt::Uninitialized);
    for (char& c : part)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return part;
}
} // namespace

ReplacingFile::ReplacingFile(const QByteArray& target, Streams streams) : m_target(target), m_streams(streams) {}

ReplacingFile::~ReplacingFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed && !m_temp.isEmpty())
        removeTemporary();
}

void ReplacingFile::removeTemporary()
{
    int error = 0;
    try {
        if (g_failureHook)
            g_failureHook(Stage::Remove);
        if (::unlink(m_temp.constData()) != 0 && errno != ENOENT)
            error = errno;
    } catch (const IOError& failure) {
        error = failure.number();
    }
    if (error == 0)
        return;
    // A folder may let files be made but not removed (append-only, chattr
    // +a): the file stays behind, and the user hears its name to remove it.
    // This runs in the destructor, maybe while an error unwinds: nothing
    // may leave it.
    try {
        Main::ShowFailure(Locales::Temporary_file_not_removed(), QFile::decodeName(m_temp),
                          QString::fromLocal8Bit(std::strerror(error)));
    } catch (...) {
    }
}

void ReplacingFile::setFailureHook(std::function<void(Stage)> hook)
{
    g_failureHook = std::move(hook);
}

std::optional<int> ReplacingFile::descriptorNamed(const QByteArray& target)
{
    if (target == "-")
        return STDOUT_FILENO;
    // /proc/self/fd/N is itself a link, to the file the descriptor was
    // opened on: so each step looks at the folder before it follows the
    // name, and never follows a descriptor's own entry.
    QByteArray path = target;
    for (int hops = 0; hops < 40; ++hops) {
        const QByteArray folder = folderOf(path);
        if (char* real = ::realpath(folder.constData(), nullptr)) {
            const bool own = isOwnDescriptorFolder(QByteArray(real));
            std::free(real);
            if (own)
                return descriptorNumber(baseNameOf(path));
        }
        struct stat st;
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return std::nullopt;
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), link.data(), size_t(link.size()));
        if (n <= 0)
            return std::nullopt;
        link.truncate(n);
        if (!link.startsWith('/'))
            link.prepend(folder.endsWith('/') ? folder : folder + '/');
        path = link;
    }
    return std::nullopt;
}

QByteArray ReplacingFile::writtenFile(const QByteArray& target)
{
    return resolvedTarget(target);
}

ReplacingFile::TargetKind ReplacingFile::kindOf(const QByteArray& target)
{
    if (const std::optional<int> fd = descriptorNamed(target)) {
        struct stat st;
        if (::fstat(*fd, &st) == 0 && S_ISDIR(st.st_mode))
            return TargetKind::Folder;
        return TargetKind::Stream; // a closed one fails to open as a stream
    }
    struct stat st;
    // Nothing there yet, or nothing we can look at: open() will tell.
    if (::stat(target.constData(), &st) != 0)
        return TargetKind::Replaceable;
    if (S_ISREG(st.st_mode))
        return TargetKind::Replaceable;
    if (S_ISDIR(st.st_mode))
        return TargetKind::Folder;
    if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))
        return TargetKind::Stream;
    return TargetKind::Unwritable;
}

QByteArray ReplacingFile::temporaryPrefix(const QByteArray& target)
{
    const QByteArray folder = folderOf(target);
    QByteArray name = baseNameOf(target);
    const qsizetype room = NameLimit - 1 - qsizetype(sizeof ProgramSuffix - 1) - RandomLength;
    if (name.size() > room) {
        // Cut before a character, not inside one, so that the name still
        // reads as text.
        qsizetype cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.truncate(cut);
    }
    return folder + (folder.endsWith('/') ? "." : "/.") + name + ProgramSuffix;
}

void ReplacingFile::checkKind(const QByteArray& target, Streams streams)
{
    switch (kindOf(target)) {
    case TargetKind::Folder:
        failWithErrno(EISDIR);
    case TargetKind::Unwritable:
        throw IOError(EINVAL, QStringLiteral("Not a regular file, a FIFO or a character device"));
    case TargetKind::Stream:
        if (streams == Streams::Refused)
            throw IOError(ESPIPE, QStringLiteral("Not a regular file: this file type cannot be written to a pipe, "
                                                 "a terminal or a device"));
        return;
    case TargetKind::Replaceable:
        return;
    }
}

void ReplacingFile::checkCreatable(const QByteArray& target, Streams streams)
{
    checkKind(target, streams);
    if (const std::optional<int> fd = descriptorNamed(target)) {
        const int flags = ::fcntl(*fd, F_GETFL);
        if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY)
            failWithErrno(EBADF); // closed, or open for reading only (/dev/stdin)
        return;
    }
    if (kindOf(target) != TargetKind::Replaceable)
        return; // a FIFO or a device is opened as it is
    const QByteArray file = resolvedTarget(target);
    const QByteArray folder = folderOf(file);
    struct stat st;
    if (::stat(folder.constData(), &st) != 0)
        failWithErrno(errno);
    if (!S_ISDIR(st.st_mode))
        failWithErrno(ENOTDIR);
    // The temporary file is created in the folder and renamed there.
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        failWithErrno(errno);
    // For root, access() passes whatever the mode bits say; the mount's
    // read-only flag (which some network file systems leave to the server)
    // and the attributes below still stop it.
    struct statvfs volume;
    if (::statvfs(folder.constData(), &volume) == 0 && (volume.f_flag & ST_RDONLY))
        failWithErrno(EROFS);
    if (attributesForbidChange(folder))
        failWithErrno(EPERM);
    if (::stat(file.constData(), &st) == 0) {
        if (::faccessat(AT_FDCWD, file.constData(), W_OK, AT_EACCESS) != 0)
            failWithErrno(errno);
        if (attributesForbidChange(file))
            failWithErrno(EPERM);
    }
}

void ReplacingFile::open()
{
    if (g_failureHook)
        g_failureHook(Stage::Create);

    checkKind(m_target, m_streams);
    if (kindOf(m_target) == TargetKind::Stream) {
        openStream();
        return;
    }

    m_target = resolvedTarget(m_target);
    struct stat existing;
    const bool exists = ::stat(m_target.constData(), &existing) == 0;
    if (exists) {
        // Opening the target for writing would fail on a read-only file; a
        // rename would replace it silently.
        if (::faccessat(AT_FDCWD, m_target.constData(), W_OK, AT_EACCESS) != 0)
            failWithErrno(errno);
    }

    const QByteArray prefix = temporaryPrefix(m_target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = prefix + randomPart();
        // 0666 lets the umask decide, as for any new file; mkstemp's 0600
        // would hide the export from everyone else.
        const int fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR)
                continue;
            failWithErrno(errno);
        }
        m_fd = fd;
        m_temp = candidate;
        break;
    }
    if (m_fd < 0)
        failWithErrno(EEXIST);
    // A replaced file keeps its permissions.
    if (exists)
        ::fchmod(m_fd, existing.st_mode & 07777);
}

void ReplacingFile::openStream()
{
    m_stream = true;
    // A descriptor of our own is written through where it stands: a copy
    // shares its offset and its O_APPEND, so a log opened with >> keeps
    // what it held.
    if (const std::optional<int> fd = descriptorNamed(m_target)) {
        m_fd = ::fcntl(*fd, F_DUPFD_CLOEXEC, 0);
        if (m_fd < 0)
            failWithErrno(errno);
        return;
    }
    // No O_CREAT, no O_TRUNC: the stream is there and is written as it is.
    // Opening a FIFO waits for its reader; Ctrl-C ends the wait.
    for (;;) {
        m_fd = ::open(m_target.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (m_fd >= 0)
            return;
        if (errno != EINTR)
            failWithErrno(errno);
        App::checkInterrupt();
    }
}

void ReplacingFile::write(QByteArrayView bytes)
{
    if (m_readerGone)
        return;
    m_buffer.append(bytes.data(), bytes.size());
    if (m_buffer.size() >= BufferLimit)
        flushBuffer();
}

void ReplacingFile::flushBuffer()
{
    if (m_fd < 0)
        failWithErrno(EBADF);
    if (!m_readerGone && !writeAll(m_fd, m_buffer.constData(), m_buffer.size()))
        m_readerGone = true;
    m_buffer.clear();
}

void ReplacingFile::closeHandle()
{
    if (m_fd < 0)
        return;
    flushBuffer();
    const int fd = m_fd;
    m_fd = -1;
    // Linux closes the descriptor even when close() is interrupted.
    if (::close(fd) != 0 && errno != EINTR)
        failWithErrno(errno);
}

void ReplacingFile::commit()
{
    if (g_failureHook)
        g_failureHook(Stage::Commit);
    if (m_stream) {
        // Nothing to sync or rename: what was written has gone out.
        closeHandle();
        m_committed = true;
        return;
    }
    if (m_temp.isEmpty())
        failWithErrno(EBADF);
    if (m_fd >= 0) {
        flushBuffer();
        if (::fsync(m_fd) != 0)
            failWithErrno(errno);
        closeHandle();
    }
    // The last point at which the user can still keep the old file.
    App::checkInterrupt();
    if (::rename(m_temp.constData(), m_target.constData()) != 0)
        failWithErrno(errno);
    m_committed = true;
    // Best effort: makes the new name itself survive a power loss.
    const int folder = ::open(folderOf(m_target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}
