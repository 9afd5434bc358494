/*
 * Lays out the same small report twice over a counting data source, once kept whole and once
 * handed page by page to a recording sink, and compares the results. PagedReport puts a title in
 * the page header, one field in a group's detail row and a page number in the footer. paper()
 * gives a 100 mm square page with 5 mm margins. RecordingSink keeps each page as "text@top"
 * strings, tracks the largest document seen and can refuse a chosen page.
 */
#include "outputs/report/reportengine.h"

#include <gtest/gtest.h>

#include <QStringList>

// The engine handing pages to a sink as they are laid out: the same pages as
// a layout kept whole, in order, numbered on, and no more memory for more.

namespace {

// Gives m_rows rows, and every named field reads "Row n with a name" for the current index; Run()
// resets the index so each run starts at row 0.
class CountingSource : public ReportDataSource {
public:
    explicit CountingSource(int rows) : m_rows(rows) {}
    void Run() override { m_index = 0; }
    bool Eof() override { return m_index >= m_rows; }
    QVariant Field(const QString&) override { return QString("Row %1 with a name").arg(m_index); }
    QVariant Field(qint64) override { return QVariant(); }
    // Always returns false, so the end of the data shows only through Eof().
    bool NextRecord() override
    {
        ++m_index;
        return false;
    }
    qint64 Type(const QString&) override { return 0; }

private:
    int m_rows;
    int m_index = 0;
};

struct PagedReport {
    Report report;
    ReportSection header{"Header", 10};
    ReportSection detail{"Detail", 4.5};
    ReportSection footer{"Footer", 10};
    ReportLabel title{"Title"};
    ReportField field{"Field"};
    ReportPageNumberLabel pageNumber{"PageNumber"};

    PagedReport()
    {
        title.width = 50, title.height = 5, title.text = "Title";
        field.width = 60, field.height = 4.5, field.dataField = "x";
        pageNumber.width = 30, pageNumber.height = 5;
        // Keeps the label's own text after "p. ", which the first test looks for as "p. n@" at the
        // end of each page.
        pageNumber.text = "p. " + pageNumber.text;
        header.add(&title);
        detail.add(&field);
        footer.add(&pageNumber);
        report.setPageHeader(&header);
        report.setPageFooter(&footer);
        auto group = std::make_unique<ReportGroup>("group");
        group->detail = &detail;
        report.addGroup(std::move(group));
    }
};

PageDescription paper()
{
    PageDescription page;
    page.pageLayout = QPageLayout(QPageSize(QSizeF(100, 100), QPageSize::Millimeter), QPageLayout::Portrait,
                                  QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    return page;
}

// Pairs each text with its top edge, so two lists are equal only if the same texts sit at the same
// heights in the same order.
QStringList texts(const std::vector<ReportDocument::DrawnItem>& items)
{
    QStringList out;
    for (const auto& item : items)
        out << QString("%1@%2").arg(item.text).arg(item.rect.top());
    return out;
}

struct RecordingSink : ReportPageSink {
    std::vector<int> pages;
    std::vector<QStringList> contents;
    qint64 largestDocument = 0;
    int refuseAt = -1;
    bool takePage(const ReportDocument& document, int page) override
    {
        // refuseAt counts pages already taken: with 2, pages 0 and 1 are recorded and the third
        // call returns false.
        if (int(pages.size()) == refuseAt)
            return false;
        pages.push_back(page);
        contents.push_back(texts(document.pageItems(page)));
        largestDocument = std::max(largestDocument, document.memoryBytes());
        // Only the page being handed over is kept.
        EXPECT_EQ(document.firstKeptPage(), page);
        EXPECT_EQ(document.pageCount(), page + 1);
        return true;
    }
};

} // namespace

TEST(ReportEngineStream, HandsOverTheSamePagesInOrder)
{
    // 70 mm between header and footer: 15 rows a page.
    for (const int rows : {0, 1, 15, 16, 200}) {
        // 70 / 4.5 = 15.5, so 15 and 16 rows fall on either side of a page break, and 200 rows
        // give many pages.
        SCOPED_TRACE(rows);
        PagedReport whole;
        CountingSource wholeSource(rows);
        ASSERT_TRUE(whole.report.run(wholeSource, paper()));
        const ReportDocument* kept = whole.report.document();

        PagedReport streamed;
        CountingSource streamedSource(rows);
        RecordingSink sink;
        ASSERT_TRUE(streamed.report.run(streamedSource, paper(), sink));

        ASSERT_EQ(int(sink.pages.size()), kept->pageCount());
        for (int p = 0; p < kept->pageCount(); ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(sink.pages[size_t(p)], p);
            EXPECT_EQ(sink.contents[size_t(p)], texts(kept->pageItems(p)));
            // Indexes start at 0 but printed numbers start at 1, and the footer's page number is
            // the last item on a page.
            EXPECT_TRUE(sink.contents[size_t(p)].last().startsWith(QString("p. %1@").arg(p + 1)));
        }
        // What is left knows how many pages there were and keeps none.
        ASSERT_NE(streamed.report.document(), nullptr);
        EXPECT_EQ(streamed.report.document()->pageCount(), kept->pageCount());
        // The sink has taken every page, so none is left in memory, not even the first.
        EXPECT_TRUE(streamed.report.document()->pageItems(0).empty());
    }
}

TEST(ReportEngineStream, MemoryDoesNotGrowWithThePages)
{
    std::vector<qint64> largest;
    for (const int rows : {300, 3000}) {
        PagedReport report;
        CountingSource source(rows);
        RecordingSink sink;
        ASSERT_TRUE(report.report.run(source, paper(), sink));
        largest.push_back(sink.largestDocument);
    }
    // Ten times the rows, and so about ten times the pages, must not raise the peak size of the
    // document.
    EXPECT_EQ(largest[0], largest[1]);
}

TEST(ReportEngineStream, ASinkThatRefusesStopsTheLayout)
{
    PagedReport report;
    CountingSource source(100);
    RecordingSink sink;
    sink.refuseAt = 2;
    EXPECT_FALSE(report.report.run(source, paper(), sink));
    EXPECT_EQ(sink.pages, std::vector<int>({0, 1}));
    // A stopped run leaves no document, unlike a finished stream.
    EXPECT_EQ(report.report.document(), nullptr);
}
