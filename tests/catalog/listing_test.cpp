/*
 * Tests the listing step: how FormatSize words a length, the SQL texts Listing builds for a
 * folder's items, how the records stand in for or order like the table, and the rows LoadArray
 * appends. Most tests run on ListingTest, whose SetUp clears the shared Main state. Its list
 * helper loads the table with LoadDatabase, leaves one header row in fileArray and calls
 * LoadArray, so listed items start at row 1. The record-order tests run the table's query and the
 * record-based order side by side on the same records and expect the same IDs in the same order.
 */
#include "catalog/catalogtable.h"
#include "catalog/completion.h"
#include "catalog/listeditems.h"
#include "catalog/listing.h"
#include "catalog/mainstate.h"
#include "catalog/recordorder.h"
#include "support/recordingfrontend.h"
#include "support/records.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

namespace {
// Each test records its own items with startRecords/addRecord into the shared
// Main::state().catalog; ui collects any messages the run shows.
class ListingTest : public ::testing::Test {
protected:
    // Resetting first keeps records, choices and any table from an earlier test out of this one.
    void SetUp() override { Main::resetState(); }

    // Loads the records and lists them the way the completion does.
    QStringList list(const QByteArray& top, const QByteArray& also = QByteArray())
    {
        // The table is built from the records added so far; 0 is success.
        EXPECT_EQ(Main::LoadDatabase(Main::state().catalog), 0);
        // LoadArray appends after whatever fileArray holds, so it is cleared and given exactly one
        // Report-shaped row, standing where the completion puts the folder's own row.
        Main::state().catalog.fileArray.clear();
        Main::state().catalog.fileArray.appendRow(Main::Report::Columns);
        // also stays a null QByteArray unless given, which asks for one path only.
        EXPECT_EQ(Main::LoadArray(Main::state().catalog, top, also), 0);
        QStringList names;
        // Row 0 is the placeholder added above, so names are read from row 1.
        for (int r = 1; r < Main::state().catalog.fileArray.rowCount(); ++r)
            names << Main::state().catalog.fileArray.string(r, Main::Report::LocalName);
        return names;
    }
    RecordingFrontend ui;
};
} // namespace

// Lengths are decimal: units of 1000, whole bytes and KB, one decimal from MB up with a trailing
// ".0" dropped. A value is never moved up a unit after rounding: 999999999 rounds to "1000 MB",
// not "1 GB". A negative length stays in bytes.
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
    // Each length goes in as a QString, the way a cell's text would, and the whole answer text
    // must match.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(Main::FormatSize(QString::fromLatin1(c.length)), QString::fromLatin1(c.text));
    }
}

namespace {
// Five items whose every sort field has a tie (decided by the name) and
// gives an order of its own: sizes whose text order is not their numeric
// one, kinds and names that differ in letter case only where the order
// must not care, a creation date before 1970, and creation and
// modification dates that sort the items differently.
void addSortFixture(const QByteArray& folder)
{
    //           name   kind          size    created      modified
    addRecord({folder, "b10", "Plain Text", "10", "", 1600000000, 1500000000});
    // a2 and C2 tie on size (2); ordered by name they give a2 before C2 in either direction.
    addRecord({folder, "a2", "Plain Text", "2", "", 1700000000, 1700000000});
    addRecord({folder, "C2", "image", "2", "", 1600000000, 1000000000});
    // c1's size, 1000, comes first as text ("1000" < "2") but last by number, which the size cases
    // tell apart.
    addRecord({folder, "c1", "Image", "1000", "", -100000000, 1700000000});
    addRecord({folder, "e5", "Archive", "5", "", 1650000000, 1200000000});
}
} // namespace

