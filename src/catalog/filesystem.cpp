#include "catalog/filesystem.h"

#include "catalog/nametext.h"
#include "settings/errors.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <new>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace FileSystem {
namespace {

FaultHook g_faultHook;
QByteArray g_labelDirectory;

[[noreturn]] void raise(int error, const QByteArray& path)
{
    // The kernel short of memory for a folder or a name is the process
    // running out of memory, not an item that cannot be read: it ends the
    // run, rather than being told once per folder.
    if (error == ENOMEM)
        throw std::bad_alloc();
    throw IOError(error, QString::fromLocal8Bit(std::strerror(error)) + QStringLiteral(": ") + QString::fromUtf8(path));
}

// The errno that a test wants the operation to fail with, or 0.
int injectedFault(Operation operation, const QByteArray& path)
{
    return g_faultHook ? g_faultHook(operation, path) : 0;
}

void checkFault(Operation operation, const QByteArray& path)
{
    if (const int error = injectedFault(operation, path))
        raise(error, path);
}

// A name as a C string. Linux names are at most 255 bytes; a longer view is
// not a name, and the kernel will say so.
class CName {
public:
    explicit CName(QByteArrayView name)
    {
        if (name.size() < qsizetype(sizeof m_buffer)) {
            std::memcpy(m_buffer, name.data(), size_t(name.size()));
            m_buffer[name.size()] = 0;
            m_text = m_buffer;
        } else {
            m_long = name.toByteArray();
            m_text = m_long.constData();
        }
    }
    const char* c_str() const { return m_text; }

private:
    char m_buffer[256];
    QByteArray m_long;
    const char* m_text;
};

constexpr unsigned StatxMask = STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME | STATX_CTIME | STATX_BTIME;

Type typeOf(unsigned mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG:
        return Type::File;
    case S_IFDIR:
        return Type::Folder;
    case S_IFLNK:
        return Type::Symlink;
    case S_IFIFO:
        return Type::Fifo;
    case S_IFSOCK:
        return Type::Socket;
    case S_IFCHR:
        return Type::CharDevice;
    case S_IFBLK:
        return Type::BlockDevice;
    default:
        return Type::Other;
    }
}

Status statusOf(const struct statx& x)
{
    Status s;
    s.type = typeOf(x.stx_mode);
    s.size = x.stx_size;
    s.modified = x.stx_mtime.tv_sec;
    TimeStamps times;
    times.hasBirth = (x.stx_mask & STATX_BTIME) != 0;
    times.birth = x.stx_btime.tv_sec;
    times.modified = x.stx_mtime.tv_sec;
    times.changed = x.stx_ctime.tv_sec;
    s.created = creationTime(times);
    s.device = makedev(x.stx_dev_major, x.stx_dev_minor);
    if (x.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) {
        s.mountRootKnown = true;
        s.mountRoot = (x.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    }
    return s;
}

// AT_NO_AUTOMOUNT: looking at an automount point must not mount it, as
// find and ls do not.
int statxAt(int dirFd, const char* name, int flags, struct statx& x)
{
    return ::statx(dirFd, name, flags | AT_NO_AUTOMOUNT | AT_STATX_SYNC_AS_STAT, StatxMask, &x);
}

std::vector<QByteArray> components(const QByteArray& cleanAbsolutePath)
{
    std::vector<QByteArray> parts;
    for (const QByteArray& part : cleanAbsolutePath.split('/')) {
        if (!part.isEmpty())
            parts.push_back(part);
    }
    return parts;
}

} // namespace

bool faultHookSet()
{
    return bool(g_faultHook);
}

void setFaultHook(FaultHook hook)
{
    g_faultHook = std::move(hook);
}

qint64 creationTime(const TimeStamps& times)
{
    // Files that came with a disk image report a birth time of 0 (the epoch)
    // although the file system has birth times: that is no creation date.
    if (times.hasBirth && times.birth != 0)
        return times.birth;
    return std::min(times.modified, times.changed);
}

Folder::~Folder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Folder::Folder(Folder&& other) noexcept : m_fd(other.m_fd), m_path(std::move(other.m_path))
{
    other.m_fd = -1;
}

Folder& Folder::operator=(Folder&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
    }
    return *this;
}

