#include "catalog/catalogfile.h"
#include "catalog/catalogrun.h"
#include "catalog/listing.h"
#include "catalog/mainstate.h"
#include "catalog/namepatterns.h"
#include "settings/locales.h"
#include "support/recordingfrontend.h"
#include "support/temptree.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <set>
#include <sys/stat.h>

namespace {

// The tree every case walks: files with their lengths, folders made by the
// files below them (and one empty one). Below depth 1 lie a folder two
// levels deeper and a package; there are temporary files, a node_modules
// folder, dot files, a hidden folder, a name that is not ASCII, and a
// .hidden list that hides "secret.txt" and "Private".
const struct TreeFile {
    const char* path;
    int length;
} treeFiles[] = {
    {"top.txt", 10},
    {".dot", 3},
    {"~scratch.TMP", 4},
    {"\xc3\x84rger.tmp", 5}, // "Ärger.tmp": matched through the expression
    {"secret.txt", 6},
    {"Private/p.txt", 9},
    {"A/a.txt", 20},
    {"A/.cache/c.bin", 7},
    {"A/B/b.txt", 30},
    {"A/B/C/deep.txt", 40},
    {"A/B/old.tmp", 8},
    {"A/B/Tool.app/Contents/Info.txt", 50},
    {"A/B/Tool.app/Contents/Resources/r.txt", 11},
    {"node_modules/pkg/index.js", 60},
    {"node_modules/pkg/.npmrc", 2},
};
const QByteArray hiddenList = "secret.txt\nPrivate\n"; // the root's .hidden

struct Choices {
    const char* name;
    qint64 depth;
    bool totals;
    bool hidden;
    QStringList exclusions;
};

// What the walk and listing should give, worked out here from the tree's
// description and the rules, not from the walk.
class Model {
public:
    explicit Model(const Choices& choices) : m_choices(choices), m_patterns(choices.exclusions)
    {
        // Every item with its length: files, the folders above them, the
        // package as one item with its contents' length.
        for (const TreeFile& file : treeFiles) {
            QList<QByteArray> parts = QByteArray(file.path).split('/');
            QByteArray path;
            for (int i = 0; i < parts.size(); ++i) {
                path += (path.isEmpty() ? "" : "/") + parts[i];
                const bool last = i == parts.size() - 1;
                if (path.endsWith(".app")) { // a package: its contents are no items
                    m_lengths[path] += file.length;
                    m_folders.erase(path);
                    break;
                }
                if (last)
                    m_lengths[path] = file.length;
                else
                    m_folders.insert(path);
            }
        }
        m_folders.insert("empty");
        m_lengths[".hidden"] = hiddenList.size();
        for (const QByteArray& folder : m_folders)
            m_lengths[folder] = 0;
    }

    bool visible(const QByteArray& path) const
    {
        const QList<QByteArray> parts = path.split('/');
        for (const QByteArray& part : parts) {
            // A dot name anywhere; the names the root's .hidden lists.
            const bool hidden = part.startsWith('.') || (&part == &parts[0] && hiddenList.contains(part + '\n'));
            if ((hidden && !m_choices.hidden) || m_patterns.matches(part))
                return false;
        }
        return true;
    }
    static qint64 levelOf(const QByteArray& path) { return path.count('/'); }

