
#include "support/skippedcases.h"
#include "support/temptree.h"
#include "support/tmpfsmount.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <optional>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <spawn.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
struct Result {
    int status;
    QByteArray out;
    QByteArray err;
};

struct Launch {
    QString workingDir;
    // Set as for a desktop session without a display server: the window
    // would open, invisibly, if the arguments let it.
    bool offscreen = false;
    QString stdoutFile = {}; // else a pipe
    // Variables set besides, "NAME=value".
    QStringList environment = {};
    // Runs in the child before the program starts (resource limits).
    std::function<void()> inChild = {};
};

Result zendrik(const QStringList& arguments, const Launch& run)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    if (run.offscreen)
        env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LANG", "C.UTF-8");
    env.insert("HOME", run.workingDir.isEmpty() ? QDir::tempPath() : run.workingDir);
    for (const QString& variable : run.environment)
        env.insert(variable.section('=', 0, 0), variable.section('=', 1));
    p.setProcessEnvironment(env);
    if (run.inChild)
        p.setChildProcessModifier(run.inChild);
    if (!run.workingDir.isEmpty())
        p.setWorkingDirectory(run.workingDir);
    if (!run.stdoutFile.isEmpty())
        p.setStandardOutputFile(run.stdoutFile);
    p.start(QStringLiteral(ZENDRIK_BINARY), arguments);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {-1, p.readAllStandardOutput(), p.readAllStandardError() + "\n<killed: did not end>"};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

Result zendrik(const QStringList& arguments, const QString& workingDir = QString())
{
    return zendrik(arguments, Launch{workingDir});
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

namespace {
// The names of a listing's rows, heading left out, in their order.
QStringList listedNames(const QByteArray& listing)
{
    QStringList names;
    const QList<QByteArray> lines = listing.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines[i].isEmpty())
            names << QString::fromUtf8(lines[i].trimmed().split(' ').first());
    }
    return names;
}

// The seconds of a file's birth time, or nothing where the file system
// keeps none.
std::optional<qint64> birthSeconds(const QString& path)
{
    struct statx x {};
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), 0, STATX_BTIME, &x) != 0
        || !(x.stx_mask & STATX_BTIME) || x.stx_btime.tv_sec == 0)
        return std::nullopt;
    return x.stx_btime.tv_sec;
}

// Sleeps until the wall clock has just begun a new second.
void waitForNextSecond()
{
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    QThread::usleep(quint64((1000000000L - now.tv_nsec) / 1000) + 20000);
}
} // namespace

