/*
 * Tests that comparing two catalogs reports each difference as a row, with matching change counts
 * and net bytes. Each test builds an older and a newer copy of one base tree and walks each
 * through Main::Main. It then moves the resulting catalog out of the shared main state, edits one
 * side or changes a choice, and compares the two. rowsOf flattens a report into "change path
 * old-value" strings so that expectations read as plain text. SetUp and TearDown reset the shared
 * state around every test, because all of them use Main::state().
 */
#include "catalog/catalogcompare.h"
#include "catalog/catalogfile.h"
#include "catalog/catalogrun.h"
#include "catalog/comparerun.h"
#include "catalog/mainstate.h"
#include "settings/locales.h"
#include "support/recordingfrontend.h"
#include "support/temptree.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each base file is given this modification time, so both trees match by date; edits that should
// not show as date changes touch again to it.
constexpr qint64 Noon = 1767182400; // 2025-12-31 12:00 UTC

// The same small tree, with the same contents and modification dates,
// wherever it is made; its folders' own dates are those of the making.
void makeBaseTree(TempTree& tree)
{
    const struct {
        const char* path;
        const char* content;
    } files[] = {
        {"a.txt", "hello"},           {"docs/readme.txt", "read me"}, {"docs/notes.txt", "notes"},
        {"src/main.c", "int main;"}, {"src/lib/util.c", "util"},
    };
    // The date is set after writing, since writing gives the file the current time.
    for (const auto& f : files) {
        tree.file(f.path, f.content);
        tree.touch(f.path, Noon);
    }
}

// One joined string shows the whole expected and actual listings in a failure message.
std::string joined(const QStringList& rows)
{
    return rows.join(QLatin1Char('\n')).toStdString();
}

// A row of a change report: "added /docs/new.txt", "changed /a.txt
// Length: 5", "moved /papers/notes.txt /docs".
QStringList rowsOf(const Catalog& report)
{
    QStringList rows;
    const int change = report.cellOf(Catalog::ExtraColumn::Change);
    const int oldValue = report.cellOf(Catalog::ExtraColumn::OldValue);
    // Row 0 is skipped: it is the catalogued folder's own row, which stays even when nothing
    // changed.
    for (int row = 1; row < report.fileArray.rowCount(); ++row) {
        // Path column, a slash, then the bare name: a top-level a.txt has an empty path and gives
        // "/a.txt", while docs/new.txt gives "/docs" + "/" + "new.txt".
        QString text = report.fileArray.string(row, change) + ' ' + report.fileArray.string(row, Main::Report::Path)
            + '/' + QString::fromUtf8(CatalogFile::unindentedName(report, row));
        // Only rows with an old value get one appended, so added and removed rows end at the path.
        if (!report.fileArray.text(row, oldValue).isEmpty())
            text += ' ' + report.fileArray.string(row, oldValue);
        rows << text;
    }
    return rows;
}

class CatalogCompareTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main::resetState();
        Locales::setInterfaceLanguage(QStringLiteral("en"));
        // Depth 8 reaches the deepest base file, src/lib/util.c.
        Main::state().choices.depth = 8;
        makeBaseTree(older);
        makeBaseTree(newer);
    }
    void TearDown() override
    {
        Locales::setInterfaceLanguage(QString());
        Main::resetState();
    }

    Catalog walk(const TempTree& tree)
    {
        // EXPECT, not ASSERT, because this function returns a value.
        EXPECT_EQ(Main::Main(tree.root()), Main::RunEnd::Complete);
        // Moving the catalog out gives the caller its own copy before the next walk reuses the
        // state.
        return std::move(Main::state().catalog);
    }

    RecordingFrontend frontend;
    TempTree older, newer;
};

} // namespace

TEST_F(CatalogCompareTest, EachEditGivesItsRows)
{
    const struct {
        const char* what;
        std::function<void(TempTree&)> edit;
        QStringList rows;
        qint64 netBytes;
    } cases[] = {
        {"add a file", [](TempTree& t) { t.file("docs/new.txt", "new!"); }, {"added /docs/new.txt"}, 4},
        {"add a folder with files",
         [](TempTree& t) {
             t.file("extra/one.txt", "1");
             t.file("extra/two.txt", "22");
         },
         {"added /extra", "added /extra/one.txt", "added /extra/two.txt"},
         3},
        {"remove a file", [](TempTree& t) { removeTree(t.path("docs/notes.txt")); }, {"removed /docs/notes.txt"}, -5},
        {"remove a folder with files",
         [](TempTree& t) { removeTree(t.path("src/lib")); },
         {"removed /src/lib", "removed /src/lib/util.c"},
         -4},
        {"grow a file",
         [](TempTree& t) {
             // The content grows but the date is reset, so only the old length, 5 for "hello", is
             // reported; net bytes are 11 - 5 = 6.
             t.file("a.txt", "hello world");
             t.touch("a.txt", Noon);
         },
         {"changed /a.txt Length: 5"},
         6},
        {"move a file",
         [](TempTree& t) {
             // The same content and date in another folder gives one moved row naming the old
             // folder, with no net change in bytes.
             removeTree(t.path("src/lib/util.c"));
             t.file("docs/util.c", "util");
             t.touch("docs/util.c", Noon);
         },
         {"moved /docs/util.c /src/lib"},
         0},
        {"rename a folder",
         [](TempTree& t) {
             // The folders themselves are removed and added, while their files, matched by content
             // and date, show as moved from /docs.
             removeTree(t.path("docs"));
             t.file("papers/readme.txt", "read me");
             t.file("papers/notes.txt", "notes");
             t.touch("papers/readme.txt", Noon);
             t.touch("papers/notes.txt", Noon);
         },
         {"removed /docs", "added /papers", "moved /papers/notes.txt /docs", "moved /papers/readme.txt /docs"},
         0},
        {"a file that turns into a folder",
         [](TempTree& t) {
             // One changed row gives the old kind and length; the 5 bytes of "hello" are gone,
             // hence -5.
             removeTree(t.path("a.txt"));
             t.folder("a.txt");
             t.touch("a.txt", Noon);
         },
         {"changed /a.txt Kind: plain text document; Length: 5"},
         -5},
    };
    // The older catalog is walked once; each case edits a fresh copy so edits never pile up.
    const Catalog before = walk(older);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree copy;
        makeBaseTree(copy);
        c.edit(copy);
        const Catalog after = walk(copy);
        const Catalog report = CatalogCompare::compare(before, after);
        EXPECT_EQ(joined(rowsOf(report)), joined(c.rows));
        ASSERT_TRUE(report.changeCounts);
        // Every row counts exactly once in the total.
        EXPECT_EQ(report.changeCounts->total(), c.rows.size());
        EXPECT_EQ(report.changeCounts->netBytes, c.netBytes);
        EXPECT_TRUE(frontend.messages.empty());
    }
}