    // Listed rows: relative path -> level; "" is the catalogued folder.
    std::map<QByteArray, qint64> rows() const
    {
        std::map<QByteArray, qint64> rows{{"", 0}};
        for (const auto& [path, length] : m_lengths) {
            if (visible(path) && levelOf(path) <= m_choices.depth)
                rows[path] = levelOf(path);
        }
        return rows;
    }
    bool isFolder(const QByteArray& path) const { return path.isEmpty() || m_folders.count(path); }
    qint64 length(const QByteArray& path) const { return m_lengths.at(path); }
    // Length and number of the visible items below a folder.
    std::pair<qint64, qint64> total(const QByteArray& folder) const
    {
        qint64 length = 0, items = 0;
        for (const auto& [path, itemLength] : m_lengths) {
            if (!visible(path) || !(folder.isEmpty() || path.startsWith(folder + '/')))
                continue;
            ++items;
            if (!isFolder(path))
                length += itemLength;
        }
        return {length, items};
    }

private:
    const Choices& m_choices;
    NamePatterns m_patterns;
    std::map<QByteArray, qint64> m_lengths; // every item of the tree
    std::set<QByteArray> m_folders;          // the ordinary folders among them
};

class FolderTotals : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main::resetState();
        Locales::setInterfaceLanguage(QStringLiteral("en"));
        for (const TreeFile& file : treeFiles)
            tree.file(file.path, QByteArray(file.length, 'x'));
        tree.folder("empty");
        tree.file(".hidden", hiddenList);
    }
    void TearDown() override
    {
        Locales::setInterfaceLanguage(QString());
        Main::resetState();
    }

    // The listed rows by path relative to the tree.
    std::map<QByteArray, int> listedRows() const
    {
        const Catalog& catalog = Main::state().catalog;
        std::map<QByteArray, int> rows;
        for (int row = 0; row < catalog.fileArray.rowCount(); ++row) {
            const QByteArray path = row == 0 ? QByteArray()
                                             : (catalog.fileArray.text(row, Main::Report::Path) + '/'
                                                + CatalogFile::unindentedName(catalog, row))
                                                   .mid(tree.root().size() + 1);
            rows[path] = row;
        }
        return rows;
    }

    TempTree tree;
    RecordingFrontend frontend;
};

TEST_F(FolderTotals, EachOptionSetListsTheRowsLengthsAndCountsOfTheTree)
{
    const Choices cases[] = {
        {"none of them", 1, false, false, {}},
        {"totals at depth 0", 0, true, false, {}},
        {"totals at depth 1", 1, true, false, {}},
        {"totals, exclusions", 1, true, false, {"NODE_MODULES", "*.tmp"}},
        {"totals, hidden items, every level", 8, true, true, {}},
        {"hidden items, a hidden folder excluded", 8, false, true, {".cache"}},
        {"totals, hidden items, sets and one-character patterns", 2, true, true, {"[bc]*", "?.txt", "\xc3\xa4*"}},
    };
    for (const Choices& c : cases) {
        SCOPED_TRACE(c.name);
        Main::RunChoices& choices = Main::state().choices;
        choices.depth = c.depth;
        choices.folderTotals = c.totals;
        choices.hiddenItems = c.hidden;
        choices.exclusions = c.exclusions;
        EXPECT_EQ(Main::Main(tree.root()), Main::RunEnd::Complete);
        EXPECT_TRUE(frontend.messages.empty()) << frontend.messageTexts().join('\n').toStdString();

        const Model model(c);
        const std::map<QByteArray, int> listed = listedRows();
        std::set<QByteArray> listedPaths, expectedPaths;
        for (const auto& [path, row] : listed)
            listedPaths.insert(path);
        for (const auto& [path, level] : model.rows())
            expectedPaths.insert(path);
        EXPECT_EQ(listedPaths, expectedPaths);

        const Catalog& catalog = Main::state().catalog;
        const int itemsCell = catalog.cellOf(Catalog::ExtraColumn::Items);
        EXPECT_EQ(itemsCell >= 0, c.totals);
        for (const auto& [path, row] : listed) {
            SCOPED_TRACE(path.isEmpty() ? "(the folder)" : path.constData());
            const FileArray& rows = catalog.fileArray;
            const QByteArray length = rows.text(row, Main::Report::Length);
            const QByteArray sizeText = rows.text(row, Main::Report::SizeText);
            if (!model.isFolder(path)) {
                EXPECT_EQ(length.toLongLong(), model.length(path));
                EXPECT_EQ(sizeText, Main::FormatSize(QByteArrayView(length)));
                if (c.totals) {
                    EXPECT_EQ(rows.text(row, itemsCell), "");
                }
            } else if (c.totals) {
                const auto [total, items] = model.total(path);
                EXPECT_EQ(length.toLongLong(), total);
                EXPECT_EQ(rows.at(row, itemsCell).toInt64(), items);
                EXPECT_EQ(sizeText, Main::FormatSize(QByteArrayView(QByteArray::number(total))));
            } else {
                // A folder's own length, as ever, and no size text.
                struct stat st;
                ASSERT_EQ(::stat(tree.path(path).constData(), &st), 0);
                EXPECT_EQ(length.toLongLong(), qint64(st.st_size));
                EXPECT_EQ(sizeText, "");
            }
        }
    }
}

