// Names that are not UTF-8, from the disk to both exports and back: a real
// run over a tree made here, its CSV and SQLite files read back, every name
// and path decoded to bytes and compared with what is on the disk.

#include "catalog/catalogrun.h"
#include "catalog/nametext.h"
#include "outputs/csvexport.h"
#include "outputs/sqliteexport.h"
#include "outputs/textlisting.h"
#include "support/temptree.h"

#include "exportfixture.h"

#include <QStringDecoder>
#include <set>

using namespace ExportFixture;

namespace {

bool isStrictUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(bytes);
    return !decoder.hasError() && text.toUtf8() == bytes;
}

// RFC 4180 records: fields split at commas outside quotes, "" inside
// quotes is one quote, records end at a line feed outside quotes.
std::vector<std::vector<QByteArray>> parseCsv(const QByteArray& data)
{
    std::vector<std::vector<QByteArray>> records;
    std::vector<QByteArray> fields;
    QByteArray field;
    bool quoted = false;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (quoted) {
            if (c == '"' && i + 1 < data.size() && data[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else if (c == '\n') {
            fields.push_back(field);
            field.clear();
            records.push_back(fields);
            fields.clear();
        } else {
            field += c;
        }
    }
    return records;
}

// One exported row: the Name and Path texts.
struct Row {
    QByteArray name;
    QByteArray path;
    bool operator==(const Row& o) const { return name == o.name && path == o.path; }
};

class NamesExport : public ExportTest {
protected:
    // The chosen folder: its own name starts with a byte order mark and ends
    // in a byte that is not UTF-8.
    const QByteArray chosen = "\xef\xbb\xbf" "chosen \xfe";

    // Everything below the chosen folder, relative to it.
    const std::set<QByteArray> items = {
        "a\xff",
        "a\xfe",
        "a\xef\xbf\xbd", // the replacement character, a valid name of its own
        "\\xff",         // the escape's own text
        "\\x5c",
        "back\\slash",
        "\xed\xa0\x80",  // a surrogate in UTF-8
        "\xc0\xaf",      // an overlong "/"
        "\x80",          // a lone continuation byte
        "\xef\xbb\xbf" "bom.txt",
        "quote\",comma\nline\xff",
        "dir\xe9",
        "dir\xe9/inner\xff.txt",
        "dir\xe9/\\x41",
        "dir\xe9/\\x41/deep \xf4\x90\x80\x80.txt",
    };

    void SetUp() override
    {
        ExportTest::SetUp();
        Locales::setInterfaceLanguage(QStringLiteral("en"));
        for (const QByteArray& item : items) {
            if (item == "dir\xe9" || item == "dir\xe9/\\x41")
                tree.folder(chosen + '/' + item);
            else
                tree.file(chosen + '/' + item, "x");
        }
        Main::state().choices.depth = 2;
        Main::Main(tree.path(chosen));
        ASSERT_TRUE(ui.messages.empty()) << ui.messageTexts().join('\n').toStdString();
        ASSERT_EQ(ui.prints, 1);
    }

    // Checks the rows of one export: every text valid UTF-8; row 0 the
    // chosen folder; every other row, decoded, one item of the tree.
    void expectLossless(const std::vector<Row>& rows)
    {
        ASSERT_EQ(rows.size(), items.size() + 1);
        for (const Row& row : rows) {
            EXPECT_TRUE(isStrictUtf8(row.name)) << row.name.toHex().constData();
            EXPECT_TRUE(isStrictUtf8(row.path)) << row.path.toHex().constData();
        }
        // Row 0's path is the chosen folder's own, from its volume's root.
        const QByteArray folderPath = NameText::toBytes(rows[0].path);
        EXPECT_EQ(NameText::toBytes(rows[0].name), chosen);
        EXPECT_TRUE(folderPath.endsWith(tree.path(chosen).mid(tree.root().size()))) << rows[0].path.constData();
        std::set<QByteArray> found;
        for (size_t i = 1; i < rows.size(); ++i) {
            const QByteArray path = NameText::toBytes(rows[i].path);
            ASSERT_TRUE(path.startsWith(folderPath)) << rows[i].path.constData();
            QByteArray relative = path.mid(folderPath.size()) + '/' + NameText::toBytes(rows[i].name);
            found.insert(relative.mid(1));
        }
        EXPECT_EQ(found, items);

        // The names that used to come out alike, as a reader sees them.
        std::set<QByteArray> names;
        for (const Row& row : rows)
            names.insert(row.name);
        for (const QByteArray& text : {QByteArray("a\\xff"), QByteArray("a\\xfe"), QByteArray("a\xef\xbf\xbd"),
                                       QByteArray("\\x5cxff"), QByteArray("\\x5cx5c"), QByteArray("back\\slash"),
                                       QByteArray("\\xed\\xa0\\x80"), QByteArray("\\xc0\\xaf"), QByteArray("\\x80"),
                                       QByteArray("inner\\xff.txt"), QByteArray("\\x5cx41")}) {
            EXPECT_EQ(names.count(text), 1u) << text.constData();
        }
    }

    TempTree tree;
};

} // namespace

TEST_F(NamesExport, CsvGivesEveryNameBack)
{
    ui.saveAnswers.push_back(in("names.csv"));
    ASSERT_EQ(Main::ExportCSV(), 0);
    const QByteArray written = readBytes(in("names.csv"));
    EXPECT_TRUE(isStrictUtf8(written));

    const auto records = parseCsv(written);
    ASSERT_FALSE(records.empty());
    ASSERT_EQ(records[0].size(), 9u);
    EXPECT_EQ(records[0][2], "Name");
    EXPECT_EQ(records[0][8], "Path");
    std::vector<Row> rows;
    for (size_t i = 1; i < records.size(); ++i) {
        ASSERT_EQ(records[i].size(), 9u) << i;
        rows.push_back({records[i][2], records[i][8]});
    }
    expectLossless(rows);
}

TEST_F(NamesExport, SqliteGivesEveryNameBack)
{
    ui.saveAnswers.push_back(in("names.sqlite"));
    ASSERT_EQ(Main::ExportSQLite(), 0);

    Database db(in("names.sqlite"));
    Statement query(db, "SELECT Name, Path, typeof(Name), typeof(Path) FROM Files ORDER BY ID;");
    std::vector<Row> rows;
    while (query.step()) {
        EXPECT_EQ(query.columnText(2).toByteArray(), "text");
        EXPECT_EQ(query.columnText(3).toByteArray(), "text");
        rows.push_back({query.columnText(0).toByteArray(), query.columnText(1).toByteArray()});
    }
    expectLossless(rows);
}

TEST_F(NamesExport, TheListingShowsTheSameTexts)
{
    const QByteArray listing = TextListing::render(Main::state().catalog);
    EXPECT_TRUE(isStrictUtf8(listing));
    for (const char* text : {"a\\xff", "a\\xfe", "\\x5cxff", "    inner\\xff.txt", "        deep \\xf4\\x90\\x80\\x80.txt"})
        EXPECT_TRUE(listing.contains(text)) << text;
}
