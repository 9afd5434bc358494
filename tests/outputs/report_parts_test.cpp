/*
 * Tests the report's supporting pieces: the ellipsis check that shortens text to fit a box given
 * in millimetres, the data set that feeds catalog file rows to a report by column name, the text
 * form of a print setup, and the choice of default paper from locale settings. Ellipsis results
 * are checked against widths summed from a fixed table of advance widths, or against Qt's own font
 * metrics taken through a painter. The data-set fixture appends rows to the shared main state's
 * catalog, so it resets that state before and after each test.
 */
#include "catalog/mainstate.h"
#include "outputs/report/ellipsischeck.h"
#include "outputs/report/filedataset.h"
#include "outputs/report/pagedescription.h"
#include "outputs/report/paperlocale.h"
#include "outputs/report/reportdocument.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>
#include <QTextBoundaryFinder>

namespace {
// The single horizontal-ellipsis character that ends every cut result; at the table's 1000
// thousandths it is 12 units, 2.88 mm, at the report's size.
const QString ellipsis = QStringLiteral("\u2026");

// Helvetica's advance widths in thousandths of the font size, as Adobe
// publishes them; Nimbus Sans, which the report gets for Helvetica, has
// the same. Only the characters these tests use.
double helvetica(QChar c)
{
    // Each entry groups characters sharing one advance width in thousandths of the font size; the
    // lookup returns the first group that contains the character.
    static const struct {
        const char16_t* characters;
        int width;
    } widths[] = {{u"il", 222},        {u" .ft", 278}, {u"()r", 333}, {u"csvxy", 500},
                  {u"0123456789abdeghnopu", 556}, {u"ABP", 667}, {u"HNR", 722}, {u"Q", 778},
                  {u"M", 833},         {u"\u2026", 1000}};
    for (const auto& w : widths)
        if (QStringView(w.characters).contains(c))
            return w.width;
    // A character missing from the table fails the current test and counts as zero width, so a gap
    // in the table cannot go unnoticed as a narrower measurement.
    ADD_FAILURE() << "no width for " << QString(c).toStdString();
    return 0;
}

// The width of a text in Helvetica at the report's 12 units, in units.
// The engine keeps each advance to 1/64 unit, so what it measures may be
// off by up to about 0.15 units for these texts: the widths below keep
// half a unit away from every limit.
double units(const QString& text)
{
    double thousandths = 0;
    for (const QChar c : text)
        thousandths += helvetica(c);
    // Example: "H" is 722 thousandths, so 722 * 12 / 1000 = 8.664 units.
    return thousandths * 12 / 1000;
}

// One text unit is 0.24 mm on paper.
double millimetres(double units)
{
    // Example: the 12-unit ellipsis takes 12 * 0.24 = 2.88 mm, which is why the 4 mm case holds it
    // and the 2 mm case does not.
    return units * 0.24;
}
} // namespace

