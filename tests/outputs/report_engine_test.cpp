#include "outputs/report/reportengine.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <map>
#include <new>

namespace {
// Rows of named columns; records every call the engine makes.
class TableSource : public ReportDataSource {
public:
    std::vector<std::map<QString, QString>> rows;
    QStringList calls;
    int index = -1;
    bool failOnField = false;

    void Run() override
    {
        calls << "Run";
        index = 0;
    }
    bool Eof() override
    {
        calls << "Eof";
        return index >= int(rows.size());
    }
    QVariant Field(const QString& name) override
    {
        calls << "Field:" + name;
        if (failOnField)
            throw std::bad_alloc();
        auto it = rows[size_t(index)].find(name);
        return it == rows[size_t(index)].end() ? QString() : it->second;
    }
    QVariant Field(qint64) override { return QVariant(); }
    bool NextRecord() override
    {
        calls << "Next";
        ++index;
        return false;
    }
    qint64 Type(const QString&) override { return 0; }
};

PageDescription paper(double widthMm, double heightMm, double marginMm)
{
    PageDescription page;
    page.pageLayout = QPageLayout(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter), QPageLayout::Portrait,
                                  QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
    return page;
}

// A report with a header label, two detail fields and a footer page number.
struct SmallReport {
    Report report;
    ReportSection header{"Header", 10};
    ReportSection detail{"Detail", 4.5};
    ReportSection footer{"Footer", 10};
    ReportLabel title{"Title"};
    ReportLineShape rule{"Rule"};
    ReportField first{"First"};
    ReportField second{"Second"};
    ReportPageNumberLabel pageNumber{"PageNumber"};
    QStringList events;

    SmallReport()
    {
        title.left = 0, title.top = 2, title.width = 50, title.height = 5;
        title.text = "Title";
        rule.x1 = 0, rule.y1 = 8, rule.x2 = 60, rule.y2 = 8;
        first.left = 0, first.width = 30, first.height = 4.5, first.dataField = "a";
        second.left = 30, second.width = 30, second.height = 4.5, second.dataField = "b";
        pageNumber.left = 0, pageNumber.top = 1, pageNumber.width = 30, pageNumber.height = 4.5;
        pageNumber.text = "p. " + pageNumber.text;

        first.BeforePrinting = [this](ReportControl& c) {
            auto& f = static_cast<ReportField&>(c);
            events << "first:" + f.text;
            f.text = f.text.toUpper();
        };
        second.BeforePrinting = [this](ReportControl& c) {
            events << "second:" + static_cast<ReportField&>(c).text + " after " + first.text;
        };
        header.add(&title);
        header.add(&rule);
        detail.add(&first);
        detail.add(&second);
        footer.add(&pageNumber);
        report.setPageHeader(&header);
        report.setPageFooter(&footer);
        auto group = std::make_unique<ReportGroup>("group");
        group->detail = &detail;
        report.addGroup(std::move(group));
    }
};

QStringList texts(const std::vector<ReportDocument::DrawnItem>& items)
{
    QStringList out;
    for (const auto& item : items)
        if (item.kind != ReportDocument::ItemKind::Line)
            out << item.text;
    return out;
}
} // namespace

TEST(ReportEngine, CallsTheDataSourceRowByRowAndFillsBeforeEachHandler)
{
    SmallReport r;
    TableSource source;
    source.rows = {{{"a", "x1"}, {"b", "y1"}}, {{"a", "x2"}, {"b", "y2"}}};
    ASSERT_TRUE(r.report.run(source, paper(100, 100, 5)));

    EXPECT_EQ(source.calls, QStringList({"Run", "Eof", "Field:a", "Field:b", "Next", "Eof", "Field:a", "Field:b",
                                         "Next", "Eof"}));
    // Each field has its row's text when its handler runs, and a later
    // control's handler sees what an earlier handler left.
    EXPECT_EQ(r.events, QStringList({"first:x1", "second:y1 after X1", "first:x2", "second:y2 after X2"}));

    const ReportDocument* doc = r.report.document();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->pageCount(), 1);
    EXPECT_EQ(texts(doc->pageItems(0)), QStringList({"Title", "X1", "y1", "X2", "y2", "p. 1"}));
}

