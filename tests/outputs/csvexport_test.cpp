#include "outputs/csvexport.h"
#include "outputs/savedlocation.h"

#include "catalog/sqlitedb.h"
#include "outputs/csvformulaguard.h"
#include "outputs/sqliteexport.h"

#include "exportfixture.h"
#include "support/exportoffers.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace ExportFixture;

namespace {
class CsvExportTest : public ExportTest {
protected:
    // One export answered with `target`; the file's content afterwards.
    QByteArray exportTo(const QByteArray& target, qint64 expectedResult = 0)
    {
        ui.saveAnswers.push_back(target);
        EXPECT_EQ(Main::ExportCSV(), expectedResult);
        return readBytes(target);
    }
};

QByteArray dataLine(const char* fields)
{
    return QByteArray(fields).replace("$D0", D0).replace("$D", D) + '\n';
}
} // namespace

TEST(ConvertToCSV, QuotesOnlyWhatMustBeQuoted)
{
    struct Case {
        const char* field;
        const char* written;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"   ", "   "},
        {"a,b", "\"a,b\""},
        {"line\nfeed", "\"line\nfeed\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
        {"crlf\r\n", "\"crlf\r\n\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""}, // a quote alone is enough to quote the field
        {"\"", "\"\"\"\""},
        {"\"\"", "\"\"\"\"\"\""},
        {"a \"b\", c", "\"a \"\"b\"\", c\""},
        {"semi;colon\ttab", "semi;colon\ttab"},
        {"Grüße", "Grüße"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(Main::ConvertToCSV(QString::fromUtf8(c.field)), QString::fromUtf8(c.written));
        EXPECT_EQ(Main::ConvertToCSV(QByteArrayView(c.field)), QByteArray(c.written));
    }
    // Bytes that are not UTF-8 pass through unchanged.
    EXPECT_EQ(Main::ConvertToCSV(QByteArrayView("x\xff,y")), QByteArray("\"x\xff,y\""));
}

// Texts a spreadsheet would evaluate: each gets one apostrophe in the CSV
// file, before quoting; everything else, and the SQLite file, keeps them.
TEST_F(CsvExportTest, TextsThatLookLikeFormulasGetAnApostrophe)
{
    struct Case {
        const char* name;
        const char* field; // as written in the CSV line
    } cases[] = {
        {"=1+2.txt", "'=1+2.txt"},
        {"=HYPERLINK(\"http://x\";\"Click me\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"Click me\"\")\""},
        {"+49 call", "'+49 call"},
        {"-rf", "'-rf"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tindented", "'\tindented"},
        {"\rcarriage", "\"'\rcarriage\""}, // guarded, then quoted for its carriage return
        {"=a,b", "\"'=a,b\""},
        {"'quoted", "''quoted"}, // one more, so that removing one is always right
        {"''", "'''"},
        {"a=b", "a=b"}, // only the first character counts
        {" =x", " =x"},
        {"\"=x\"", "\"\"\"=x\"\"\""}, // starts with a quote: quoted only
        {"\xe2\x88\x92minus", "\xe2\x88\x92minus"}, // U+2212 is no formula sign
    };
    const QByteArray folder = Locales::Folder_Literal().toUtf8();
    startRecords("/f");
    Main::state().catalog.fileArray.setText(0, Main::Record::Kind, folder);
    for (const Case& c : cases)
        addRecord({"/f", c.name, "Plain Text", "1", "", T, T});
    // Free-text columns other than the name are guarded as well; the
    // number and the dates are not, whatever their text.
    addRecord({"/f", "zz", "-kind", "-5", "=1", T, T, 0, "+path"});
    Main::CompleteCatalog(Main::state().catalog);

    const QByteArray csv = exportTo(in("f.csv"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(csv.contains(",0," + QByteArray(c.field) + ",Plain Text,1,,")) << csv.constData();
        // Undone by removing one leading apostrophe from the unquoted field.
        QByteArray field(c.field);
        if (field.startsWith('"'))
            field = field.sliced(1).chopped(1).replace("\"\"", "\"");
        EXPECT_EQ(CsvFormulaGuard::unguarded(field), QByteArray(c.name));
    }
    const QByteArray d(D);
    EXPECT_TRUE(csv.contains(",zz,'-kind,-5,'=1," + d + "," + d + ",'+path\n")) << csv.constData();

    // The SQLite file of the same run holds every text as it is.
    ui.saveAnswers.push_back(in("f.sqlite"));
    ASSERT_EQ(Main::ExportSQLite(), 0);
    Database db(in("f.sqlite"));
    Statement rows(db, "SELECT Name, Kind, Version, Path FROM Files WHERE ID > 1;");
    QList<QByteArray> stored;
    while (rows.step())
        for (int column = 0; column < 4; ++column)
            stored << rows.columnText(column).toByteArray();
    for (const Case& c : cases)
        EXPECT_TRUE(stored.contains(QByteArray(c.name))) << c.name;
    for (const char* text : {"-kind", "=1", "+path"})
        EXPECT_TRUE(stored.contains(QByteArray(text))) << text;
}

TEST_F(CsvExportTest, WritesHeadingAndOneLinePerListingRow)
{
    catalogSample();
    ASSERT_EQ(Main::state().catalog.fileArray.rowCount(), 9);
    ASSERT_TRUE(ui.messages.empty());

    const QByteArray written = exportTo(in("catalog.csv"));
    const QByteArray expected = QByteArray("ID,Level,Name,Kind,Length,Version,Date Created,Date Modified,Path\n")
        + dataLine("1,0,cat,Folder,4096,,$D0,$D0,/cat")
        + dataLine("2,0,\"a, b.txt\",Plain Text,12,,$D,$D,/Katalog")
        + dataLine("3,0,sub,Folder,4096,,$D,$D,/cat")
        + dataLine("4,1,s1,Folder,4096,,$D,$D,/cat/sub")
        // The name that is not UTF-8 is written as its text.
        + dataLine("5,2,bad\\xff,Plain Text,3,,$D,$D,/cat/sub/s1")
        + dataLine("6,2,s2,Folder,4096,,$D,$D,/cat/sub/s1")
        // Level 3: exactly 12 blanks go, the name's own 2 stay.
        + dataLine("7,3,\"  deep \"\"q\"\".txt\",Plain Text,7,,$D,$D,/cat/sub/s1/s2")
        + dataLine("8,1,\"two\nlines\",Plain Text,0,,$D,$D,/cat/sub")
        + dataLine("9,0,Tool,Application,1260000,3.0,$D,$D,/cat");
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(ui.messages.empty());

    ASSERT_EQ(ui.saveRequests.size(), 1u);
    EXPECT_EQ(ui.saveRequests[0].filterName, "CSV file (*.csv)");
    EXPECT_EQ(ui.saveRequests[0].extension, "csv");
}

TEST_F(CsvExportTest, ShortListings)
{
    struct Case {
        const char* name;
        std::function<void()> run;
        QByteArray lines;
    } cases[] = {
        {"only row 0", catalogEmptyFolder, dataLine("1,0,empty,Folder,4096,,$D0,$D0,/empty")},
        // The listing after a print error that cleared the rows.
        {"no rows", [] { catalogEmptyFolder(); Main::state().catalog.fileArray.clear(); }, QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main::resetState();
        c.run();
        EXPECT_EQ(exportTo(in("short.csv")),
                  "ID,Level,Name,Kind,Length,Version,Date Created,Date Modified,Path\n" + c.lines);
    }
}

TEST_F(CsvExportTest, HeadingSpeaksTheInterfaceLanguageUnquoted)
{
    Locales::setInterfaceLanguage(QStringLiteral("de"));
    catalogEmptyFolder();
    const QByteArray written = exportTo(in("de.csv"));
    EXPECT_EQ(written.left(written.indexOf('\n')), QByteArray("ID,Ebene,Name,Art,Länge,Version,Erstellt am,Geändert am,Pfad"));
    EXPECT_EQ(CsvExport::headingLine(), written.left(written.indexOf('\n')));
}

TEST_F(CsvExportTest, ReplacesAnExistingFileCompletely)
{
    const QByteArray target = in("old.csv");
    writeBytes(target, QByteArray(100000, 'x') + "\nold tail\n");
    catalogEmptyFolder();
    EXPECT_EQ(exportTo(target), "ID,Level,Name,Kind,Length,Version,Date Created,Date Modified,Path\n"
                                    + dataLine("1,0,empty,Folder,4096,,$D0,$D0,/empty"));
    EXPECT_EQ(entries(dir.path()), QStringList({"old.csv"}));
}

TEST_F(CsvExportTest, SuccessMakesTheExportUnavailableUntilTheNextRun)
{
    catalogSample();
    ASSERT_TRUE(csvOffered());
    ASSERT_TRUE(ui.csvOffered);

    exportTo(in("a.csv"));
    EXPECT_FALSE(csvOffered());
    EXPECT_FALSE(ui.csvOffered);
    // The SQLite export is a separate matter.
    EXPECT_TRUE(sqliteOffered());
    EXPECT_TRUE(ui.sqliteOffered);

    catalogSample();
    EXPECT_TRUE(csvOffered());
    EXPECT_TRUE(ui.csvOffered);
}

TEST_F(CsvExportTest, CancelChangesNothing)
{
    catalogSample();
    Main::state().remembered.lastFolderCSV = "/somewhere/gone";
    Main::state().remembered.lastFolderCSVPath = "/somewhere/gone";
    EXPECT_EQ(Main::ExportCSV(), 0); // no answer queued: cancelled
    EXPECT_TRUE(csvOffered());
    EXPECT_TRUE(ui.csvOffered);
    EXPECT_EQ(Main::state().remembered.lastFolderCSV, "/somewhere/gone");
    EXPECT_EQ(Main::state().remembered.lastFolderCSVPath, "/somewhere/gone");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

TEST_F(CsvExportTest, TheDialogProposesTheCataloguedFoldersName)
{
    struct Case {
        QString folderName;
        QString proposed;
    } cases[] = {
        {"Documents", "Documents.csv"},
        {"Über uns", "Über uns.csv"},
        {"a\\xff.b", "a\\xff.b.csv"}, // a name's text, as the listing shows it
        {"", "catalog.csv"},              // no name to go by
        {".", "catalog.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folderName.toStdString());
        catalogSample();
        Main::state().catalog.folderName = c.folderName;
        EXPECT_EQ(Main::ExportCSV(), 0); // cancelled
        EXPECT_EQ(ui.saveRequests.back().suggestedName, c.proposed);
    }
    EXPECT_EQ(SavedLocation::suggestedFileName("Documents", "sqlite"), "Documents.sqlite");
    EXPECT_EQ(SavedLocation::suggestedFileName("..", "sqlite"), "catalog.sqlite");
}

TEST_F(CsvExportTest, SavedLocationIsTheChosenFilesFolder)
{
    catalogSample();
    const QByteArray folder = QFile::encodeName(dir.path());
    exportTo(folder + "/first.csv");
    EXPECT_EQ(Main::state().remembered.lastFolderCSV, folder);
    EXPECT_EQ(Main::state().remembered.lastFolderCSVPath, dir.path());

    // The next dialog opens there.
    catalogSample();
    exportTo(in("second.csv"));
    ASSERT_EQ(ui.saveRequests.size(), 2u);
    EXPECT_EQ(ui.saveRequests[0].initialFolder, homePath()); // no token, no Documents: home
    EXPECT_EQ(ui.saveRequests[1].initialFolder, folder);
}

TEST_F(CsvExportTest, RelativeAnswerGivesAnAbsoluteSavedLocation)
{
    catalogEmptyFolder();
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    ui.saveAnswers.push_back(QByteArray("relative.csv"));
    EXPECT_EQ(Main::ExportCSV(), 0);
    QDir::setCurrent(previous);
    EXPECT_TRUE(QFile::exists(dir.filePath("relative.csv")));
    EXPECT_EQ(Main::state().remembered.lastFolderCSVPath, QDir(dir.path()).canonicalPath());
}

TEST_F(CsvExportTest, DialogOpensInDocumentsWhenTheSavedFolderHasGone)
{
    catalogSample();
    QTemporaryDir gone;
    Main::state().remembered.lastFolderCSV = QFile::encodeName(gone.path());
    ASSERT_TRUE(gone.remove());

    EXPECT_EQ(Main::ExportCSV(), 0);
    ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
    EXPECT_EQ(Main::ExportCSV(), 0);
    // A token naming a file, not a folder, does not count either.
    Main::state().remembered.lastFolderCSV = in("file");
    writeBytes(in("file"), "x");
    EXPECT_EQ(Main::ExportCSV(), 0);

    ASSERT_EQ(ui.saveRequests.size(), 3u);
    EXPECT_EQ(ui.saveRequests[0].initialFolder, homePath()); // and home while there is no Documents
    EXPECT_EQ(ui.saveRequests[1].initialFolder, homePath() + "/Documents");
    EXPECT_EQ(ui.saveRequests[2].initialFolder, homePath() + "/Documents");
}

TEST_F(CsvExportTest, WriteFailureLeavesTheOldFileAndTheSavedLocation)
{
    for (const FailingStage& c : failingStages) {
        SCOPED_TRACE(c.name);
        const QByteArray target = arrangeFailingReplace("keep.csv", "old content\n", c.stage);
        Main::state().remembered.lastFolderCSV = "/remembered";
        Main::state().remembered.lastFolderCSVPath = "/remembered";

        EXPECT_EQ(exportTo(target, -1), "old content\n");
        ReplacingFile::setFailureHook({});
        EXPECT_EQ(entries(dir.path()), QStringList({"keep.csv"})); // no temporary file left behind
        EXPECT_EQ(ui.messageTexts(), QStringList({"CSV export error | " + QFile::decodeName(target)}));
        EXPECT_EQ(ui.messages[0].cause, "Read-only file system");
        // A folder is remembered only once a file was saved in it.
        EXPECT_EQ(Main::state().remembered.lastFolderCSV, "/remembered");
        EXPECT_EQ(Main::state().remembered.lastFolderCSVPath, "/remembered");
        EXPECT_TRUE(csvOffered());
        EXPECT_TRUE(ui.csvOffered);
    }
}

TEST_F(CsvExportTest, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    catalogSample();
    const QByteArray target = in("keep.csv");
    writeBytes(target, "old content\n");
    withFileSizeLimit(100, [&] { EXPECT_EQ(exportTo(target, -1), "old content\n"); });
    EXPECT_EQ(entries(dir.path()), QStringList({"keep.csv"}));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].cause, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_TRUE(csvOffered());
}

TEST_F(CsvExportTest, AnInterruptKeepsTheOldFile)
{
    // The export asks before each chunk of rows (the sample's rows are one)
    // and once more before the rename.
    catalogSample();
    for (const int at : {1, 2}) {
        SCOPED_TRACE(at);
        const QByteArray target = in("keep.csv");
        writeBytes(target, "old content\n");
        ui.interruptQuestions = 0;
        ui.interruptAt = at;
        ui.saveAnswers.push_back(target);
        EXPECT_THROW(Main::ExportCSV(), QuitSignal);
        EXPECT_EQ(ui.interruptQuestions, at);
        EXPECT_EQ(readBytes(target), "old content\n");
        EXPECT_EQ(entries(dir.path()), QStringList({"keep.csv"}));
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_TRUE(csvOffered());
    }
}

TEST_F(CsvExportTest, AStreamTakesTheExportAndStaysAStream)
{
    catalogSample();
    const QByteArray expected = exportTo(in("regular.csv"));
    offerBothExports();
    Main::state().remembered.lastFolderCSV = "/remembered";

    // A FIFO, as the window's dialog may choose one: written through, and
    // its folder remembered like any other.
    const QByteArray fifo = in("pipe.csv");
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    {
        Reader reader(fifo);
        ui.saveAnswers.push_back(fifo);
        EXPECT_EQ(Main::ExportCSV(), 0);
        EXPECT_EQ(reader.bytes(), expected);
    }
    struct stat st;
    ASSERT_EQ(::lstat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(Main::state().remembered.lastFolderCSV, QFile::encodeName(dir.path()));
    EXPECT_FALSE(csvOffered());

    // Standard output: in no folder, so the remembered one stays.
    offerBothExports();
    std::fflush(stdout);
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const int savedStdout = ::dup(STDOUT_FILENO);
    ::dup2(ends[1], STDOUT_FILENO);
    ::close(ends[1]);
    {
        Reader reader(ends[0]);
        ui.saveAnswers.push_back("-");
        const qint64 result = Main::ExportCSV();
        ::dup2(savedStdout, STDOUT_FILENO);
        ::close(savedStdout);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(reader.bytes(), expected);
    }
    EXPECT_EQ(Main::state().remembered.lastFolderCSV, QFile::encodeName(dir.path()));
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join('\n').toStdString();
    EXPECT_EQ(entries(dir.path()), QStringList({"pipe.csv", "regular.csv"}));
}

TEST_F(CsvExportTest, TargetInAMissingFolderIsReportedAndNotRemembered)
{
    catalogSample();
    const QByteArray missing = in("no/such/folder");
    EXPECT_EQ(exportTo(missing + "/x.csv", -1), "<missing>");
    EXPECT_EQ(ui.messageTexts(), QStringList({"CSV export error | " + QFile::decodeName(missing + "/x.csv")}));
    EXPECT_TRUE(Main::state().remembered.lastFolderCSV.isEmpty());
    EXPECT_TRUE(csvOffered());

    // Nothing remembered: the next dialog opens at home, not in the folder
    // that does not exist.
    EXPECT_EQ(Main::ExportCSV(), 0);
    EXPECT_EQ(ui.saveRequests.back().initialFolder, homePath());
}

TEST_F(CsvExportTest, DialogFailures)
{
    catalogSample();
    {
        FailingDialog failing([] { throw IOError(5, QStringLiteral("dialog broke")); });
        EXPECT_EQ(Main::ExportCSV(), -1);
        EXPECT_EQ(failing.messageTexts(), QStringList({"CSV file input/output error | " + home.path()}));
    }
    {
        FailingDialog quitting([] { throw QuitSignal(); });
        EXPECT_THROW(Main::ExportCSV(), QuitSignal);
        EXPECT_TRUE(quitting.messages.empty());
    }
    EXPECT_TRUE(csvOffered());
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

TEST_F(CsvExportTest, ItemRecordsAreNotExportedAsReportRows)
{
    // A stopped run leaves item records (10 columns).
    startRecords("/stopped");
    ui.saveAnswers.push_back(in("x.csv"));
    EXPECT_EQ(Main::ExportCSV(), -1);
    EXPECT_TRUE(ui.saveRequests.empty());
    EXPECT_EQ(ui.messageTexts(),
              QStringList({"Error 0 | RuntimeException\nMain.ExportCSV", "CSV export exception | "}));
}

TEST_F(CsvExportTest, LargeListingIsWrittenWhole)
{
    // More than the writer's buffer, so the file is written in several parts.
    startRecords("/big");
    for (int i = 0; i < 30000; ++i)
        addRecord({"/big", "file-" + QByteArray::number(i).rightJustified(5, '0') + ".txt", "Plain Text",
                   QByteArray::number(i), "", T, T});
    Main::CompleteCatalog(Main::state().catalog);
    const QByteArray written = exportTo(in("big.csv"));
    EXPECT_EQ(written.count('\n'), 30002);
    EXPECT_TRUE(written.endsWith(dataLine("30001,0,file-29999.txt,Plain Text,29999,,$D,$D,/big")));
}