TEST_F(FolderTotals, FoldersSortBySizeByTheirTotals)
{
    Main::RunChoices& choices = Main::state().choices;
    choices.folderTotals = true;
    choices.setSortFieldIndex(2); // Size
    choices.setSortSequenceIndex(1); // largest first
    ASSERT_EQ(Main::Main(tree.root()), Main::RunEnd::Complete);
    // By their own lengths (all alike) the folders would follow their
    // names; by their totals A (159) leads node_modules (60), and both
    // lead the largest file (10).
    const std::map<QByteArray, int> rows = listedRows();
    EXPECT_LT(rows.at("A"), rows.at("node_modules"));
    EXPECT_LT(rows.at("node_modules"), rows.at("top.txt"));
}

TEST_F(FolderTotals, ADeepTreeBelowTheDepthIsSummedWithFewFoldersOpen)
{
    // Deeper than the folders the sum keeps open: the deeper ones are
    // reached by their paths.
    QByteArray deep = "Deep";
    for (int i = 0; i < 40; ++i)
        deep += "/d";
    tree.file(deep + "/end.bin", QByteArray(123, 'x'));
    Main::RunChoices& choices = Main::state().choices;
    choices.folderTotals = true;
    choices.exclusions = {"A", "node_modules", "*.t?p", "top.txt", "empty"};
    ASSERT_EQ(Main::Main(tree.root()), Main::RunEnd::Complete);
    const std::map<QByteArray, int> rows = listedRows();
    const Catalog& catalog = Main::state().catalog;
    const int itemsCell = catalog.cellOf(Catalog::ExtraColumn::Items);
    ASSERT_GE(itemsCell, 0);
    EXPECT_EQ(catalog.fileArray.at(rows.at("Deep"), Main::Report::Length).toText().toLongLong(), 123);
    EXPECT_EQ(catalog.fileArray.at(rows.at("Deep"), itemsCell).toInt64(), 41); // 40 folders and the file
}

TEST_F(FolderTotals, AFolderBelowTheDepthThatCannotBeReadIsReportedOnce)
{
    FaultInjection faults;
    faults.fail(FileSystem::Operation::OpenFolder, tree.path("A/B/C"), EIO);
    Main::state().choices.folderTotals = true;
    EXPECT_EQ(Main::Main(tree.root()), Main::RunEnd::Failed);
    ASSERT_EQ(frontend.messages.size(), 1u);
    EXPECT_EQ(frontend.messages[0].message, Locales::Folder_read_error());
    EXPECT_EQ(frontend.messages[0].explanation, QString::fromUtf8(tree.path("A/B/C")));
    // The listing is still made, its totals short of what could not be read.
    const std::map<QByteArray, int> rows = listedRows();
    const Catalog& catalog = Main::state().catalog;
    ASSERT_TRUE(catalog.listed);
    EXPECT_EQ(catalog.fileArray.at(rows.at("A"), Main::Report::Length).toText().toLongLong(), 20 + 30 + 8 + 61);
    EXPECT_EQ(catalog.fileArray.at(rows.at("node_modules"), Main::Report::Length).toText().toLongLong(), 60);
}

