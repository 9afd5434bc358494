// The HTML page, as a browser shows it: pages written from catalogs made
// here, opened in headless Chromium, and the document read back after the
// page's script has drawn it.

#include "outputs/htmlexport.h"

#include "catalog/catalogfile.h"
#include "outputs/exports.h"
#include "exportfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

using namespace ExportFixture;

namespace {

QString chromium()
{
    return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

#define REQUIRE_CHROMIUM()                                                                        \
    if (chromium().isEmpty())                                                                     \
    GTEST_SKIP() << "chromium is not installed (scripts/deps.sh installs it): the page is not opened"

// The document after the page's script ran, with `hash` (percent-encoded
// already) after the file's address.
QByteArray openPage(const QByteArray& page, const QByteArray& hash = QByteArray(), const QStringList& more = {})
{
    QTemporaryDir profile;
    const QString address = QUrl::fromLocalFile(QFile::decodeName(page)).toString(QUrl::FullyEncoded)
        + (hash.isEmpty() ? QString() : QLatin1Char('#') + QString::fromLatin1(hash));
    QProcess browser;
    browser.setProgram(chromium());
    browser.setArguments({"--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                          "--no-first-run", "--disable-component-update", "--disable-sync",
                          "--user-data-dir=" + profile.path(), "--virtual-time-budget=8000", "--dump-dom"});
    browser.setArguments(browser.arguments() + more + QStringList{address});
    browser.setProcessChannelMode(QProcess::SeparateChannels);
    browser.start();
    EXPECT_TRUE(browser.waitForFinished(120000)) << "chromium did not finish";
    const QByteArray dom = browser.readAllStandardOutput();
    EXPECT_FALSE(dom.isEmpty()) << browser.readAllStandardError().constData();
    return dom;
}

// The same after `script` has run against the page, as a user would act on
// it: the page is loaded in a frame of a page of the test's own, the script
// runs with the frame's window `w` and document `d` once it has loaded, and
// what the page then shows (its header and main part) is copied out into
// the outer document, which is what is dumped.
QByteArray actOnPage(const QByteArray& page, const QByteArray& hash, const QByteArray& script)
{
    const QByteArray outer = page + ".act.html";
    const QByteArray name = page.mid(page.lastIndexOf('/') + 1);
    QFile file(QFile::decodeName(outer));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<!DOCTYPE html><html><body><iframe id=\"f\" width=\"1000\" height=\"800\" src=\"" + name + '#' + hash
               + "\"></iframe><script>\n"
                 "var f = document.getElementById('f');\n"
                 "function key(d, k) { d.getElementById('view').dispatchEvent(new KeyboardEvent('keydown', {key: k, bubbles: true})); }\n"
                 "f.onload = function () { var w = f.contentWindow, d = f.contentDocument;\n"
               + script
               + "\nsetTimeout(function () { document.body.appendChild(document.importNode(d.querySelector('header'), true));"
                 " document.body.appendChild(document.importNode(d.querySelector('main'), true)); }, 100); };\n"
                 "</script></body></html>\n");
    file.close();
    return openPage(outer, QByteArray(), {"--allow-file-access-from-files"});
}

QString unescape(QString text)
{
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&nbsp;"), QString(QChar(0xA0)))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

QString between(const QString& dom, const QString& start, const QString& end)
{
    const qsizetype from = dom.indexOf(start);
    if (from < 0)
        return QString();
    const qsizetype to = dom.indexOf(end, from + start.size());
    return dom.mid(from + start.size(), to < 0 ? -1 : to - from - start.size());
}

// The tree's drawn rows, top to bottom, each "LEVEL NAME" (level 1 the
// catalogued folder).
QStringList treeRows(const QByteArray& dom)
{
    static const QRegularExpression row(
        QStringLiteral("<div class=\"row[^\"]*\" id=\"r\\d+\" role=\"treeitem\" aria-level=\"(\\d+)\".*?<span class=\"nt\">(.*?)</span>"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString tree = between(QString::fromUtf8(dom), QStringLiteral("<div id=\"tree\""), QStringLiteral("</main>"));
    QStringList rows;
    for (auto match = row.globalMatch(tree); match.hasNext();) {
        const auto m = match.next();
        rows << m.captured(1) + QLatin1Char(' ') + unescape(m.captured(2));
    }
    return rows;
}

// The names of the drawn rows whose classes include `cls` ("cur", "hit").
QStringList rowsMarked(const QByteArray& dom, const QString& cls)
{
    const QRegularExpression row(QStringLiteral("<div class=\"row[^\"]*\\b%1\\b[^\"]*\" id=\"r\\d+\".*?<span class=\"nt\">(.*?)</span>").arg(cls),
                                 QRegularExpression::DotMatchesEverythingOption);
    QStringList names;
    for (auto match = row.globalMatch(QString::fromUtf8(dom)); match.hasNext();)
        names << unescape(match.next().captured(1));
    return names;
}

// The matches listed in the element with id "results", each "NAME @ PATH".
QStringList results(const QByteArray& dom)
{
    static const QRegularExpression match(
        QStringLiteral("<span class=\"m-name\">(.*?)</span><span class=\"m-path\">(.*?)</span>"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString list = between(QString::fromUtf8(dom), QStringLiteral("<ul id=\"results\">"), QStringLiteral("</ul>"));
    QStringList found;
    for (auto it = match.globalMatch(list); it.hasNext();) {
        const auto m = it.next();
        found << unescape(m.captured(1)) + QStringLiteral(" @ ") + unescape(m.captured(2));
    }
    return found;
}

QString elementText(const QByteArray& dom, const char* id)
{
    const QString open = QStringLiteral("id=\"%1\"").arg(QLatin1String(id));
    const QString rest = between(QString::fromUtf8(dom), open, QStringLiteral("</"));
    return unescape(rest.mid(rest.indexOf(QLatin1Char('>')) + 1));
}

// The text of the data block, as the page's script reads it.
QByteArray dataBlock(const QByteArray& page)
{
    const QByteArray start = "<script type=\"application/json\" id=\"catalog\">";
    const qsizetype from = page.indexOf(start);
    if (from < 0)
        return QByteArray();
    const qsizetype to = page.indexOf("</script>", from);
    return page.mid(from + start.size(), to - from - start.size());
}

class HtmlExportTest : public ExportTest {
protected:
    QByteArray exportPage(const char* name = "catalog.html")
    {
        const QByteArray target = in(name);
        EXPECT_EQ(Main::ExportHTML(target), 0);
        EXPECT_TRUE(ui.messages.empty());
        return target;
    }
};

// The sample's listing, every folder open: "LEVEL NAME" per row.
const QStringList SampleOpen = {"1 cat",          "2 a, b.txt", "2 sub",       "3 s1",
                                "4 bad\\xff",     "4 s2",       "5   deep \"q\".txt", "3 two\nlines",
                                "2 Tool"};

// Names that are markup, or that end the data block. Names cannot hold
// "/", but paths can: a folder "<" holding "script>..." makes the path
// "</script>...". Had MarkerName's markup run, it would mark the body.
const char* const MarkupName = "<img src=x onerror=alert(1)>";
const char* const MarkerName = "<img src=x onerror=\"document.body.setAttribute('data-ran','1')\">";
void catalogOfMarkupNames()
{
    Main::state().choices.depth = 3;
    startRecords("/m");
    Main::state().catalog.fileArray.setText(0, Main::Record::Kind, Locales::Folder_Literal().toUtf8());
    addRecord({"/m", MarkupName, "Plain Text", "1"});
    addRecord({"/m", MarkerName, "Plain Text", "1"});
    addRecord({"/m", "<", "Folder", "4096"});
    addRecord({"/m/<", "script><svg onload=document.body.setAttribute('data-ran','2')>", "Folder", "4096", "", 1700000000, 1700000000, 1});
    addRecord({"/m/</script><svg onload=document.body.setAttribute('data-ran','2')>", "<!-- & \xe2\x80\xa8 -->", "Plain Text", "1", "", 1700000000, 1700000000, 2});
    Main::CompleteCatalog(Main::state().catalog);
}

} // namespace

// Without a browser: the data block read back as JSON gives every cell of
// every listing row, and holds nothing that HTML would read.
TEST_F(HtmlExportTest, TheDataGivesBackEveryRowAndHoldsNoMarkup)
{
    const struct {
        void (*make)();
        int kinds; // "" and the catalog's own
    } cases[] = {{catalogSample, 4}, {catalogOfMarkupNames, 3}};
    for (const auto& c : cases) {
        Main::resetState();
        c.make();
        const QByteArray data = dataBlock(readBytes(exportPage())).trimmed();
        ASSERT_FALSE(data.isEmpty());
        for (const char* c : {"<", ">", "&", "\xe2\x80\xa8", "\n"})
            EXPECT_FALSE(data.contains(c)) << c;

        QJsonParseError error;
        const QJsonObject page = QJsonDocument::fromJson(data, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        const auto table = [&](const char* name, const QJsonValue& index) {
            return page[QLatin1String(name)].toArray()[index.toInt()].toString();
        };
        const auto date = [&](const QJsonValue& value) {
            if (value.isString())
                return value.toString();
            const qint64 n = value.toInteger();
            return table("days", int(n / 86400))
                + QTime(0, 0).addSecs(int(n % 86400)).toString(QStringLiteral(" HH:mm:ss"));
        };
        const Catalog& catalog = Main::state().catalog;
        const QJsonArray rows = page["rows"].toArray();
        ASSERT_EQ(rows.size(), catalog.fileArray.rowCount());
        for (int i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            const QJsonArray r = rows[i].toArray();
            const auto cell = [&](int column) { return catalog.fileArray.string(i, column); };
            EXPECT_EQ(r[0].toInt(), CatalogFile::level(catalog, i) * 2 + (catalog.isFolderRow(i) ? 1 : 0));
            EXPECT_EQ(r[1].toString(), QString::fromUtf8(CatalogFile::unindentedName(catalog, i)));
            EXPECT_EQ(table("kinds", r[2]), cell(Main::Report::Kind));
            EXPECT_EQ(r[3].isDouble() ? QString::number(r[3].toInteger()) : r[3].toString(), cell(Main::Report::Length));
            EXPECT_EQ(table("sizes", r[4]), cell(Main::Report::SizeText));
            EXPECT_EQ(table("versions", r[5]), cell(Main::Report::Version));
            EXPECT_EQ(date(r[6]), cell(Main::Report::DateCreated));
            EXPECT_EQ(date(r[7]), cell(Main::Report::DateModified));
            EXPECT_EQ(table("paths", r[8]), cell(Main::Report::LocalPath));
        }
        // Each repeated text once.
        EXPECT_EQ(page["kinds"].toArray().size(), c.kinds);
    }
}

// A catalog whose rows are gone (as after a failed print) still makes a
// page the script can draw: the folder alone.
TEST_F(HtmlExportTest, ACatalogWithoutRowsIsItsFolderAlone)
{
    Catalog empty;
    empty.folderName = QStringLiteral("Gone");
    const QByteArray target = in("empty.html");
    {
        ReplacingFile out(target);
        out.open();
        HtmlExport::write(empty, out);
        out.commit();
    }
    const QJsonObject page = QJsonDocument::fromJson(dataBlock(readBytes(target))).object();
    const QJsonArray rows = page["rows"].toArray();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toArray()[0].toInt(), 1); // a folder
    EXPECT_EQ(rows[0].toArray()[1].toString(), "Gone");
    EXPECT_EQ(page["kinds"].toArray()[rows[0].toArray()[2].toInt()].toString(), "");
}

TEST_F(HtmlExportTest, TheTreeOpensAtTheTopAndShowsTheListingWithItsLevels)
{
    REQUIRE_CHROMIUM();
    catalogSample();
    const QByteArray page = exportPage();

    // Only the catalogued folder is open at first; #open=all opens every folder.
    EXPECT_EQ(treeRows(openPage(page)), QStringList({"1 cat", "2 a, b.txt", "2 sub", "2 Tool"}));
    const QByteArray dom = openPage(page, "open=all");
    EXPECT_EQ(treeRows(dom), SampleOpen);
    EXPECT_EQ(elementText(dom, "title"), "cat");
    EXPECT_EQ(elementText(dom, "where"), Main::state().catalog.folderPath);
    EXPECT_TRUE(dom.contains("<p id=\"facts\"><span>Catalogued 20"));
    EXPECT_TRUE(dom.contains("<span>Folders: 3</span><span>Files: 5</span>"));
    // The report's columns, the size text and the version included.
    EXPECT_TRUE(dom.contains("<span class=\"nt\">Tool</span></span><span class=\"c-kind\">Application</span>"
                             "<span class=\"c-size\">1.3 MB</span><span class=\"c-version\">3.0</span>"
                             "<span class=\"c-modified\">2024-03-05 14:07:09</span>"
                             "<span class=\"c-created\">2024-03-05 14:07:09</span>"))
        << dom.constData();
}

TEST_F(HtmlExportTest, ACatalogOfTheFolderAloneIsItsOneRow)
{
    REQUIRE_CHROMIUM();
    catalogEmptyFolder();
    const QByteArray dom = openPage(exportPage(), "open=all&find=x");
    EXPECT_EQ(treeRows(dom), QStringList({"1 empty"}));
    EXPECT_EQ(elementText(dom, "count"), "Found: 0");
    EXPECT_TRUE(results(dom).isEmpty());
}

TEST_F(HtmlExportTest, AColumnSortsEachFolderAsTheListingDoes)
{
    REQUIRE_CHROMIUM();
    catalogSample();
    const QByteArray page = exportPage();
    struct Case {
        const char* sort;
        QStringList rows; // names, every folder open
    } cases[] = {
        // Sizes as numbers: 1260000 > 4096 > 12 (as texts 12 would come first).
        {"-size", {"cat", "Tool", "sub", "s1", "s2", "  deep \"q\".txt", "bad\\xff", "two\nlines", "a, b.txt"}},
        {"size", {"cat", "a, b.txt", "sub", "two\nlines", "s1", "bad\\xff", "s2", "  deep \"q\".txt", "Tool"}},
        // Letter case ignored: "Tool" after "sub".
        {"-name", {"cat", "Tool", "sub", "two\nlines", "s1", "s2", "  deep \"q\".txt", "bad\\xff", "a, b.txt"}},
        {"kind", {"cat", "Tool", "sub", "s1", "s2", "  deep \"q\".txt", "bad\\xff", "two\nlines", "a, b.txt"}},
        // Equal dates: ties by name, ascending even when the sort descends.
        {"-modified", {"cat", "a, b.txt", "sub", "s1", "bad\\xff", "s2", "  deep \"q\".txt", "two\nlines", "Tool"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sort);
        QStringList names;
        const QByteArray dom = openPage(page, QByteArray("open=all&sort=") + c.sort);
        for (const QString& row : treeRows(dom))
            names << row.section(QLatin1Char(' '), 1);
        EXPECT_EQ(names, c.rows);
        const QByteArray column = QByteArray(c.sort).replace("-", "");
        EXPECT_TRUE(dom.contains("aria-sort=\"" + QByteArray(c.sort[0] == '-' ? "descending" : "ascending")
                                 + "\" data-column=\"" + column + "\""));
    }
}

TEST_F(HtmlExportTest, FindListsMatchesByNameWithTheirPaths)
{
    REQUIRE_CHROMIUM();
    catalogSample();
    const QByteArray page = exportPage();
    struct Case {
        const char* find; // percent-encoded, as in a link
        QStringList found;
    } cases[] = {
        // A pattern matches whole names, letter case ignored.
        {"S*", {"sub @ /cat/sub", "s1 @ /cat/sub/s1", "s2 @ /cat/sub/s1/s2"}},
        {"%5Bab%5D*", {"a, b.txt @ /Katalog/a, b.txt", "bad\\xff @ /cat/sub/s1/bad\\xff"}},
        {"%5B!a-s%5D*",
         {"  deep \"q\".txt @ /cat/sub/s1/s2/  deep \"q\".txt", "two\nlines @ /cat/sub/two\nlines", "Tool @ /cat/Tool"}},
        // ? is one character, a line feed too.
        {"t?o%3F*", {"two\nlines @ /cat/sub/two\nlines", "Tool @ /cat/Tool"}},
        {"*.TXT", {"a, b.txt @ /Katalog/a, b.txt", "  deep \"q\".txt @ /cat/sub/s1/s2/  deep \"q\".txt"}},
        // Without * ? [ a text is found inside names; a backslash is itself.
        {"LINES", {"two\nlines @ /cat/sub/two\nlines"}},
        {"%5Cx", {"bad\\xff @ /cat/sub/s1/bad\\xff"}},
        {"%22q%22", {"  deep \"q\".txt @ /cat/sub/s1/s2/  deep \"q\".txt"}},
        {"cat", {}}, // the catalogued folder is no match of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.find);
        const QByteArray dom = openPage(page, QByteArray("find=") + c.find);
        EXPECT_EQ(results(dom), c.found);
        EXPECT_EQ(elementText(dom, "count"), QStringLiteral("Found: %1").arg(c.found.size()));
    }
}

TEST_F(HtmlExportTest, ChoosingAMatchOpensTheTreeAtIt)
{
    REQUIRE_CHROMIUM();
    catalogSample();
    const QByteArray dom = actOnPage(exportPage(), "find=deep", "d.querySelector('#results button').click();");
    EXPECT_EQ(treeRows(dom), SampleOpen);
    EXPECT_EQ(rowsMarked(dom, "hit"), QStringList({"  deep \"q\".txt"}));
    EXPECT_EQ(rowsMarked(dom, "cur"), QStringList({"  deep \"q\".txt"}));
}

TEST_F(HtmlExportTest, ClickingAHeadingSortsASecondClickReverses)
{
    REQUIRE_CHROMIUM();
    catalogSample();
    const QByteArray page = exportPage();
    const QByteArray click = "d.querySelector('[data-column=size]').click();";
    EXPECT_EQ(treeRows(actOnPage(page, "open=all", click)), treeRows(openPage(page, "open=all&sort=size")));
    const QByteArray twice = actOnPage(page, "open=all", click + click);
    EXPECT_EQ(treeRows(twice), treeRows(openPage(page, "open=all&sort=-size")));
    EXPECT_TRUE(twice.contains("aria-sort=\"descending\" data-column=\"size\">Size \u25bc</button>"));
}

TEST_F(HtmlExportTest, TheKeyboardMovesOpensAndCloses)
{
    REQUIRE_CHROMIUM();
    catalogSample();
    const QByteArray page = exportPage();
    struct Case {
        const char* keys;
        QStringList rows;
        const char* current;
    } cases[] = {
        {"ArrowDown ArrowDown", {"1 cat", "2 a, b.txt", "2 sub", "2 Tool"}, "sub"},
        // Right opens a folder, then goes to its first item; Enter opens too.
        {"ArrowDown ArrowDown ArrowRight ArrowRight Enter",
         {"1 cat", "2 a, b.txt", "2 sub", "3 s1", "4 bad\\xff", "4 s2", "3 two\nlines", "2 Tool"}, "s1"},
        // Left closes an open folder, then goes up to the folder that holds it.
        {"ArrowDown ArrowDown ArrowRight ArrowRight Enter ArrowLeft ArrowLeft",
         {"1 cat", "2 a, b.txt", "2 sub", "3 s1", "3 two\nlines", "2 Tool"}, "sub"},
        {"End ArrowUp Home PageDown", {"1 cat", "2 a, b.txt", "2 sub", "2 Tool"}, "Tool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        QByteArray script;
        for (const QByteArray& k : QByteArray(c.keys).split(' '))
            script += "key(d, '" + k + "');";
        const QByteArray dom = actOnPage(page, "x=0", script);
        EXPECT_EQ(treeRows(dom), c.rows);
        EXPECT_EQ(rowsMarked(dom, "cur"), QStringList({c.current}));
    }
}

TEST_F(HtmlExportTest, NamesAreShownAsTextAndRunNothing)
{
    REQUIRE_CHROMIUM();
    catalogOfMarkupNames();
    const QByteArray page = exportPage();
    const QByteArray markup = MarkupName, marker = MarkerName;
    const QByteArray dom = openPage(page, "open=all&find=%3C");
    // Had any name's markup run, the body would carry the attribute.
    EXPECT_FALSE(QString::fromUtf8(dom).contains(QRegularExpression(QStringLiteral("<body[^>]*data-ran"))));
    EXPECT_FALSE(dom.contains("<img"));
    EXPECT_FALSE(dom.contains("<svg"));
    const QStringList rows = treeRows(dom);
    EXPECT_TRUE(rows.contains("2 " + QString::fromUtf8(markup))) << rows.join('|').toStdString();
    EXPECT_TRUE(rows.contains("2 " + QString::fromUtf8(marker)));
    EXPECT_TRUE(rows.contains("4 " + QString::fromUtf8("<!-- & \xe2\x80\xa8 -->")));
    EXPECT_TRUE(results(dom).contains(QString::fromUtf8("<!-- & \xe2\x80\xa8 --> @ /m/</script><svg "
                                                        "onload=document.body.setAttribute('data-ran','2')>/<!-- & \xe2\x80\xa8 -->")));
    EXPECT_EQ(results(dom).size(), 5);
}

TEST_F(HtmlExportTest, OnlyTheRowsInSightAreDrawn)
{
    REQUIRE_CHROMIUM();
    startRecords("/big");
    Main::state().catalog.fileArray.setText(0, Main::Record::Kind, Locales::Folder_Literal().toUtf8());
    for (int i = 0; i < 5000; ++i)
        addRecord({"/big", "item " + QByteArray::number(i), "Plain Text", QByteArray::number(i)});
    Main::CompleteCatalog(Main::state().catalog);
    const QByteArray dom = openPage(exportPage(), "find=item%204999");
    const QStringList rows = treeRows(dom);
    EXPECT_GT(rows.size(), 5);
    EXPECT_LT(rows.size(), 100);
    EXPECT_TRUE(dom.contains("<div id=\"tree\" style=\"height: 140028px;\">")); // 5,001 rows of 28 px
    EXPECT_EQ(results(dom), QStringList({"item 4999 @ /big/item 4999"}));
}

TEST_F(HtmlExportTest, TotalsShowWhereTheCatalogHasThem)
{
    REQUIRE_CHROMIUM();
    catalogSample();
    // The sample with an Items column: the number of items below each folder.
    Catalog& sample = Main::state().catalog;
    Catalog withItems;
    withItems.folderName = sample.folderName;
    withItems.folderPath = sample.folderPath;
    withItems.folderRows = sample.folderRows;
    withItems.extraColumns = {Catalog::ExtraColumn::Items};
    withItems.listed = true;
    const qint64 items[] = {8, 0, 5, 3, 0, 1, 0, 0, 0};
    for (int row = 0; row < sample.fileArray.rowCount(); ++row) {
        withItems.fileArray.appendRow(Main::Report::Columns + 1);
        for (int column = 0; column < Main::Report::Columns; ++column)
            withItems.fileArray.set(row, column, sample.fileArray.at(row, column));
        if (sample.isFolderRow(row))
            withItems.fileArray.setInt64(row, Main::Report::Columns, items[row]);
    }
    withItems.fileArray.setText(0, Main::Report::SizeText, "1.3 MB");
    const QByteArray target = in("totals.html");
    {
        ReplacingFile out(target);
        out.open();
        HtmlExport::write(withItems, out);
        out.commit();
    }
    const QByteArray dom = openPage(target);
    EXPECT_TRUE(dom.contains("data-column=\"items\">Items</button>"));
    EXPECT_TRUE(dom.contains("<span class=\"nt\">sub</span></span><span class=\"c-kind\">Folder</span>"));
    EXPECT_TRUE(dom.contains("<span class=\"c-items\">5</span></div>"));
    EXPECT_TRUE(dom.contains("<span>Total size: 1.3 MB</span>"));
}

TEST_F(HtmlExportTest, TheInterfaceLanguageIsThePagesLanguage)
{
    REQUIRE_CHROMIUM();
    struct Case {
        const char* code;
        const char* tag; // as HTML names it
        const char* facts;
        const char* found;
        const char* find;
    } cases[] = {
        {"de", "de", "<span>Ordner: 3</span><span>Dateien: 5</span>", "Gefunden: 0", "Suchen"},
        {"zh_CN", "zh-CN", "<span>文件夹：3</span><span>文件：5</span>", "找到：0", "查找"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Main::resetState();
        Locales::setInterfaceLanguage(QString::fromLatin1(c.code));
        catalogSample();
        const QByteArray page = exportPage();
        EXPECT_TRUE(readBytes(page).startsWith("<!DOCTYPE html>\n<html lang=\"" + QByteArray(c.tag) + "\">"));
        const QByteArray dom = openPage(page, "find=zzz");
        EXPECT_TRUE(dom.contains(c.facts));
        EXPECT_EQ(elementText(dom, "count"), QString::fromUtf8(c.found));
        EXPECT_EQ(elementText(dom, "qlabel"), QString::fromUtf8(c.find));
    }
}

// Without a browser: the page as a file, written as the other exports are.
TEST_F(HtmlExportTest, IsOneOfTheExportsAndLoadsNothing)
{
    const Exports::Kind* kind = Exports::find(QStringLiteral("html"));
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->option, "--html");
    EXPECT_EQ(kind->streams, ReplacingFile::Streams::Allowed);

    catalogSample();
    const QByteArray page = readBytes(exportPage());
    // A policy that forbids loading anything, and no address to load from.
    EXPECT_TRUE(page.contains("content=\"default-src 'none';"));
    for (const char* reference : {"src=", "href=", "http:", "https:", "url(", "@import"})
        EXPECT_FALSE(page.contains(reference)) << reference;
    EXPECT_TRUE(page.endsWith("</html>\n"));
    // Each export once per run, as CSV.
    EXPECT_FALSE(Exports::offered(*kind));
}

TEST_F(HtmlExportTest, AFailedWriteLeavesTheOldFileAndSaysSo)
{
    for (const FailingStage& failing : failingStages) {
        SCOPED_TRACE(failing.name);
        const QByteArray target = arrangeFailingReplace("old.html", "old page", failing.stage);
        EXPECT_EQ(Main::ExportHTML(target), -1);
        EXPECT_EQ(readBytes(target), "old page");
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].message, "HTML export error");
        EXPECT_EQ(entries(dir.path()), QStringList({"old.html"}));
    }
}
