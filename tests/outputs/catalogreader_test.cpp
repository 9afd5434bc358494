// Saved catalogs read back: what they give is what a walk of the same tree
// gives, in any language and any order, and what is no catalog is refused
// and left as it was.
#include "catalog/catalogfind.h"
#include "catalog/catalogopen.h"
#include "catalog/catalogreader.h"
#include "catalog/catalogrun.h"
#include "catalog/mainstate.h"
#include "catalog/sqlitedb.h"
#include "outputs/csvexport.h"
#include "outputs/replacingfile.h"
#include "outputs/sqliteexport.h"
#include "settings/locales.h"
#include "support/recordingfrontend.h"
#include "support/temphome.h"
#include "support/temptree.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

class CatalogReading : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main::resetState();
        // Names that test every rule of both files: a comma, a quote, a
        // line feed, a formula, an apostrophe, bytes that are not UTF-8,
        // and names that differ only in case.
        tree.file("notes.txt", "hello");
        tree.file("a, \"b\".csv", "x");
        tree.file("two\nlines.md", "12");
        tree.file("=1+2.txt", "123");
        tree.file("'quoted", "1234");
        tree.file("bad\xff.bin", "12345");
        tree.file("Docs/Report.PDF", QByteArray(1500, 'p'));
        tree.file("Docs/report.pdf", QByteArray(700, 'q'));
        tree.file("Docs/Old/2019/letter.txt", "dear");
        tree.folder("Empty");
        tree.touch("notes.txt", 1600000000);
        tree.touch("Docs/report.pdf", 1500000000);
        Main::state().choices.depth = 8;
    }
    void TearDown() override
    {
        Locales::setInterfaceLanguage(QString());
        Main::resetState();
    }

    // The current catalog's CSV file.
    QByteArray csv() const
    {
        const QByteArray file = QFile::encodeName(dir.filePath("current.csv"));
        ReplacingFile out(file);
        out.open();
        CsvExport::write(Main::state().catalog, out);
        out.commit();
        QFile in(QFile::decodeName(file));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // Walks the tree and saves it in both files; their paths.
    std::pair<QByteArray, QByteArray> saved(const QString& name)
    {
        EXPECT_EQ(Main::Main(tree.root()), Main::RunEnd::Complete);
        const QByteArray csvFile = QFile::encodeName(dir.filePath(name + ".csv"));
        const QByteArray sqliteFile = QFile::encodeName(dir.filePath(name + ".sqlite"));
        for (const auto& [file, writer] : {std::pair{csvFile, &CsvExport::write}, {sqliteFile, &SqliteExport::write}}) {
            ReplacingFile out(file);
            out.open();
            writer(Main::state().catalog, out);
            out.commit();
        }
        return {csvFile, sqliteFile};
    }
    static void sortBy(qint64 field, qint64 sequence)
    {
        Main::state().choices.setSortFieldIndex(field);
        Main::state().choices.setSortSequenceIndex(sequence);
    }
    static QByteArray hashOf(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    TempHome home;
    TempTree tree;
    QTemporaryDir dir;
    RecordingFrontend ui;
};

} // namespace

// Reopened in its own language and sorted as it was saved, a catalog gives
// its CSV file back byte for byte; sorted another way, what a walk sorted
// that way gives; and both files tell the same.
TEST_F(CatalogReading, EveryLanguageEveryFileEveryOrder)
{
    const struct {
        qint64 field;
        qint64 sequence;
    } orders[] = {{0, 0}, {2, 1}, {3, 0}, {1, 1}};
    for (const QString& language : Locales::supportedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        Locales::setInterfaceLanguage(language);
        sortBy(0, 0);
        const auto [csvFile, sqliteFile] = saved(language);
        for (const auto& order : orders) {
            SCOPED_TRACE(order.field * 10 + order.sequence);
            sortBy(order.field, order.sequence);
            ASSERT_EQ(Main::Main(tree.root()), Main::RunEnd::Complete);
            const QByteArray walked = csv();
            for (const QByteArray& file : {csvFile, sqliteFile}) {
                SCOPED_TRACE(file.constData());
                ui.messages.clear();
                ASSERT_EQ(Main::OpenCatalog({file}, 8), Main::RunEnd::Complete) << ui.messageTexts().join('\n').toStdString();
                EXPECT_EQ(csv(), walked);
                EXPECT_EQ(Main::state().catalog.origin, Catalog::Origin::File);
            }
        }
    }
}

