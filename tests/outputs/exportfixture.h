#pragma once

#include "catalog/completion.h"
#include "catalog/mainstate.h"
#include "outputs/replacingfile.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "support/localtime.h"
#include "support/recordingfrontend.h"
#include "support/temphome.h"
#include "support/records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace ExportFixture {

// 2024-03-05 14:07:09 in UTC.
constexpr qint64 T = 1709647629;
inline const char* const D = "2024-03-05 14:07:09";
// Row 0's default dates (startRecords): 2023-11-14 22:13:20 in UTC.
inline const char* const D0 = "2023-11-14 22:13:20";

// A finished run over /cat, three levels deep. The records are in walk
// order, so the run's IDs differ from the listing order:
//   listing row  name                level  run ID
//   0            cat                 0      1
//   1            a, b.txt            0      9   (LocalPath /Katalog)
//   2            sub                 0      2
//   3            s1                  1      3
//   4            bad\xff             2      6   (not valid UTF-8: its text ends in the four characters \xff)
//   5            s2                  2      4
//   6            "  deep "q".txt"    3      5   (two leading blanks of its own)
//   7            "two\nlines"        1      7
//   8            Tool (Tool.app)     0      8
inline void catalogSample()
{
    const QByteArray folder = Locales::Folder_Literal().toUtf8();
    Main::state().choices.depth = 3;
    startRecords("/cat");
    Main::state().catalog.fileArray.setText(0, Main::Record::Kind, folder);
    addRecord({"/cat", "sub", folder, "4096", "", T, T});
    addRecord({"/cat/sub", "s1", folder, "4096", "", T, T, 1});
    addRecord({"/cat/sub/s1", "s2", folder, "4096", "", T, T, 2});
    addRecord({"/cat/sub/s1/s2", "  deep \"q\".txt", "Plain Text", "7", "", T, T, 3});
    addRecord({"/cat/sub/s1", "bad\xff", "Plain Text", "3", "", T, T, 2});
    addRecord({"/cat/sub", "two\nlines", "Plain Text", "0", "", T, T, 1});
    addRecord({"/cat", "Tool.app", "Application", "1260000", "3.0", T, T, 0, QByteArray(), "Tool"});
    addRecord({"/cat", "a, b.txt", "Plain Text", "12", "", T, T, 0, "/Katalog"});
    Main::CompleteCatalog(Main::state().catalog);
}

// A run whose chosen folder holds nothing: the listing is row 0 alone.
inline void catalogEmptyFolder()
{
    startRecords("/empty");
    Main::state().catalog.fileArray.setText(0, Main::Record::Kind, Locales::Folder_Literal().toUtf8());
    Main::CompleteCatalog(Main::state().catalog);
}

// By the path's bytes: QFile would decode a name that is not UTF-8 lossily.
inline QByteArray readBytes(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray("<missing>");
    QByteArray bytes;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

inline void writeBytes(const QByteArray& path, const QByteArray& bytes)
{
    QFile f(QFile::decodeName(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Reads everything from `fd` on a thread of its own until the last writer
// has gone; the reader of a FIFO opens it first, as `cat FIFO` does.
class Reader {
public:
    explicit Reader(int fd) : m_thread([this, fd] { readAll(fd); }) {}
    explicit Reader(const QByteArray& fifo, qsizetype stopAfter = -1)
        : m_thread([this, fifo, stopAfter] {
              const int fd = ::open(fifo.constData(), O_RDONLY | O_CLOEXEC);
              if (fd >= 0)
                  readAll(fd, stopAfter);
          })
    {
    }
    ~Reader()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    QByteArray bytes()
    {
        m_thread.join();
        return m_bytes;
    }

private:
    // Closes `fd` after `stopAfter` bytes, as `| head -c` would.
    void readAll(int fd, qsizetype stopAfter = -1)
    {
        char buffer[4096];
        ssize_t n;
        while ((stopAfter < 0 || m_bytes.size() < stopAfter) && (n = ::read(fd, buffer, sizeof buffer)) > 0)
            m_bytes.append(buffer, n);
        ::close(fd);
    }

    QByteArray m_bytes;
    std::thread m_thread;
};

// Runs `body` with SIGXFSZ ignored and, from the moment an export creates
// its file (ReplacingFile's Create stage), the file size limit at `bytes`:
// a write past the limit then fails with EFBIG, as one on a full disk fails
// with ENOSPC, and no privilege is needed. What an export does before it
// writes (SQLite's own temporary files) runs without the limit.
inline void withFileSizeLimit(rlim_t bytes, const std::function<void()>& body)
{
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ReplacingFile::setFailureHook([&](ReplacingFile::Stage stage) {
        if (stage != ReplacingFile::Stage::Create)
            return;
        struct rlimit small = saved;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    });
    body();
    ReplacingFile::setFailureHook({});
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
}

// Where replacing a file can fail: the new file cannot be made, or it is
// written in full and the rename into place fails.
struct FailingStage {
    const char* name;
    ReplacingFile::Stage stage;
};
inline const FailingStage failingStages[] = {
    {"folder refuses the new file", ReplacingFile::Stage::Create},
    {"rename fails after writing", ReplacingFile::Stage::Commit},
};

// A frontend whose save dialog fails or quits.
class FailingDialog : public RecordingFrontend {
public:
    explicit FailingDialog(std::function<void()> raise) : m_raise(std::move(raise)) {}
    std::optional<QByteArray> chooseSaveFile(const QByteArray& initialFolder, const QString& filterName,
                                             const QString& extension, const QString& suggestedName) override
    {
        RecordingFrontend::chooseSaveFile(initialFolder, filterName, extension, suggestedName);
        m_raise();
        return std::nullopt;
    }

private:
    std::function<void()> m_raise;
};

// Fresh state, dates in UTC, a home folder of our own (without Documents),
// English texts; everything put back afterwards.
class ExportTest : public ::testing::Test {
protected:
    void SetUp() override { Main::resetState(); }
    void TearDown() override
    {
        ReplacingFile::setFailureHook({});
        Locales::setInterfaceLanguage(QStringLiteral("en"));
        Main::resetState();
    }
    QByteArray homePath() const { return QFile::encodeName(home.path()); }
    QByteArray in(const char* name) const { return QFile::encodeName(dir.path()) + '/' + name; }

    // Fresh state and nothing shown yet, the sample run, and `name` in the
    // test's folder holding `oldContent`; the next replacing of a file then
    // fails at `stage` as on a read-only file system. Gives the file's path.
    QByteArray arrangeFailingReplace(const char* name, const QByteArray& oldContent, ReplacingFile::Stage stage)
    {
        Main::resetState();
        ui.messages.clear();
        ui.csvOffered = ui.sqliteOffered = false;
        catalogSample();
        const QByteArray target = in(name);
        writeBytes(target, oldContent);
        ReplacingFile::setFailureHook([stage](ReplacingFile::Stage reached) {
            if (reached == stage)
                throw IOError(EROFS, QStringLiteral("Read-only file system"));
        });
        return target;
    }

    const Zone utc{"UTC"};
    TempHome home;
    QTemporaryDir dir;
    RecordingFrontend ui;
};

} // namespace ExportFixture