TEST_F(CatalogCompareTest, ADateChangeSaysTheOldDate)
{
    const Catalog before = walk(older);
    // An hour later with the content unchanged: the row gives the old date and no Length.
    newer.touch("src/main.c", Noon + 3600);
    const Catalog after = walk(newer);
    const QStringList rows = rowsOf(CatalogCompare::compare(before, after));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].startsWith("changed /src/main.c Date Modified: ")) << rows[0].toStdString();
    EXPECT_FALSE(rows[0].contains("Length")) << rows[0].toStdString();
}

TEST_F(CatalogCompareTest, TheSameTreeGivesNoRowsWhereverItIs)
{
    const Catalog first = walk(older);
    // A copy elsewhere, under another name, with its folders made later.
    const Catalog second = walk(newer);
    // Both the catalog itself and a copy whose folders were made later give no rows, so folder
    // dates and the root's location are ignored.
    for (const auto& [what, a, b] : {std::tuple{"itself", &first, &first}, std::tuple{"its copy", &first, &second}}) {
        SCOPED_TRACE(what);
        const Catalog report = CatalogCompare::compare(*a, *b);
        EXPECT_EQ(joined(rowsOf(report)), "");
        EXPECT_EQ(report.changeCounts->total(), 0);
        EXPECT_EQ(report.fileArray.rowCount(), 1); // the catalogued folder's own row
    }
}

TEST_F(CatalogCompareTest, ARowSitsWhereItsItemSitsInTheListing)
{
    const Catalog before = walk(older);
    newer.file("src/lib/zz.c", "z");
    newer.file("src/aa.c", "a");
    newer.file("b.txt", "b");
    removeTree(newer.path("docs/notes.txt"));
    const Catalog after = walk(newer);
    EXPECT_EQ(joined(rowsOf(CatalogCompare::compare(before, after))),
              joined({"added /b.txt", "removed /docs/notes.txt", "added /src/aa.c", "added /src/lib/zz.c"}));
    // Sequence index 1 reverses the order; rows follow the listing, and a removed file sits where
    // it was listed.
    Main::state().choices.setSortSequenceIndex(1); // descending
    EXPECT_EQ(joined(rowsOf(CatalogCompare::compare(before, after))),
              joined({"added /src/lib/zz.c", "added /src/aa.c", "removed /docs/notes.txt", "added /b.txt"}));
}

TEST_F(CatalogCompareTest, TheDepthLeavesOutWhatOneSideDidNotReach)
{
    const Catalog deep = walk(older);
    // The newer walk stays at the top level, so its catalog lacks everything below it.
    Main::state().choices.depth = 0;
    const Catalog shallow = walk(newer);
    // A compare depth of 0 ignores what the shallow side never reached; the default depth counts
    // those 5 items as removed.
    EXPECT_EQ(CatalogCompare::compare(deep, shallow, 0).changeCounts->total(), 0);
    EXPECT_EQ(CatalogCompare::compare(deep, shallow).changeCounts->removed, 5); // below the top: docs' two, src's three
}

// The other side's walk fails: nothing is compared, and the catalog the
// comparison started from is still there, listed and offered for export.
TEST_F(CatalogCompareTest, AFailedWalkOfTheOtherSideKeepsTheCatalogComparedFrom)
{
    ASSERT_EQ(Main::Main(older.root()), Main::RunEnd::Complete);
    const int rows = Main::state().catalog.fileArray.rowCount();
    const QString firstName = Main::state().catalog.fileArray.string(1, Main::Report::LocalName);
    ASSERT_TRUE(Main::state().exports.listing);
    {
        // The fault lasts only to the closing brace, so later calls are unaffected.
        FaultInjection faults;
        faults.fail(FileSystem::Operation::OpenFolder, newer.root(), EACCES);
        EXPECT_EQ(Main::CompareWith(newer.root()), Main::RunEnd::Failed);
    }
    const Catalog& catalog = Main::state().catalog;
    EXPECT_FALSE(catalog.changeCounts);
    EXPECT_TRUE(catalog.listed);
    EXPECT_EQ(catalog.fileArray.rowCount(), rows);
    EXPECT_EQ(catalog.fileArray.string(1, Main::Report::LocalName), firstName);
    EXPECT_TRUE(Main::state().exports.table);
    EXPECT_TRUE(Main::state().exports.listing);
    // The failed comparison still leaves the run idle.
    EXPECT_EQ(Main::state().run.phase, Main::RunPhase::Idle);
}