// Reopened by a face that lists each catalog once (the command line), a
// catalog loads no table and gives the CSV file that a face with the table
// gets, in every order; a saved size such as "007", which the table would
// keep as 7, has the table loaded after all, and the same file again.
TEST_F(CatalogReading, AFaceThatListsOnceReopensWithoutATableAsWithOne)
{
    const struct {
        qint64 field;
        qint64 sequence;
    } orders[] = {{0, 0}, {1, 1}, {2, 0}, {2, 1}, {4, 0}};
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        Locales::setInterfaceLanguage(QString::fromLatin1(language));
        sortBy(0, 0);
        const auto [csvFile, sqliteFile] = saved(QString::fromLatin1(language));
        // The same catalog with a size no table keeps as written.
        QFile original(QFile::decodeName(csvFile));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        QByteArray text = original.readAll();
        const qsizetype hello = text.indexOf(",5,"); // notes.txt holds five bytes
        ASSERT_GT(hello, 0);
        text.replace(hello, 3, ",005,");
        const QByteArray oddFile = QFile::encodeName(dir.filePath(QStringLiteral("odd.csv")));
        QFile odd(QFile::decodeName(oddFile));
        ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
        odd.write(text);
        odd.close();
        for (const auto& order : orders) {
            SCOPED_TRACE(order.field * 10 + order.sequence);
            sortBy(order.field, order.sequence);
            for (const QByteArray& file : {csvFile, sqliteFile, oddFile}) {
                SCOPED_TRACE(file.constData());
                QByteArray written[2];
                for (const bool once : {false, true}) {
                    ui.listsOnce = once;
                    ui.messages.clear();
                    ASSERT_EQ(Main::OpenCatalog({file}, 8), Main::RunEnd::Complete)
                        << ui.messageTexts().join('\n').toStdString();
                    // Without a table unless a size needs one.
                    EXPECT_EQ(bool(Main::state().catalog.fileDatabase), !once || file == oddFile);
                    written[once] = csv();
                }
                ui.listsOnce = false;
                EXPECT_EQ(written[1], written[0]);
            }
        }
    }
}

// Read in another interface language, the kinds and the "Folder" texts
// speak that language, through what they stand for: as a walk in it.
TEST_F(CatalogReading, AnotherLanguageTranslatesTheKinds)
{
    const struct {
        const char* savedIn;
        const char* readIn;
    } cases[] = {{"de", "en"}, {"en", "ja"}, {"fr", "ru"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.savedIn) + " -> " + c.readIn);
        Locales::setInterfaceLanguage(c.savedIn);
        const auto [csvFile, sqliteFile] = saved(QString::fromLatin1(c.savedIn));
        Locales::setInterfaceLanguage(c.readIn);
        ASSERT_EQ(Main::Main(tree.root()), Main::RunEnd::Complete);
        const QByteArray walked = csv();
        for (const QByteArray& file : {csvFile, sqliteFile}) {
            ASSERT_EQ(Main::OpenCatalog({file}, 8), Main::RunEnd::Complete);
            EXPECT_EQ(csv(), walked);
        }
    }
}

