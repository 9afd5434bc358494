#include "outputs/replacingfile.h"

#include "settings/errors.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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
// the file it points to instead, as writing through the link would.
QByteArray resolvedTarget(const QByteArray& target)
{
    struct stat st;
    if (::lstat(target.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return target;
    char* real = ::realpath(target.constData(), nullptr);
    if (!real)
        return target; // a dangling link is replaced like any other name
    QByteArray resolved(real);
    std::free(real);
    return resolved;
}

void writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failWithErrno(errno);
        }
        data += n;
        size -= n;
    }
}
} // namespace

ReplacingFile::ReplacingFile(const QByteArray& target) : m_target(target) {}

ReplacingFile::~ReplacingFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed && !m_temp.isEmpty())
        ::unlink(m_temp.constData());
}

void ReplacingFile::setFailureHook(std::function<void(Stage)> hook)
{
    g_failureHook = std::move(hook);
}

void ReplacingFile::open()
{
    if (g_failureHook)
        g_failureHook(Stage::Create);
    m_target = resolvedTarget(m_target);

    struct stat existing;
    const bool exists = ::stat(m_target.constData(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            failWithErrno(EISDIR);
        // Opening the target for writing would fail on a read-only file; a
        // rename would replace it silently.
        if (::faccessat(AT_FDCWD, m_target.constData(), W_OK, AT_EACCESS) != 0)
            failWithErrno(errno);
    }

    // A short name of our own: the target's name plus a suffix could pass
    // the 255-byte limit of a file name.
    const QByteArray folder = folderOf(m_target);
    const QByteArray prefix = folder + (folder.endsWith('/') ? ".zendrik-" : "/.zendrik-");
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate =
            prefix + QByteArray::number(QRandomGenerator::global()->generate64() & 0xffffffffffULL, 36);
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

void ReplacingFile::write(QByteArrayView bytes)
{
    m_buffer.append(bytes.data(), bytes.size());
    if (m_buffer.size() >= BufferLimit)
        flushBuffer();
}

void ReplacingFile::flushBuffer()
{
    if (m_fd < 0)
        failWithErrno(EBADF);
    writeAll(m_fd, m_buffer.constData(), m_buffer.size());
    m_buffer.clear();
}

void ReplacingFile::closeHandle()
{
    if (m_fd < 0)
        return;
    flushBuffer();
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        failWithErrno(errno);
}

void ReplacingFile::commit()
{
    if (g_failureHook)
        g_failureHook(Stage::Commit);
    if (m_temp.isEmpty())
        failWithErrno(EBADF);
    if (m_fd >= 0) {
        flushBuffer();
        if (::fsync(m_fd) != 0)
            failWithErrno(errno);
        closeHandle();
    }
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
