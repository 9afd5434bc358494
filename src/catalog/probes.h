#pragma once

#include "catalog/filesystem.h"

#include <QString>

// Where the probes get their answers. The built-in source works in process
// from names, the mime database, the item's status, the package's contents
// and its Info.plist; a test installs its own to script the answers.
namespace Probes {

struct Answer {
    enum Status {
        Value,       // `text` is the answer
        NoAttribute, // the item has no such attribute: the probe's empty answer
        NotFound,    // the source cannot tell for this item: ask the fallback
    };
    Status status = NoAttribute;
    QString text;

    static Answer value(const QString& text) { return {Value, text}; }
    static Answer none() { return {NoAttribute, QString()}; }
    static Answer notFound() { return {NotFound, QString()}; }
};

class MetadataSource {
public:
    virtual ~MetadataSource() = default;
    // The kind text.
    virtual Answer kind(const FileItem& item) = 0;
    // The total size of a folder's contents, as decimal digits.
    virtual Answer size(const FileItem& item) = 0;
    // The version of an application bundle.
    virtual Answer version(const FileItem& item) = 0;
    // The fallback: the item's information as one text of entries
    // "«class kind»:…, size:…, «class assv»:…, …" (see Main::FileInfoScript).
    virtual QString fileInfo(const FileItem& item) = 0;
};

// The source the probes ask; the built-in one unless a test installed its own.
MetadataSource& source();
// nullptr restores the built-in source.
void setSource(MetadataSource* source);

// The built-in source.
class LocalSource : public MetadataSource {
public:
    // Kind by name (cached per extension), by type for links, FIFOs, sockets
    // and devices, by extension for packages; a regular file whose name says
    // nothing is NotFound, so that the fallback reads its content.
    Answer kind(const FileItem& item) override;
    // Sum of the sizes of everything inside, links not followed; NotFound
    // when part of it cannot be read.
    Answer size(const FileItem& item) override;
    // CFBundleShortVersionString, else CFBundleVersion, of
    // Contents/Info.plist; NoAttribute without a readable list or key.
    Answer version(const FileItem& item) override;
    // Kind (by content for regular files), size (what can be read of a
    // folder) and, for ".app" folders, the version.
    QString fileInfo(const FileItem& item) override;
};

// Size of a folder's contents: every item inside, at any depth, counted
// with its own length; folders themselves and link targets count nothing.
// With `strict`, an unreadable part raises IOError; otherwise it is skipped.
quint64 contentSize(const FileItem& folder, bool strict);

// The version text of an application bundle's Info.plist: a null QString
// when it has none. Raises IOError when the list exists but cannot be read.
QString bundleVersion(const FileItem& bundle);

} // namespace Probes

namespace Main {

// The kind text of a file or package; "Error" when the metadata source
// cannot be started; the empty text after another handled failure.
QString FileKind(const FileItem& item);
// The total size of a folder (0 for any other item); the error's number
// after a failure.
qint64 FolderLength(const FileItem& item);
// The version of an application bundle (the empty text for any item that is
// not a folder); "Error" when the source cannot be started.
QString AppVersion(const FileItem& item);
// The value that follows `key` in the fallback's information text of the
// item, up to the next ","; the text is fetched once and kept in
// Main::fileInfoString until the walk empties it.
QString FileInfoScript(const FileItem& item, const QString& key);

} // namespace Main