TEST_F(CommandLineTest, SortOptionsReachTheListing)
{
    Result r = zendrik({"--catalog", tree(), "--sort", "size", "--order", "desc"});
    ASSERT_EQ(r.status, 0);
    const QList<QByteArray> lines = r.out.split('\n');
    EXPECT_TRUE(lines[1].startsWith("sub ")) << lines[1].constData(); // 4096-byte folder first
    EXPECT_TRUE(lines[2].startsWith("a.md "));
    EXPECT_TRUE(lines[3].startsWith("b.txt "));

    // Four files whose names, kinds, sizes, modification and creation times
    // each give another order, none the reverse of another: a field or an
    // order mistaken for another lists them differently. Creation times
    // cannot be set, only made: apple and date are born in one second,
    // banana and cherry in the next; equal times go by name, ascending
    // either way.
    const QString sorted = dir.filePath("sorted");
    ASSERT_TRUE(QDir().mkpath(sorted));
    const struct {
        const char* name; // its kind: C source, HTML, plain text, PDF
        int size;
        qint64 modified;
        bool bornLater;
    } files[] = {
        {"apple.c", 10, 978307200, false},      // 2001-01-01
        {"date.pdf", 4000, 1041379200, false},  // 2003-01-01
        {"banana.html", 300, 1072915200, true}, // 2004-01-01
        {"cherry.txt", 20, 1009843200, true},   // 2002-01-01
    };
    std::optional<qint64> born[2];
    for (int attempt = 0; attempt < 3; ++attempt) {
        born[0] = born[1] = std::nullopt;
        bool inPlan = true;
        waitForNextSecond();
        for (const auto& file : files) {
            if (file.bornLater && !born[1])
                waitForNextSecond();
            const QString path = sorted + '/' + file.name;
            QFile::remove(path);
            write(path.mid(dir.path().size() + 1), QByteArray(file.size, 'x'));
            const struct timespec times[2] = {{file.modified, 0}, {file.modified, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
            const std::optional<qint64> birth = birthSeconds(path);
            std::optional<qint64>& group = born[file.bornLater];
            if (!group)
                group = birth;
            inPlan = inPlan && birth && birth == group;
        }
        if (inPlan && born[0] && born[1] && *born[0] < *born[1])
            break;
        if (!born[0] || !born[1])
            break; // no birth times: nothing to retry for
    }
    const bool birthTimes = born[0] && born[1] && *born[0] < *born[1];

    // Every field that --help names, each way round.
    const QByteArray help = zendrik({"--help"}).out;
    const QRegularExpressionMatch fieldsHelp =
        QRegularExpression("--sort FIELD +([a-z, ]+) or ([a-z]+) \\(default name\\)").match(QString::fromUtf8(help));
    ASSERT_TRUE(fieldsHelp.hasMatch()) << help.constData();
    const QStringList helpFields = fieldsHelp.captured(1).split(", ") << fieldsHelp.captured(2);

    const struct {
        QStringList options;
        QStringList order;
    } cases[] = {
        {{}, {"apple.c", "banana.html", "cherry.txt", "date.pdf"}},
        {{"--sort", "name", "--order", "asc"}, {"apple.c", "banana.html", "cherry.txt", "date.pdf"}},
        {{"--sort", "name", "--order", "desc"}, {"date.pdf", "cherry.txt", "banana.html", "apple.c"}},
        {{"--order", "desc"}, {"date.pdf", "cherry.txt", "banana.html", "apple.c"}},
        {{"--sort", "kind", "--order", "asc"}, {"apple.c", "banana.html", "date.pdf", "cherry.txt"}},
        {{"--sort", "kind", "--order", "desc"}, {"cherry.txt", "date.pdf", "banana.html", "apple.c"}},
        {{"--sort", "size"}, {"apple.c", "cherry.txt", "banana.html", "date.pdf"}},
        {{"--sort", "size", "--order", "desc"}, {"date.pdf", "banana.html", "cherry.txt", "apple.c"}},
        {{"--sort", "modified", "--order", "asc"}, {"apple.c", "cherry.txt", "date.pdf", "banana.html"}},
        {{"--sort", "modified", "--order", "desc"}, {"banana.html", "date.pdf", "cherry.txt", "apple.c"}},
        {{"--sort", "created", "--order", "asc"}, {"apple.c", "date.pdf", "banana.html", "cherry.txt"}},
        {{"--sort", "created", "--order", "desc"}, {"banana.html", "cherry.txt", "apple.c", "date.pdf"}},
    };
    QSet<QString> tried;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const qsizetype sort = c.options.indexOf("--sort");
        if (sort >= 0)
            tried.insert(c.options[sort + 1]);
        if (c.options.contains("created") && !birthTimes)
            continue;
        r = zendrik(QStringList{"--catalog", sorted} + c.options);
        EXPECT_EQ(r.status, 0) << r.err.constData();
        EXPECT_EQ(listedNames(r.out).join(' ').toStdString(), c.order.join(' ').toStdString()) << r.out.constData();
    }
    EXPECT_EQ(tried, QSet<QString>(helpFields.begin(), helpFields.end()));
    if (!birthTimes)
        GTEST_SKIP() << "created: the file system here keeps no birth times (or the clock would not keep still)";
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

namespace {
// A PDF's page size in points and its number of pages, as pdfinfo reads
// them: "595x842, 2 pages".
QString pdfPages(const QString& pdf)
{
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const auto size = QRegularExpression("Page size:\\s+(\\d+) x (\\d+) pts").match(text);
    const auto pages = QRegularExpression("Pages:\\s+(\\d+)").match(text);
    return QString("%1x%2, %3 pages").arg(size.captured(1), size.captured(2), pages.captured(1));
}

// The variables that choose the language and the paper, all unset (an
// empty value counts as none), so that a case sets only its own.
const QStringList noLocale = {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LC_PAPER=", "LANG="};
} // namespace

// The paper and its orientation, as Page Setup would store them: the page
// size of the PDF, and the rows that go on a page.
TEST_F(CommandLineTest, PaperAndLandscapeChooseThePdfsPage)
{
    for (int i = 0; i < 70; ++i)
        write(QString("tree/item%1.txt").arg(i, 2, 10, QLatin1Char('0')), "x");
    const QString pdf = dir.filePath("out.pdf");
    auto info = [&] { return pdfPages(pdf); };
    struct Case {
        QStringList options;
        QString page;
    } cases[] = {
        // 73 rows (the folder's own items): 53 on an A4 page, 34 across it.
        {{"--paper", "a4"}, "595x842, 2 pages"},
        {{"--paper", "A4", "--landscape"}, "842x595, 3 pages"},
        {{"--paper", "LETTER"}, "612x792, 2 pages"},
        {{"--paper", "Legal", "--landscape"}, "1008x612, 3 pages"},
        {{"--paper", "a3"}, "842x1191, 1 pages"},
        // A5 upright is scaled to its width: 52 rows a page.
        {{"--paper", "A5"}, "420x595, 2 pages"},
        {{"--paper=a5", "--landscape"}, "595x420, 4 pages"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const Result r = zendrik(QStringList{"--catalog", tree(), "--pdf", pdf} + c.options);
        EXPECT_EQ(r.status, 0) << r.err.constData();
        EXPECT_EQ(info(), c.page);
    }
}

// Without --paper, the paper of the locale for paper: LC_ALL when set,
// else LC_PAPER, else LANG, its territory read from its name (none of
// these locales is installed here), whatever the interface language.
TEST_F(CommandLineTest, WithoutAPaperThePdfTakesTheLocalesPaper)
{
    const QString pdf = dir.filePath("out.pdf");
    const QString a4 = "595x842, 1 pages", letter = "612x792, 1 pages";
    const struct {
        QStringList environment;
        QStringList options;
        QString page;
    } cases[] = {
        {{}, {}, a4},
        {{"LANG=C.UTF-8"}, {}, a4},
        {{"LANG=en_US.UTF-8"}, {}, letter},
        {{"LANG=de_DE.UTF-8"}, {}, a4},
        {{"LANG=es_MX"}, {}, letter},
        {{"LANG=en_GB.UTF-8"}, {}, a4},
        {{"LC_PAPER=en_US.UTF-8", "LANG=de_DE.UTF-8"}, {}, letter},
        {{"LC_PAPER=de_DE.UTF-8", "LANG=en_US.UTF-8"}, {}, a4},
        {{"LC_ALL=fr_CA.UTF-8", "LC_PAPER=de_DE.UTF-8", "LANG=de_DE.UTF-8"}, {}, letter},
        {{"LC_ALL=de_DE.UTF-8", "LC_PAPER=en_US.UTF-8", "LANG=en_US.UTF-8"}, {}, a4},
        // The interface's language is not the paper's.
        {{"LANGUAGE=en_US", "LANG=de_DE.UTF-8"}, {}, a4},
        {{"LANGUAGE=de", "LC_MESSAGES=de_DE.UTF-8", "LANG=en_US.UTF-8"}, {}, letter},
        // Across the same paper; a paper given wins.
        {{"LC_PAPER=en_US.UTF-8", "LANG=de_DE.UTF-8"}, {"--landscape"}, "792x612, 1 pages"},
        {{"LANG=de_DE.UTF-8"}, {"--landscape"}, "842x595, 1 pages"},
        {{"LANG=en_US.UTF-8"}, {"--paper", "A4"}, a4},
        {{"LANG=de_DE.UTF-8"}, {"--paper", "letter"}, letter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.environment + c.options).join(' ').toStdString());
        QFile::remove(pdf);
        Launch run{dir.path()};
        run.environment = noLocale + c.environment;
        const Result r = zendrik(QStringList{"--catalog", tree(), "--pdf", pdf} + c.options, run);
        EXPECT_EQ(r.status, 0) << r.err.constData();
        EXPECT_EQ(pdfPages(pdf).toStdString(), c.page.toStdString());
    }
}

// The language of every text: the first that zendrik speaks of LANGUAGE's
// list, LC_ALL, LC_MESSAGES and LANG, in that order; else English.
TEST_F(CommandLineTest, TheLanguageComesFromTheFirstVariableThatNamesOneItSpeaks)
{
    const struct {
        QStringList environment;
        const char* notFound; // "Folder not found" in the language chosen
    } cases[] = {
        {{}, "Folder not found"},
        {{"LANG=C.UTF-8"}, "Folder not found"},
        {{"LANG=de_DE.UTF-8"}, "Ordner nicht gefunden"},
        {{"LANG=ru_RU.KOI8-R"}, "Папка не найдена"},
        {{"LANG=it_IT@euro"}, "Cartella non trovata"},
        {{"LANG=ja_JP.UTF-8"}, "フォルダが見つかりません"},
        {{"LANG=zh_CN.UTF-8"}, "找不到文件夹"},
        {{"LC_MESSAGES=es_ES.UTF-8", "LANG=it_IT.UTF-8"}, "No se ha encontrado la carpeta"},
        {{"LC_ALL=fr_FR.UTF-8", "LC_MESSAGES=es_ES.UTF-8", "LANG=it_IT.UTF-8"}, "Dossier introuvable"},
        {{"LANGUAGE=nl", "LC_ALL=fr_FR.UTF-8", "LANG=it_IT.UTF-8"}, "Map niet gevonden"},
        {{"LANGUAGE=xx:pt_BR:de", "LANG=it_IT.UTF-8"}, "Pasta não encontrada"},
        // A variable naming no language that zendrik speaks gives way.
        {{"LANGUAGE=xx", "LANG=sv_SE.UTF-8"}, "Mappen hittades inte"},
        {{"LANGUAGE=xx:yy", "LC_ALL=xx_YY.UTF-8", "LANG=da_DK.UTF-8"}, "Mappen blev ikke fundet"},
        // The C locale asks for English.
        {{"LC_ALL=C", "LANG=de_DE.UTF-8"}, "Folder not found"},
        {{"LC_MESSAGES=POSIX", "LANG=de_DE.UTF-8"}, "Folder not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment.join(' ').toStdString());
        Launch run{dir.path()};
        run.environment = noLocale + c.environment;
        const Result r = zendrik({"--catalog", "missing"}, run);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err.toStdString(), QByteArray(c.notFound).toStdString() + ": " + dir.filePath("missing").toStdString() + "\n");
    }
}

TEST_F(CommandLineTest, HtmlWritesOnePageToAFileOrAStream)
{
    const QString page = dir.filePath("out.html");
    Result r = zendrik({"--catalog", tree(), "--depth", "1", "--html", page, "--csv", dir.filePath("out.csv")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_TRUE(r.out.isEmpty());
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(written.contains("\"inner.c\""));
    EXPECT_TRUE(written.endsWith("</html>\n"));

    r = zendrik({"--catalog", tree(), "--html", "-"});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_TRUE(r.out.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(r.out.endsWith("</html>\n"));

    r = zendrik({"--catalog", tree(), "--html", page, "--csv", page});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(zendrik({"--help"}).out.contains("--html FILE"));
}

TEST_F(CommandLineTest, ExitStatusAndMessages)
{
    // A link to itself: there may be a folder behind it, but nobody can
    // get to it.
    const QString loop = dir.filePath("loop");
    ASSERT_EQ(::symlink("loop", QFile::encodeName(loop).constData()), 0);
    struct Case {
        QStringList arguments;
        int status;
        const char* stdoutStart;
        QByteArray stderrHas;
    } cases[] = {
        {{"--version"}, 0, "zendrik 1.2.4", ""},
        {{"-V"}, 0, "zendrik 1.2.4", ""},
        {{"--help"}, 0, "Usage: zendrik --catalog FOLDER", ""},
        {{"-h"}, 0, "Usage: zendrik --catalog FOLDER", ""},
        {{"-x"}, 2, "", "unknown argument: -x"},
        {{"folder"}, 2, "", "unknown argument: folder"},
        {{"--depth", "2"}, 2, "", "--catalog FOLDER is missing"},
        {{"--catalog", tree(), "--depth", "9"}, 2, "", "--depth takes a whole number from 0 to 8"},
        {{"--catalog", tree(), "--sort", "colour"}, 2, "", "--sort takes"},
        {{"--catalog", tree(), "--bogus"}, 2, "", "unknown argument: --bogus"},
        {{"--catalog", tree() + "/missing"}, 1, "", "Folder not found: "},
        {{"--catalog", loop}, 1, "",
         "Folder read error: " + loop.toUtf8() + "\nzendrik: " + ::strerror(ELOOP) + "\n"},
        {{"--catalog", tree(), "--csv", dir.filePath("no/such/folder/out.csv")}, 1, "",
         "CSV export error: " + dir.filePath("no/such/folder/out.csv").toUtf8() + "\nzendrik: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // Any argument at all asks for the command line, even where a window
        // could open (and would be invisible).
        const Result r = zendrik(c.arguments, Launch{QString(), true});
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

namespace {
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

mode_t typeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// A character device to write to that no test may destroy: as root, a
// device node of our own in `folder` (null, or full: every write fails with
// ENOSPC); otherwise the one in /dev, which only root could replace. Empty
// when neither can be had.
QString device(const QString& folder, const char* name, unsigned minor)
{
    if (::geteuid() != 0)
        return QStringLiteral("/dev/") + name;
    const QString node = folder + '/' + name;
    const QByteArray path = QFile::encodeName(node);
    if (::mknod(path.constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        return QString();
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) { // a file system mounted nodev
        ::unlink(path.constData());
        return QString();
    }
    ::close(fd);
    return node;
}

// zendrik with one or both of its standard output and error on a new
// pseudo-terminal (the other to /dev/null), as when run from a terminal.
// Starts the real program with its standard output and error on the given
// descriptors, in the C.UTF-8 locale with `home` as its home; the signals
// the tests send take their usual course, whatever the test runner ignores
// (`nohup`). The process, or -1.
pid_t spawnProgram(const QStringList& arguments, const QString& home, int output, int error)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, error, STDERR_FILENO);
    std::vector<QByteArray> argv = {ZENDRIK_BINARY};
    for (const QString& a : arguments)
        argv.push_back(QFile::encodeName(a));
    std::vector<char*> argp;
    for (QByteArray& a : argv)
        argp.push_back(a.data());
    argp.push_back(nullptr);
    std::vector<QByteArray> env = {"LANG=C.UTF-8", "HOME=" + QFile::encodeName(home)};
    if (const char* path = std::getenv("PATH"))
        env.push_back(QByteArray("PATH=") + path);
    std::vector<char*> envp;
    for (QByteArray& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    if (posix_spawn(&pid, ZENDRIK_BINARY, &actions, &attributes, argp.data(), envp.data()) != 0)
        pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Ends a process a test started and has not waited for.
void killUnlessEnded(pid_t pid, bool ended)
{
    if (pid > 0 && !ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

class OnTerminal {
public:
    enum Streams { Output = 1, Error = 2 };
    OnTerminal(const QStringList& arguments, int streams, const QString& home)
    {
        int slave = -1;
        if (::openpty(&m_master, &slave, nullptr, nullptr, nullptr) != 0)
            return;
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        m_pid = spawnProgram(arguments, home, (streams & Output) ? slave : null, (streams & Error) ? slave : null);
        ::close(slave);
        ::close(null);
    }
    ~OnTerminal()
    {
        killUnlessEnded(m_pid, m_ended);
        if (m_master >= 0)
            ::close(m_master);
    }
    bool started() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }

    // Reads what the terminal shows until `text` appears; false when the
    // program ends or `timeoutMs` passes first.
    bool waitFor(const QByteArray& text, int timeoutMs = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_shown.contains(text)) {
            const int left = timeoutMs - int(clock.elapsed());
            if (left <= 0 || !readSome(left))
                return false;
        }
        return true;
    }
    // Waits for the end; the exit status, or -1 when it did not exit.
    int finish()
    {
        while (readSome(60000)) {
        }
        ::waitpid(m_pid, &m_status, 0);
        m_ended = true;
        return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
    }
    // After finish(): the signal that ended it, or 0.
    int endingSignal() const { return WIFSIGNALED(m_status) ? WTERMSIG(m_status) : 0; }
    const QByteArray& shown() const { return m_shown; }

private:
    bool readSome(int timeoutMs)
    {
        pollfd p{m_master, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            return false; // EIO: every writer has gone
        m_shown.append(buffer, n);
        return true;
    }

    int m_master = -1;
    pid_t m_pid = -1;
    bool m_ended = false;
    int m_status = 0;
    QByteArray m_shown;
};

// Where the process waits in the kernel ("wait_for_partner": opening a
// FIFO that has no reader yet).
QByteArray waitChannel(pid_t pid)
{
    return contentOf(QStringLiteral("/proc/%1/wchan").arg(pid));
}
} // namespace

TEST_F(CommandLineTest, ArgumentMistakesAreUsageErrorsThatWriteNothing)
{
    write("o", "old");
    struct Case {
        QStringList arguments;
        QByteArray stderrHas;
    } cases[] = {
        {{"--catalog", "tree", "--csv", "--list"}, "--csv needs a file name (or - for standard output), not the option: --list"},
        {{"--catalog", "--depth", "1"}, "--catalog needs a folder, not the option: --depth"},
        {{"--catalog", "missing", "--catalog", "tree"}, "--catalog is given more than once"},
        {{"--catalog", "tree", "--list", "--list"}, "--list is given more than once"},
        {{"--catalog", "tree", "--pdf", "a.pdf", "--pdf", "b.pdf"}, "--pdf is given more than once"},
        {{"--catalog", "tree", "--list=yes"}, "unknown argument: --list=yes"},
        {{"--catalog", "tree", "--depth", " 3"}, "--depth takes a whole number from 0 to 8:  3"},
        {{"--catalog", "tree", "--depth=+3"}, "--depth takes a whole number from 0 to 8: +3"},
        {{"--catalog", "tree/b.txt"}, "--catalog needs a folder, and this is not one: tree/b.txt"},
        {{"--catalog", "tree", "--csv", "n", "--sqlite", "n", "--pdf", "n"}, "--pdf and --csv name the same file: n"},
        {{"--catalog", "tree", "--csv", "o", "--sqlite", "./o"}, "--csv and --sqlite name the same file: ./o"},
        {{"--catalog", "tree", "--pdf", "tree/sub/../n", "--csv", "tree/n"}, "--pdf and --csv name the same file"},
        {{"--catalog", "tree", "--csv", "-", "--list"},
         "only one output can go to standard output, not both --csv and --list"},
        {{"--catalog", "tree", "--pdf", "-", "--csv", "/proc/self/fd/1"},
         "only one output can go to standard output, not both --pdf and --csv"},
        {{"--catalog", "tree", "--pdf", "n", "--paper", "A9000"}, "--paper takes a paper name such as A4"},
        {{"--catalog", "tree", "--pdf", "n", "--paper", ""}, "--paper takes a paper name such as A4"},
        {{"--catalog", "tree", "--pdf", "n", "--paper"}, "--paper takes a paper name such as A4"},
        {{"--catalog", "tree", "--pdf", "n", "--paper", "A4", "--paper", "A5"}, "--paper is given more than once"},
        {{"--catalog", "tree", "--pdf", "n", "--landscape=yes"}, "unknown argument: --landscape=yes"},
        {{"--catalog", "tree", "--exclude", ""}, "--exclude takes a shell pattern (empty pattern): "},
        {{"--catalog", "tree", "--exclude=*.tmp", "--exclude", "[a", "--csv", "n"},
         "--exclude takes a shell pattern (unmatched [): [a"},
        {{"--catalog", "tree", "--exclude", "--totals"}, "--exclude needs a pattern, not the option"},
        {{"--catalog", "tree", "--exclude"}, "--exclude needs a pattern"},
        {{"--catalog", "tree", "--totals", "--totals"}, "--totals is given more than once"},
        {{"--catalog", "tree", "--hidden=yes"}, "unknown argument: --hidden=yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result r = zendrik(c.arguments, Launch{dir.path(), true});
        EXPECT_EQ(r.status, 2) << r.err.constData();
        EXPECT_TRUE(r.err.startsWith("zendrik: " + c.stderrHas)) << r.err.constData();
        EXPECT_TRUE(r.err.contains("Usage: zendrik"));
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(entries(dir.path()), QStringList({"o", "tree"}));
        EXPECT_EQ(contentOf(dir.filePath("o")), "old");
    }
    // "--csv=--list" and "./--list" name a file so called.
    const Result r = zendrik({"--catalog", "tree", "--csv=--list"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_TRUE(contentOf(dir.filePath("--list")).startsWith("ID,Level"));
}

TEST_F(CommandLineTest, StreamsTakeWhatCanBeStreamedAndStayWhatTheyAre)
{
    SkippedCases skipped;
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString null = device(dir.path(), "null", 3);
    const QByteArray csv = zendrik({"--catalog", tree(), "--csv", dir.filePath("regular.csv")}).status == 0
        ? contentOf(dir.filePath("regular.csv"))
        : QByteArray();
    ASSERT_TRUE(csv.startsWith("ID,Level,")) << csv.constData();

    // Standard output, by "-" and by name.
    for (const QString& name : {QStringLiteral("-"), QStringLiteral("/proc/self/fd/1")}) {
        SCOPED_TRACE(name.toStdString());
        const Result r = zendrik({"--catalog", tree(), "--csv", name});
        EXPECT_EQ(r.status, 0) << r.err.constData();
        EXPECT_EQ(r.out, csv);
    }
    {
        const Result r = zendrik({"--catalog", tree(), "--pdf", "-"});
        EXPECT_EQ(r.status, 0) << r.err.constData();
        EXPECT_TRUE(r.out.startsWith("%PDF-"));
        EXPECT_TRUE(r.out.trimmed().endsWith("%%EOF"));
    }
    // A FIFO: its reader gets the file. The reader is a process, which can
    // be ended should the FIFO never be opened for writing.
    {
        QProcess reader;
        reader.start("cat", {fifo});
        ASSERT_TRUE(reader.waitForStarted());
        const Result r = zendrik({"--catalog", tree(), "--csv", fifo});
        if (!reader.waitForFinished(10000))
            reader.kill();
        EXPECT_EQ(r.status, 0) << r.err.constData();
        EXPECT_EQ(reader.readAllStandardOutput(), csv);
        EXPECT_EQ(typeOf(fifo), mode_t(S_IFIFO));
    }
    // A character device.
    if (null.isEmpty()) {
        skipped.add("character device: no null device node can be made here");
    } else {
        const Result r = zendrik({"--catalog", tree(), "--csv", null, "--pdf", dir.filePath("x.pdf")});
        EXPECT_EQ(r.status, 0) << r.err.constData();
        EXPECT_EQ(typeOf(null), mode_t(S_IFCHR));
    }
    // Nothing left beside any of them.
    QStringList expected = {"pipe", "regular.csv", "tree", "x.pdf"};
    if (null.startsWith(dir.path()))
        expected.insert(0, "null");
    if (null.isEmpty())
        expected.removeAll("x.pdf");
    EXPECT_EQ(entries(dir.path()), expected);
}

TEST_F(CommandLineTest, ADatabaseIsRefusedAStreamBeforeAnythingIsWritten)
{
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& target : {QStringLiteral("-"), fifo}) {
        SCOPED_TRACE(target.toStdString());
        // Nobody reads the FIFO: opening it would wait for ever.
        const Result r = zendrik({"--catalog", tree(), "--csv", dir.filePath("out.csv"), "--sqlite", target});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "Database export error: " + (target == "-" ? QByteArray("standard output") : target.toUtf8())
                      + "\nzendrik: Not a regular file: this file type cannot be written to a pipe, a terminal or a "
                        "device\n");
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(entries(dir.path()), QStringList({"pipe", "tree"}));
        EXPECT_EQ(typeOf(fifo), mode_t(S_IFIFO));
    }
}

namespace {
// zendrik with standard output and error appended to `log`, and `log`
// open to append on descriptor 3 too, the way `>> log` leaves them.
Result zendrikIntoLog(const QStringList& arguments, const QString& log, const QString& workingDir)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("LANG", "C.UTF-8");
    env.insert("HOME", workingDir);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workingDir);
    p.setStandardOutputFile(log, QIODevice::Append);
    const QByteArray path = QFile::encodeName(log);
    p.setChildProcessModifier([path] {
        const int fd = ::open(path.constData(), O_WRONLY | O_APPEND);
        if (fd >= 0 && fd != 3) {
            ::dup2(fd, 3);
            ::close(fd);
        }
    });
    p.start(QStringLiteral(ZENDRIK_BINARY), arguments);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {-1, {}, "<killed: did not end>"};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, {}, p.readAllStandardError()};
}
} // namespace

TEST_F(CommandLineTest, APathOfOneOfItsOwnDescriptorsIsThatDescriptor)
{
    const QString log = dir.filePath("run.log");
    const QByteArray csv = zendrik({"--catalog", tree(), "--csv", "-"}).out;
    ASSERT_TRUE(csv.startsWith("ID,Level,")) << csv.constData();
    struct Case {
        QStringList arguments;
        int status;
        QByteArray logAfterOld; // what follows the log's old line; "%PDF-" a start only
    } cases[] = {
        {{"--csv", "/dev/stdout"}, 0, csv},
        {{"--csv", "/dev/fd/1"}, 0, csv},
        {{"--csv", "/proc/self/fd/3"}, 0, csv},
        {{"--csv", "/dev/fd/3", "--list"}, 2, QByteArray()}, // one file with the listing
        {{"--csv", "out-link"}, 0, csv},                        // a link of our own to /dev/stdout
        {{"--pdf", "/dev/stdout"}, 0, "%PDF-"},
        {{"--sqlite", "/dev/stdout"}, 1, QByteArray()},
        {{"--sqlite", "/proc/self/fd/3"}, 1, QByteArray()},
        {{"--csv", "/dev/fd/9"}, 1, QByteArray()}, // not open: nothing to write to
    };
    ASSERT_EQ(::symlink("/dev/stdout", QFile::encodeName(dir.filePath("out-link")).constData()), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        write("run.log", "old line\n");
        const Result r = zendrikIntoLog(QStringList{"--catalog", tree()} + c.arguments, log, dir.path());
        EXPECT_EQ(r.status, c.status) << r.err.constData();
        const QByteArray logged = contentOf(log);
        EXPECT_TRUE(logged.startsWith("old line\n")) << logged.left(200).constData();
        const QByteArray after = logged.mid(9);
        if (c.status != 0)
            EXPECT_TRUE(after.isEmpty()) << after.left(200).constData();
        else if (c.logAfterOld == "%PDF-")
            EXPECT_TRUE(after.startsWith("%PDF-") && after.trimmed().endsWith("%%EOF"));
        else
            EXPECT_EQ(after, c.logAfterOld);
        EXPECT_EQ(typeOf(log), mode_t(S_IFREG));
        EXPECT_EQ(typeOf(dir.filePath("out-link")), mode_t(S_IFLNK));
        EXPECT_EQ(entries(dir.path()), QStringList({"out-link", "run.log", "tree"}));
    }
}

TEST_F(CommandLineTest, OutputsThatMeetThroughLinksCollideWhetherOrNotTheFileIsThere)
{
    QDir(dir.path()).mkpath("real");
    write("kept", "old");
    const QByteArray base = QFile::encodeName(dir.path()) + '/';
    const char* const links[][2] = {
        {"to-new", "new.csv"},    // a file not there yet
        {"also-to-new", "new.csv"},
        {"chain", "to-new"},      // a link to a link to it
        {"to-real", "real"},      // a folder on the way
        {"to-kept", "kept"},
    };
    for (const auto& link : links)
        ASSERT_EQ(::symlink(link[1], (base + link[0]).constData()), 0);
    ASSERT_EQ(::link((base + "kept").constData(), (base + "hard").constData()), 0);
    const QStringList before = entries(dir.path());
    struct Case {
        QStringList outputs;
        int status;
    } cases[] = {
        {{"--csv", "to-new", "--pdf", "new.csv"}, 2},
        {{"--csv", "to-new", "--sqlite", "also-to-new"}, 2},
        {{"--pdf", "chain", "--csv", "./new.csv"}, 2},
        {{"--csv", "to-real/x", "--sqlite", "real/x"}, 2},
        {{"--csv", "to-kept", "--pdf", "kept"}, 2},
        {{"--csv", "hard", "--sqlite", "kept"}, 2},
        {{"--csv", "to-new", "--pdf", "other.pdf"}, 0}, // apart: both written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outputs.join(' ').toStdString());
        const Result r = zendrik(QStringList{"--catalog", "tree"} + c.outputs, dir.path());
        EXPECT_EQ(r.status, c.status) << r.err.constData();
        if (c.status == 2) {
            EXPECT_TRUE(r.err.contains("name the same file")) << r.err.constData();
            EXPECT_EQ(entries(dir.path()), before);
            EXPECT_EQ(contentOf(dir.filePath("kept")), "old");
        }
    }
    EXPECT_TRUE(contentOf(dir.filePath("new.csv")).startsWith("ID,Level,"));
    EXPECT_EQ(typeOf(dir.filePath("to-new")), mode_t(S_IFLNK));
    EXPECT_TRUE(contentOf(dir.filePath("other.pdf")).startsWith("%PDF-"));
}

namespace {
// A UNIX socket's file at `path`, left behind when its socket is closed.
bool makeSocketFile(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// A folder given a file attribute (chattr +i, +a) for the life of the
// object; attributes stop even root. set() is false where the file system
// keeps none or we may not set them.
class FolderAttribute {
public:
    FolderAttribute(const QString& folder, int flag) : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        int flags = 0;
        m_set = m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0
            && (m_old = flags, flags |= flag, ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0);
    }
    ~FolderAttribute()
    {
        if (m_set)
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &m_old);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool set() const { return m_set; }

private:
    int m_fd;
    int m_old = 0;
    bool m_set = false;
};
} // namespace

TEST_F(CommandLineTest, AnOutputThatCannotBeCreatedIsRefusedBeforeTheWalk)
{
    SkippedCases skipped;
    write("plain", "x");
    QDir(dir.path()).mkpath("immutable");
    QDir(dir.path()).mkpath("append-only");
    const FolderAttribute immutable(dir.filePath("immutable"), FS_IMMUTABLE_FL);
    const FolderAttribute appendOnly(dir.filePath("append-only"), FS_APPEND_FL);
    QDir(dir.path()).mkpath("ro");
    TmpfsMount readOnly(QFile::encodeName(dir.filePath("ro")), "size=64k,mode=0777");
    const bool roMounted = readOnly.mounted()
        && ::mount(nullptr, QFile::encodeName(dir.filePath("ro")).constData(), nullptr,
                   MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    // What no output can be written to, whatever its folder allows: a
    // folder (or a link to one), a socket, a block device.
    QDir(dir.path()).mkpath("folder");
    ASSERT_EQ(::symlink("folder", QFile::encodeName(dir.filePath("to-folder")).constData()), 0);
    ASSERT_TRUE(makeSocketFile(dir.filePath("socket")));
    const bool block = ::mknod(QFile::encodeName(dir.filePath("block")).constData(), S_IFBLK | 0600, makedev(7, 0)) == 0;
    const char* const unwritable = "Not a regular file, a FIFO or a character device";
    struct Case {
        QStringList outputs;
        QByteArray message;
        int error;
        const char* cause = nullptr; // the system's words, where not those of `error`
    } cases[] = {
        {{"--csv", "folder"}, "CSV export error: folder", EISDIR},
        {{"--sqlite", "folder"}, "Database export error: folder", EISDIR},
        {{"--pdf", "folder"}, "Print error: folder", EISDIR},
        {{"--html", "folder"}, "HTML export error: folder", EISDIR},
        {{"--csv", "ok.csv", "--pdf", "to-folder"}, "Print error: to-folder", EISDIR},
        {{"--csv", "socket"}, "CSV export error: socket", 0, unwritable},
        {{"--sqlite", "socket"}, "Database export error: socket", 0, unwritable},
        {{"--pdf", "socket"}, "Print error: socket", 0, unwritable},
        {{"--html", "socket"}, "HTML export error: socket", 0, unwritable},
        {{"--html", "block"}, "HTML export error: block", 0, unwritable},
        {{"--csv", "nodir/x.csv"}, "CSV export error: nodir/x.csv", ENOENT},
        {{"--pdf", "plain/x.pdf"}, "Print error: plain/x.pdf", ENOTDIR},
        {{"--csv", "ok.csv", "--sqlite", "ro/x.sqlite"}, "Database export error: ro/x.sqlite", EROFS},
        // Root may write there by its rights, but the attributes say no:
        // the rename, or the removal of the temporary file, would fail.
        {{"--csv", "immutable/x.csv"}, "CSV export error: immutable/x.csv", EPERM},
        {{"--pdf", "append-only/x.pdf"}, "Print error: append-only/x.pdf", EPERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outputs.join(' ').toStdString());
        if (c.error == EROFS && !roMounted) {
            skipped.add("read-only mount: " + readOnly.failure().toStdString());
            continue;
        }
        if (c.error == EPERM && !(immutable.set() && appendOnly.set())) {
            skipped.add("file attributes cannot be set here");
            continue;
        }
        if (c.outputs.contains("block") && !block) {
            skipped.add("block device: mknod needs root");
            continue;
        }
        // The folder to catalog is not there either: refused before the
        // walk, the run never gets to say so.
        const Result r = zendrik(QStringList{"--catalog", "missing"} + c.outputs, dir.path());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err.toStdString(), (c.message + "\nzendrik: " + (c.cause ? c.cause : ::strerror(c.error)) + "\n").toStdString());
        QStringList expected = {"append-only", "folder", "immutable", "plain", "ro", "socket", "to-folder", "tree"};
        if (block)
            expected.insert(1, "block");
        EXPECT_EQ(entries(dir.path()), expected);
        EXPECT_EQ(entries(dir.filePath("append-only")), QStringList());
        EXPECT_EQ(entries(dir.filePath("folder")), QStringList());
        EXPECT_EQ(typeOf(dir.filePath("socket")), mode_t(S_IFSOCK));
        EXPECT_EQ(typeOf(dir.filePath("to-folder")), mode_t(S_IFLNK));
    }
}

TEST_F(CommandLineTest, WriteFailuresNameTheirCause)
{
    const QByteArray full = ::strerror(ENOSPC);
    // Standard output on a full device: the shell opened it, nothing of
    // ours can replace it.
    struct Case {
        QStringList arguments;
        QByteArray stderrIs;
    } toFull[] = {
        {{"--catalog", tree(), "--list"}, "zendrik: standard output: " + full + "\n"},
        {{"--catalog", tree()}, "zendrik: standard output: " + full + "\n"},
        {{"--catalog", tree(), "--csv", "-"}, "CSV export error: standard output\nzendrik: " + full + "\n"},
        {{"--help"}, "zendrik: standard output: " + full + "\n"},
    };
    for (const Case& c : toFull) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        Launch run;
        run.stdoutFile = QStringLiteral("/dev/full");
        const Result r = zendrik(c.arguments, run);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.stderrIs);
    }

    // An output file on a full device.
    const QString device = ::device(dir.path(), "full", 7);
    if (device.isEmpty())
        GTEST_SKIP() << "no full device node can be made here";
    Case toDevice[] = {
        {{"--catalog", tree(), "--csv", device}, "CSV export error: " + device.toUtf8() + "\nzendrik: " + full + "\n"},
        {{"--catalog", tree(), "--pdf", device}, "Print error: " + device.toUtf8() + "\nzendrik: " + full + "\n"},
    };
    for (const Case& c : toDevice) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result r = zendrik(c.arguments);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(QRegularExpression("^" + QString::fromUtf8(c.stderrIs) + "$").match(QString::fromUtf8(r.err)).hasMatch())
            << r.err.constData();
        EXPECT_EQ(typeOf(device), mode_t(S_IFCHR));
    }
}

TEST_F(CommandLineTest, APdfThatCannotBeWrittenStillLeavesTheListing)
{
    const QString device = ::device(dir.path(), "full", 7);
    if (device.isEmpty())
        GTEST_SKIP() << "no full device node can be made here";
    const QByteArray listing = zendrik({"--catalog", tree(), "--list"}).out;
    ASSERT_TRUE(listing.startsWith("Name")) << listing.constData();

    Launch run;
    run.stdoutFile = dir.filePath("listing.txt");
    const QString csv = dir.filePath("out.csv");
    const Result r = zendrik({"--catalog", tree(), "--pdf", device, "--list", "--csv", csv}, run);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith("Print error: ")) << r.err.constData();
    EXPECT_TRUE(r.err.endsWith("Print error: " + QFile::encodeName(device) + "\nzendrik: " + ::strerror(ENOSPC) + "\n"))
        << r.err.constData();
    EXPECT_EQ(contentOf(run.stdoutFile), listing);
    EXPECT_TRUE(contentOf(csv).startsWith("ID,Level,"));
}

namespace {
// Whether the running process `pid` ignores `signal` (SigIgn in its status).
bool ignores(qint64 pid, int signal)
{
    for (const QByteArray& line : contentOf(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
        if (line.startsWith("SigIgn:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}
} // namespace

TEST_F(CommandLineTest, AFileSizeLimitIsReportedAndEndsNothing)
{
    // On the command line: the export fails with the reason, and the run
    // goes on to its end.
    QProcess limited;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("LANG", "C.UTF-8");
    env.insert("HOME", QDir::tempPath());
    limited.setProcessEnvironment(env);
    limited.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL); // whatever the test's own parent chose
        struct rlimit small = {100, 100};
        ::setrlimit(RLIMIT_FSIZE, &small);
    });
    const QString csv = dir.filePath("out.csv");
    limited.start(QStringLiteral(ZENDRIK_BINARY), {"--catalog", tree(), "--csv", csv});
    ASSERT_TRUE(limited.waitForFinished(60000));
    EXPECT_EQ(limited.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(limited.exitCode(), 1);
    EXPECT_EQ(limited.readAllStandardError(),
              "CSV export error: " + QFile::encodeName(csv) + "\nzendrik: " + ::strerror(EFBIG) + "\n");
    EXPECT_EQ(entries(dir.path()), QStringList({"tree"}));

    // The window's exports write the same way: the process is past the
    // signal from its start.
    QProcess window;
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", dir.path());
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("XDG_DATA_HOME", dir.filePath("data"));
    window.setProcessEnvironment(env);
    window.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
    window.start(QStringLiteral(ZENDRIK_BINARY), QStringList());
    ASSERT_TRUE(window.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    bool ignored = false;
    // The first thing the program does, long before a window shows.
    while (!(ignored = ignores(window.processId(), SIGXFSZ)) && clock.elapsed() < 10000) {
        if (window.waitForFinished(10))
            break;
    }
    window.kill();
    window.waitForFinished();
    EXPECT_TRUE(ignored);
}

namespace {
// A folder with enough files that a run is still busy a tenth of a second
// in (the first progress report) and after its walk (sorting and the PDF).
void manyFiles(const QString& folder, int count)
{
    QDir().mkpath(folder);
    const QByteArray base = QFile::encodeName(folder) + "/item-";
    for (int i = 0; i < count; ++i) {
        // No extension and not empty: the kind is read from the contents,
        // a little work per file.
        const int fd = ::open((base + QByteArray::number(i)).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        [[maybe_unused]] const ssize_t written = ::write(fd, "x", 1);
        ::close(fd);
    }
}
} // namespace

TEST_F(CommandLineTest, CtrlCEndsTheRunAndLeavesTheOldFiles)
{
    manyFiles(dir.filePath("big"), 30000);
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    const QStringList files = {out + "/c.pdf", out + "/c.csv", out + "/c.sqlite"};
    struct Case {
        const char* when;
        QByteArray shown; // what stderr shows when Ctrl-C is pressed
    } cases[] = {
        {"during the walk", "items"},
        {"after the walk: table, listing, report", "sorting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        for (const QString& file : files)
            write(file.mid(dir.path().size() + 1), "old " + file.toUtf8());
        OnTerminal run({"--catalog", dir.filePath("big"), "--pdf", files[0], "--csv", files[1], "--sqlite", files[2]},
                       OnTerminal::Error, dir.path());
        ASSERT_TRUE(run.started());
        ASSERT_TRUE(run.waitFor(c.shown)) << run.shown().constData();
        ::kill(run.pid(), SIGINT);
        EXPECT_EQ(run.finish(), 1) << run.shown().constData();
        EXPECT_TRUE(run.shown().contains("zendrik: stopped")) << run.shown().constData();
        for (const QString& file : files)
            EXPECT_EQ(contentOf(file), "old " + file.toUtf8());
        EXPECT_EQ(entries(out), QStringList({"c.csv", "c.pdf", "c.sqlite"}));
    }
}

TEST_F(CommandLineTest, CtrlCEndsAWaitForTheReaderOfAFifo)
{
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    OnTerminal run({"--catalog", tree(), "--csv", fifo}, OnTerminal::Error, dir.path());
    ASSERT_TRUE(run.started());
    QElapsedTimer clock;
    clock.start();
    while (!waitChannel(run.pid()).contains("wait_for_partner") && clock.elapsed() < 30000)
        QThread::msleep(10);
    ::kill(run.pid(), SIGINT);
    EXPECT_EQ(run.finish(), 1);
    EXPECT_TRUE(run.shown().contains("zendrik: stopped")) << run.shown().constData();
    EXPECT_EQ(typeOf(fifo), mode_t(S_IFIFO));
}

namespace {
// Waits until `pid` waits in the kernel for `what`, or 30 seconds pass.
bool waitsFor(pid_t pid, const QByteArray& what)
{
    QElapsedTimer clock;
    clock.start();
    while (!waitChannel(pid).contains(what)) {
        if (clock.elapsed() > 30000)
            return false;
        QThread::msleep(10);
    }
    return true;
}
} // namespace

namespace {
// zendrik with its standard error on a pipe that is full before it starts
// and that nobody reads: its first message waits there, and so does the
// program, until it is ended.
class WithErrorHeld {
public:
    WithErrorHeld(const QStringList& arguments, const QString& home)
    {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        m_reader = pipe[0];
        const char block[4096] = {};
        while (::write(pipe[1], block, sizeof block) > 0) {
        }
        while (::write(pipe[1], block, 1) > 0) {
        }
        ::fcntl(pipe[1], F_SETFL, ::fcntl(pipe[1], F_GETFL) & ~O_NONBLOCK);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        m_pid = spawnProgram(arguments, home, null, pipe[1]);
        ::close(pipe[1]);
        ::close(null);
    }
    ~WithErrorHeld()
    {
        killUnlessEnded(m_pid, m_ended);
        if (m_reader >= 0)
            ::close(m_reader);
    }
    bool started() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }
    // Waits up to `timeoutMs` for the end: the signal that ended the
    // process, 0 when it exited, -1 when it still runs.
    int endsWithin(int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        int status = 0;
        while (::waitpid(m_pid, &status, WNOHANG) == 0) {
            if (clock.elapsed() > timeoutMs)
                return -1;
            QThread::msleep(5);
        }
        m_ended = true;
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }

private:
    pid_t m_pid = -1;
    int m_reader = -1;
    bool m_ended = false;
};

// Whether `pid` has a descriptor open on `folder` or on something in it.
bool readsIn(pid_t pid, const QString& folder)
{
    const QByteArray fds = "/proc/" + QByteArray::number(pid) + "/fd";
    const QByteArray inside = QFile::encodeName(folder);
    DIR* listing = ::opendir(fds.constData());
    if (!listing)
        return false;
    bool found = false;
    while (const struct dirent* entry = ::readdir(listing)) {
        char target[4096];
        const ssize_t size = ::readlink((fds + '/' + entry->d_name).constData(), target, sizeof target);
        const QByteArray path(target, size > 0 ? size : 0);
        if (path == inside || path.startsWith(inside + '/'))
            found = true;
    }
    ::closedir(listing);
    return found;
}
} // namespace

// The first Ctrl-C ends the run, which takes its time to say so (here: for
// ever, standard error being full); a second one ends the process there and
// then, by the signal.
TEST_F(CommandLineTest, ASecondCtrlCEndsTheProcessAtOnce)
{
    manyFiles(dir.filePath("big"), 30000);
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = dir.filePath("big");
    struct Case {
        const char* when;
        QStringList arguments;
        std::function<bool(pid_t)> held; // when to press Ctrl-C the first time
    } cases[] = {
        {"while a FIFO waits for its reader", {"--catalog", tree(), "--csv", fifo},
         [](pid_t pid) { return waitChannel(pid).contains("wait_for_partner"); }},
        {"during the walk", {"--catalog", big, "--pdf", dir.filePath("c.pdf"), "--csv", dir.filePath("c.csv")},
         [&](pid_t pid) { return readsIn(pid, big); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        WithErrorHeld run(c.arguments, dir.path());
        ASSERT_TRUE(run.started());
        QElapsedTimer clock;
        clock.start();
        bool held = false;
        while (!(held = c.held(run.pid())) && clock.elapsed() < 30000)
            QThread::usleep(500);
        ASSERT_TRUE(held);
        ::kill(run.pid(), SIGINT);
        // Caught: the run ends and says so, and its message waits.
        EXPECT_TRUE(waitsFor(run.pid(), "pipe_write"));
        EXPECT_EQ(run.endsWithin(0), -1);
        ::kill(run.pid(), SIGINT);
        EXPECT_EQ(run.endsWithin(5000), SIGINT);
        EXPECT_EQ(entries(dir.path()), QStringList({"big", "pipe", "tree"}));
    }
}

TEST_F(CommandLineTest, TermAndHangUpEndTheRunLikeCtrlCAndThenEndTheProgram)
{
    manyFiles(dir.filePath("big"), 30000);
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    const QString fifo = out + "/pipe";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QStringList files = {out + "/c.pdf", out + "/c.csv", out + "/c.sqlite"};
    struct Case {
        int signal;
        const char* when;
        QByteArray shown; // on the terminal, when it is sent; empty: the FIFO waits for its reader
    } cases[] = {
        {SIGTERM, "while a FIFO waits for its reader", QByteArray()},
        {SIGHUP, "while a FIFO waits for its reader", QByteArray()},
        {SIGTERM, "during the walk", "items"},
        {SIGTERM, "after the walk: table, listing, report", "sorting"},
        {SIGHUP, "after the walk: table, listing, report", "sorting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + " " + c.when);
        for (const QString& file : files)
            write(file.mid(dir.path().size() + 1), "old " + file.toUtf8());
        const bool toFifo = c.shown.isEmpty();
        // The PDF comes before the CSV, the database after it.
        OnTerminal run({"--catalog", toFifo ? tree() : dir.filePath("big"), "--pdf", files[0], "--csv",
                        toFifo ? fifo : files[1], "--sqlite", files[2]},
                       OnTerminal::Error, dir.path());
        ASSERT_TRUE(run.started());
        if (toFifo)
            ASSERT_TRUE(waitsFor(run.pid(), "wait_for_partner"));
        else
            ASSERT_TRUE(run.waitFor(c.shown)) << run.shown().constData();
        ::kill(run.pid(), c.signal);
        EXPECT_EQ(run.finish(), -1) << run.shown().constData(); // no exit of its own
        EXPECT_EQ(run.endingSignal(), c.signal);
        EXPECT_TRUE(run.shown().contains("zendrik: stopped")) << run.shown().constData();
        if (toFifo)
            EXPECT_TRUE(contentOf(files[0]).startsWith("%PDF-")); // complete before
        else
            EXPECT_EQ(contentOf(files[0]), "old " + files[0].toUtf8());
        for (const QString& file : files.mid(1))
            EXPECT_EQ(contentOf(file), "old " + file.toUtf8());
        EXPECT_EQ(entries(out), QStringList({"c.csv", "c.pdf", "c.sqlite", "pipe"}));
        EXPECT_EQ(typeOf(fifo), mode_t(S_IFIFO));
    }
}

TEST_F(CommandLineTest, TheWindowQuitsOnTermAndHangUpAsQuitDoes)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const QString home = dir.filePath(QStringLiteral("home%1").arg(signal));
        QDir().mkpath(home);
        QProcess window;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LANG", "C.UTF-8");
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_DATA_HOME", home + "/data");
        window.setProcessEnvironment(env);
        window.setChildProcessModifier([] {
            std::signal(SIGTERM, SIG_DFL); // whatever the test runner ignores
            std::signal(SIGHUP, SIG_DFL);
        });
        window.start(QStringLiteral(ZENDRIK_BINARY), QStringList());
        ASSERT_TRUE(window.waitForStarted());
        // A first launch writes its settings during start-up; the
        // saved-location files are written only when it quits.
        const QString settings = home + "/config/zendrik/zendrik.conf";
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(settings) && clock.elapsed() < 30000 && !window.waitForFinished(20)) {
        }
        ASSERT_TRUE(QFile::exists(settings)) << window.readAllStandardError().constData();
        EXPECT_EQ(entries(home + "/data/zendrik"), QStringList());
        ::kill(pid_t(window.processId()), signal);
        if (!window.waitForFinished(30000)) {
            window.kill();
            window.waitForFinished();
        }
        EXPECT_EQ(window.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(window.exitCode(), 0) << window.readAllStandardError().constData();
        EXPECT_EQ(entries(home + "/data/zendrik"),
                  QStringList({"lastFolderCSV.info", "lastFolderSQLite.info", "lastFolderSelection.info"}));
    }
}

TEST_F(CommandLineTest, OnATerminalNamesAreEscaped)
{
    write("tree/red\x1b[31mname", "x");
    write("tree/two\nlines", "x");
    // To a pipe, the bytes as they are.
    const Result piped = zendrik({"--catalog", tree()});
    EXPECT_TRUE(piped.out.contains("red\x1b[31mname"));
    EXPECT_TRUE(piped.out.contains("two\nlines"));

    OnTerminal listing({"--catalog", tree()}, OnTerminal::Output, dir.path());
    ASSERT_TRUE(listing.started());
    EXPECT_EQ(listing.finish(), 0);
    EXPECT_TRUE(listing.shown().contains("red\\033[31mname")) << listing.shown().constData();
    EXPECT_TRUE(listing.shown().contains("two\\nlines")) << listing.shown().constData();
    EXPECT_FALSE(listing.shown().contains('\x1b')) << listing.shown().constData();

    // Messages name the folder; on a terminal that is escaped too.
    const QString missing = dir.filePath("gone\x1b]0;title\x07");
    OnTerminal message({"--catalog", missing}, OnTerminal::Error, dir.path());
    ASSERT_TRUE(message.started());
    EXPECT_EQ(message.finish(), 1);
    EXPECT_TRUE(message.shown().contains("Folder not found: " + QFile::encodeName(dir.path()) + "/gone\\033]0;title\\a"))
        << message.shown().constData();
    EXPECT_FALSE(message.shown().contains('\x07'));
    const Result toPipe = zendrik({"--catalog", missing});
    EXPECT_TRUE(toPipe.err.contains("/gone\x1b]0;title\x07")) << toPipe.err.constData();
}

namespace {

// Standard error without the lines that libraries write on their own
// under a limit (fontconfig, Qt's plugin loader).
QByteArray ownMessages(const QByteArray& err)
{
    QByteArray own;
    for (const QByteArray& line : err.split('\n')) {
        if (!line.isEmpty() && !line.startsWith("Fontconfig") && !line.startsWith("qt."))
            own += line + '\n';
    }
    return own;
}
} // namespace

// Faults of the environment the run finds itself in. Each is said once,
// ends the run with exit status 1 and leaves the old file as it was.
// Limits are searched upwards from too little to start at all: the first
// run that gets going must meet the fault and say so.
TEST_F(CommandLineTest, EnvironmentFaultsEndTheRunWithOneMessage)
{
    SkippedCases skipped;
    // Enough items that the catalog needs some tens of megabytes.
    QDir(dir.path()).mkpath("big");
    for (int folder = 0; folder < 20; ++folder) {
        const QString path = dir.filePath("big/folder " + QString::number(folder));
        ASSERT_TRUE(QDir().mkpath(path));
        for (int file = 0; file < 1000; ++file) {
            QFile f(path + "/a file with a name long enough to cost memory in every column " + QString::number(file)
                    + ".txt");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    const QString big = dir.filePath("big");
    const auto limitTo = [](int resource, rlim_t value) {
        return [resource, value] {
            const struct rlimit limit = {value, value};
            ::setrlimit(resource, &limit);
        };
    };
    const struct {
        const char* name;
        QString folder;
        QStringList environment;
        int resource;   // searched upwards; -1: no limit
        rlim_t from, step, to;
        QByteArray said; // %1: the folder, %2: the CSV file
    } cases[] = {
        {"no MIME database", tree(),
         {"XDG_DATA_HOME=" + dir.filePath("nodata"), "XDG_DATA_DIRS=" + dir.filePath("nowhere")}, -1, 0, 0, 0,
         "MIME database not found: " + QFile::encodeName(dir.filePath("nodata/mime:") + dir.filePath("nowhere/mime"))
             + "\n"},
        {"no file descriptors left", tree(), {}, RLIMIT_NOFILE, 3, 1, 64,
         QByteArray("MIME database not found: ") + "%3\nzendrik: " + std::strerror(EMFILE) + "\n"},
        {"a memory limit", big, {}, RLIMIT_AS, 64 << 20, 8 << 20, 512 << 20,
         QByteArray("Out of memory: %1\nzendrik: ") + std::strerror(ENOMEM) + "\n"},
    };
    const QString csv = dir.filePath("out.csv");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write("out.csv", "old");
        Launch launch{dir.path()};
        launch.environment = c.environment;
        Result r{};
        for (rlim_t limit = c.from; limit <= c.to; limit += c.step) {
            if (c.resource >= 0)
                launch.inChild = limitTo(c.resource, limit);
            r = zendrik({"--catalog", c.folder, "--depth", "1", "--csv", csv}, launch);
            // Too little to load the program or start its threads: these
            // say nothing of the fault (no thread left is told elsewhere).
            if (c.resource >= 0 && (r.status == 127 || r.status == -1 || r.err.contains("std::system_error")))
                continue;
            break;
        }
        if (r.status == 0) {
            skipped.add(std::string(c.name) + ": the run fit within the limits tried");
            continue;
        }
        EXPECT_EQ(r.status, 1);
        const QByteArray err = ownMessages(r.err);
        QByteArray said = c.said;
        said.replace("%1", QFile::encodeName(c.folder));
        if (said.contains("%3")) {
            // Which of the two the database lacked depends on where the
            // descriptors ran out: its folders, or a type's file.
            EXPECT_TRUE(err.startsWith("MIME database not found: ")) << err.constData();
            EXPECT_TRUE(err.endsWith(QByteArray("\nzendrik: ") + std::strerror(EMFILE) + "\n")) << err.constData();
            EXPECT_EQ(err.count('\n'), 2) << err.constData();
        } else {
            EXPECT_EQ(err, said);
        }
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(entries(dir.path()), QStringList({"big", "out.csv", "tree"}));
        QFile old(csv);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old");
    }

    // A folder where files can be made but not removed (append-only): no
    // file there could be replaced, so the output is refused before the
    // walk, with nothing made in it. (What a temporary file that cannot be
    // removed says is the ReplacingFile tests' business.)
    const QString kept = dir.filePath("kept");
    ASSERT_TRUE(QDir().mkpath(kept));
    write("kept/out.csv", "old");
    if (!setAppendOnly(QFile::encodeName(kept), true)) {
        skipped.add("no append-only folders here (chattr +a needs root and ext4)");
        return;
    }
    const Result r = zendrik({"--catalog", tree(), "--csv", kept + "/out.csv"}, dir.path());
    const QStringList left = QDir(kept).entryList(QDir::Files | QDir::Hidden);
    setAppendOnly(QFile::encodeName(kept), false);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(left, QStringList({"out.csv"}));
    EXPECT_EQ(ownMessages(r.err), "CSV export error: " + QFile::encodeName(kept + "/out.csv") + "\nzendrik: "
                                      + std::strerror(EPERM) + "\n");
}

TEST_F(CommandLineTest, TotalsExclusionsAndHiddenItemsReachEveryOutput)
{
    QDir(dir.path()).mkpath("tree/sub/deeper/more");
    QDir(dir.path()).mkpath("tree/node_modules");
    write("tree/sub/deeper/more/far.bin", QByteArray(2000, 'x'));
    write("tree/sub/cache.tmp", "123");
    write("tree/node_modules/m.js", "12345678");
    const QString csv = dir.filePath("t.csv"), db = dir.filePath("t.sqlite");
    // Depth 0: sub's total counts what lies below the depth; node_modules
    // and every "*.TMP" are left out however they are spelt; the dot file
    // is listed.
    const Result r = zendrik({"--catalog", tree(), "--totals", "--exclude", "NODE_modules", "--exclude=*.TMP",
                              "--hidden", "--csv", csv, "--sqlite", db, "--list"});
    ASSERT_EQ(r.status, 0) << r.err.constData();
    EXPECT_FALSE(r.out.contains("node_modules"));
    EXPECT_TRUE(r.out.contains(".hidden-file"));
    const QList<QByteArray> lines = r.out.split('\n');
    const auto line = [&](const char* start) {
        for (const QByteArray& l : lines) {
            if (l.startsWith(start))
                return l;
        }
        return QByteArray();
    };
    // sub: inner.c (6), deeper, more, far.bin (2000): 2 KB in 4 items.
    EXPECT_TRUE(line("sub ").contains(" 2 KB ")) << r.out.constData();

    const QList<QByteArray> csvLines = contentOf(csv).split('\n');
    EXPECT_EQ(csvLines[0], "ID,Level,Name,Kind,Length,Version,Date Created,Date Modified,Path,Items");
    // The folder: a.md 1500, b.txt 5, the dot file 2, sub's 2006; 4 + 4 items.
    EXPECT_TRUE(csvLines[1].startsWith("1,0,tree,Folder,3513,")) << csvLines[1].constData();
    EXPECT_TRUE(csvLines[1].endsWith(",8")) << csvLines[1].constData();
    EXPECT_TRUE(csvLines[2].startsWith("2,0,.hidden-file,")) << csvLines[2].constData();
    EXPECT_TRUE(csvLines[2].endsWith(",")) << csvLines[2].constData();
    EXPECT_TRUE(contentOf(csv).contains(",sub,Folder,2006,"));

    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(db).constData(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(handle, "SELECT Length, Items FROM Files WHERE Name = 'sub'", -1, &q, nullptr);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int64(q, 0), 2006);
    EXPECT_EQ(sqlite3_column_int64(q, 1), 4);
    sqlite3_finalize(q);
    sqlite3_close(handle);
}

// A folder that cannot be read is said with the system's reason on a line
// of its own, and the run ends with exit status 1; below the catalogued
// folder the walk goes on without it. Root reads any folder whatever its
// mode: as root the program runs as nobody.
TEST_F(CommandLineTest, AFolderThatCannotBeReadIsSaidWithItsCause)
{
    QDir(dir.path()).mkpath("tree/locked/inside");
    write("tree/locked/secret.txt", "x");
    const QByteArray locked = QFile::encodeName(dir.filePath("tree/locked"));
    ASSERT_EQ(::chmod(locked.constData(), 0), 0);
    // The way down to the tree, for nobody.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    Launch run{dir.path()};
    if (::geteuid() == 0) {
        run.inChild = [] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(125);
        };
    }
    const struct {
        QStringList arguments;
        QStringList listed; // the listing, as far as it goes
    } cases[] = {
        {{"--catalog", tree(), "--depth", "1", "--list"}, {"a.md", "b.txt", "locked", "sub", "inner.c"}},
        {{"--catalog", dir.filePath("tree/locked"), "--list"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result r = zendrik(c.arguments, run);
        if (r.status == 125)
            GTEST_SKIP() << "cannot run as nobody here";
        EXPECT_EQ(r.status, 1);
        // The cause may name the item that failed after the reason.
        const QList<QByteArray> said = r.err.split('\n');
        ASSERT_EQ(said.size(), 3) << r.err.constData();
        EXPECT_EQ(said[0].toStdString(), "Folder read error: " + locked.toStdString());
        EXPECT_TRUE(said[1].startsWith(QByteArray("zendrik: ") + ::strerror(EACCES))) << said[1].constData();
        EXPECT_EQ(said[2], "");
        EXPECT_EQ(listedNames(r.out).join(' ').toStdString(), c.listed.join(' ').toStdString()) << r.out.constData();
    }
    ::chmod(locked.constData(), 0700); // for the removal of the tree by a user who is not root
}

namespace {
// A root of a test's own for the program to run in: the machine's program
// folders (/usr and the links into it, /etc, /dev, /proc, /tmp and the
// program's own folder) bound into a folder that the test fills besides.
// The binding happens in the child alone, in a mount namespace of its own
// that ends with it: nothing is left mounted, whatever happens to the test.
class OwnRoot {
public:
    explicit OwnRoot(const QString& root) : m_root(QFile::encodeName(root))
    {
        QDir().mkpath(root);
        const QFileInfo binary(QStringLiteral(ZENDRIK_BINARY));
        QStringList bound = {"/usr", "/etc", "/dev", "/proc", "/tmp", binary.absolutePath()};
        for (const char* const name : {"/bin", "/sbin", "/lib", "/lib32", "/lib64"}) {
            const QString link = QString::fromLatin1(name);
            const QFileInfo info(link);
            if (info.isSymLink())
                m_ready = QFile::link(info.symLinkTarget().mid(1), root + link) && m_ready; // relative, as on /
            else if (info.isDir())
                bound << link;
        }
        for (const QString& folder : bound) {
            m_ready = QDir().mkpath(root + folder) && m_ready;
            m_binds.push_back({QFile::encodeName(folder), QFile::encodeName(root + folder)});
        }
    }
    bool ready() const { return m_ready; }
    // For Launch::inChild: enters the root, or ends the child with 125.
    std::function<void()> enter() const
    {
        return [root = m_root, binds = m_binds] {
            bool entered = ::unshare(CLONE_NEWNS) == 0
                && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
            for (const auto& bind : binds)
                entered = entered
                    && ::mount(bind.first.constData(), bind.second.constData(), nullptr, MS_BIND | MS_REC, nullptr) == 0;
            if (!entered || ::chroot(root.constData()) != 0 || ::chdir("/") != 0)
                ::_exit(125);
        };
    }

private:
    QByteArray m_root;
    std::vector<std::pair<QByteArray, QByteArray>> m_binds;
    bool m_ready = true;
};
} // namespace

// /Applications and /Applications/Utilities are listed with the system's
// own applications beside theirs (/System/Applications...), unless
// --no-system-apps says not to. Neither folder is found on this system:
// the program runs in a root of the test's own that has both.
TEST_F(CommandLineTest, NoSystemAppsLeavesTheSystemsApplicationsOut)
{
    if (QFileInfo::exists("/Applications") || QFileInfo::exists("/System"))
        GTEST_SKIP() << "this system has an /Applications or /System folder of its own";
    const QString root = dir.filePath("root");
    const OwnRoot own(root);
    ASSERT_TRUE(own.ready());
    for (const char* file : {"Applications/Editor.txt", "Applications/Utilities/Term.txt",
                             "System/Applications/Mail.txt", "System/Applications/Utilities/Disk.txt",
                             "Other/Applications/Notes.txt"}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(root + '/' + file).path()));
        write(QString("root/") + file, "x");
    }
    Launch inRoot;
    inRoot.inChild = own.enter();
    const struct {
        QStringList arguments;
        QStringList listed;
    } cases[] = {
        {{"--catalog", "/Applications"}, {"Editor.txt", "Mail.txt", "Utilities", "Utilities"}},
        {{"--catalog", "/Applications", "--no-system-apps"}, {"Editor.txt", "Utilities"}},
        {{"--catalog", "/Applications/Utilities"}, {"Disk.txt", "Term.txt"}},
        {{"--no-system-apps", "--catalog", "/Applications/Utilities"}, {"Term.txt"}},
        {{"--catalog", "/System/Applications"}, {"Mail.txt", "Utilities"}},
        {{"--catalog", "/System/Applications", "--no-system-apps"}, {"Mail.txt", "Utilities"}},
        {{"--catalog", "/Other/Applications"}, {"Notes.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result r = zendrik(c.arguments, inRoot);
        if (r.status == 125)
            GTEST_SKIP() << "no mount namespace of its own can be made here (needs root)";
        EXPECT_EQ(r.status, 0) << r.err.constData();
        EXPECT_EQ(listedNames(r.out).join(' ').toStdString(), c.listed.join(' ').toStdString()) << r.out.constData();
    }
}

// A catalog saved before comes back on the command line: the same file
// again, sorted another way as a walk would sort it, found in; and what is
// no catalog is said with exit status 1.
TEST_F(CommandLineTest, SavedCatalogsOpenAgain)
{
    const QString csv = dir.filePath("saved.csv"), db = dir.filePath("saved.sqlite");
    ASSERT_EQ(zendrik({"--catalog", tree(), "--depth", "1", "--csv", csv, "--sqlite", db}).status, 0);
    QFile savedFile(csv);
    ASSERT_TRUE(savedFile.open(QIODevice::ReadOnly));
    const QByteArray saved = savedFile.readAll();

    for (const QString& file : {csv, db}) {
        SCOPED_TRACE(file.toStdString());
        Result r = zendrik({"--open", file, "--csv", "-"});
        EXPECT_EQ(r.status, 0) << r.err.constData();
        EXPECT_EQ(r.out, saved);

        const Result walked = zendrik({"--catalog", tree(), "--depth", "1", "--sort", "size", "--order", "desc"});
        r = zendrik({"--open", file, "--sort", "size", "--order", "desc"});
        EXPECT_EQ(r.status, 0) << r.err.constData();
        EXPECT_EQ(r.out, walked.out);

        r = zendrik({"--open", file, "--find", "INNER"});
        EXPECT_EQ(r.status, 0) << r.err.constData();
        const QList<QByteArray> lines = r.out.split('\n');
        ASSERT_GE(lines.size(), 3);
        EXPECT_TRUE(lines[1].startsWith("sub "));
        EXPECT_TRUE(lines[2].startsWith("    inner.c "));
        EXPECT_EQ(lines.size(), 4); // the heading, the two rows, the empty text after the last line feed
    }

    const Result two = zendrik({"--open", csv, "--open", db, "--csv", "-"});
    EXPECT_EQ(two.status, 0) << two.err.constData();
    EXPECT_EQ(two.out.count('\n'), 2 * saved.count('\n') - 1);

    const Result refused = zendrik({"--open", dir.filePath("tree/b.txt")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.startsWith("Catalog open error: " + QFile::encodeName(dir.filePath("tree/b.txt"))))
        << refused.err.constData();
    const Result both = zendrik({"--catalog", tree(), "--open", csv});
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(zendrik({"--open", csv, "--find", ""}).status, 2);
}

// --compare: the change report of two catalogs, each a folder or a saved
// catalog, and its exit status as diff gives it.
class CompareCommandTest : public CommandLineTest {
protected:
    void SetUp() override
    {
        CommandLineTest::SetUp();
        QDir(dir.path()).mkpath("copy/sub");
        // The same items with the same dates, in another folder of another name.
        for (const char* name : {"b.txt", "a.md", "sub/inner.c", ".hidden-file"}) {
            ASSERT_TRUE(QFile::copy(dir.filePath(QString("tree/") + name), dir.filePath(QString("copy/") + name)));
            QFile copied(dir.filePath(QString("copy/") + name));
            ASSERT_TRUE(copied.open(QIODevice::ReadWrite));
            ASSERT_TRUE(copied.setFileTime(QFileInfo(dir.filePath(QString("tree/") + name)).lastModified(),
                                           QFileDevice::FileModificationTime));
        }
    }
    QString copy() const { return dir.filePath("copy"); }
    // Names whose texts are not their bytes, at the top and one level down,
    // in both trees: matched by their texts in a saved catalog and by the
    // walk's own.
    void addAwkwardNames()
    {
        for (const char* top : {"tree/", "copy/"}) {
            for (const QByteArray& name : {QByteArray("bad\xff" "name.txt"), QByteArray("sub/back\\x41slash"),
                                           QByteArray("sub/\xc3\x9c" "n\xc3\xaf" "c\xc3\xb6" "d\xc3\xa9, \"q\".txt")}) {
                const QByteArray path = QFile::encodeName(dir.path()) + '/' + top + name;
                const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
                ASSERT_GE(fd, 0) << path.constData();
                ASSERT_EQ(::write(fd, "x", 1), 1);
                const struct timespec times[2] = {{1700000000, 0}, {1700000000, 0}};
                ASSERT_EQ(::futimens(fd, times), 0);
                ::close(fd);
            }
        }
    }
    QByteArray read(const QString& name)
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(CompareCommandTest, ACatalogAgainstItselfOrItsFolderHasNoRowsAndExitsZero)
{
    addAwkwardNames();
    ASSERT_EQ(zendrik({"--catalog", tree(), "--depth", "1", "--csv", dir.filePath("t.csv"), "--sqlite",
                       dir.filePath("t.sqlite")})
                  .status,
              0);
    const struct {
        const char* what;
        QStringList arguments;
    } cases[] = {
        {"CSV against itself", {dir.filePath("t.csv"), dir.filePath("t.csv")}},
        {"SQLite against CSV", {dir.filePath("t.sqlite"), dir.filePath("t.csv")}},
        {"CSV against its folder", {dir.filePath("t.csv"), tree(), "--depth", "1"}},
        {"its folder against SQLite", {tree(), dir.filePath("t.sqlite"), "--depth", "1"}},
        {"the folder against its copy", {tree(), copy(), "--depth", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = zendrik(QStringList{"--compare"} + c.arguments);
        EXPECT_EQ(r.status, 0) << r.err.constData();
        EXPECT_EQ(r.out, "Change  Name  Kind  Size  Version  Date Modified  Date Created\n");
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(CompareCommandTest, ChangesGoToEveryOutputAndExitOne)
{
    write("copy/b.txt", "hello, world"); // grown
    QFile::remove(dir.filePath("copy/sub/inner.c"));
    write("copy/sub/new.txt", "new");
    ASSERT_EQ(zendrik({"--catalog", tree(), "--depth", "1", "--csv", dir.filePath("t.csv")}).status, 0);

    const QString csv = dir.filePath("d.csv"), db = dir.filePath("d.sqlite"), pdf = dir.filePath("d.pdf");
    Result r = zendrik({"--compare", dir.filePath("t.csv"), copy(), "--depth", "1", "--csv", csv, "--sqlite", db,
                        "--pdf", pdf, "--list"});
    EXPECT_EQ(r.status, 1) << r.err.constData();
    const QList<QByteArray> listing = r.out.split('\n');
    ASSERT_GE(listing.size(), 4);
    EXPECT_TRUE(listing[1].startsWith("changed  b.txt ")) << r.out.constData();
    EXPECT_TRUE(listing[2].startsWith("removed      inner.c ")) << r.out.constData();
    EXPECT_TRUE(listing[3].startsWith("added        new.txt ")) << r.out.constData();

    const QList<QByteArray> lines = read("d.csv").split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], "Change,ID,Level,Name,Kind,Length,Version,Date Created,Date Modified,Path,Old value");
    EXPECT_TRUE(lines[1].startsWith(",1,0,copy,Folder,")); // the catalogued folder, as the newer has it
    EXPECT_TRUE(lines[2].startsWith("changed,2,0,b.txt,")) << lines[2].constData();
    EXPECT_TRUE(lines[2].contains(",Length: 5")) << lines[2].constData();
    EXPECT_TRUE(lines[3].startsWith("removed,3,1,inner.c,")) << lines[3].constData();
    EXPECT_TRUE(lines[4].startsWith("added,4,1,new.txt,")) << lines[4].constData();

    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(db).constData(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(handle, "SELECT group_concat(Change || ' ' || Name, ', ') FROM Files WHERE ID > 1", -1, &q,
                       nullptr);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)), "changed b.txt, removed inner.c, added new.txt");
    sqlite3_finalize(q);
    sqlite3_close(handle);
    EXPECT_TRUE(read("d.pdf").startsWith("%PDF-"));
}

TEST_F(CompareCommandTest, TheChangeIsInTheInterfaceLanguageWhateverTheCatalogs)
{
    write("copy/added.txt", "x");
    const Launch german{QString(), false, QString(), {"LANGUAGE=de"}};
    ASSERT_EQ(zendrik({"--catalog", tree(), "--csv", dir.filePath("de.csv")}, german).status, 0);
    const Result r = zendrik({"--compare", dir.filePath("de.csv"), copy(), "--csv", "-"});
    EXPECT_EQ(r.status, 1) << r.err.constData();
    EXPECT_TRUE(r.out.contains("\nadded,2,0,added.txt,")) << r.out.constData();
    const Result de = zendrik({"--compare", tree(), copy(), "--csv", "-"}, german);
    EXPECT_TRUE(de.out.startsWith("Änderung,")) << de.out.constData();
    EXPECT_TRUE(de.out.contains("\nhinzugefügt,2,0,added.txt,")) << de.out.constData();
}

TEST_F(CompareCommandTest, TroubleIsTwo)
{
    write("notacatalog.txt", "just text\n");
    const struct {
        const char* what;
        QStringList arguments;
        const char* says;
    } cases[] = {
        {"one side only", {"--compare", tree()}, "--compare needs two catalogs"},
        {"with --catalog", {"--compare", tree(), copy(), "--catalog", tree()}, "goes with neither"},
        {"a side that is not there", {"--compare", dir.filePath("gone"), copy()}, "Catalog open error: "},
        {"a file that is no catalog", {"--compare", dir.filePath("notacatalog.txt"), copy()}, "Not a catalog"},
        {"an output that cannot be made",
         {"--compare", tree(), copy(), "--csv", dir.filePath("nodir/x.csv")},
         "CSV export error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = zendrik(c.arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.constData();
        EXPECT_TRUE(r.out.isEmpty());
    }
}