TEST(EllipsisCheck, PassesWhatFitsAndCutsWhatDoesNot)
{
    const QString quarterly = "Quarterly Report Budget Notes.pdf"; // 184.75 units, 44.34 mm
    const QString presentation = "Presentation Meeting Archive";
    const double e = units(ellipsis); // 12 units
    struct Case {
        const char* what;
        double widthMm;
        QString text;
        QString expected;
    } cases[] = {
        {"a hair wider than the text", millimetres(units(quarterly) + 0.5), quarterly, quarterly},
        {"a hair narrower than the text", millimetres(units(quarterly) - 0.5), quarterly,
         "Quarterly Report Budget Notes." + ellipsis},
        {"one character more", millimetres(units(quarterly) + 0.5), quarterly + "x",
         "Quarterly Report Budget Notes." + ellipsis},
        {"the name column", 92, quarterly, quarterly},
        {"the kind column", 31, quarterly, "Quarterly Report Bud" + ellipsis},
        {"the version column", 20, "12.34.5678 (build 9012)", "12.34.5678 (" + ellipsis},
        // The longest prefix narrower than the limit less the ellipsis, on
        // both sides of one prefix's width.
        {"room for 15 characters", millimetres(units(presentation.left(15)) + e + 0.5), presentation,
         "Presentation Me" + ellipsis},
        {"a hair less than 15 characters need", millimetres(units(presentation.left(15)) + e - 0.5), presentation,
         "Presentation M" + ellipsis},
        {"room for one character", millimetres(units("H") + e + 0.5), "Holiday", "H" + ellipsis},
        {"a hair less than one character needs", millimetres(units("H") + e - 0.5), "Holiday", ellipsis},
        {"too narrow for anything but the ellipsis", 4, "Holiday", ellipsis},
        {"too narrow for the ellipsis", 2, "Holiday", ellipsis},
        {"empty text", 20, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString result = Main::EllipsisCheck("Helvetica", 12, c.widthMm, c.text);
        EXPECT_EQ(result, c.expected);
        // What is returned fits the box, where the ellipsis does.
        if (millimetres(e) <= c.widthMm) {
            // Only checked where the box holds the ellipsis: in the 2 mm case the bare ellipsis is
            // returned although its 2.88 mm overflow the box.
            EXPECT_LE(millimetres(units(result)), c.widthMm);
        }
    }
}

TEST(EllipsisCheck, NeverSplitsWhatTheReaderSeesAsOneCharacter)
{
    struct Case {
        const char* what;
        QString unit;
    } cases[] = {
        {"decomposed accent", QString::fromUtf8("e\u0301")},
        {"surrogate pair", QString::fromUtf8("\U0001D49C")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // At 20 mm, about 83 units, 200 copies are always cut; both units take two UTF-16 code
        // units, so a kept length that is not a multiple of the unit's length means a character
        // was split.
        const QString text = c.unit.repeated(200);
        const QString result = Main::EllipsisCheck("Helvetica", 12, 20, text);
        ASSERT_TRUE(result.endsWith(ellipsis));
        // Drops the trailing ellipsis; what is left must be a non-empty prefix of the original
        // made of whole units.
        const QString kept = result.chopped(1);
        EXPECT_GT(kept.size(), 0);
        EXPECT_EQ(kept.size() % c.unit.size(), 0) << kept.size();
        EXPECT_TRUE(text.startsWith(kept));
    }
}

// A listing's names are mostly distinct: after a few thousand of them the
// check stops shaping a plain text whose width it can bound from above
// and that bound fits, and the cuts of a text too long whose width it can
// bound from below and that bound does not fit. The answers must stay
// those of measuring: right at the edge of every text below, with kerned
// pairs, ligatures, wide letters and blanks, what fits is passed and what
// does not is cut where measuring each cut would cut it.
TEST(EllipsisCheck, AfterManyNamesAPlainTextIsStillPassedOnlyWhenItFits)
{
    // Feeds 2500 distinct names into a 500 mm box first, results discarded, so the checks below
    // run after the check has seen many names, as this test's premise requires.
    for (int i = 0; i < 2500; ++i)
        Main::EllipsisCheck("Helvetica", 12, 500, QStringLiteral("warm-up name %1.txt").arg(i));

    // The reference widths are measured with the report's own font, set on a painter over a
    // picture device with a bounding rect, not with default screen metrics.
    QPicture picture;
    picture.setBoundingRect(QRect(0, 0, 1, 1));
    QPainter painter(&picture);
    painter.setFont(reportFont("Helvetica", 12));
    const QFontMetricsF metrics(painter.font(), painter.device());
    QString everyCharacter;
    // Printable ASCII, 0x20 to 0x7e: 95 characters in one text, and 285 when repeated three times.
    for (ushort c = 0x20; c <= 0x7e; ++c)
        everyCharacter += QChar(c);
    // Kerned capitals, f-ligatures, wide and narrow letters, blanks at both ends, accented and CJK
    // letters: texts whose shaped width can differ from a sum of single advances.
    const QString texts[] = {
        "AVATAR WAVY Type To. Vo Yo LT-Yo", "office ffi ffl fi fl", "WWWWWWWWWWWWWWWWWWWWWWWWW", "i.l.i.l.",
        "  leading and trailing blanks  ", everyCharacter, everyCharacter.repeated(3), "file12345.txt",
        QString::fromUtf8("café naïve"), QString::fromUtf8("日本語.txt"),
    };
    const double e = metrics.horizontalAdvance(ellipsis);
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const double width = metrics.horizontalAdvance(text);
        // Each cut, longest first, with what it measures.
        std::vector<std::pair<QString, double>> cuts;
        // Walks grapheme boundaries backwards from the end, so cuts holds whole-character
        // prefixes, longest first; the loop stops before boundary 0, so the empty prefix is never
        // a cut.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
        characters.toEnd();
        for (qsizetype end = characters.toPreviousBoundary(); end > 0; end = characters.toPreviousBoundary())
            cuts.emplace_back(text.left(end), metrics.horizontalAdvance(text.left(end)));
        // The rule the check must match: the longest cut strictly narrower than the limit less the
        // ellipsis, plus the ellipsis, else the ellipsis alone; a cut exactly as wide as that
        // space is rejected in favour of the next shorter one.
        const auto measuredCut = [&](double limit) {
            for (const auto& [cut, cutWidth] : cuts)
                if (cutWidth < limit - e)
                    return cut + ellipsis;
            return ellipsis;
        };
        // Sweeps limits from 60 units below to 40 units above the text's measured width in
        // 0.05-unit steps, about 2000 limits, crossing the fit edge and many cut edges.
        for (double limit = width - 60; limit <= width + 40; limit += 0.05) {
            // The check takes millimetres, so each limit in text units is converted before the
            // call.
            const double widthMm = limit / ReportUnits::textUnitsPerMillimetre;
            const QString result = Main::EllipsisCheck("Helvetica", 12, widthMm, text);
            // The fit test uses <=, so a limit equal to the measured width passes the text uncut.
            if (width <= limit)
                ASSERT_EQ(result, text) << "limit " << limit << ", measured " << width;
            else
                ASSERT_EQ(result, measuredCut(limit)) << "limit " << limit << ", measured " << width;
        }
    }
}

namespace {
class FileDataSetTest : public ::testing::Test {
protected:
    // Rows are appended to the shared catalog, so resetting on both sides keeps one test's rows
    // out of the next.
    void SetUp() override { Main::resetState(); }
    void TearDown() override { Main::resetState(); }

    // Fills cells from column 0 as given, stored as UTF-8, in a row sized to the report's column
    // count; a short list leaves the later cells as appendRow made them.
    static void addRow(const QStringList& cells)
    {
        const int row = Main::state().catalog.fileArray.appendRow(Main::Report::Columns);
        for (int c = 0; c < cells.size(); ++c)
            Main::state().catalog.fileArray.setText(row, c, cells[c].toUtf8());
    }
};
} // namespace

TEST_F(FileDataSetTest, OnlyTheFolderRowMeansNothingToPrint)
{
    addRow({"/data", "data", "Folder"});
    FileDataSet source(Main::state().catalog);
    // Run moves the index from 0 to 1, skipping the first row, so with only the folder row there
    // is nothing to print and Eof is true at once.
    EXPECT_EQ(source.fileArrayIndex, 0);
    source.Run();
    EXPECT_EQ(source.fileArrayIndex, 1);
    EXPECT_TRUE(source.Eof());
}

TEST_F(FileDataSetTest, AnswersColumnsByNameFromRowOneOn)
{
    //        Path     Name        Kind    Length Version Created  Modified Level SizeText LocalPath LocalName
    addRow({"/d", "d", "Folder", "4096", "", "c0", "m0", "0", "", "/d", "d"});
    addRow({"/d", "  a", "Application", "10", "1.2", "c1", "m1", "1", "10 bytes", "/d", "    A"});
    addRow({"/d", "b", "Folder", "20", "", "c2", "m2", "0", "", "/d", "B"});

    FileDataSet source(Main::state().catalog);
    source.Run();
    ASSERT_FALSE(source.Eof());
    struct Case {
        const char* name;
        QString value;
    } cases[] = {
        {"Name", "    A"},       {"name", "    A"},      {"Kind", "Application"}, {"SIZE", "10 bytes"},
        {"Version", "1.2"},      {"Date Modified", "m1"}, {"date created", "c1"},  {"Length", ""},
        {"detailGroup", ""},     {"LocalName", ""},      {"", ""},
    };
    // Lookups ignore case; "Name" answers from the LocalName column, not Name, and "Size" from
    // SizeText; "Length", "LocalName", an unknown and an empty name all give an empty string that
    // is still a valid variant.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariant value = source.Field(QString::fromLatin1(c.name));
        EXPECT_EQ(value.toString(), c.value);
        EXPECT_TRUE(value.isValid());
    }
    // Lookup by number gives an invalid variant, both for an existing column index and one past
    // the eleven columns.
    EXPECT_FALSE(source.Field(qint64(0)).isValid());
    EXPECT_FALSE(source.Field(qint64(10)).isValid());

    // NextRecord returns false even when it moves to another row; only Eof tells whether a row is
    // left, and after the last step the index equals the three rows.
    EXPECT_FALSE(source.NextRecord());
    EXPECT_FALSE(source.Eof());
    EXPECT_EQ(source.Field("Name").toString(), "B");
    EXPECT_EQ(source.Field("Size").toString(), "");
    EXPECT_FALSE(source.NextRecord());
    EXPECT_TRUE(source.Eof());
    EXPECT_EQ(source.fileArrayIndex, 3);
}