// A depth keeps that many levels of what was recorded.
TEST_F(CatalogReading, ADepthKeepsThatManyLevels)
{
    const auto files = saved("deep");
    for (const qint64 depth : {0, 1, 2}) {
        SCOPED_TRACE(depth);
        Main::state().choices.depth = depth;
        ASSERT_EQ(Main::Main(tree.root()), Main::RunEnd::Complete);
        const QByteArray walked = csv();
        ASSERT_EQ(Main::OpenCatalog({files.first}, depth), Main::RunEnd::Complete);
        EXPECT_EQ(csv(), walked);
    }
}

// What is no catalog zendrik saved, or cannot be read, is refused with a
// message that names it and says why, and is left exactly as it was.
TEST_F(CatalogReading, WhatIsNoCatalogIsRefusedAndLeftAsItWas)
{
    const auto [csvFile, sqliteFile] = saved("good");
    QFile good(QFile::decodeName(csvFile));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray csvBytes = good.readAll();
    QFile goodDb(QFile::decodeName(sqliteFile));
    ASSERT_TRUE(goodDb.open(QIODevice::ReadOnly));
    const QByteArray dbBytes = goodDb.readAll();

    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.filePath(name);
    };
    const auto otherDatabase = [&] {
        const QString path = dir.filePath("other.sqlite");
        Database db(QFile::encodeName(path));
        db.execute("CREATE TABLE people(name TEXT, age INTEGER); INSERT INTO people VALUES('ann', 3);");
        return path;
    };
    const QString notACatalog = Locales::Not_a_catalog();
    const QString damaged = Locales::Catalog_damaged();
    const struct {
        const char* name;
        std::function<QString()> arrange;
        QString reason;
    } cases[] = {
        {"another database", otherDatabase, notACatalog},
        {"another CSV file", [&] { return write("other.csv", "a,b,c\n1,2,3\n"); }, notACatalog},
        {"a text file", [&] { return write("notes.txt", "hello\n"); }, notACatalog},
        {"an empty file", [&] { return write("empty.csv", ""); }, notACatalog},
        {"a CSV file cut in a line", [&] { return write("cut.csv", csvBytes.left(csvBytes.size() - 7)); }, damaged},
        {"a CSV file with a row missing",
         [&] {
             QList<QByteArray> lines = csvBytes.split('\n');
             lines.removeAt(3);
             return write("gap.csv", lines.join('\n'));
         },
         damaged},
        {"a database cut short", [&] { return write("cut.sqlite", dbBytes.left(dbBytes.size() / 2)); }, damaged},
        {"a database with garbage in it",
         [&] {
             QByteArray bytes = dbBytes;
             for (qsizetype i = 100; i < bytes.size(); i += 7)
                 bytes[i] = char(0xA5);
             return write("garbage.sqlite", bytes);
         },
         damaged},
        {"a folder", [&] { return dir.path(); }, QString::fromLocal8Bit(std::strerror(EISDIR))},
        {"a file that is not there", [&] { return dir.filePath("gone.csv"); },
         QString::fromLocal8Bit(std::strerror(ENOENT))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Locales::setInterfaceLanguage(QStringLiteral("en"));
        ASSERT_EQ(Main::Main(tree.root()), Main::RunEnd::Complete);
        const QByteArray before = csv();
        const QString path = c.arrange();
        const QByteArray hash = hashOf(path);
        ui.messages.clear();
        EXPECT_EQ(Main::OpenCatalog({QFile::encodeName(path)}, 8), Main::RunEnd::Failed);
        ASSERT_EQ(ui.messages.size(), 1u) << ui.messageTexts().join('\n').toStdString();
        EXPECT_EQ(ui.messages[0].message, Locales::Catalog_open_error());
        EXPECT_EQ(ui.messages[0].explanation, path);
        EXPECT_EQ(ui.messages[0].cause, c.reason);
        EXPECT_EQ(hashOf(path), hash);
        // The catalog that was open stays as it was; nothing is offered.
        EXPECT_EQ(csv(), before);
        EXPECT_FALSE(Main::state().exports.listing);
    }

    // A database that another program is writing is refused at once, and
    // its writer's work is untouched.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(sqliteFile.constData(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE; DELETE FROM Files WHERE ID > 3;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    ui.messages.clear();
    EXPECT_EQ(Main::OpenCatalog({sqliteFile}, 8), Main::RunEnd::Failed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].cause, Locales::Catalog_in_use());
    sqlite3_exec(writer, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    QFile after(QFile::decodeName(sqliteFile));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), dbBytes);
}

