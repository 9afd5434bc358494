#include "catalog/catalogtable.h"
#include "catalog/completion.h"
#include "catalog/mainstate.h"
#include "settings/errors.h"
#include "support/exportoffers.h"
#include "support/recordingfrontend.h"
#include "support/records.h"
#include "support/temphome.h"

#include <gtest/gtest.h>


namespace {
class CompletionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main::resetState();
        Main::state().choices.depth = 1;
        startRecords("/c");
        addRecord({"/c", "b.txt", "Plain Text", "10"});
        addRecord({"/c", "sub", "Folder", "4096"});
        addRecord({"/c/sub", "a.txt", "Plain Text", "20", "", 0, 0, 1});
    }
    void TearDown() override { CatalogTable::setTableCreatedHook({}); }

    QStringList listed() const
    {
        QStringList names;
        for (int r = 0; r < Main::state().catalog.fileArray.rowCount(); ++r)
            names << Main::state().catalog.fileArray.string(r, Main::Report::LocalName);
        return names;
    }
    RecordingFrontend ui;
};
} // namespace

TEST_F(CompletionTest, CompleteRunListsPrintsAndOffersBothExports)
{
    Main::CompleteCatalog(Main::state().catalog);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(listed(), QStringList({"c", "b.txt", "sub", "    a.txt"}));
    EXPECT_EQ(Main::state().catalog.fileArray.columnCount(), 11);
    EXPECT_EQ(Main::state().catalog.fileArray.text(0, Main::Report::SizeText), "");
    EXPECT_EQ(Main::state().catalog.fileArray.at(0, Main::Report::Level).toInt64(), 0);
    EXPECT_EQ(ui.prints, 1);
    EXPECT_TRUE(sqliteOffered() && csvOffered());
    EXPECT_TRUE(ui.sqliteOffered);
    EXPECT_TRUE(ui.csvOffered);
}

TEST_F(CompletionTest, PrintErrorKeepsTheRowsForTheExports)
{
    ui.onPrint = [] { throw IOError(5, "printer gone"); };
    Main::CompleteCatalog(Main::state().catalog);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].message, "Print error");
    EXPECT_TRUE(ui.messages[0].explanation.endsWith("/c"));
    EXPECT_EQ(ui.messages[0].cause, "printer gone");
    // The rows stay: an export of this run must not write an empty catalog.
    EXPECT_EQ(listed(), QStringList({"c", "b.txt", "sub", "    a.txt"}));
    EXPECT_TRUE(sqliteOffered() && csvOffered());
}

TEST_F(CompletionTest, FailedTableLoadLeavesNoRowsAndNoExport)
{
    CatalogTable::setTableCreatedHook([](Database& db) { db.execute("DROP TABLE Files;"); });
    Main::CompleteCatalog(Main::state().catalog);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].message, "Database load error");
    EXPECT_EQ(Main::state().catalog.fileArray.rowCount(), 0);
    EXPECT_FALSE(sqliteOffered() || csvOffered());
    EXPECT_EQ(ui.prints, 0);
}

TEST_F(CompletionTest, FailedListingLeavesOnlyTheSqliteExport)
{
    // The listing's query is interrupted as it runs; the table load and
    // the folder's own row are not.
    CatalogTable::setTableCreatedHook(interruptSortedQueries);
    Main::CompleteCatalog(Main::state().catalog);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].message, "Database read error");
    EXPECT_TRUE(sqliteOffered());
    EXPECT_FALSE(csvOffered());
    EXPECT_EQ(ui.prints, 0);
}

TEST_F(CompletionTest, VolumeRootListsItsItems)
{
    // Items directly in "/" have the empty Path; the listing must find them.
    startRecords("/");
    addRecord({"", "etc", "Folder", "4096"});
    addRecord({"/etc", "hosts", "Plain Text", "100", "", 0, 0, 1});
    addRecord({"", "vmlinuz", "Link", "30"});
    Main::CompleteCatalog(Main::state().catalog);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(listed().mid(1), QStringList({"etc", "    hosts", "vmlinuz"}));
    EXPECT_EQ(ui.prints, 1);
}

TEST_F(CompletionTest, AnInterruptEndsTheRunBetweenAndWithinItsSteps)
{
    // Enough rows that the table load asks between its batches and the
    // listing between its rows.
    const auto records = [] {
        Main::resetState();
        Main::state().choices.depth = 1;
        startRecords("/c");
        for (int i = 0; i < 300; ++i)
            addRecord({"/c", "file" + QByteArray::number(i) + ".txt", "Plain Text", "1"});
    };
    records();
    Main::CompleteCatalog(Main::state().catalog);
    ASSERT_EQ(ui.prints, 1);
    const int questions = ui.interruptQuestions;
    EXPECT_GT(questions, 300) << "the listing asks once per row";

    // Interrupted at the first question (in the table load), in the middle
    // (the listing) and at the last (just before the print step): the run
    // ends there without a word, and nothing is printed.
    for (const int at : {1, questions / 2, questions}) {
        SCOPED_TRACE(at);
        records();
        ui.prints = 0;
        ui.interruptQuestions = 0;
        ui.interruptAt = at;
        EXPECT_THROW(Main::CompleteCatalog(Main::state().catalog), QuitSignal);
        EXPECT_EQ(ui.interruptQuestions, at);
        EXPECT_EQ(ui.prints, 0);
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_FALSE(csvOffered());
    }
}
