#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <vector>

// The file-system layer of the walk and the probes: POSIX calls on native
// byte paths, relative to open folder descriptors so that names need not be
// valid UTF-8 and paths may exceed PATH_MAX. Every failure raises IOError
// with errno as its number. Links are never followed inside a walk.
namespace FileSystem {

enum class Type : quint8 { Other, File, Folder, Symlink, Fifo, Socket, CharDevice, BlockDevice };

struct Status {
    Type type = Type::Other;
    quint64 size = 0;
    qint64 created = 0;  // seconds since the epoch
    qint64 modified = 0; // seconds since the epoch
    quint64 device = 0;  // the file system's device number
    // The kernel marks the root of a mount (bind mounts included); where it
    // cannot say, a change of device against the parent decides.
    bool mountRoot = false;
    bool mountRootKnown = false;
};

// What a test can make fail. The hook returns an errno value to raise, or 0.
enum class Operation { OpenFolder, ReadFolder, StatItem, OpenFile, ReadFile };
using FaultHook = std::function<int(Operation operation, const QByteArray& path)>;
// Installs a hook (an empty one removes it); production code never does.
void setFaultHook(FaultHook hook);
bool faultHookSet();

// Creation time from statx data: the birth time where the file system keeps
// one, else the earlier of the modification and status-change times.
struct TimeStamps {
    bool hasBirth = false;
    qint64 birth = 0;
    qint64 modified = 0;
    qint64 changed = 0;
};
qint64 creationTime(const TimeStamps& times);

// An open folder. Moves, never copies; closes on destruction.
class Folder {
public:
    Folder() = default;
    ~Folder();
    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // The folder at a full path (links in it are followed, as a chosen
    // folder may be a link); raises IOError.
    static Folder open(const QByteArray& path);
    // A subfolder by name, without following a link; `path` is its full
    // path, for messages and the fault hook.
    static Folder openChild(const Folder& parent, QByteArrayView name, const QByteArray& path);

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    const QByteArray& path() const { return m_path; }

    // The names in the folder, in the order the file system lists them,
    // without "." and "..". Raises IOError.
    struct Listing {
        std::vector<char> bytes;        // every name, each followed by a 0 byte
        std::vector<quint32> offsets;   // start of each name in bytes
        std::vector<quint16> lengths;
        int count() const { return int(offsets.size()); }
        QByteArrayView name(int i) const { return QByteArrayView(bytes.data() + offsets[size_t(i)], lengths[size_t(i)]); }
    };
    Listing list() const;

    // Status of an item of this folder, links not followed. false when the
    // item has gone since the listing; raises IOError for other failures.
    bool statChild(QByteArrayView name, const QByteArray& path, Status& status) const;

    // Status of the folder itself.
    Status status() const;

    // true when the folder lies on a file system whose files the kernel
    // makes up as they are read (proc, sysfs, cgroup, debugfs, tracefs,
    // securityfs, pstore, bpf, configfs, efivarfs and the like): reading
    // one can act on the system (/proc/kmsg hands out the kernel's log
    // once), and the size it reports says nothing of its content. One
    // fstatfs call; false when that fails.
    bool onPseudoFileSystem() const;

    // Up to `maxBytes` of a regular file in this folder (`relativePath` may
    // have several components). Never opens anything but a regular file:
    // isRegular is false, and nothing is read, for FIFOs, devices and the
    // like. Raises IOError, errno ENOENT included.
    QByteArray readFile(QByteArrayView relativePath, const QByteArray& path, qint64 maxBytes,
                        bool* isRegular = nullptr) const;

private:
    int m_fd = -1;
    QByteArray m_path;
};

// One item of a folder as the walk and the probes see it.
struct FileItem {
    QByteArray path; // full native path
    int nameOffset = 0;
    Status status;
    // The folder that holds the item while the walk has it open, so that
    // the probes work relative to it; null for an item made from a path.
    const Folder* folder = nullptr;
    // The item's folder is on a pseudo file system (onPseudoFileSystem):
    // nothing of it is ever read.
    bool pseudoFileSystem = false;

    QByteArrayView name() const { return QByteArrayView(path).sliced(nameOffset); }
    bool isFolder() const { return status.type == Type::Folder; }
};

// The item at a full path, links not followed, with pseudoFileSystem
// from the folder that holds it. Raises IOError.
FileItem itemAt(const QByteArray& path);

// Whether a statfs f_type is one of the pseudo file systems whose files
// are never read (Folder::onPseudoFileSystem).
bool isPseudoFileSystemType(qint64 type);

// Status of a full path, following links when asked. Raises IOError.
Status statPath(const QByteArray& path, bool followLinks);
// true when the path leads to a folder (following links); never raises.
bool isFolder(const QByteArray& path);

// Absolute, without "." and ".." components, repeated or trailing "/".
QByteArray cleanPath(const QByteArray& path);
// "/a/b" for "/a/b/c", "/" for "/a", empty for "/".
QByteArray parentPath(const QByteArray& path);
// The last component; "/" for "/".
QByteArray baseName(const QByteArray& path);

// true for "/" and for every mount point (the root of a volume).
bool isVolumeRoot(const QByteArray& path);
// Display name of a volume root: its label where /dev/disk/by-label has one
// for its device; else the host name for "/" ("Root" when there is none),
// and the mount point's own name for other volumes. Labels and names are
// given as their texts (catalog/nametext.h).
QString volumeName(const QByteArray& rootPath, quint64 device);
// The name the user sees for a folder: the volume's display name for a
// volume root, else its name's text (catalog/nametext.h).
QString displayName(const QByteArray& path);
// Where labels are looked up; tests point it elsewhere. Empty restores.
void setLabelDirectory(const QByteArray& folder);

// The user's home folder.
QByteArray homeFolder();

} // namespace FileSystem

using FileSystem::FileItem;
