#include "catalog/probes.h"

#include "catalog/kinds.h"
#include "catalog/plist.h"
#include "catalog/walker.h"
#include "settings/errors.h"
#include "settings/reporting.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace Probes {
namespace {

// One byte beyond what Plist accepts: a longer Info.plist then reaches the
// parser oversized and is refused whole, rather than cut to a prefix that
// might still parse.
constexpr qint64 PlistBytes = Plist::MaxBytes + 1;

FileSystem::Folder openItemFolder(const FileItem& item)
{
    if (item.folder)
        return FileSystem::Folder::openChild(*item.folder, item.name(), item.path);
    return FileSystem::Folder::open(item.path);
}

QByteArray readHead(const FileItem& item, bool* isRegular)
{
    if (item.folder)
        return item.folder->readFile(item.name(), item.path, HeadBytes, isRegular);
    const FileSystem::Folder parent = FileSystem::Folder::open(FileSystem::parentPath(item.path));
    return parent.readFile(item.name(), item.path, HeadBytes, isRegular);
}

// Sums a folder's contents depth first with an explicit stack. Each
// folder is listed whole, its files counted and its subfolders' names kept,
// before any of them is entered; so a folder's descriptor is needed again
// only to open its next subfolder. Only the deepest folders of the stack
// keep theirs (MaxOpenFolders in all, the package's own always); a
// shallower one is reopened by name from its nearest open ancestor when
// its next subfolder is due. A package that nests deeper than the process
// may open descriptors is then summed whole instead of failing at the limit.
class ContentSummer {
public:
    ContentSize sum(const FileItem& item)
    {
        Frame top;
        top.path = item.path;
        try {
            top.folder = openItemFolder(item);
        } catch (const IOError& error) {
            incomplete(error);
            return m_total;
        }
        m_frames.push_back(std::move(top));
        enter(m_frames.back());
        while (!m_frames.empty()) {
            const size_t index = m_frames.size() - 1;
            Frame& frame = m_frames.back();
            if (frame.next == frame.subfolders.size()) {
                if (!m_open.empty() && m_open.back() == index)
                    m_open.pop_back();
                m_frames.pop_back();
                continue;
            }
            Frame child;
            child.name = std::move(frame.subfolders[frame.next++]);
            if (!frame.folder.isOpen() && !reopen(index)) {
                frame.next = frame.subfolders.size();
                continue;
            }
            child.path = QByteArray(frame.path).append('/').append(child.name);
            try {
                child.folder = FileSystem::Folder::openChild(frame.folder, child.name, child.path);
            } catch (const IOError& error) {
                incomplete(error);
                continue;
            }
            m_frames.push_back(std::move(child));
            opened(index + 1);
            enter(m_frames.back());
        }
        return m_total;
    }

private:
    struct Frame {
        QByteArray name; // in the frame above
        QByteArray path; // full path, for messages and the fault hook
        FileSystem::Folder folder; // closed while it is not among the deepest
        std::vector<QByteArray> subfolders;
        size_t next = 0; // the next subfolder to enter
    };

    // Sparse files make sizes that no disk holds: five of 4 EiB pass
    // 2^64 and a plain sum would wrap below one of them. The total stops
    // at the largest value the Length column (a signed 64-bit INTEGER)
    // can hold.
    static quint64 addSaturated(quint64 total, quint64 size)
    {
        constexpr quint64 Largest = quint64(std::numeric_limits<qint64>::max());
        return size >= Largest - std::min(total, Largest) ? Largest : total + size;
    }

    // Part of the package cannot be read: the first such failure is the
    // one the walk reports.
    void incomplete(const IOError& error)
    {
        if (m_total.complete)
            m_total.failure = error.message();
        m_total.complete = false;
    }

    // Counts the files of a folder and keeps the names of its subfolders.
    void enter(Frame& frame)
    {
        FileSystem::Folder::Listing listing;
        try {
            listing = frame.folder.list();
        } catch (const IOError& error) {
            incomplete(error);
            return;
        }
        QByteArray path = frame.path + '/';
        const qsizetype prefix = path.size();
        for (int i = 0; i < listing.count(); ++i) {
            const QByteArrayView name = listing.name(i);
            path.truncate(prefix);
            path.append(name);
            FileSystem::Status status;
            try {
                if (!frame.folder.statChild(name, path, status))
                    continue;
            } catch (const IOError& error) {
                incomplete(error);
                continue;
            }
            if (status.type == FileSystem::Type::Folder)
                frame.subfolders.push_back(name.toByteArray());
            else
                m_total.bytes = addSaturated(m_total.bytes, status.size);
        }
    }