// The query text is checked directly against the loaded table, with its paths bound as parameters
// 1 and 2. For a second path, /other's rows merge into /d's in one order. For example, by size
// descending: c1 1000, b10 10, aa 7, e5 5, B3 3, then a2 and C2 both 2, with the tie by name
// ascending.
TEST_F(ListingTest, QueryReturnsTheRowsOfItsPathsInOrder)
{
    // The folder's own row (ID 1) has the folder as its Path too, and the
    // table also holds a subfolder's row and another folder's rows.
    startRecords("/d");
    addSortFixture("/d");
    addRecord({"/d/inner", "a0", "Plain Text", "1", "", 0, 0, 1});
    addRecord({"/other", "B3", "Image", "3", "", 1550000000, 1100000000});
    addRecord({"/other", "aa", "Plain Text", "7", "", 1800000000, 1800000000});
    ASSERT_EQ(Main::LoadDatabase(Main::state().catalog), 0);
    Database& db = *Main::state().catalog.fileDatabase;

    using Main::SortField;
    using Main::SortSequence;
    struct Case {
        SortField field;
        SortSequence sequence;
        // With a null alsoPath the query takes one bound path; otherwise queryText is asked for a
        // second one.
        const char* alsoPath; // null: one path
        QStringList names;
    } cases[] = {
        {SortField::LocalName, SortSequence::Ascending, nullptr, {"a2", "b10", "c1", "C2", "e5"}},
        {SortField::LocalName, SortSequence::Descending, nullptr, {"e5", "C2", "c1", "b10", "a2"}},
        {SortField::Kind, SortSequence::Descending, nullptr, {"a2", "b10", "c1", "C2", "e5"}},
        {SortField::Length, SortSequence::Ascending, nullptr, {"a2", "C2", "e5", "b10", "c1"}},
        {SortField::DateModified, SortSequence::Ascending, nullptr, {"C2", "e5", "b10", "a2", "c1"}},
        {SortField::DateCreated, SortSequence::Descending, nullptr, {"a2", "e5", "b10", "C2", "c1"}},
        {SortField::LocalName, SortSequence::Ascending, "/other", {"a2", "aa", "b10", "B3", "c1", "C2", "e5"}},
        {SortField::Length, SortSequence::Descending, "/other", {"c1", "b10", "aa", "e5", "B3", "a2", "C2"}},
        {SortField::DateCreated, SortSequence::Ascending, "/other", {"c1", "B3", "b10", "C2", "e5", "a2", "aa"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Listing::sortColumn(c.field)) + (c.sequence == SortSequence::Ascending ? " ASC" : " DESC")
                     + (c.alsoPath ? " with a second path" : ""));
        // The third argument says whether the text carries a second path parameter, which must
        // match how many are bound below.
        Statement query(db, Listing::queryText(c.field, c.sequence, c.alsoPath != nullptr));
        query.bindText(1, "/d");
        if (c.alsoPath)
            query.bindText(2, c.alsoPath);
        QStringList names;
        while (query.step()) {
            // ID 1 is the folder's own row; its Path is the folder too, yet the query must never
            // return it.
            EXPECT_GT(query.columnInt64(CatalogTable::Files::ID), 1);
            names << QString::fromUtf8(query.columnText(CatalogTable::Files::LocalName).toByteArray());
        }
        EXPECT_EQ(names, c.names);
    }
}

// Five items that sort alike by every field come back in recording order, whatever index was made
// and whatever order is asked for.
TEST_F(ListingTest, RowsAlikeInEverySortedColumnComeInTheOrderTheyWereRecorded)
{
    // Names that differ in letter case only, with the same kind, size and
    // dates, recorded in an order no sorting gives; a second, different
    // item between them. Whichever order the table was indexed for, every
    // order lists the four alike in the order they were recorded.
    using Main::SortField;
    using Main::SortSequence;
    const SortField fields[] = {SortField::LocalName, SortField::Kind, SortField::Length, SortField::DateModified,
                                SortField::DateCreated};
    const SortSequence sequences[] = {SortSequence::Ascending, SortSequence::Descending};
    const QStringList alike = {"aB", "AB", "ab", "Ab"};
    for (const SortField indexedField : fields) {
        for (const SortSequence indexedSequence : sequences) {
            // The choices are set before the records are loaded, so each pass loads its table
            // under a different sort choice.
            Main::state().choices.sortField = indexedField;
            Main::state().choices.sortSequence = indexedSequence;
            startRecords("/d");
            for (int i = 0; i < alike.size(); ++i) {
                addRecord({"/d", alike[i].toUtf8(), "Plain Text", "7", "", 1600000000, 1600000000});
                // "m" goes in after the second of the alike names, so recording order interleaves
                // it and any grouping by name would show.
                if (i == 1)
                    addRecord({"/d", "m", "Plain Text", "7", "", 1600000000, 1600000000});
            }
            ASSERT_EQ(Main::LoadDatabase(Main::state().catalog), 0);
            Database& db = *Main::state().catalog.fileDatabase;
            for (const SortField field : fields) {
                for (const SortSequence sequence : sequences) {
                    SCOPED_TRACE(std::string("indexed for ") + Listing::sortColumn(indexedField)
                                 + (indexedSequence == SortSequence::Ascending ? " ASC" : " DESC") + ", listed by "
                                 + Listing::sortColumn(field) + (sequence == SortSequence::Ascending ? " ASC" : " DESC"));
                    Statement query(db, Listing::queryText(field, sequence, false));
                    query.bindText(1, "/d");
                    QStringList names;
                    while (query.step())
                        names << QString::fromUtf8(query.columnText(CatalogTable::Files::LocalName).toByteArray());
                    // "m" comes after the a's by name, and by anything else too
                    // (its name decides), except by name descending.
                    QStringList expected = alike;
                    // Only by name descending does "m" sort before "ab"; everywhere else the name
                    // tie-break puts it last.
                    if (field == SortField::LocalName && sequence == SortSequence::Descending)
                        expected.prepend("m");
                    else
                        expected.append("m");
                    EXPECT_EQ(names, expected);
                }
            }
        }
    }
}