// Several catalogs open as one that holds each in turn.
TEST_F(CatalogReading, TwoCatalogsAtOnceHoldEachInTurn)
{
    Locales::setInterfaceLanguage(QStringLiteral("en"));
    const auto [csvFile, sqliteFile] = saved("both");
    ASSERT_EQ(Main::OpenCatalog({csvFile}, 8), Main::RunEnd::Complete);
    std::vector<QList<QByteArray>> one;
    const FileArray& rows = Main::state().catalog.fileArray;
    for (int row = 0; row < rows.rowCount(); ++row) {
        QList<QByteArray> cells;
        for (int column = 0; column < rows.columnCount(); ++column)
            cells << rows.text(row, column);
        one.push_back(cells);
    }
    const QString name = Main::state().catalog.folderName;

    ASSERT_EQ(Main::OpenCatalog({csvFile, sqliteFile}, 8), Main::RunEnd::Complete);
    ASSERT_EQ(rows.rowCount(), 2 * int(one.size()));
    for (int row = 0; row < rows.rowCount(); ++row) {
        SCOPED_TRACE(row);
        for (int column = 0; column < rows.columnCount(); ++column)
            EXPECT_EQ(rows.text(row, column), one[size_t(row) % one.size()][column]);
    }
    EXPECT_EQ(Main::state().catalog.folderName, name + ", " + name);
    // The CSV file numbers them on: one heading, then every row.
    const QByteArray file = csv();
    EXPECT_TRUE(file.contains("\n" + QByteArray::number(2 * one.size()) + ",0,"));
}

// Finding keeps the items whose names match, and the folders above them,
// so that the indentation still says where each one is.
TEST_F(CatalogReading, FindKeepsMatchesAndTheFoldersAboveThem)
{
    Locales::setInterfaceLanguage(QStringLiteral("en"));
    const struct {
        const char* pattern;
        QStringList names; // the kept rows' names after the catalogued folder's, in listing order
    } cases[] = {
        {"letter", {"Docs", "Old", "2019", "letter.txt"}},
        {"REPORT.pdf", {"Docs", "Report.PDF", "report.pdf"}},
        {"*.PDF", {"Docs", "Report.PDF", "report.pdf"}},
        {"r?port.*", {"Docs", "Report.PDF", "report.pdf"}},
        {"[=']*", {"'quoted", "=1+2.txt"}},
        {"[!a-z]*", {"'quoted", "=1+2.txt", "Docs", "Old", "2019"}},
        {"*t", {"Docs", "Old", "2019", "letter.txt", "notes.txt", "=1+2.txt"}},
        {"nothing like it", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        ASSERT_EQ(Main::Main(tree.root()), Main::RunEnd::Complete);
        CatalogFind::keepMatches(Main::state().catalog, CatalogFind::NamePattern(QString::fromUtf8(c.pattern)));
        const FileArray& rows = Main::state().catalog.fileArray;
        QStringList names;
        for (int row = 1; row < rows.rowCount(); ++row)
            names << rows.string(row, Main::Report::LocalName).trimmed();
        QStringList expected = c.names;
        std::sort(expected.begin(), expected.end());
        QStringList got = names;
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected) << names.join('|').toStdString();
        EXPECT_EQ(Main::state().catalog.folderRows.size(), size_t(rows.rowCount()));
        EXPECT_EQ(rows.string(0, Main::Report::LocalName), QString::fromUtf8(tree.root().mid(tree.root().lastIndexOf('/') + 1)));
    }
}