    // Opens the closed frame at `index` again, and the closed ones between
    // it and its nearest open ancestor. false when one cannot be opened.
    bool reopen(size_t index)
    {
        size_t from = m_open.empty() ? 0 : m_open.back(); // the deepest open frame above
        for (size_t i = from + 1; i <= index; ++i) {
            Frame& frame = m_frames[i];
            try {
                frame.folder = FileSystem::Folder::openChild(m_frames[i - 1].folder, frame.name, frame.path);
            } catch (const IOError& error) {
                incomplete(error);
                return false;
            }
            opened(i);
        }
        return true;
    }

    // Frames open besides the package's own are opened deepest last: the
    // shallowest one goes first when there are too many.
    void opened(size_t index)
    {
        m_open.push_back(index);
        while (m_open.size() + 1 > size_t(MaxOpenFolders)) {
            m_frames[m_open.front()].folder = FileSystem::Folder();
            m_open.pop_front();
        }
    }

    std::vector<Frame> m_frames;
    std::deque<size_t> m_open; // indexes of open frames other than the first, shallowest first
    ContentSize m_total;
};

} // namespace

bool isApplicationName(QByteArrayView name)
{
    return name.size() >= 4 && name.sliced(name.size() - 4).compare(".app", Qt::CaseInsensitive) == 0;
}

ContentSize contentSize(const FileItem& folder)
{
    return ContentSummer().sum(folder);
}

QString bundleVersion(const FileItem& bundle)
{
    QByteArray data;
    bool regular = false;
    try {
        const FileSystem::Folder folder = openItemFolder(bundle);
        data = folder.readFile("Contents/Info.plist", bundle.path + "/Contents/Info.plist", PlistBytes, &regular);
    } catch (const IOError& error) {
        if (error.number() == ENOENT || error.number() == ENOTDIR)
            return QString();
        throw;
    }
    if (!regular)
        return QString();
    return Plist::bundleVersion(data);
}

Answer<QString> LocalSource::kind(const FileItem& item)
{
    using FileSystem::Type;
    switch (item.status.type) {
    case Type::File: {
        const QString text = m_kinds.forName(item.name());
        if (!text.isEmpty())
            return Answer<QString>::of(text);
        // Content is read only where it can tell something and reading it
        // does nothing: an empty file has the kind its empty content gives,
        // unread; a file that the kernel makes up (/proc/kmsg) is never
        // read, and is of no kind that its name does not give.
        if (item.pseudoFileSystem)
            return Answer<QString>::of(m_kinds.forMimeType(QStringLiteral("application/octet-stream")));
        if (item.status.size == 0)
            return Answer<QString>::of(m_kinds.forMimeType(QStringLiteral("application/x-zerosize")));
        return Answer<QString>::notFound();
    }
    case Type::Folder:
        if (!Main::FolderCheck(item.name()))
            return Answer<QString>::of(m_kinds.forPackage(item.name()));
        return Answer<QString>::of(m_kinds.forMimeType(QStringLiteral("inode/directory")));
    case Type::Symlink:
        return Answer<QString>::of(m_kinds.forMimeType(QStringLiteral("inode/symlink")));
    case Type::Fifo:
        return Answer<QString>::of(m_kinds.forMimeType(QStringLiteral("inode/fifo")));
    case Type::Socket:
        return Answer<QString>::of(m_kinds.forMimeType(QStringLiteral("inode/socket")));
    case Type::CharDevice:
        return Answer<QString>::of(m_kinds.forMimeType(QStringLiteral("inode/chardevice")));
    case Type::BlockDevice:
        return Answer<QString>::of(m_kinds.forMimeType(QStringLiteral("inode/blockdevice")));
    case Type::Other:
        break;
    }
    return Answer<QString>::none();
}

Answer<quint64> LocalSource::size(const FileItem& item)
{
    if (!item.isFolder())
        return Answer<quint64>::of(item.status.size);
    const ContentSize total = contentSize(item);
    return total.complete ? Answer<quint64>::of(total.bytes) : Answer<quint64>::partOf(total.bytes, total.failure);
}

Answer<QString> LocalSource::version(const FileItem& item)
{
    if (!item.isFolder() || item.pseudoFileSystem)
        return Answer<QString>::none();
    try {
        const QString version = bundleVersion(item);
        return version.isNull() ? Answer<QString>::none() : Answer<QString>::of(version);
    } catch (const IOError&) {
        // The fallback would read the same list again (and size the whole
        // package for nothing): a list that cannot be read gives no version.
        return Answer<QString>::none();
    }
}

