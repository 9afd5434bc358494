#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <optional>

// Where an export goes. A regular file (or a name that does not exist yet)
// is written beside itself and renamed over on commit(), so that a failure
// never leaves a half-written or destroyed file where the user's old one
// was. Nothing but a regular file is ever renamed over: a FIFO, a terminal
// or another character device (/dev/stdout, /dev/null) is written through
// in place, where the format can be written as a stream, and refused where
// it cannot. "-" is standard output, as on the command line (a dialog
// always answers with a full path, so no chosen file is called that).
//
// Paths are native bytes from end to end: QSaveFile takes a QString, and Qt
// decodes file names that are not valid UTF-8 with replacement characters,
// so it would write such a target under another name.
class ReplacingFile {
public:
    enum class Stage { Create, Commit, Remove };
    // Whether the format can be written front to back in one pass, with no
    // seeking and no reopening by name: then a stream can take it.
    enum class Streams { Allowed, Refused };
    enum class TargetKind {
        Replaceable, // a regular file, or nothing yet
        Stream,      // a FIFO or a character device, or "-"
        Folder,
        Unwritable, // a block device or a socket: never written, never replaced
    };

    // No file-system access yet.
    explicit ReplacingFile(const QByteArray& target, Streams streams = Streams::Allowed);
    // Removes the temporary file unless commit() succeeded; one that cannot
    // be removed is named in a message (Temporary_file_not_removed).
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // What `target` is now, following symbolic links. A name of one of the
    // process's own descriptors is a stream, whatever it leads to.
    static TargetKind kindOf(const QByteArray& target);
    // The process's own descriptor that `target` names: "-" (standard
    // output), or a path that leads, through links, to an entry of the
    // process's descriptor folder (/dev/stdout, /dev/stderr, /dev/fd/N,
    // /proc/self/fd/N). Such a path is that descriptor, never the file it
    // was opened on: opening it by name anew would truncate a log that the
    // shell opened to append to, and a rename would replace it.
    static std::optional<int> descriptorNamed(const QByteArray& target);
    // The file that writing `target` would really write: its symbolic links
    // followed, a link that leads nowhere yet to the name it leads to.
    // IOError (ELOOP) for links that go round.
    static QByteArray writtenFile(const QByteArray& target);
    // checkKind(), and then whether the file could be created where it is
    // asked for: its folder exists, is a folder and can be written (also
    // where root's rights would let access() say yes: a read-only mount, an
    // immutable or append-only folder), and an existing file can be
    // replaced; a descriptor must be open. Creates nothing. The IOError that
    // open() or commit() would raise later, with the system's reason.
    static void checkCreatable(const QByteArray& target, Streams streams);
    // Raises the IOError that open() raises for what `target` is (a folder,
    // a block device or a socket, a stream where the format cannot be one),
    // without creating or opening anything.
    static void checkKind(const QByteArray& target, Streams streams);
    // The temporary name for `target`: hidden beside it, with the target's
    // name and the program's, so that a file left behind by a killed
    // process says what it is: "dir/.NAME.zendrik-" before the random part
    // (NAME shortened to keep within the 255-byte limit of a file name).
    static QByteArray temporaryPrefix(const QByteArray& target);

    // Creates the temporary file in the target's folder, or opens the stream
    // (a FIFO waits for its reader). An existing target that we may not
    // write, that is a folder, a block device or a socket, or that is a
    // stream when the format cannot be one, is refused. IOError, with the
    // system's reason as its message.
    void open();
    // Empty for a stream.
    const QByteArray& temporaryPath() const { return m_temp; }
    bool isStream() const { return m_stream; }

    // Buffered; IOError when the bytes cannot be written. When the reader of
    // a pipe goes away, the rest is dropped without an error: a reader that
    // stops early (`| head`) has what it wanted.
    void write(QByteArrayView bytes);
    // Flushes and closes our descriptor, for a file that another library
    // then opens by its path (never a stream). IOError.
    void closeHandle();
    // Flushes, syncs and closes the temporary file, then renames it over the
    // target; for a stream, flushes and closes it. IOError; the target is
    // then as it was. Not after an interrupt (App::checkInterrupt).
    void commit();

    // Test seam: runs at the start of each stage and may throw IOError, the
    // way a read-only folder, a full disk or an append-only folder (Remove)
    // would.
    static void setFailureHook(std::function<void(Stage)> hook);

private:
    void flushBuffer();
    void openStream();
    void removeTemporary();

    QByteArray m_target;
    Streams m_streams;
    QByteArray m_temp;
    QByteArray m_buffer;
    int m_fd = -1;
    bool m_stream = false;
    bool m_readerGone = false;
    bool m_committed = false;
};