TEST(ReportEngine, PaginatesBetweenHeaderAndFooter)
{
    struct Case {
        const char* what;
        double paperHeight, margin, rowHeight;
        int rows;
        std::vector<int> rowsPerPage;
    } cases[] = {
        // 100 - 2 x 5 = 90 mm of content, 70 mm between header and footer.
        {"15 rows of 4.5 mm fit 70 mm", 100, 5, 4.5, 40, {15, 15, 10}},
        {"exactly full pages", 100, 5, 4.5, 30, {15, 15}},
        {"one row more", 100, 5, 4.5, 31, {15, 15, 1}},
        // 0.7 mm rows: 100 of them sum to slightly more than 70 in binary.
        {"rows that fill the space exactly despite rounding", 100, 5, 0.7, 200, {100, 100}},
        {"no rows: one page with header and footer", 100, 5, 4.5, 0, {0}},
        {"a page too small for a row still takes one", 30, 5, 4.5, 2, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallReport r;
        r.detail.height = c.rowHeight;
        r.first.height = r.second.height = c.rowHeight;
        TableSource source;
        for (int i = 0; i < c.rows; ++i)
            source.rows.push_back({{"a", QString("r%1").arg(i)}, {"b", "b"}});
        ASSERT_TRUE(r.report.run(source, paper(100, c.paperHeight, c.margin)));
        const ReportDocument* doc = r.report.document();
        ASSERT_EQ(doc->pageCount(), int(c.rowsPerPage.size()));
        // What a print dialog is told beforehand agrees with the layout.
        EXPECT_EQ(r.report.pageCount(c.rows, paper(100, c.paperHeight, c.margin)), doc->pageCount());
        if (c.rows > 0) {
            EXPECT_EQ(r.report.rowsPerPage(paper(100, c.paperHeight, c.margin)), c.rowsPerPage.front());
        }

        const double contentHeight = c.paperHeight - 2 * c.margin;
        int row = 0;
        for (int p = 0; p < doc->pageCount(); ++p) {
            SCOPED_TRACE(p);
            const auto items = doc->pageItems(p);
            // Header first, footer last, on every page.
            ASSERT_GE(items.size(), 3u);
            EXPECT_EQ(items[0].text, "Title");
            EXPECT_DOUBLE_EQ(items[0].rect.top(), 2);
            EXPECT_EQ(items[1].kind, ReportDocument::ItemKind::Line);
            EXPECT_EQ(items.back().text, QString("p. %1").arg(p + 1));
            EXPECT_NEAR(items.back().rect.top(), contentHeight - 10 + 1, 1e-4);

            int onPage = 0;
            for (const auto& item : items) {
                if (item.text != QString("R%1").arg(row))
                    continue;
                EXPECT_NEAR(item.rect.top(), 10 + onPage * c.rowHeight, 1e-4);
                ++onPage;
                ++row;
            }
            EXPECT_EQ(onPage, c.rowsPerPage[size_t(p)]);
        }
        EXPECT_EQ(row, c.rows);
    }
}

TEST(ReportEngine, PageNumberPlaceholderIsReplacedWhenDrawn)
{
    ReportPageNumberLabel fresh("x");
    EXPECT_EQ(fresh.text, ReportDocument::pageNumberPlaceholder());

    // An ordinary label with the same text is drawn as it is.
    PageDescription page = paper(100, 100, 5);
    ReportDocument doc(page);
    ReportDocument::TextStyle style{"Helvetica", 12, false, false, false, Qt::AlignLeft};
    for (int p = 0; p < 2; ++p) {
        doc.beginPage();
        doc.addText(QRectF(0, 0, 50, 5), style, "Page " + fresh.text + " ", true);
        doc.addText(QRectF(0, 5, 50, 5), style, fresh.text, false);
    }
    EXPECT_EQ(texts(doc.pageItems(0)), QStringList({"Page 1 ", fresh.text}));
    EXPECT_EQ(texts(doc.pageItems(1)), QStringList({"Page 2 ", fresh.text}));
}

TEST(ReportEngine, RunReturnsFalseWithoutDocumentWhenMemoryRunsOut)
{
    SmallReport r;
    TableSource source;
    source.rows = {{{"a", "x"}}};
    source.failOnField = true;
    EXPECT_FALSE(r.report.run(source, paper(100, 100, 5)));
    EXPECT_EQ(r.report.document(), nullptr);
}

TEST(ReportEngine, DrawsInMillimetresOnAnyDevice)
{
    SmallReport r;
    r.rule.y1 = r.rule.y2 = 8;
    r.rule.penWidth = 1; // text units: 0.24 mm
    TableSource source;
    ASSERT_TRUE(r.report.run(source, paper(100, 100, 5)));

    // 10 pixels to the millimetre, origin at the content corner.
    QImage image(1000, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(10, 10);
        r.report.document()->drawPage(0, painter);
    }
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    // The rule spans 0..60 mm at 8 mm, about 2.4 pixels thick, flat ends.
    EXPECT_TRUE(dark(10, 80));
    EXPECT_TRUE(dark(595, 80));
    EXPECT_FALSE(dark(605, 80));
    EXPECT_FALSE(dark(300, 76));
    EXPECT_FALSE(dark(300, 84));

    // "Title" is black, inside its box 2..7 mm, starting at its left edge.
    int top = 1000, bottom = -1, left = 1000;
    for (int y = 0; y < 78; ++y)
        for (int x = 0; x < 1000; ++x)
            if (dark(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
            }
    EXPECT_GE(top, 20);
    EXPECT_LE(bottom, 70);
    EXPECT_LT(left, 10);
    // Vertically centred: about as much room above as below.
    EXPECT_NEAR((top - 20) - (70 - bottom), 0, 8);
}

TEST(ReportEngine, APageNarrowerThanTheContentScalesTheWholeLayout)
{
    struct Case {
        const char* what;
        double paperWidth;
        double scale;
        int rowsOnFirstPage;
    } cases[] = {
        // 100 x 100 paper, 5 mm margins: 90 mm of content each way.
        {"wide enough: drawn as laid out", 100, 1, 15},
        {"exactly the content's width", 70, 1, 15},
        // 56 mm between the margins, but 61 mm right of the left margin:
        // the layout reaches into the margin and stays on the paper.
        {"into the right margin only", 66, 1, 15},
        {"would run off the paper by a millimetre", 64, 54.0 / 60, 17},
        // 40 mm wide for 60 mm of content: two thirds; the 90 mm of
        // height hold 135 layout mm, 115 between header and footer.
        {"narrower: scaled to its width", 50, 40.0 / 60, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallReport r;
        r.report.setContentWidth(60);
        TableSource source;
        for (int i = 0; i < 40; ++i)
            source.rows.push_back({{"a", QString("r%1").arg(i)}, {"b", "b"}});
        PageDescription page = paper(c.paperWidth, 100, 5);
        EXPECT_NEAR(r.report.layoutScale(page), c.scale, 1e-12);
        ASSERT_TRUE(r.report.run(source, page));
        const ReportDocument* doc = r.report.document();
        EXPECT_NEAR(doc->layoutScale(), c.scale, 1e-12);
        int rows = 0;
        for (const auto& item : doc->pageItems(0))
            rows += item.text.startsWith("R") ? 1 : 0;
        EXPECT_EQ(rows, c.rowsOnFirstPage);
        EXPECT_EQ(r.report.rowsPerPage(page), c.rowsOnFirstPage);

        // Drawn at 10 pixels to the millimetre: the 60 mm rule ends at the
        // content's edge on the narrow page, and the footer at its bottom.
        QImage image(1000, 1000, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.scale(10, 10);
            doc->drawPage(0, painter);
        }
        auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
        const int ruleEnd = qRound(600 * c.scale);
        const int ruleY = qRound(80 * c.scale);
        EXPECT_TRUE(dark(ruleEnd - 5, ruleY));
        EXPECT_FALSE(dark(ruleEnd + 5, ruleY));
        int lowest = -1;
        for (int y = 0; y < 1000; ++y)
            for (int x = 0; x < 300; ++x)
                if (dark(x, y))
                    lowest = std::max(lowest, y);
        // The page number sits 1 mm into the 10 mm footer: its text ends
        // within the 90 mm of content, however the layout is scaled.
        EXPECT_LE(lowest, 900);
        EXPECT_GT(lowest, 900 - 100 * c.scale);
    }
}