TEST_F(FileDataSetTest, TypeTable)
{
    // Type answers from the name alone: the catalog is empty here, yet named columns give 5 and
    // Size, unknown and empty names give 0.
    FileDataSet source(Main::state().catalog);
    struct Case {
        const char* name;
        qint64 type;
    } cases[] = {{"Name", 5},          {"KIND", 5},         {"length", 5}, {"Version", 5},
                 {"Date Modified", 5}, {"date created", 5}, {"Size", 0},   {"detailGroup", 0},
                 {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(source.Type(QString::fromLatin1(c.name)), c.type);
    }
}

TEST(PrintSetupText, RoundTrips)
{
    auto page = [](const QString& printer, const QPageSize& size, QPageLayout::Orientation orientation,
                   const QMarginsF& margins, QPageLayout::Unit units, int resolution) {
        PageDescription p;
        p.printerName = printer;
        p.pageLayout = QPageLayout(size, orientation, margins, units);
        p.resolution = resolution;
        return p;
    };
    struct Case {
        const char* what;
        PageDescription page;
    } cases[] = {
        {"Qt's default", page("", QPageSize(QPageSize::A4), QPageLayout::Portrait, {10, 10, 10, 10}, QPageLayout::Point, 0)},
        {"Letter landscape, inches",
         page("Office_Laser", QPageSize(QPageSize::Letter), QPageLayout::Landscape, {0.5, 0.75, 1, 1.25},
              QPageLayout::Inch, 300)},
        {"custom paper, odd millimetres",
         page("Label printer", QPageSize(QSizeF(101.6, 152.4), QPageSize::Millimeter), QPageLayout::Portrait,
              {3.3, 0.1, 1.0 / 3, 2}, QPageLayout::Millimeter, 203)},
        {"printer name with = % and newline",
         page(QString::fromUtf8("Büro=2 %20\nzwei"), QPageSize(QPageSize::A5), QPageLayout::Portrait,
              {5, 5, 5, 5}, QPageLayout::Millimeter, 600)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = pageDescriptionToText(c.page);
        // The text always has eight newlines, so a newline inside the printer name must be escaped
        // rather than written as is.
        EXPECT_EQ(text.count('\n'), 8) << text.toStdString();
        const auto back = pageDescriptionFromText(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->printerName, c.page.printerName);
        EXPECT_EQ(back->pageLayout.pageSize().id(), c.page.pageLayout.pageSize().id());
        EXPECT_EQ(back->paperSizeMm(), c.page.paperSizeMm());
        EXPECT_EQ(back->pageLayout.orientation(), c.page.pageLayout.orientation());
        EXPECT_EQ(back->pageLayout.units(), c.page.pageLayout.units());
        EXPECT_EQ(back->pageLayout.margins(), c.page.pageLayout.margins());
        EXPECT_EQ(back->resolution, c.page.resolution);
        // The round trip is checked both ways: the parsed setup equals the original, and writing
        // it again gives the same text.
        EXPECT_TRUE(*back == c.page);
        EXPECT_EQ(pageDescriptionToText(*back), text);
    }
}

TEST(PrintSetupText, RejectsWhatIsNotAPrintSetup)
{
    // The edits below assume this default text holds "orientation=portrait", "margins=10 10 10 10"
    // and "units=pt"; if it did not, replace would change nothing and each case expecting
    // rejection would see valid text.
    const QString good = pageDescriptionToText(defaultPageDescription(QLocale(QLocale::German, QLocale::Germany)));
    struct Case {
        const char* what;
        QString text;
        bool valid;
    } cases[] = {
        {"as written", good, true},
        {"Windows line endings", QString(good).replace("\n", "\r\n"), true},
        {"unknown keys are ignored", good + "duplex=long\n", true},
        {"empty", "", false},
        {"another program's settings", "<?xml version=\"1.0\"?><dict/>", false},
        {"no first line", good.section('\n', 1), false},
        {"bad orientation", QString(good).replace("orientation=portrait", "orientation=sideways"), false},
        {"negative margin", QString(good).replace("margins=10 10 10 10", "margins=-1 10 10 10"), false},
        {"three margins", QString(good).replace("margins=10 10 10 10", "margins=10 10 10"), false},
        {"margins wider than the paper", QString(good).replace("margins=10 10 10 10", "margins=300 10 300 10"), false},
        {"unknown units", QString(good).replace("units=pt", "units=furlong"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pageDescriptionFromText(c.text).has_value(), c.valid) << c.text.toStdString();
    }
}

// LC_ALL wins over LC_PAPER, which wins over LANG, and an empty value passes to the next; the
// territory is the part after the first underscore up to a dot or at sign, uppercased, and a name
// without one gives no territory and A4.
TEST(PaperLocale, TheTerritoryOfTheRulingVariableDecides)
{
    struct Case {
        const char* lcAll;
        const char* lcPaper;
        const char* lang;
        const char* ruling;
        const char* territory;
        QPageSize::PageSizeId paper;
    } cases[] = {
        {"", "", "", "", "", QPageSize::A4},
        {"", "", "en_US.UTF-8", "en_US.UTF-8", "US", QPageSize::Letter},
        {"", "de_DE.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "DE", QPageSize::A4},
        {"en_CA", "de_DE.UTF-8", "de_DE", "en_CA", "CA", QPageSize::Letter}, // LC_ALL overrides
        {"C.UTF-8", "en_US.UTF-8", "", "C.UTF-8", "", QPageSize::A4},
        {"", "POSIX", "en_US", "POSIX", "", QPageSize::A4},
        {"", "", "sr_RS@latin", "sr_RS@latin", "RS", QPageSize::A4},
        {"", "", "es_co.utf8", "es_co.utf8", "CO", QPageSize::Letter},
        {"", "", "en_PH.ISO_8859-1", "en_PH.ISO_8859-1", "PH", QPageSize::Letter}, // an underscore in the codeset
        {"", "", "ca_ES@valencia_x", "ca_ES@valencia_x", "ES", QPageSize::A4},
        {"", "", "es_SV", "es_SV", "SV", QPageSize::Letter},
        {"", "", "en_GB", "en_GB", "GB", QPageSize::A4},
        {"", "", "de", "de", "", QPageSize::A4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll) + "|" + c.lcPaper + "|" + c.lang);
        // The three values are passed in rather than read from the environment, so these cases
        // never change the process environment.
        const QByteArray ruling = PaperLocale::localeNameForPaper(c.lcAll, c.lcPaper, c.lang);
        EXPECT_EQ(ruling, QByteArray(c.ruling));
        EXPECT_EQ(PaperLocale::territoryOf(ruling), QByteArray(c.territory));
        EXPECT_EQ(PaperLocale::paperForTerritory(PaperLocale::territoryOf(ruling)), c.paper);
    }
}

TEST(PrintSetupText, DefaultPaperFollowsTheLocale)
{
    struct Case {
        const char* locale;
        QPageSize::PageSizeId paper;
    } cases[] = {{"en_US", QPageSize::Letter}, {"en_CA", QPageSize::Letter}, {"es_MX", QPageSize::Letter},
                 {"de_DE", QPageSize::A4},     {"en_GB", QPageSize::A4},     {"ja_JP", QPageSize::A4},
                 {"C", QPageSize::A4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Each default is portrait with the same margins in points; only the paper follows the
        // locale's territory, with the C locale giving A4.
        const PageDescription page = defaultPageDescription(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(page.pageLayout.pageSize().id(), c.paper);
        EXPECT_EQ(page.pageLayout.orientation(), QPageLayout::Portrait);
        EXPECT_EQ(page.pageLayout.margins(QPageLayout::Point), defaultMarginsPt());
    }
}