TEST(NamePatterns, ShellPatternsMatchWholeNamesWhateverTheirCase)
{
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.tmp", "old.TMP", true},
        {"*.tmp", "old.tmp.txt", false},
        {"node_modules", "node_modules", true},
        {"node_modules", "node_modules2", false},
        {"?", "a", true},
        {"?", "ab", false},
        {"a*b*c", "aXXbYbc", true},
        {"a*b*c", "aXXbYbcd", false},
        {"*", "", true},
        {"@eaDir", "@EADIR", true},
        {"a\\b", "a\\b", true},       // a backslash is an ordinary character
        {"[!a]x", "bx", true},        // sets go through the expression
        {"[!a]x", "Ax", false},
        {"[a-c]*", "Bee", true},
        {"[]]x", "]x", true},
        {"[!]]x", "]x", false},
        {"[a-]", "-", true},
        {"*[0-9].log", "app.LOG", false},
        {"*[0-9].log", "app7.LOG", true},
        {"[[:digit:]]*", "7up", true},      // a character class: the expression's
        {"*.tmp", "\xc3\x84rger.TMP", true},        // a name that is not ASCII
        {"\xc3\xa4*", "\xc3\x84rger", true},        // nor a pattern
        {"?rger", "\xc3\x84rger", true},            // "?" is one character, not one byte
        {"*.tmp", "bad\xff.tmp", true},             // not UTF-8: matched as its text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.name);
        const NamePatterns patterns({QString::fromUtf8(c.pattern)});
        EXPECT_EQ(patterns.matches(QByteArrayView(c.name)), c.matches);
        // Among other patterns that match nothing, the answer is the same.
        const NamePatterns several({"zzz", "[q]", QString::fromUtf8(c.pattern), "y?y"});
        EXPECT_EQ(several.matches(QByteArrayView(c.name)), c.matches);
    }
    EXPECT_FALSE(NamePatterns().matches("anything"));
}

TEST(NamePatterns, TheByteMatcherAgreesWithTheExpression)
{
    // Every pattern against every name, the answer of the byte matcher
    // (ASCII patterns and names) against the expression the pattern makes.
    const char* const patterns[] = {"*", "?", "??*", "a*", "*a", "*a*b", "a?c", "[abc]", "[!abc]*", "[^a-m]?",
                                    "[]a]*", "[a-]", "*.[ch]", "[A-Z]*[0-9]", "a\\b", "*[*?]*", "x*y*z"};
    const char* const names[] = {"",      "a",    "A",    "abc",   "ABC",  "xyz",     "xAyBz", "a\\b",
                                 "main.c", "MAIN.H", "n0",  "Z9",    "]",    "-",       "*",     "aXb",
                                 "?",     "ab",   "ba",   "mz",    "file.tmp", "node_modules"};
    for (const char* pattern : patterns) {
        const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(QString::fromLatin1(pattern)),
                                            QRegularExpression::CaseInsensitiveOption);
        ASSERT_TRUE(expression.isValid()) << pattern;
        const NamePatterns compiled({QString::fromLatin1(pattern)});
        for (const char* name : names) {
            EXPECT_EQ(compiled.matches(QByteArrayView(name)), expression.match(QString::fromLatin1(name)).hasMatch())
                << pattern << " / " << name;
        }
    }
}

TEST(NamePatterns, UnusablePatternsAreFoundAndMatchNothing)
{
    EXPECT_FALSE(NamePatterns::problem(QString()).isEmpty());
    EXPECT_FALSE(NamePatterns::problem("[a").isEmpty());
    EXPECT_FALSE(NamePatterns::problem("x[").isEmpty());
    for (const char* usable : {"*", "[]]", "a]", "\\", "-x"})
        EXPECT_TRUE(NamePatterns::problem(usable).isEmpty()) << usable;
    EXPECT_TRUE(NamePatterns({"", "[a"}).isEmpty());
    EXPECT_EQ(NamePatterns::fromLines("*.tmp\r\n\n  \nnode_modules\n"), QStringList({"*.tmp", "node_modules"}));
}

} // namespace
