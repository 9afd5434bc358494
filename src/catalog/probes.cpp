#include "catalog/probes.h"

#include "catalog/kinds.h"
#include "catalog/mainstate.h"
#include "catalog/plist.h"
#include "catalog/walker.h"
#include "settings/errors.h"
#include "settings/reporting.h"

#include <limits>

namespace Probes {
namespace {

MetadataSource* g_source = nullptr;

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

MetadataSource& source()
{
    static LocalSource local;
    return g_source ? *g_source : local;
}

void setSource(MetadataSource* source)
{
    g_source = source;
}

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

Answer LocalSource::kind(const FileItem& item)
{
    using FileSystem::Type;
    switch (item.status.type) {
    case Type::File: {
        const QString text = Kinds::forName(item.name());
        return text.isEmpty() ? Answer::notFound() : Answer::value(text);
    }
    case Type::Folder:
        if (!Main::FolderCheck(QString::fromUtf8(item.name())))
            return Answer::value(Kinds::forPackage(item.name()));
        return Answer::value(Kinds::forMimeType(QStringLiteral("inode/directory")));
    case Type::Symlink:
        return Answer::value(Kinds::forMimeType(QStringLiteral("inode/symlink")));
    case Type::Fifo:
        return Answer::value(Kinds::forMimeType(QStringLiteral("inode/fifo")));
    case Type::Socket:
        return Answer::value(Kinds::forMimeType(QStringLiteral("inode/socket")));
    case Type::CharDevice:
        return Answer::value(Kinds::forMimeType(QStringLiteral("inode/chardevice")));
    case Type::BlockDevice:
        return Answer::value(Kinds::forMimeType(QStringLiteral("inode/blockdevice")));
    case Type::Other:
        break;
    }
    return Answer::none();
}

Answer LocalSource::size(const FileItem& item)
{
    if (!item.isFolder())
        return Answer::value(QString::number(item.status.size));
    try {
        return Answer::value(QString::number(contentSize(item, true)));
    } catch (const IOError&) {
        return Answer::notFound();
    }
}

Answer LocalSource::version(const FileItem& item)
{
    if (!item.isFolder())
        return Answer::none();
    try {
        const QString version = bundleVersion(item);
        return version.isNull() ? Answer::none() : Answer::value(version);
    } catch (const IOError&) {
        return Answer::notFound();
    }
}

QString LocalSource::fileInfo(const FileItem& item)
{
    QString kindText;
    if (item.status.type == FileSystem::Type::File) {
        bool regular = false;
        const QByteArray head = readHead(item, &regular);
        kindText = regular ? Kinds::forContent(head) : kind(item).text;
    } else {
        kindText = kind(item).text;
    }
    const quint64 size = item.isFolder() ? contentSize(item, false) : item.status.size;
    QString text = QStringLiteral("«class kind»:") + kindText + QStringLiteral(", size:") + QString::number(size);
    if (item.isFolder() && isApplicationName(item.name())) {
        // A bundle whose list cannot be read still has a kind and a size.
        QString version;
        try {
            version = bundleVersion(item);
        } catch (const IOError&) {
        }
        text += QStringLiteral(", «class assv»:") + version;
    }
    const bool package = item.isFolder() && !Main::FolderCheck(QString::fromUtf8(item.name()));
    text += package ? QStringLiteral(", «class pkgf»:true") : QStringLiteral(", «class pkgf»:false");
    return text;
}

} // namespace Probes

namespace Main {
namespace {

// The decimal integer at the start of a text; 0 when it does not start
// with a digit.
qint64 leadingInteger(const QString& text)
{
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        const int digit = c.unicode() - u'0';
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::numeric_limits<qint64>::max();
        value = value * 10 + digit;
    }
    return value;
}

// The kind and the version probes: the source's text, its empty answer, or
// the fallback's entry; "Error" when no source can be started.
QString textProbe(const FileItem& item, Probes::Answer (Probes::MetadataSource::*ask)(const FileItem&),
                  const QString& fallbackKey, const QString& location)
{
    try {
        const Probes::Answer answer = (Probes::source().*ask)(item);
        switch (answer.status) {
        case Probes::Answer::Value:
            return answer.text;
        case Probes::Answer::NoAttribute:
            return QString();
        case Probes::Answer::NotFound:
            return FileInfoScript(item, fallbackKey);
        }
        return QString();
    } catch (const QuitSignal&) {
        throw;
    } catch (const ShellNotAvailableError&) {
        return QStringLiteral("Error");
    } catch (const std::exception& error) {
        if (!App::HandleException(error, location))
            throw;
        return QString();
    }
}

} // namespace

QString FileKind(const FileItem& item)
{
    return textProbe(item, &Probes::MetadataSource::kind, QStringLiteral("«class kind»:"), QStringLiteral("Main.FileKind"));
}

qint64 FolderLength(const FileItem& item)
{
    if (!item.isFolder())
        return 0;
    try {
        const Probes::Answer answer = Probes::source().size(item);
        switch (answer.status) {
        case Probes::Answer::Value:
            return leadingInteger(answer.text);
        case Probes::Answer::NoAttribute:
            return 0;
        case Probes::Answer::NotFound:
            return leadingInteger(FileInfoScript(item, QStringLiteral(", size:")));
        }
        return 0;
    } catch (const QuitSignal&) {
        throw;
    } catch (const ShellNotAvailableError& error) {
        return error.number();
    } catch (const std::exception& error) {
        if (!App::HandleException(error, QStringLiteral("Main.FolderLength")))
            throw;
        return errorNumber(error);
    }
}

QString AppVersion(const FileItem& item)
{
    if (!item.isFolder())
        return QString();
    return textProbe(item, &Probes::MetadataSource::version, QStringLiteral("«class assv»:"), QStringLiteral("Main.AppVersion"));
}

QString FileInfoScript(const FileItem& item, const QString& key)
{
    if (fileInfoString.isEmpty()) {
        fileInfoString = Probes::source().fileInfo(item);
        if (fileInfoString.isEmpty())
            return QString();
    }
    const qsizetype at = fileInfoString.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    const qsizetype start = at + key.size();
    const qsizetype comma = fileInfoString.indexOf(QLatin1Char(','), start);
    if (comma < 0)
        return QString();
    return fileInfoString.mid(start, comma - start);
}

} // namespace Main
