#include "catalog/probes.h"

#include "catalog/kinds.h"
#include "catalog/plist.h"
#include "catalog/walker.h"
#include "settings/errors.h"
#include "settings/reporting.h"

#include <algorithm>
#include <limits>

namespace Probes {
namespace {

// Enough of a file for the mime database's content rules: the furthest
// rule that Qt can apply to its own 16 KiB sample (text/x-qml) ends before
// byte 3012. Reading less keeps files without a telling name cheap.
constexpr qint64 HeadBytes = 4096;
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

quint64 sumFolder(const FileSystem::Folder& folder, bool strict)
{
    quint64 total = 0;
    const FileSystem::Folder::Listing listing = folder.list();
    for (int i = 0; i < listing.count(); ++i) {
        const QByteArrayView name = listing.name(i);
        const QByteArray path = QByteArray(folder.path()).append('/').append(name);
        try {
            FileSystem::Status status;
            if (!folder.statChild(name, path, status))
                continue;
            if (status.type == FileSystem::Type::Folder)
                total += sumFolder(FileSystem::Folder::openChild(folder, name, path), strict);
            else
                total += status.size;
        } catch (const IOError&) {
            if (strict)
                throw;
        }
    }
    return total;
}

bool isApplicationName(QByteArrayView name)
{
    return name.size() >= 4 && QByteArrayView(name.sliced(name.size() - 4)).compare(".app", Qt::CaseInsensitive) == 0;
}

} // namespace

quint64 contentSize(const FileItem& folder, bool strict)
{
    return sumFolder(openItemFolder(folder), strict);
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
    const QString version = Plist::bundleVersion(data);
    return version.isEmpty() ? QString() : version;
}

Answer<QString> LocalSource::kind(const FileItem& item)
{
    using FileSystem::Type;
    switch (item.status.type) {
    case Type::File: {
        const QString text = m_kinds.forName(item.name());
        return text.isEmpty() ? Answer<QString>::notFound() : Answer<QString>::of(text);
    }
    case Type::Folder:
        if (!Main::FolderCheck(QString::fromUtf8(item.name())))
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
    try {
        return Answer<quint64>::of(contentSize(item, true));
    } catch (const IOError&) {
        return Answer<quint64>::notFound();
    }
}

Answer<QString> LocalSource::version(const FileItem& item)
{
    if (!item.isFolder())
        return Answer<QString>::none();
    try {
        const QString version = bundleVersion(item);
        return version.isNull() ? Answer<QString>::none() : Answer<QString>::of(version);
    } catch (const IOError&) {
        return Answer<QString>::notFound();
    }
}

std::optional<FileInfo> LocalSource::fileInfo(const FileItem& item)
{
    FileInfo info;
    if (item.status.type == FileSystem::Type::File) {
        bool regular = false;
        const QByteArray head = readHead(item, &regular);
        info.kind = regular ? m_kinds.forContent(head) : kind(item).value;
    } else {
        info.kind = kind(item).value;
    }
    info.size = item.isFolder() ? contentSize(item, false) : item.status.size;
    if (item.isFolder() && isApplicationName(item.name())) {
        // A bundle whose list cannot be read still has a kind and a size.
        try {
            info.version = bundleVersion(item);
        } catch (const IOError&) {
        }
    }
    info.package = item.isFolder() && !Main::FolderCheck(QString::fromUtf8(item.name()));
    return info;
}

} // namespace Probes

ItemProbes::ItemProbes(Probes::MetadataSource& source, Reporter report) : m_source(source), m_report(std::move(report))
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
T ItemProbes::probe(const FileItem& item, const char* location, Ask<T> ask, T Probes::FileInfo::*field,
                    Substitute substitute)
{
    return App::Guard(
        QString::fromLatin1(location),
        [&] {
            const Probes::Answer<T> answer = (m_source.*ask)(item);
            switch (answer.status) {
            case Probes::Answer<T>::Value:
                return answer.value;
            case Probes::Answer<T>::NoAttribute:
                return T{};
            case Probes::Answer<T>::NotFound:
                break;
            }
            const Probes::FileInfo* info = FileInfoScript(item);
            return info ? info->*field : T{};
        },
        substitute, reporterFor(m_report));
}

QString ItemProbes::FileKind(const FileItem& item)
{
    return probe(item, "Main.FileKind", &Probes::MetadataSource::kind, &Probes::FileInfo::kind, errorText);
}

qint64 ItemProbes::FolderLength(const FileItem& item)
{
    if (!item.isFolder())
        return 0;
    const quint64 size = probe(item, "Main.FolderLength", &Probes::MetadataSource::size, &Probes::FileInfo::size,
                               [](const std::exception& error) { return quint64(errorNumber(error)); });
    return qint64(std::min<quint64>(size, quint64(std::numeric_limits<qint64>::max())));
}

QString ItemProbes::AppVersion(const FileItem& item)
{
    if (!item.isFolder())
        return QString();
    return probe(item, "Main.AppVersion", &Probes::MetadataSource::version, &Probes::FileInfo::version, errorText);
}

const Probes::FileInfo* ItemProbes::FileInfoScript(const FileItem& item)
{
    if (!fileInfo)
        fileInfo = m_source.fileInfo(item);
    return fileInfo ? &*fileInfo : nullptr;
}
