#include "outputs/replacingfile.h"

#include "exportfixture.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace ExportFixture;

namespace {
class ReplacingFileTest : public ::testing::Test {
protected:
    QByteArray in(const QByteArray& name) const { return QFile::encodeName(dir.path()) + '/' + name; }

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
        return ::stat(path.constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    QTemporaryDir dir;
};

// Runs `body` with the effective user "nobody", as if the tests did not run as root.
void asNobody(const std::function<void()>& body)
{
    const uid_t previous = ::geteuid();
    if (previous == 0) {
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
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    asNobody([&] { EXPECT_THROW(writeWhole(target, "x"), IOError); });
    EXPECT_EQ(readBytes(target), "protected");
    EXPECT_EQ(entries(dir.path()), QStringList({"folder.csv", "readonly.csv"}));
}
