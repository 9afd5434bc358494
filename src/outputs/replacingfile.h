#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

// A file written beside its target and renamed over it on commit(), so that
// a failure never leaves a half-written or destroyed file where the user's
// old one was. Paths are native bytes from end to end: QSaveFile takes a
// QString, and Qt decodes file names that are not valid UTF-8 with
// replacement characters, so it would write such a target under another name.
class ReplacingFile {
public:
    enum class Stage { Create, Commit };

    // No file-system access yet.
    explicit ReplacingFile(const QByteArray& target);
    // Removes the temporary file unless commit() succeeded.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file in the target's folder. An existing target
    // that we may not write, or that is a folder, is refused. IOError.
    void open();
    const QByteArray& temporaryPath() const { return m_temp; }

    // Buffered; IOError when the bytes cannot be written.
    void write(QByteArrayView bytes);
    // Flushes and closes our descriptor, for a file that another library
    // then opens by its path. IOError.
    void closeHandle();
    // Flushes, syncs and closes the temporary file, then renames it over the
    // target. IOError; the target is then as it was.
    void commit();

    // Test seam: runs at the start of each stage and may throw IOError, the
    // way a read-only folder or a full disk would.
    static void setFailureHook(std::function<void(Stage)> hook);

private:
    void flushBuffer();

    QByteArray m_target;
    QByteArray m_temp;
    QByteArray m_buffer;
    int m_fd = -1;
    bool m_committed = false;
};