Folder Folder::open(const QByteArray& path)
{
    checkFault(Operation::OpenFolder, path);
    Folder folder;
    folder.m_path = path;
    folder.m_fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.m_fd >= 0)
        return folder;
    if (errno != ENAMETOOLONG || !path.startsWith('/'))
        raise(errno, path);
    // A path longer than PATH_MAX cannot be opened whole; each of its
    // components can, relative to the one before.
    int fd = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        raise(errno, path);
    for (const QByteArray& part : components(path)) {
        const int next = ::openat(fd, part.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int error = errno;
        ::close(fd);
        if (next < 0)
            raise(error, path);
        fd = next;
    }
    folder.m_fd = fd;
    return folder;
}

Folder Folder::openChild(const Folder& parent, QByteArrayView name, const QByteArray& path)
{
    checkFault(Operation::OpenFolder, path);
    Folder folder;
    folder.m_path = path;
    folder.m_fd = ::openat(parent.m_fd, CName(name).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder.m_fd < 0)
        raise(errno, path);
    return folder;
}

Folder::Listing Folder::list() const
{
    checkFault(Operation::ReadFolder, m_path);
    Listing listing;
    listing.bytes.reserve(1024);
    alignas(8) char buffer[32768];
    for (;;) {
        const ssize_t n = ::getdents64(m_fd, buffer, sizeof buffer);
        if (n < 0)
            raise(errno, m_path);
        if (n == 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            const size_t length = std::strlen(name);
            listing.offsets.push_back(quint32(listing.bytes.size()));
            listing.lengths.push_back(quint16(length));
            listing.bytes.insert(listing.bytes.end(), name, name + length + 1);
        }
    }
    return listing;
}

bool Folder::statChild(QByteArrayView name, const QByteArray& path, Status& status) const
{
    struct statx x;
    int error = injectedFault(Operation::StatItem, path);
    if (error == 0 && statxAt(m_fd, CName(name).c_str(), AT_SYMLINK_NOFOLLOW, x) != 0)
        error = errno;
    if (error != 0) {
        // An item deleted between the listing and this look is no longer
        // part of the folder; the walk goes on without it.
        if (error == ENOENT)
            return false;
        raise(error, path);
    }
    status = statusOf(x);
    return true;
}

Status Folder::status() const
{
    struct statx x;
    if (statxAt(m_fd, "", AT_EMPTY_PATH, x) != 0)
        raise(errno, m_path);
    return statusOf(x);
}

bool Folder::onPseudoFileSystem() const
{
    struct statfs info;
    return ::fstatfs(m_fd, &info) == 0 && isPseudoFileSystemType(qint64(info.f_type));
}

