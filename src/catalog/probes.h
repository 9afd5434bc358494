#pragma once

#include "catalog/filesystem.h"
#include "catalog/kinds.h"

#include <QString>
#include <functional>
#include <optional>

// Where the probes get their answers. The built-in source works in process
// from names, the mime database, the item's status, the package's contents
// and its Info.plist; a test gives the walk its own to script the answers.
namespace Probes {

// One answer of a source.
template <class T>
struct Answer {
    enum Status {
        Value,       // `value` is the answer
        NoAttribute, // the item has no such attribute: the probe's empty answer
        NotFound,    // the source cannot tell for this item: ask the fallback
    };
    Status status = NoAttribute;
    T value{};
    // With Value: part of the item could not be read, and `value` is what
    // could (the size of a package whose contents are partly unreadable);
    // `failure` says why, as the system did.
    bool partial = false;
    QString failure;

    static Answer of(T v) { return {Value, std::move(v), false, QString()}; }
    static Answer partOf(T v, QString why) { return {Value, std::move(v), true, std::move(why)}; }
    static Answer none() { return {NoAttribute, T{}, false, QString()}; }
    static Answer notFound() { return {NotFound, T{}, false, QString()}; }
};

// What the fallback knows of an item, fetched at most once per item.
struct FileInfo {
    QString kind;
    quint64 size = 0;    // a folder's contents, a file's length
    bool sizePartial = false; // part of the folder could not be read
    QString sizeFailure;      // why, as the system said
    QString version;     // an application bundle's; empty for others
};

class MetadataSource {
public:
    virtual ~MetadataSource() = default;
    virtual Answer<QString> kind(const FileItem& item) = 0;
    // The total size of a folder's contents.
    virtual Answer<quint64> size(const FileItem& item) = 0;
    // The version of an application bundle.
    virtual Answer<QString> version(const FileItem& item) = 0;
    // The fallback; nothing when it cannot say anything about the item
    // (the next probe of the item then asks again).
    virtual std::optional<FileInfo> fileInfo(const FileItem& item) = 0;
};

// The built-in source. Kind texts speak the language it was made with.
class LocalSource : public MetadataSource {
public:
    explicit LocalSource(Kinds::Language language) : m_kinds(std::move(language)) {}

    // Kind by name (cached per extension), by type for links, FIFOs, sockets
    // and devices, by extension for packages. A regular file whose name
    // says nothing is the empty-document kind when its size is 0, the
    // unknown kind (application/octet-stream) on a pseudo file system, and
    // otherwise NotFound, so that the fallback reads its content.
    Answer<QString> kind(const FileItem& item) override;
    // Sum of the sizes of everything inside, links not followed; partial
    // when part of it cannot be read.
    Answer<quint64> size(const FileItem& item) override;
    // CFBundleShortVersionString, else CFBundleVersion, of
    // Contents/Info.plist; NoAttribute without a readable list or key, and
    // on a pseudo file system.
    Answer<QString> version(const FileItem& item) override;
    // Kind (by content for regular files that are not empty and not on a
    // pseudo file system; none when such a file cannot be read), size (what
    // can be read of a folder) and, for ".app" folders, the version.
    std::optional<FileInfo> fileInfo(const FileItem& item) override;

    Kinds::KindTexts& kinds() { return m_kinds; }

private:
    Kinds::KindTexts m_kinds;
};

// Size of a folder's contents: every item inside, at any depth, counted
// with its own length; folders themselves and link targets count nothing.
// A part that cannot be read (the folder itself included) is skipped and
// leaves the total incomplete; the total is never an error's number, and
// stops at INT64_MAX (the Length column's largest value) instead of wrapping.
// However deep the folder nests, at most MaxOpenFolders descriptors are
// open at once for it.
struct ContentSize {
    quint64 bytes = 0;
    bool complete = true;
    QString failure; // the first part that could not be read: why
};
constexpr int MaxOpenFolders = 16;
ContentSize contentSize(const FileItem& folder);

// Enough of a file for the mime database's content rules: the furthest
// rule that Qt can apply to its own 16 KiB sample (text/x-qml) ends before
// byte 3012. Reading less keeps files without a telling name cheap.
constexpr qint64 HeadBytes = 4096;

// Whether a name ends in ".app", in any case: the folders whose version
// is sought.
bool isApplicationName(QByteArrayView name);

// The version text of an application bundle's Info.plist: a null QString
// when it has none. Raises IOError when the list exists but cannot be read.
QString bundleVersion(const FileItem& bundle);

} // namespace Probes

// The three probes of the walk over one metadata source, with the
// fallback's answer kept for the item being recorded. A failure never stops
// the walk: it goes to `report` (the walk's reporter) and the probe gives
// its substitute.
class ItemProbes {
public:
    using Reporter = std::function<bool(const std::exception& error, const QString& location)>;
    // Told the path of a package that could be read only in part, and why.
    using ReadFailure = std::function<void(const QByteArray& path, const QString& cause)>;
    ItemProbes(Probes::MetadataSource& source, Reporter report, ReadFailure unreadable = nullptr);

    // The kind text of a file or package; "Error" when the metadata source
    // cannot be started; the empty text after another handled failure.
    QString FileKind(const FileItem& item);
    // The total size of a folder (0 for any other item). Where part of it
    // cannot be read, what could be read, and `unreadable` hears of the
    // folder; 0 after a failure of the source.
    qint64 FolderLength(const FileItem& item);
    // The version of an application bundle (the empty text for any item
    // that is not a folder); "Error" when the source cannot be started.
    QString AppVersion(const FileItem& item);
    // The fallback's answer for the item, fetched once and kept until the
    // walk moves to its next item; null when the fallback knows nothing.
    const Probes::FileInfo* FileInfoScript(const FileItem& item);

    // The walk has recorded the item: the next one asks the fallback afresh.
    void nextItem() { fileInfo.reset(); }

    // The fallback's answer for the item being recorded.
    std::optional<Probes::FileInfo> fileInfo;

private:
    template <class T>
    using Ask = Probes::Answer<T> (Probes::MetadataSource::*)(const FileItem&);
    // One probe: the source's answer, its empty answer, or the fallback's
    // field; after a failure, `substitute(error)`. `partial`, when given,
    // hears whether the answer covers only part of the item and why (the
    // fallback's answer tells that in the two fields it names).
    struct Partial {
        bool Probes::FileInfo::*fallbackHappened = nullptr;
        QString Probes::FileInfo::*fallbackFailure = nullptr;
        bool happened = false;
        QString failure;
    };
    template <class T, class Substitute>
    T probe(const FileItem& item, const QString& location, Ask<T> ask, T Probes::FileInfo::*field,
            Substitute substitute, Partial* partial = nullptr);

    Probes::MetadataSource& m_source;
    Reporter m_report;
    ReadFailure m_unreadable;
};