// standIn hands back record-based items only when every row they give matches the table's row
// exactly. When it does, the records are moved out of fileArray. When it does not, the records are
// left untouched. Each case changes row 3 of the records, either before the load or after it.
TEST_F(ListingTest, RecordsStandInForTheTableOnlyWhereTheyGiveItsRowsExactly)
{
    // What the records hold for the third item when the table is loaded
    // from them (or, last, what they hold beyond it), and whether they then
    // stand in for the table: where they do, each row they give is the
    // table's, text for text.
    using Main::Record::DateCreated;
    using Main::Record::Length;
    struct Case {
        const char* what;
        std::function<void(FileArray&)> change;
        bool standsIn;
        // When set, the change comes after LoadDatabase, so the table no longer matches the
        // records, as with a row it never held.
        bool afterLoad = false;
    } const cases[] = {
        {"as a walk records them", [](FileArray&) {}, true},
        {"a size as digits", [](FileArray& r) { r.setText(3, Length, "1234"); }, true},
        {"no size", [](FileArray& r) { r.setText(3, Length, ""); }, true},
        {"a size whose text SQLite reads as another number", [](FileArray& r) { r.setText(3, Length, "007"); }, false},
        {"a size SQLite keeps as a real number", [](FileArray& r) { r.setText(3, Length, "1.50"); }, false},
        {"a size past the largest integer SQLite keeps", [](FileArray& r) { r.setUInt64(3, Length, quint64(1) << 63); },
         false},
        {"a date as a saved catalog holds it", [](FileArray& r) { r.setText(3, DateCreated, "2024-01-01 00:00:00"); },
         true},
        {"a date text that could be a number", [](FileArray& r) { r.setText(3, DateCreated, "20240101"); }, false},
        {"a level as a text", [](FileArray& r) { r.setText(3, Main::Record::Level, "1"); }, false},
        {"a record the table does not hold", [](FileArray& r) { r.appendRow(Main::Record::Columns); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder's own record gets a creation date before 1970 and a later modification date.
        startRecords("/d", -100000000, 1700000000);
        addSortFixture("/d");
        // A record with an empty size, so that "no size" is present in every case, not only the
        // one that sets it.
        addRecord({"/d", "empty", "Plain Text", "", "", 0, 0});
        Catalog& catalog = Main::state().catalog;
        if (!c.afterLoad)
            c.change(catalog.fileArray);
        ASSERT_EQ(Main::LoadDatabase(catalog), 0);
        if (c.afterLoad)
            c.change(catalog.fileArray);
        // folderRecords is sized to one entry per record row before standIn looks at the records.
        catalog.folderRecords.resize(size_t(catalog.fileArray.rowCount()));
        const int records = catalog.fileArray.rowCount();
        // On success standIn empties fileArray (row count 0 below); on failure it returns null and
        // leaves every record in place.
        const std::unique_ptr<Listing::RecordItems> items = Listing::RecordItems::standIn(catalog, catalog.fileArray);
        EXPECT_EQ(items != nullptr, c.standsIn);
        // Records that do not stand in are left where they were.
        EXPECT_EQ(catalog.fileArray.rowCount(), items ? 0 : records);
        if (!items)
            continue;
        Statement row(*catalog.fileDatabase, "SELECT * FROM Files WHERE ID = ?1;");
        // IDs run from 1, the folder's own row, up to the record count, one per record.
        for (qint64 id = 1; id <= records; ++id) {
            SCOPED_TRACE(id);
            row.reset();
            row.bindInt64(1, id);
            ASSERT_TRUE(row.step());
            // Each side's Item is read through its own ItemTexts; fields are compared as bytes via
            // toByteArray.
            Listing::ItemTexts fromTable, fromRecords;
            const Listing::Item expected = Listing::itemOfRow(row, fromTable);
            const Listing::Item item = items->item(id, fromRecords);
            EXPECT_EQ(item.id, expected.id);
            EXPECT_EQ(item.level, expected.level);
            for (const auto& [got, want] : {std::pair(item.path, expected.path), std::pair(item.name, expected.name),
                                            std::pair(item.localName, expected.localName),
                                            std::pair(item.kind, expected.kind), std::pair(item.length, expected.length),
                                            std::pair(item.version, expected.version),
                                            std::pair(item.created, expected.created),
                                            std::pair(item.modified, expected.modified),
                                            std::pair(item.localPath, expected.localPath)})
                EXPECT_EQ(got.toByteArray(), want.toByteArray());
        }
    }
}

// A run that loads no table orders each folder's items from their records:
// the same IDs, in the same order, as the table's query gives, for every
// field and direction and every pair of paths the listing asks for. The
// values are the ones where a comparison could go wrong: letters that
// differ in case only (ASCII and not), bytes past ASCII, prefixes, no size
// (a text, after every number), negative and large sizes, dates before
// 1970, dates read back as texts, an empty date, names alike in everything.
TEST_F(ListingTest, TheRecordsOrderEachFolderAsTheTablesQueryDoes)
{
    using Main::SortField;
    using Main::SortSequence;
    using Main::Record::DateCreated;
    using Main::Record::DateModified;
    // One record per spec; a spec's list position plus 1 is its row in fileArray, because row 0 is
    // the folder's own record.
    struct Spec {
        const char* path;
        const char* name;
        const char* kind;
        const char* length;
        qint64 created;
        qint64 modified;
    } const specs[] = {
        {"/d", "e", "Plain Text", "10", 1600000000, 1600000000},
        {"/d", "E", "plain text", "9", 1600000000, 1500000000},
        {"/d", "\xc3\xa9", "Plain text", "", -100000000, 1600000000}, // é
        {"/d", "\xc3\x89", "Image", "", 1600000000, 1600000000},     // É
        {"/d", "_x", "", "0", 0, 0},
        {"/d", "[a", "\xc3\x91", "-1", 1600000000, 2000000000},
        {"/d", "ab", "Image", "123456789012", 1600000000, 1600000000},
        {"/d", "a", "image", "10", 1600000000, 1600000000},
        {"/d", "A", "image", "10", 1600000000, 1600000000},
        {"/d", "Zeta", "Folder", "4096", 1700000000, 1700000000},
        {"/d", "zeta", "Folder", "4096", 1700000000, 1700000000},
        {"/d", "a\xff" "b", "Plain Text", "3", 1600000000, 1600000000},
        {"/d", "e", "Plain Text", "10", 1600000000, 1600000000},
        {"/d/Zeta", "inner", "Plain Text", "1", 1600000000, 1600000000},
        {"/d/Zeta", "Inner", "Plain Text", "1", 1600000000, 1600000000},
        {"/e", "E", "Plain Text", "2", 1600000000, 1600000000},
        {"/e", "d", "Plain Text", "", 1600000000, 1600000000},
        {"", "root item", "Plain Text", "5", 1600000000, 1600000000},
        {"/d", "late", "Plain Text", "7", 1600000000, 1600000000},
    };
    // Rebuilds the same records on each pass, as LoadDatabase and inPlaceOfTable run afresh for
    // each field and direction.
    const auto record = [&specs] {
        startRecords("/d", 1600000000, 1600000000);
        for (const Spec& spec : specs)
            addRecord({spec.path, spec.name, spec.kind, spec.length, "", spec.created, spec.modified});
        // Dates as a saved catalog gives them back: texts, one of them empty.
        FileArray& records = Main::state().catalog.fileArray;
        // Row 5 is "_x" (spec 4), whose created date is replaced by a text; row 6 is "[a" with an
        // empty modified date; row 19 is "late".
        records.setText(5, DateCreated, "2001-09-09 01:46:40");
        records.setText(6, DateModified, "");
        records.setText(19, DateModified, "1999-12-31 23:59:59");
    };

    // The pairs include a path with itself, swapped pairs, the root's empty Path, a path with no
    // items, and an empty but non-null second path. The last one asks for root items as the second
    // path, which is not the same as asking for no second path.
    const struct {
        QByteArray path, alsoPath;
    } folders[] = {
        {"/d", QByteArray()}, {"/d", "/e"}, {"/d", "/d"}, {"/e", "/d"}, {"/d/Zeta", QByteArray()},
        {"", QByteArray()},   {"", "/e"},   {"/nowhere", QByteArray()}, {"/e", QByteArray("")},
    };
    for (const SortField field : {SortField::LocalName, SortField::Kind, SortField::Length, SortField::DateModified,
                                  SortField::DateCreated}) {
        for (const SortSequence sequence : {SortSequence::Ascending, SortSequence::Descending}) {
            Main::state().choices.sortField = field;
            Main::state().choices.sortSequence = sequence;
            Catalog& catalog = Main::state().catalog;
            record();
            ASSERT_EQ(Main::LoadDatabase(catalog), 0);
            const int count = catalog.fileArray.rowCount();
            // inPlaceOfTable is taken after the load, so the table and the records hold the same
            // items for the comparison.
            const std::unique_ptr<Listing::RecordItems> items =
                Listing::RecordItems::inPlaceOfTable(catalog, catalog.fileArray);
            ASSERT_TRUE(items);
            // One RecordOrder per field and direction answers every folder pair asked below.
            const Listing::RecordOrder order(*items, count, field, sequence);
            for (const auto& folder : folders) {
                SCOPED_TRACE(std::string(Listing::sortColumn(field))
                             + (sequence == SortSequence::Ascending ? " ASC" : " DESC") + " in \""
                             + folder.path.toStdString() + "\"" + (folder.alsoPath.isNull() ? "" : " and \"")
                             + folder.alsoPath.toStdString() + (folder.alsoPath.isNull() ? "" : "\""));
                // idQueryText returns IDs alone, in column 0, in the listing's order.
                Statement query(*catalog.fileDatabase, Listing::idQueryText(field, sequence, !folder.alsoPath.isNull()));
                query.bindText(1, folder.path);
                if (!folder.alsoPath.isNull())
                    query.bindText(2, folder.alsoPath);
                std::vector<qint64> expected;
                while (query.step())
                    expected.push_back(query.columnInt64(0));
                // A null alsoPath must give the one-path order, matching the query built without a
                // second parameter.
                EXPECT_EQ(order.idsOf(folder.path, folder.alsoPath), expected);
            }
        }
    }
}

// A large catalog listed without a table is listed in two parts at once,
// the second on a thread of its own, and then joined: the rows are the
// ones the table gives in one part, cell for cell, with folder totals and
// without, in every order.
TEST_F(ListingTest, ALargeCatalogListedInTwoPartsIsListedAsInOne)
{
    // Fifty folders of 500 files each, some nested, recorded as a walk
    // records them (each folder's tree right after the folder).
    const auto record = [] {
        // Dropping the previous pass's table and extra columns makes each recording start from the
        // same state for both listings.
        Catalog& catalog = Main::state().catalog;
        catalog.fileDatabase.reset();
        catalog.extraColumns.clear();
        startRecords("/d");
        for (int f = 0; f < 50; ++f) {
            // Names like "F3-10" share prefixes across folders, so ordering by name has to compare
            // past the first characters.
            const QByteArray folder = "F" + QByteArray::number(f % 7) + "-" + QByteArray::number(f);
            addRecord({"/d", folder, "Folder", "4096", "", 1600000000 + f, 1600000000 - f, 0});
            const QByteArray inner = "/d/" + folder;
            for (int i = 0; i < 500; ++i)
                addRecord({inner, "file" + QByteArray::number((i * 7919) % 500), i % 3 ? "Plain Text" : "Image",
                           QByteArray::number((i * 104729) % 100000), "", 1600000000 + i, 1600000000 + i % 17, 1});
            // Every tenth folder also holds a nested folder with one file at level 2.
            if (f % 10 == 0) {
                addRecord({inner, "Nested", "Folder", "4096", "", 1600000000, 1600000000, 1});
                addRecord({inner + "/Nested", "deep.txt", "Plain Text", "12", "", 1600000000, 1600000000, 2});
            }
        }
        addRecord({"/d", "last.txt", "Plain Text", "1", "", 1600000000, 1600000000, 0});
        // One total per folderRecords entry, each made different (r*1000 length, r%13 items) so a
        // total put on the wrong row would show.
        catalog.folderTotals.assign(catalog.folderRecords.size(), FolderTotal());
        for (size_t r = 0; r < catalog.folderTotals.size(); ++r)
            catalog.folderTotals[r].add(qint64(r * 1000), qint64(r % 13));
    };
    // A listing is compared cell for cell as text, along with the folderRows it produced.
    const auto rowsOf = [](const Catalog& catalog) {
        std::vector<QByteArray> cells;
        for (int row = 0; row < catalog.fileArray.rowCount(); ++row)
            for (int column = 0; column < catalog.fileArray.columnCount(); ++column)
                cells.push_back(catalog.fileArray.text(row, column));
        return std::make_pair(cells, catalog.folderRows);
    };
    Main::state().choices.depth = 8;
    using Main::SortField;
    using Main::SortSequence;
    for (const bool totals : {false, true}) {
        // The order itself is checked above; here, a few.
        for (const auto& [field, sequence] : {std::pair(SortField::LocalName, SortSequence::Ascending),
                                              std::pair(SortField::Length, SortSequence::Descending),
                                              std::pair(SortField::DateCreated, SortSequence::Ascending)}) {
            {
                SCOPED_TRACE(testing::Message() << "totals " << totals << ", field " << int(field) << ", sequence "
                                                << int(sequence));
                Main::state().choices.sortField = field;
                Main::state().choices.sortSequence = sequence;
                Catalog& catalog = Main::state().catalog;
                // With listsOnce set, ListCatalog lists from the records with no table
                // (fileDatabase stays empty). Cleared, the same records are listed through the
                // table.
                ui.listsOnce = true;
                record();
                if (!totals)
                    catalog.folderTotals.clear();
                ASSERT_TRUE(Main::ListCatalog(catalog));
                ASSERT_FALSE(catalog.fileDatabase);
                const auto inTwoParts = rowsOf(catalog);
                // More than 25000 rows: 50 folders of 500 files each, plus their folders, enough
                // for the listing to be split in two.
                ASSERT_GT(inTwoParts.second.size(), 25000u);
                ui.listsOnce = false;
                record();
                if (!totals)
                    catalog.folderTotals.clear();
                ASSERT_TRUE(Main::ListCatalog(catalog));
                ASSERT_TRUE(catalog.fileDatabase);
                // Both the cells and folderRows must be equal for the two-part listing to count as
                // the same.
                EXPECT_TRUE(rowsOf(catalog) == inTwoParts);
            }
        }
    }
}

// The same five items go through the whole list helper, with the choice set by its pop-up index.
// Created ascending gives c1 (-100000000) first, then b10 and C2, which tie at 1600000000 and
// split by name, then e5 and a2.
TEST_F(ListingTest, SortOrders)
{
    // Pop-up rows: field 0 name, 1 kind, 2 size, 3 date modified, 4 date
    // created; direction 0 ascending, 1 descending. Ties are listed by
    // name, ascending in either direction.
    struct Case {
        const char* what;
        int field;
        int sequence;
        QStringList names;
    } cases[] = {
        {"name ascending, letter case aside", 0, 0, {"a2", "b10", "c1", "C2", "e5"}},
        {"name descending", 0, 1, {"e5", "C2", "c1", "b10", "a2"}},
        {"kind ascending, letter case aside", 1, 0, {"e5", "c1", "C2", "a2", "b10"}},
        {"kind descending", 1, 1, {"a2", "b10", "c1", "C2", "e5"}},
        {"size ascending, by number", 2, 0, {"a2", "C2", "e5", "b10", "c1"}},
        {"size descending", 2, 1, {"c1", "b10", "e5", "a2", "C2"}},
        {"date modified ascending", 3, 0, {"C2", "e5", "b10", "a2", "c1"}},
        {"date modified descending", 3, 1, {"a2", "c1", "b10", "e5", "C2"}},
        {"date created ascending, 1966 first", 4, 0, {"c1", "b10", "C2", "e5", "a2"}},
        {"date created descending", 4, 1, {"a2", "e5", "b10", "C2", "c1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Main::state().choices.setSortFieldIndex(c.field);
        Main::state().choices.setSortSequenceIndex(c.sequence);
        startRecords("/d");
        addSortFixture("/d");
        // Each case records afresh, since list reloads the table from the records.
        EXPECT_EQ(list("/d"), c.names);
    }
}

// Each level deeper adds four spaces before the name, and a folder's items follow it straight
// after, before the next item at its level.
TEST_F(ListingTest, NestedFoldersFollowTheirFolderIndented)
{
    // Depth 2 lets the listing enter /r/b and /r/b/inner, so deep.txt at level 2 is listed.
    Main::state().choices.depth = 2;
    startRecords("/r");
    addRecord({"/r", "b", "Folder", "4096"});
    addRecord({"/r/b", "inner", "Folder", "4096", "", 0, 0, 1});
    addRecord({"/r/b/inner", "deep.txt", "Plain Text", "0", "", 0, 0, 2});
    addRecord({"/r/b", "x.txt", "Plain Text", "1500", "", 0, 0, 1});
    addRecord({"/r", "a.txt", "Plain Text", "5", "", 0, 0});
    addRecord({"/r", "Tool.app", "Application", "1260000", "3.0", 0, 0});

    // Within each level the order is by name ascending: a.txt, b, Tool.app. b's subtree sits
    // between b and Tool.app.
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
    // Version and the raw Length text are kept as recorded; only SizeText is formatted (1260000
    // gives "1.3 MB").
    EXPECT_EQ(a.text(6, Main::Report::Version), "3.0");
    EXPECT_EQ(a.text(6, Main::Report::Length), "1260000");
}

// Depth 0 lists only the folder's direct items and enters none of its folders.
TEST_F(ListingTest, FoldersBelowTheDepthAreNotEntered)
{
    Main::state().choices.depth = 0;
    startRecords("/r");
    addRecord({"/r", "b", "Folder", "4096"});
    // A stray row of a deeper level never shows without a descent.
    addRecord({"/r/b", "x", "Plain Text", "1", "", 0, 0, 1});
    EXPECT_EQ(list("/r"), QStringList({"b"}));
}

// Quotes and SQL text in paths and names must come through as data: the names are listed as
// written and no error is shown.
TEST_F(ListingTest, PathsWithQuotesAreBoundNotPasted)
{
    Main::state().choices.depth = 1;
    const QByteArray top = "/t/it's \"quoted\"";
    startRecords(top);
    addRecord({top, "x\" OR \"1\"=\"1", "Folder", "1"});
    addRecord({top + "/x\" OR \"1\"=\"1", "inside'; DROP TABLE Files; --", "Plain Text", "1", "", 0, 0, 1});
    // An item under another path must not appear, which shows the path was matched, not pasted
    // into the query.
    addRecord({"/elsewhere", "stranger", "Plain Text", "1"});
    EXPECT_EQ(list(top), QStringList({"x\" OR \"1\"=\"1", "    inside'; DROP TABLE Files; --"}));
    EXPECT_TRUE(ui.messages.empty());
}

// Items of the second path are sorted together with the first path's items, not appended after
// them.
TEST_F(ListingTest, SecondPathIsListedInTheSameSortedLevel)
{
    startRecords("/Applications");
    addRecord({"/Applications", "Zed.app", "Application", "1"});
    addRecord({"/Applications", "Mail.app", "Application", "1"});
    addRecord({"/System/Applications", "Calendar.app", "Application", "1"});
    EXPECT_EQ(list("/Applications", "/System/Applications"), QStringList({"Calendar.app", "Mail.app", "Zed.app"}));
}

// Only the placeholder row remains: an empty folder adds nothing.
TEST_F(ListingTest, EmptyFolderGivesNoRows)
{
    startRecords("/e");
    EXPECT_EQ(list("/e"), QStringList());
    EXPECT_EQ(Main::state().catalog.fileArray.rowCount(), 1);
}

// The table is dropped after loading, so the listing's query fails. LoadArray returns -1 and shows
// one read error with an empty explanation.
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
