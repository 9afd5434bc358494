
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {
struct Result {
    int status;
    QByteArray out;
    QByteArray err;
};

Result zendrik(const QStringList& arguments, const QString& workingDir = QString())
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("LANG", "C.UTF-8");
    env.insert("HOME", workingDir.isEmpty() ? QDir::tempPath() : workingDir);
    p.setProcessEnvironment(env);
    if (!workingDir.isEmpty())
        p.setWorkingDirectory(workingDir);
    p.start(QStringLiteral(ZENDRIK_BINARY), arguments);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("tree/sub");
        write("tree/b.txt", "hello");
        write("tree/a.md", QByteArray(1500, 'x'));
        write("tree/sub/inner.c", "int x;");
        write("tree/.hidden-file", "no");
    }
    void write(const QString& name, const QByteArray& content)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QString tree() const { return dir.filePath("tree"); }
    QTemporaryDir dir;
};
} // namespace

TEST_F(CommandLineTest, ListsTheCatalogInReportOrder)
{
    const Result r = zendrik({"--catalog", tree(), "--depth", "1"});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith("Name"));
    EXPECT_TRUE(lines[1].startsWith("a.md "));
    EXPECT_TRUE(lines[1].contains("2 KB"));
    EXPECT_TRUE(lines[2].startsWith("b.txt "));
    EXPECT_TRUE(lines[3].startsWith("sub "));
    EXPECT_TRUE(lines[4].startsWith("    inner.c "));
    EXPECT_FALSE(r.out.contains("hidden"));
    EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();
}

TEST_F(CommandLineTest, SortOptionsReachTheListing)
{
    const Result r = zendrik({"--catalog", tree(), "--sort", "size", "--order", "desc"});
    ASSERT_EQ(r.status, 0);
    const QList<QByteArray> lines = r.out.split('\n');
    EXPECT_TRUE(lines[1].startsWith("sub ")) << lines[1].constData(); // 4096-byte folder first
    EXPECT_TRUE(lines[2].startsWith("a.md "));
    EXPECT_TRUE(lines[3].startsWith("b.txt "));
}

TEST_F(CommandLineTest, WritesTheRequestedFilesAndNoListingUnlessAsked)
{
    const QString pdf = dir.filePath("out.pdf"), csv = dir.filePath("out.csv"), db = dir.filePath("out.sqlite");
    Result r = zendrik({"--catalog", tree(), "--depth", "1", "--pdf", pdf, "--csv", csv, "--sqlite", db});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_TRUE(r.out.isEmpty());

    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdfFile.read(5) == "%PDF-");

    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> csvLines = csvFile.readAll().split('\n');
    EXPECT_EQ(csvLines[0], "ID,Level,Name,Kind,Length,Version,Date Created,Date Modified,Path");
    EXPECT_TRUE(csvLines[1].startsWith("1,0,tree,Folder,"));
    EXPECT_TRUE(csvLines[5].startsWith("5,1,inner.c,"));

    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(db).constData(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(handle, "SELECT count(*), max(ID) FROM Files", -1, &q, nullptr);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(q, 0), 5);
    EXPECT_EQ(sqlite3_column_int(q, 1), 5);
    sqlite3_finalize(q);
    sqlite3_close(handle);

    r = zendrik({"--catalog", tree(), "--csv", csv, "--list"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith("Name"));
}

TEST_F(CommandLineTest, ExitStatusAndMessages)
{
    struct Case {
        QStringList arguments;
        int status;
        const char* stdoutStart;
        const char* stderrHas;
    } cases[] = {
        {{"--version"}, 0, "zendrik 1.2.4", ""},
        {{"--help"}, 0, "Usage: zendrik --catalog FOLDER", ""},
        {{"--depth", "2"}, 2, "", "--catalog FOLDER is missing"},
        {{"--catalog", tree(), "--depth", "9"}, 2, "", "--depth takes a whole number from 0 to 8"},
        {{"--catalog", tree(), "--sort", "colour"}, 2, "", "--sort takes"},
        {{"--catalog", tree(), "--bogus"}, 2, "", "unknown argument: --bogus"},
        {{"--catalog", tree() + "/missing"}, 1, "", "Folder not found: "},
        {{"--catalog", tree(), "--csv", dir.filePath("no/such/folder/out.csv")}, 1, "", "CSV export error: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result r = zendrik(c.arguments);
        EXPECT_EQ(r.status, c.status) << r.err.constData();
        EXPECT_TRUE(r.out.startsWith(c.stdoutStart)) << r.out.constData();
        EXPECT_TRUE(r.err.contains(c.stderrHas)) << r.err.constData();
    }
}

TEST_F(CommandLineTest, WithoutArgumentsOrDisplayItSaysHowToUseIt)
{
    const Result r = zendrik({});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("zendrik --catalog FOLDER"));
}

TEST_F(CommandLineTest, RelativeFolderAndFileNames)
{
    const Result r = zendrik({"--catalog", "tree", "--csv", "rel.csv"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_TRUE(QFile::exists(dir.filePath("rel.csv")));
}

TEST_F(CommandLineTest, AReaderThatStopsEarlyDoesNotCostTheFiles)
{
    // More listing than a pipe holds, so the program is still writing it
    // when the reader goes away (as with `| head`).
    for (int i = 0; i < 1500; ++i)
        write(QStringLiteral("tree/sub/file number %1 with a longish name.txt").arg(i), "x");
    const QString csv = dir.filePath("out.csv");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.insert("LANG", "C.UTF-8");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZENDRIK_BINARY), {"--catalog", tree(), "--depth", "1", "--list", "--csv", csv});
    ASSERT_TRUE(p.waitForReadyRead(30000));
    p.closeReadChannel(QProcess::StandardOutput);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count('\n'), 1 + 1 + 4 + 1500); // heading, the folder, its items, the files
}
