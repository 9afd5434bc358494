#include "catalog/catalogtable.h"
#include "catalog/listing.h"
#include "catalog/mainstate.h"
#include "support/recordingfrontend.h"
#include "support/records.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
class ListingTest : public ::testing::Test {
protected:
    void SetUp() override { Main::resetState(); }

    // Loads the records and lists them the way the completion does.
    QStringList list(const QByteArray& top, const QByteArray& also = QByteArray())
    {
        EXPECT_EQ(Main::LoadDatabase(Main::state().catalog), 0);
        Main::state().catalog.fileArray.clear();
        Main::state().catalog.fileArray.appendRow(Main::Report::Columns);
        EXPECT_EQ(Main::LoadArray(Main::state().catalog, top, also), 0);
        QStringList names;
        for (int r = 1; r < Main::state().catalog.fileArray.rowCount(); ++r)
            names << Main::state().catalog.fileArray.string(r, Main::Report::LocalName);
        return names;
    }
    RecordingFrontend ui;
};
} // namespace

TEST(FormatSize, Boundaries)
{
    struct Case {
        const char* length;
        const char* text;
    } cases[] = {
        {"0", "0 bytes"},          {"1", "1 bytes"},          {"999", "999 bytes"},
        {"1000", "1 KB"},          {"1499", "1 KB"},          {"1500", "2 KB"},
        {"999499", "999 KB"},      {"999500", "1000 KB"},     {"1000000", "1 MB"},
        {"1260000", "1.3 MB"},     {"5000000", "5 MB"},       {"999999999", "1000 MB"},
        {"1000000000", "1 GB"},    {"1050000000", "1.1 GB"},  {"1000000000000", "1 TB"},
        {"2500000000000000", "2.5 PB"}, {"9223372036854775807", "9.2 EB"}, {"-5", "-5 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(Main::FormatSize(QString::fromLatin1(c.length)), QString::fromLatin1(c.text));
    }
}

TEST(ListingQuery, ShapeFollowsSortFieldAndDirection)
{
    using Main::SortField;
    using Main::SortSequence;
    struct Case {
        SortField field;
        SortSequence sequence;
        const char* tail;
    } cases[] = {
        {SortField::Kind, SortSequence::Descending, " ORDER BY Kind COLLATE NOCASE DESC, LocalName COLLATE NOCASE ASC;"},
        {SortField::DateModified, SortSequence::Descending,
         " ORDER BY \"Date Modified\" COLLATE NOCASE DESC, LocalName COLLATE NOCASE ASC;"},
        {SortField::DateCreated, SortSequence::Ascending,
         " ORDER BY \"Date Created\" COLLATE NOCASE ASC, LocalName COLLATE NOCASE ASC;"},
        {SortField::Length, SortSequence::Ascending, " ORDER BY Length COLLATE NOCASE ASC, LocalName COLLATE NOCASE ASC;"},
        {SortField::LocalName, SortSequence::Descending, " ORDER BY LocalName COLLATE NOCASE DESC;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Listing::sortColumn(c.field));
        EXPECT_EQ(Listing::queryText(c.field, c.sequence, false),
                  QByteArray("SELECT * FROM Files WHERE ID > 1 AND Path = ?1") + c.tail);
    }
    EXPECT_EQ(Listing::queryText(SortField::LocalName, SortSequence::Ascending, true),
              "SELECT * FROM Files WHERE ID > 1 AND Path = ?1 OR Path = ?2 ORDER BY LocalName COLLATE NOCASE ASC;");
}

TEST_F(ListingTest, SortOrders)
{
    struct Case {
        int field;    // pop-up row
        int sequence; // pop-up row
        QStringList names;
    } cases[] = {
        {0, 0, {"a2", "b10", "c1", "C2"}},
        {0, 1, {"C2", "c1", "b10", "a2"}},
        {2, 0, {"a2", "C2", "b10", "c1"}}, // size: numeric, ties by name
        {2, 1, {"c1", "b10", "a2", "C2"}}, // ties by name, always ascending
        {3, 1, {"b10", "C2", "a2", "c1"}}, // date modified
        {1, 0, {"c1", "C2", "a2", "b10"}}, // kind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + std::to_string(c.sequence));
        Main::state().choices.setSortFieldIndex(c.field);
        Main::state().choices.setSortSequenceIndex(c.sequence);
        startRecords("/d");
        addRecord({"/d", "b10", "Plain Text", "10", "", 0, 300});
        addRecord({"/d", "a2", "Plain Text", "2", "", 0, 100});
        addRecord({"/d", "C2", "Image", "2", "", 0, 200});
        addRecord({"/d", "c1", "Image", "1000", "", 0, 50});
        EXPECT_EQ(list("/d"), c.names);
    }
}

TEST_F(ListingTest, NestedFoldersFollowTheirFolderIndented)
{
    Main::state().choices.depth = 2;
    startRecords("/r");
    addRecord({"/r", "b", "Folder", "4096"});
    addRecord({"/r/b", "inner", "Folder", "4096", "", 0, 0, 1});
    addRecord({"/r/b/inner", "deep.txt", "Plain Text", "0", "", 0, 0, 2});
    addRecord({"/r/b", "x.txt", "Plain Text", "1500", "", 0, 0, 1});
    addRecord({"/r", "a.txt", "Plain Text", "5", "", 0, 0});
    addRecord({"/r", "Tool.app", "Application", "1260000", "3.0", 0, 0});

    EXPECT_EQ(list("/r"), QStringList({"a.txt", "b", "    inner", "        deep.txt", "    x.txt", "Tool.app"}));
    const FileArray& a = Main::state().catalog.fileArray;
    struct Row {
        int row;
        const char* name;
        qint64 level;
        const char* size;
    } rows[] = {{1, "a.txt", 0, "5 bytes"}, {2, "b", 0, ""}, {3, "    inner", 1, ""},
                {4, "        deep.txt", 2, "0 bytes"}, {5, "    x.txt", 1, "2 KB"}, {6, "Tool.app", 0, "1.3 MB"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(a.text(r.row, Main::Report::Name), r.name);
        EXPECT_EQ(a.at(r.row, Main::Report::Level).toInt64(), r.level);
        EXPECT_EQ(a.text(r.row, Main::Report::SizeText), r.size);
    }
    EXPECT_EQ(a.text(6, Main::Report::Version), "3.0");
    EXPECT_EQ(a.text(6, Main::Report::Length), "1260000");
}

TEST_F(ListingTest, FoldersBelowTheDepthAreNotEntered)
{
    Main::state().choices.depth = 0;
    startRecords("/r");
    addRecord({"/r", "b", "Folder", "4096"});
    // A stray row of a deeper level never shows without a descent.
    addRecord({"/r/b", "x", "Plain Text", "1", "", 0, 0, 1});
    EXPECT_EQ(list("/r"), QStringList({"b"}));
}

TEST_F(ListingTest, PathsWithQuotesAreBoundNotPasted)
{
    Main::state().choices.depth = 1;
    const QByteArray top = "/t/it's \"quoted\"";
    startRecords(top);
    addRecord({top, "x\" OR \"1\"=\"1", "Folder", "1"});
    addRecord({top + "/x\" OR \"1\"=\"1", "inside'; DROP TABLE Files; --", "Plain Text", "1", "", 0, 0, 1});
    addRecord({"/elsewhere", "stranger", "Plain Text", "1"});
    EXPECT_EQ(list(top), QStringList({"x\" OR \"1\"=\"1", "    inside'; DROP TABLE Files; --"}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ListingTest, SecondPathIsListedInTheSameSortedLevel)
{
    startRecords("/Applications");
    addRecord({"/Applications", "Zed.app", "Application", "1"});
    addRecord({"/Applications", "Mail.app", "Application", "1"});
    addRecord({"/System/Applications", "Calendar.app", "Application", "1"});
    EXPECT_EQ(list("/Applications", "/System/Applications"), QStringList({"Calendar.app", "Mail.app", "Zed.app"}));
}

TEST_F(ListingTest, EmptyFolderGivesNoRows)
{
    startRecords("/e");
    EXPECT_EQ(list("/e"), QStringList());
    EXPECT_EQ(Main::state().catalog.fileArray.rowCount(), 1);
}

TEST_F(ListingTest, BrokenQueryIsReported)
{
    startRecords("/e");
    ASSERT_EQ(Main::LoadDatabase(Main::state().catalog), 0);
    Main::state().catalog.fileDatabase->execute("DROP TABLE Files;");
    Main::state().catalog.fileArray.clear();
    Main::state().catalog.fileArray.appendRow(Main::Report::Columns);
    EXPECT_EQ(Main::LoadArray(Main::state().catalog, "/e"), -1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].message, "Database read error");
    EXPECT_EQ(ui.messages[0].explanation, "");
}
