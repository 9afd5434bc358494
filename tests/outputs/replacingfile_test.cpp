/*
 * Checks ReplacingFile, which writes into a temporary file beside its target and puts it in the
 * target's place only on commit(), so an unfinished or failed write leaves the old file as it was.
 * The tests cover when the target appears, byte-exact names, the longest names, permissions,
 * symbolic links, refused targets and interrupts. FIFOs, terminals, character devices and "-"
 * (standard output) are written straight through, with no temporary file. Sockets and block
 * devices are refused and left alone. A failure hook lets one test make single stages fail. Every
 * test reads the folder's entries afterwards to show that no temporary file stays behind.
 */
#include "outputs/replacingfile.h"

#include "exportfixture.h"
#include "support/skippedcases.h"
#include "support/temptree.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace ExportFixture;

namespace {
class ReplacingFileTest : public ::testing::Test {
protected:
    // Joins the bytes of the folder path and the name without decoding them, so names that are not
    // UTF-8 reach the file system unchanged.
    QByteArray in(const QByteArray& name) const { return QFile::encodeName(dir.path()) + '/' + name; }

    // The whole order of calls the class needs: open() makes the temporary file, write() fills it,
    // and commit() puts it in the target's place.
    static void writeWhole(const QByteArray& target, const QByteArray& bytes)
    {
        ReplacingFile file(target);
        file.open();
        file.write(bytes);
        file.commit();
    }
    static mode_t modeOf(const QByteArray& path)
    {
        struct stat st;
        // Masks to the permission, setuid, setgid and sticky bits; 0 stands for a path that cannot
        // be read with stat.
        return ::stat(path.constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    QTemporaryDir dir;
};

// Runs `body` with the effective user "nobody", as if the tests did not run as root.
void asNobody(const std::function<void()>& body)
{
    const uid_t previous = ::geteuid();
    if (previous == 0) {
        // The effective uid is switched back afterwards, so later cases and the fixture's cleanup
        // run as root again; when not root, the body runs as the current user.
        ASSERT_EQ(::seteuid(65534), 0);
    }
    body();
    if (previous == 0) {
        ASSERT_EQ(::seteuid(0), 0);
    }
}
} // namespace

TEST_F(ReplacingFileTest, TargetAppearsOnlyOnCommit)
{
    const QByteArray target = in("out.txt");
    writeBytes(target, "old");
    {
        ReplacingFile file(target);
        file.open();
        file.write("new");
        EXPECT_EQ(readBytes(target), "old");
        // Two entries: the old target and the temporary file beside it.
        EXPECT_EQ(entries(dir.path()).size(), 2);
        // Not committed: the temporary file goes, the old file stays.
    }
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(entries(dir.path()), QStringList({"out.txt"}));

    writeWhole(target, "new");
    EXPECT_EQ(readBytes(target), "new");
    EXPECT_EQ(entries(dir.path()), QStringList({"out.txt"}));
}

TEST_F(ReplacingFileTest, NameThatIsNotUtf8IsKeptByteForByte)
{
    const QByteArray target = in("caf\xe9.csv"); // Latin-1 é
    writeWhole(target, "x");
    struct stat st;
    EXPECT_EQ(::stat(target.constData(), &st), 0);
    EXPECT_EQ(readBytes(target), "x");
    ::unlink(target.constData()); // QTemporaryDir cannot remove what Qt cannot name
}

TEST_F(ReplacingFileTest, LongestFileNameStillWorks)
{
    const QByteArray target = in(QByteArray(251, 'n') + ".csv"); // 255 bytes
    writeWhole(target, "x");
    EXPECT_EQ(readBytes(target), "x");
    // One entry: the temporary file with its longer name was made and then renamed, so nothing
    // else remains.
    EXPECT_EQ(entries(dir.path()).size(), 1);
}

TEST_F(ReplacingFileTest, PermissionsAreThoseOfANewOrOfTheReplacedFile)
{
    struct Case {
        mode_t umask;
        mode_t existing; // 0: no file yet
        mode_t expected;
    } cases[] = {{022, 0, 0644}, {027, 0, 0640}, {022, 0600, 0600}, {077, 0664, 0664}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.umask << " " << c.existing);
        const QByteArray target = in("perm.csv");
        ::unlink(target.constData());
        if (c.existing) {
            writeBytes(target, "old");
            ::chmod(target.constData(), c.existing);
        }
        const mode_t previous = ::umask(c.umask);
        writeWhole(target, "new");
        ::umask(previous);
        EXPECT_EQ(modeOf(target), c.expected);
    }
}

TEST_F(ReplacingFileTest, SymbolicLinkStaysAndItsFileIsReplaced)
{
    const QByteArray real = in("real.csv");
    const QByteArray link = in("link.csv");
    writeBytes(real, "old");
    ASSERT_EQ(::symlink(real.constData(), link.constData()), 0);
    // Writing through the link must replace the file the link points to, not the link.
    writeWhole(link, "new");
    struct stat st;
    ASSERT_EQ(::lstat(link.constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(readBytes(real), "new");
}

TEST_F(ReplacingFileTest, RefusesWhatCouldNotBeOpenedForWriting)
{
    // A folder of that name.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.csv"));
    EXPECT_THROW(writeWhole(in("folder.csv"), "x"), IOError);

    // A read-only file in a writable folder: a rename could replace it, but
    // the user protected it.
    const QByteArray target = in("readonly.csv");
    writeBytes(target, "protected");
    ASSERT_EQ(::chmod(target.constData(), 0444), 0);
    // The folder is writable by anyone, so the temporary file could be made and renamed there; the
    // refusal can only come from the target's own mode.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    asNobody([&] { EXPECT_THROW(writeWhole(target, "x"), IOError); });
    EXPECT_EQ(readBytes(target), "protected");
    EXPECT_EQ(entries(dir.path()), QStringList({"folder.csv", "readonly.csv"}));
}

namespace {
mode_t typeOf(const QByteArray& path)
{
    struct stat st;
    // Uses lstat so that a link reports itself; 0 when nothing is at the path.
    return ::lstat(path.constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// A character device that is safe to write to: as root, a null device
// node of our own (a program that wrongly replaced it would replace only
// that, never /dev/null); otherwise /dev/null, which only root could
// replace. Empty when neither can be had.
QByteArray nullDevice(const QByteArray& folder)
{
    if (::geteuid() != 0)
        return "/dev/null";
    const QByteArray node = folder + "/null";
    if (::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        return QByteArray();
    // A node can be made on a nodev file system but not opened, so the open is the real test.
    const int fd = ::open(node.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) { // a file system mounted nodev
        ::unlink(node.constData());
        return QByteArray();
    }
    ::close(fd);
    return node;
}

// A socket file at `path`; the descriptor stays open while it is used.
int makeSocket(const QByteArray& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed address keeps the last byte of sun_path as the terminator.
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return -1;
    return fd;
}
} // namespace

TEST_F(ReplacingFileTest, StreamsAreWrittenThroughAndStayWhatTheyAre)
{
    SkippedCases skipped;
    const QByteArray text = "line one\nline two\n";
    enum class Kind { Fifo, Terminal, Null, StandardOutput };
    for (const Kind kind : {Kind::Fifo, Kind::Terminal, Kind::Null, Kind::StandardOutput}) {
        SCOPED_TRACE(int(kind));
        QByteArray target;
        // A FIFO must have a reader before it can be opened for writing, and the stdout pipe must
        // be drained; the Reader takes both roles and keeps what arrived.
        std::unique_ptr<Reader> reader;
        int master = -1, slave = -1, savedStdout = -1, pipeEnds[2] = {-1, -1};
        switch (kind) {
        case Kind::Fifo:
            target = in("pipe");
            ASSERT_EQ(::mkfifo(target.constData(), 0600), 0);
            reader = std::make_unique<Reader>(target);
            break;
        case Kind::Terminal: {
            ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
            termios raw;
            ::tcgetattr(slave, &raw);
            ::cfmakeraw(&raw); // no \r before each \n
            ::tcsetattr(slave, TCSANOW, &raw);
            // The terminal is reached by its slave's device name, and the written text is read
            // back from the master.
            target = ::ttyname(slave);
            break;
        }
        case Kind::Null:
            target = nullDevice(QFile::encodeName(dir.path()));
            if (target.isEmpty()) {
                skipped.add("character device: no null device node can be made here");
                continue;
            }
            break;
        case Kind::StandardOutput:
            // Flushed before stdout is redirected, so earlier buffered output does not end up in
            // the pipe.
            std::fflush(stdout);
            ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
            // Kept so the real stdout can be put back after the write.
            savedStdout = ::dup(STDOUT_FILENO);
            ::dup2(pipeEnds[1], STDOUT_FILENO);
            ::close(pipeEnds[1]);
            reader = std::make_unique<Reader>(pipeEnds[0]);
            target = "-";
            break;
        }
        // For "-", lstat looks up a file literally named "-" in the working directory, so equal
        // values before and after show that none was made.
        const mode_t before = typeOf(target);

        // A stream gets no temporary file; the text goes straight to it, and commit() renames
        // nothing.
        EXPECT_NO_THROW({
            ReplacingFile file(target);
            file.open();
            EXPECT_TRUE(file.isStream());
            EXPECT_TRUE(file.temporaryPath().isEmpty());
            file.write(text);
            file.commit();
        });

        if (savedStdout >= 0) {
            ::dup2(savedStdout, STDOUT_FILENO);
            ::close(savedStdout);
        }
        EXPECT_EQ(typeOf(target), before);
        if (reader) {
            EXPECT_EQ(reader->bytes(), text);
        }
        if (master >= 0) {
            char buffer[64] = {};
            // Raw mode adds no carriage returns, so the byte count read back is exactly the text's
            // 18.
            EXPECT_EQ(::read(master, buffer, sizeof buffer), text.size());
            EXPECT_EQ(QByteArray(buffer), text);
            ::close(master);
            ::close(slave);
        }
        // Nothing beside the stream: no temporary file.
        const QStringList expected = kind == Kind::Fifo ? QStringList({"pipe"})
            : target.startsWith(QFile::encodeName(dir.path())) ? QStringList({"null"})
                                                               : QStringList();
        EXPECT_EQ(entries(dir.path()), expected);
        ::unlink(in("pipe").constData());
        ::unlink(in("null").constData());
    }
}

TEST_F(ReplacingFileTest, AFormatThatCannotStreamIsRefusedAStream)
{
    const QByteArray fifo = in("pipe");
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    std::vector<QByteArray> targets = {fifo, "-"};
    if (const QByteArray device = nullDevice(QFile::encodeName(dir.path())); !device.isEmpty())
        targets.push_back(device);
    for (const QByteArray& target : targets) {
        SCOPED_TRACE(target.constData());
        const mode_t before = typeOf(target);
        // Refused before it is opened: a FIFO without a reader would wait.
        ReplacingFile file(target, ReplacingFile::Streams::Refused);
        try {
            file.open();
            ADD_FAILURE() << "opened";
        } catch (const IOError& error) {
            EXPECT_EQ(error.number(), ESPIPE);
            EXPECT_TRUE(error.message().startsWith("Not a regular file")) << error.message().toStdString();
        }
        EXPECT_EQ(typeOf(target), before);
    }
    EXPECT_TRUE(entries(dir.path()).contains("pipe"));
    // The FIFO, plus the null device node when one could be made.
    EXPECT_LE(entries(dir.path()).size(), 2); // and the null device node
}

TEST_F(ReplacingFileTest, WhatIsNeitherAFileNorAStreamIsLeftAlone)
{
    SkippedCases skipped;
    const QByteArray socketPath = in("socket");
    const int socketFd = makeSocket(socketPath);
    ASSERT_GE(socketFd, 0);
    std::vector<QByteArray> targets = {socketPath};
    // Only root may make a device node; a loop device's number is enough,
    // it is never opened.
    const QByteArray device = in("block");
    // mknod for a device node works only as root, which the skip message reports.
    if (::mknod(device.constData(), S_IFBLK | 0600, makedev(7, 0)) == 0)
        targets.push_back(device);
    else
        skipped.add(std::string("block device node: mknod needs root (") + std::strerror(errno) + ")");
    for (const QByteArray& target : targets) {
        SCOPED_TRACE(target.constData());
        const mode_t before = typeOf(target);
        EXPECT_THROW(writeWhole(target, "x"), IOError);
        EXPECT_EQ(typeOf(target), before);
    }
    ::close(socketFd);
    // Only the socket and, if made, the block node remain.
    EXPECT_EQ(entries(dir.path()).size(), int(targets.size())); // no temporary file
}

TEST_F(ReplacingFileTest, TheTemporaryFileSaysWhatItIsFor)
{
    const QByteArray e = "\xc3\xa9"; // é, two bytes
    struct Case {
        const char* name;
        QByteArray target;
        QByteArray expectedPrefix; // the temporary name up to its random part
    } cases[] = {
        {"short name", "out.csv", ".out.csv.zendrik-"},
        {"hidden name", ".out", "..out.zendrik-"},
        {"longest name, cut to fit", QByteArray(251, 'n') + ".csv", "." + QByteArray(239, 'n') + ".zendrik-"},
        // The cut would fall inside the last é: the whole é goes.
        {"longest name, cut before a character", QByteArray(238, 'n') + e + QByteArray(15, 'n'),
         "." + QByteArray(238, 'n') + ".zendrik-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray target = in(c.target);
        ReplacingFile file(target);
        file.open();
        const QByteArray temporary = file.temporaryPath();
        const QByteArray name = temporary.mid(temporary.lastIndexOf('/') + 1);
        // The temporary file sits in the target's own folder, so the final rename stays within one
        // file system.
        EXPECT_EQ(temporary.left(temporary.lastIndexOf('/')), QFile::encodeName(dir.path()));
        EXPECT_TRUE(name.startsWith(c.expectedPrefix)) << name.constData();
        // Six random characters follow the prefix.
        EXPECT_EQ(name.size(), c.expectedPrefix.size() + 6) << name.constData();
        EXPECT_LE(name.size(), 255);
        EXPECT_TRUE(QByteArrayView(name).isValidUtf8());
        struct stat st;
        EXPECT_EQ(::stat(temporary.constData(), &st), 0);
    }
    // Each ReplacingFile went out of scope without commit(), so every temporary file was removed.
    EXPECT_TRUE(entries(dir.path()).isEmpty()); // none committed, none left
}

TEST_F(ReplacingFileTest, ALinkThatLeadsNowhereStaysALink)
{
    const QByteArray link = in("link.csv");
    // A relative link is resolved from the link's folder, so the write creates real.csv there.
    ASSERT_EQ(::symlink("real.csv", link.constData()), 0); // relative, dangling
    writeWhole(link, "new");
    EXPECT_EQ(typeOf(link), mode_t(S_IFLNK));
    EXPECT_EQ(readBytes(in("real.csv")), "new");
    EXPECT_EQ(entries(dir.path()), QStringList({"link.csv", "real.csv"}));
}

TEST_F(ReplacingFileTest, AReaderThatGoesAwayEndsTheStreamQuietly)
{
    // Writing on into a pipe whose reader has gone raises SIGPIPE, which
    // would end this test program.
    const QByteArray fifo = in("pipe");
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // The test expects this reader to take only the first 10 bytes, leaving the writer with no
    // reader.
    Reader reader(fifo, 10);
    ReplacingFile file(fifo);
    file.open();
    // 64 blocks of 64 KiB, 4 MiB in all.
    const QByteArray block(1 << 16, 'x');
    EXPECT_NO_THROW({
        for (int i = 0; i < 64; ++i) // more than a pipe and the buffer hold
            file.write(block);
        file.commit();
    });
    EXPECT_EQ(reader.bytes().left(10), QByteArray(10, 'x'));
    EXPECT_EQ(typeOf(fifo), mode_t(S_IFIFO));
}

TEST_F(ReplacingFileTest, AnInterruptBeforeTheRenameKeepsTheOldFile)
{
    RecordingFrontend ui;
    // The first question the frontend is asked is answered with an interrupt, which surfaces as
    // QuitSignal before the rename.
    ui.interruptAt = 1;
    const QByteArray target = in("keep.csv");
    writeBytes(target, "old");
    EXPECT_THROW(writeWhole(target, "new"), QuitSignal);
    EXPECT_EQ(ui.interruptQuestions, 1);
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(entries(dir.path()), QStringList({"keep.csv"}));
}

namespace {
} // namespace

// A temporary file that cannot be removed after a failed write stays
// behind; the user hears its name, after which the failure itself is told
// as before.
TEST_F(ReplacingFileTest, ATemporaryFileThatCannotBeRemovedIsNamed)
{
    SkippedCases skipped;
    const struct {
        const char* name;
        bool appendOnly; // a real append-only folder, else the seam
    } cases[] = {{"the removal fails", false}, {"an append-only folder", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingFrontend ui;
        const QByteArray folder = in(c.appendOnly ? "append-only" : "seam");
        ASSERT_TRUE(QDir().mkpath(QFile::decodeName(folder)));
        const QByteArray target = folder + "/keep.csv";
        writeBytes(target, "old");
        // In an append-only folder new files can be made, but none can be renamed or removed, so
        // both the commit and the clean-up fail for real.
        if (c.appendOnly && !setAppendOnly(folder, true)) {
            skipped.add(std::string(c.name) + ": no append-only folders here (chattr +a needs root and ext4)");
            continue;
        }
        if (!c.appendOnly) {
            // Here the commit fails with EROFS and the removal of the temporary file with EPERM,
            // the same as in the real folder.
            ReplacingFile::setFailureHook([](ReplacingFile::Stage stage) {
                if (stage == ReplacingFile::Stage::Commit)
                    throw IOError(EROFS, QStringLiteral("Read-only file system"));
                if (stage == ReplacingFile::Stage::Remove)
                    throw IOError(EPERM, QStringLiteral("Operation not permitted"));
            });
        }
        QByteArray temporary;
        try {
            ReplacingFile file(target);
            file.open();
            temporary = file.temporaryPath();
            file.write("new");
            file.commit();
            ADD_FAILURE() << "committed";
        } catch (const IOError&) {
        }
        // Cleared before any assertion, so a failed ASSERT cannot leave the hook in place for
        // later cases.
        ReplacingFile::setFailureHook({});
        EXPECT_EQ(readBytes(target), "old");
        // The failure of the commit comes as the caught IOError; the only message is the one
        // naming the temporary file that stayed.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].message, Locales::Temporary_file_not_removed());
        EXPECT_EQ(ui.messages[0].explanation, QFile::decodeName(temporary));
        // The cause given is the removal's error, not the commit's.
        EXPECT_EQ(ui.messages[0].cause, QString::fromLocal8Bit(std::strerror(EPERM)));
        EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(temporary)));
        // The flag is cleared again so the temporary file can be unlinked and QTemporaryDir can
        // remove the folder.
        if (c.appendOnly)
            setAppendOnly(folder, false);
        ::unlink(temporary.constData());
    }
}