QByteArray Folder::readFile(QByteArrayView relativePath, const QByteArray& path, qint64 maxBytes,
                            bool* isRegular) const
{
    if (isRegular)
        *isRegular = false;
    const QByteArray relative = relativePath.toByteArray();
    // Opening a FIFO waits for a writer and opening a device can act on it:
    // only a regular file is opened, and O_NONBLOCK keeps a FIFO swapped in
    // after the look from blocking the open.
    struct stat before;
    if (::fstatat(m_fd, relative.constData(), &before, AT_SYMLINK_NOFOLLOW) != 0)
        raise(errno, path);
    if (!S_ISREG(before.st_mode))
        return QByteArray();
    checkFault(Operation::OpenFile, path);
    const int fd = ::openat(m_fd, relative.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        raise(errno, path);
    struct stat after;
    if (::fstat(fd, &after) != 0 || !S_ISREG(after.st_mode)) {
        ::close(fd);
        return QByteArray();
    }
    if (isRegular)
        *isRegular = true;
    QByteArray data;
    const qint64 want = std::min<qint64>(maxBytes, after.st_size > 0 ? after.st_size : maxBytes);
    data.resize(qsizetype(want));
    qint64 got = 0;
    try {
        checkFault(Operation::ReadFile, path);
        while (got < want) {
            const ssize_t n = ::read(fd, data.data() + got, size_t(want - got));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                raise(errno, path);
            }
            if (n == 0)
                break;
            got += n;
        }
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    data.truncate(qsizetype(got));
    return data;
}

FileItem itemAt(const QByteArray& path)
{
    FileItem item;
    item.path = path;
    item.nameOffset = int(path.lastIndexOf('/') + 1);
    item.status = statPath(path, false);
    const QByteArray parent = parentPath(cleanPath(path));
    struct statfs info;
    item.pseudoFileSystem = ::statfs(parent.isEmpty() ? "/" : parent.constData(), &info) == 0
        && isPseudoFileSystemType(qint64(info.f_type));
    return item;
}

bool isPseudoFileSystemType(qint64 type)
{
    // Magic numbers that <linux/magic.h> may not name on every system.
    constexpr qint64 ConfigFsMagic = 0x62656570;
    constexpr qint64 FuseCtlMagic = 0x65735543;
    constexpr qint64 MqueueMagic = 0x19800202;
    // devtmpfs is missing: it reports tmpfs's number, so /dev cannot be told
    // from a RAM disk this way. Its device nodes are never opened anyway,
    // and a regular file there is an ordinary file in memory.
    switch (quint32(type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case PSTOREFS_MAGIC:
    case BPF_FS_MAGIC:
    case quint32(ConfigFsMagic):
    case EFIVARFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case BINFMTFS_MAGIC:
    case quint32(FuseCtlMagic):
    case quint32(MqueueMagic):
    case SELINUX_MAGIC:
    case SMACK_MAGIC:
    case NSFS_MAGIC:
    case RDTGROUP_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

Status statPath(const QByteArray& path, bool followLinks)
{
    checkFault(Operation::StatItem, path);
    struct statx x;
    const int flags = followLinks ? 0 : AT_SYMLINK_NOFOLLOW;
    if (statxAt(AT_FDCWD, path.constData(), flags, x) == 0)
        return statusOf(x);
    if (errno != ENAMETOOLONG || path == "/")
        raise(errno, path);
    const QByteArray clean = cleanPath(path);
    const Folder parent = Folder::open(parentPath(clean));
    const QByteArray name = baseName(clean);
    if (statxAt(parent.fd(), name.constData(), flags, x) != 0)
        raise(errno, path);
    return statusOf(x);
}

bool isFolder(const QByteArray& path)
{
    if (path.isEmpty())
        return false;
    try {
        return statPath(path, true).type == Type::Folder;
    } catch (const IOError&) {
        return false;
    }
}

QByteArray cleanPath(const QByteArray& path)
{
    QByteArray absolute = path;
    if (!absolute.startsWith('/')) {
        char* cwd = ::getcwd(nullptr, 0);
        absolute = QByteArray(cwd ? cwd : "/") + '/' + path;
        std::free(cwd);
    }
    std::vector<QByteArray> kept;
    for (const QByteArray& part : absolute.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            if (!kept.empty())
                kept.pop_back();
            continue;
        }
        kept.push_back(part);
    }
    if (kept.empty())
        return QByteArray("/");
    QByteArray result;
    for (const QByteArray& part : kept)
        result += '/' + part;
    return result;
}

QByteArray parentPath(const QByteArray& path)
{
    if (path == "/" || path.isEmpty())
        return QByteArray();
    const qsizetype slash = path.lastIndexOf('/');
    if (slash <= 0)
        return QByteArray("/");
    return path.left(slash);
}

QByteArray baseName(const QByteArray& path)
{
    if (path == "/")
        return path;
    return path.mid(path.lastIndexOf('/') + 1);
}

bool isVolumeRoot(const QByteArray& path)
{
    if (path == "/")
        return true;
    const Status own = statPath(path, true);
    if (own.mountRootKnown)
        return own.mountRoot;
    const QByteArray parent = parentPath(path);
    return parent.isEmpty() || statPath(parent, true).device != own.device;
}

QString volumeName(const QByteArray& rootPath, quint64 device)
{
    const QByteArray labels = g_labelDirectory.isEmpty() ? QByteArray("/dev/disk/by-label") : g_labelDirectory;
    if (DIR* dir = ::opendir(labels.constData())) {
        QByteArray found;
        while (const struct dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            struct stat target;
            if (::fstatat(::dirfd(dir), entry->d_name, &target, 0) == 0 && S_ISBLK(target.st_mode)
                && quint64(target.st_rdev) == device) {
                // udev writes the characters of a label that are unsafe in a
                // file name as \xHH ("My\x20Disk"): the form of a name's text.
                found = NameText::toBytes(entry->d_name);
                break;
            }
        }
        ::closedir(dir);
        if (!found.isEmpty())
            return NameText::toString(found);
    }
    if (rootPath == "/") {
        const QString host = QSysInfo::machineHostName();
        return host.isEmpty() ? QStringLiteral("Root") : host;
    }
    return NameText::toString(baseName(rootPath));
}

QString displayName(const QByteArray& path)
{
    if (isVolumeRoot(path))
        return volumeName(path, statPath(path, true).device);
    return NameText::toString(baseName(path));
}

void setLabelDirectory(const QByteArray& folder)
{
    g_labelDirectory = folder;
}

QByteArray homeFolder()
{
    return QFile::encodeName(QDir::homePath());
}

} // namespace FileSystem