std::optional<FileInfo> LocalSource::fileInfo(const FileItem& item)
{
    FileInfo info;
    if (item.status.type == FileSystem::Type::File && !item.pseudoFileSystem && item.status.size > 0) {
        // A file whose content cannot be read is of the unknown kind, as
        // one whose content tells nothing: that is no failure to tell, as
        // its size and dates are still recorded.
        try {
            bool regular = false;
            const QByteArray head = readHead(item, &regular);
            info.kind = regular ? m_kinds.forContent(head) : kind(item).value;
        } catch (const IOError&) {
        }
        if (info.kind.isEmpty())
            info.kind = m_kinds.forMimeType(QStringLiteral("application/octet-stream"));
    } else {
        info.kind = kind(item).value;
    }
    if (item.isFolder()) {
        const ContentSize total = contentSize(item);
        info.size = total.bytes;
        info.sizePartial = !total.complete;
        info.sizeFailure = total.failure;
    } else {
        info.size = item.status.size;
    }
    if (item.isFolder() && isApplicationName(item.name()) && !item.pseudoFileSystem) {
        // A bundle whose list cannot be read still has a kind and a size.
        try {
            info.version = bundleVersion(item);
        } catch (const IOError&) {
        }
    }
    return info;
}

} // namespace Probes

ItemProbes::ItemProbes(Probes::MetadataSource& source, Reporter report, ReadFailure unreadable)
    : m_source(source), m_report(std::move(report)), m_unreadable(std::move(unreadable))
{
}

namespace {

// "Error" where no metadata source can be started at all.
QString errorText(const std::exception& error)
{
    return dynamic_cast<const ShellNotAvailableError*>(&error) ? QStringLiteral("Error") : QString();
}

// A failure that no metadata source could even start is the probe's own
// answer; any other goes to the walk's reporter.
template <class Reporter>
auto reporterFor(const Reporter& report)
{
    return [&report](const std::exception& error, const QString& location) {
        return dynamic_cast<const ShellNotAvailableError*>(&error) != nullptr || report(error, location);
    };
}

} // namespace

template <class T, class Substitute>
T ItemProbes::probe(const FileItem& item, const QString& location, Ask<T> ask, T Probes::FileInfo::*field,
                    Substitute substitute, Partial* partial)
{
    return App::Guard(
        location,
        [&] {
            const Probes::Answer<T> answer = (m_source.*ask)(item);
            switch (answer.status) {
            case Probes::Answer<T>::Value:
                if (partial) {
                    partial->happened = answer.partial;
                    partial->failure = answer.failure;
                }
                return answer.value;
            case Probes::Answer<T>::NoAttribute:
                return T{};
            case Probes::Answer<T>::NotFound:
                break;
            }
            const Probes::FileInfo* info = FileInfoScript(item);
            if (info && partial && partial->fallbackHappened) {
                partial->happened = info->*partial->fallbackHappened;
                partial->failure = info->*partial->fallbackFailure;
            }
            return info ? info->*field : T{};
        },
        substitute, reporterFor(m_report));
}

QString ItemProbes::FileKind(const FileItem& item)
{
    return probe(item, QStringLiteral("Main.FileKind"), &Probes::MetadataSource::kind, &Probes::FileInfo::kind,
                 errorText);
}

qint64 ItemProbes::FolderLength(const FileItem& item)
{
    if (!item.isFolder())
        return 0;
    Partial partial{&Probes::FileInfo::sizePartial, &Probes::FileInfo::sizeFailure, false, QString()};
    // A size is never an error's number: a source that fails gives 0, and
    // the failure has gone to the reporter.
    const quint64 size = probe(item, QStringLiteral("Main.FolderLength"), &Probes::MetadataSource::size,
                               &Probes::FileInfo::size, [](const std::exception&) { return quint64(0); }, &partial);
    if (partial.happened && m_unreadable)
        m_unreadable(item.path, partial.failure);
    return qint64(std::min<quint64>(size, quint64(std::numeric_limits<qint64>::max())));
}

QString ItemProbes::AppVersion(const FileItem& item)
{
    if (!item.isFolder())
        return QString();
    return probe(item, QStringLiteral("Main.AppVersion"), &Probes::MetadataSource::version, &Probes::FileInfo::version,
                 errorText);
}

const Probes::FileInfo* ItemProbes::FileInfoScript(const FileItem& item)
{
    if (!fileInfo)
        fileInfo = m_source.fileInfo(item);
    return fileInfo ? &*fileInfo : nullptr;
}
