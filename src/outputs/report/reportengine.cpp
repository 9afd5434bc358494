/*
 * Lays a banded report out onto a ReportDocument. layout() runs the data source once, then places
 * the detail section for each row at a running y. When the next row would cross the footer, it
 * finishes the page (footer at footerTop) and starts a new one (header at 0). The report footer
 * comes last. geometry() and layoutScale() turn the page into layout millimetres, and
 * rowsPerPage() repeats the layout's sums so its count agrees. With a sink, each finished page is
 * handed over and dropped; the document is kept only when every step succeeds.
 */
#include "outputs/report/reportengine.h"

#include "settings/reporting.h"

#include <QDateTime>
#include <limits>
#include <new>

ReportDateLabel::ReportDateLabel(QString controlName) : ReportLabel(Kind::DateLabel, std::move(controlName))
{
    text = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
}

ReportPageNumberLabel::ReportPageNumberLabel(QString controlName)
    : ReportLabel(Kind::PageNumberLabel, std::move(controlName))
{
    text = ReportDocument::pageNumberPlaceholder();
}

// Header and footer are placed without a source, so their fields keep whatever text they hold. In
// a row, a field receives its value before BeforePrinting runs, so the handler sees and may change
// the row's text. Every control that is not a line shape is taken as a text control.
void Report::placeSection(ReportDocument& document, ReportSection* section, double topMm, ReportDataSource* source)
{
    if (!section)
        return;
    for (ReportControl* control : section->controls) {
        if (source && control->kind() == ReportControl::Kind::Field) {
            auto* field = static_cast<ReportField*>(control);
            field->text = source->Field(field->dataField).toString();
        }
        if (control->BeforePrinting)
            control->BeforePrinting(*control);

        if (control->kind() == ReportControl::Kind::LineShape) {
            const auto* line = static_cast<const ReportLineShape*>(control);
            document.addLine(QPointF(line->x1, topMm + line->y1), QPointF(line->x2, topMm + line->y2), line->penWidth);
            continue;
        }
        const auto* t = static_cast<const ReportTextControl*>(control);
        ReportDocument::TextStyle style{t->textFont, t->textSize, t->bold, t->italic, t->underline, t->textAlignment};
        document.addText(QRectF(t->left, topMm + t->top, t->width, t->height), style, t->text,
                         t->kind() == ReportControl::Kind::PageNumberLabel);
    }
}

bool Report::run(ReportDataSource& source, const PageDescription& page)
{
    return layout(source, page, nullptr);
}

bool Report::run(ReportDataSource& source, const PageDescription& page, ReportPageSink& sink)
{
    return layout(source, page, &sink);
}

namespace {
// Rows are 4.5 mm and the like: allow for the rounding of sums.
constexpr double slack = 1e-6;
} // namespace

// Example: paper 210 mm with 12.7 mm margins and content width 200: 210 - 12.7 = 197.3 < 200, so
// the scale is (210 - 25.4) / 200 = 0.923.
double Report::layoutScale(const PageDescription& page) const
{
    if (m_contentWidth <= 0)
        return 1;
    // A layout that only reaches into the right margin is still on paper
    // (A4 with half-inch margins): it keeps its size. One that would run
    // off the paper is scaled to fit between the margins.
    const QMarginsF margins = page.marginsMm();
    const double paperWidth = page.paperSizeMm().width();
    if (paperWidth - margins.left() >= m_contentWidth)
        return 1;
    const double width = paperWidth - margins.left() - margins.right();
    return width > 0 ? width / m_contentWidth : 1;
}

Report::PageGeometry Report::geometry(const PageDescription& page) const
{
    const QSizeF paper = page.paperSizeMm();
    const QMarginsF margins = page.marginsMm();
    const double scale = layoutScale(page);
    // At scale 1 the division is left out: it would not change the value,
    // but the comparison below is kept exactly as it always was.
    double contentHeight = paper.height() - margins.top() - margins.bottom();
    // Dividing by the scale turns page millimetres into layout millimetres: 271.6 mm of A4 content
    // at 0.923 gives about 294.2, so more rows fit.
    if (scale != 1)
        contentHeight /= scale;
    const double headerHeight = m_pageHeader ? m_pageHeader->height : 0;
    const double footerTop = contentHeight - (m_pageFooter ? m_pageFooter->height : 0);
    return {scale, headerHeight, footerTop};
}

ReportSection* Report::detailSection() const
{
    return m_groups.empty() ? nullptr : m_groups.front()->detail;
}

qint64 Report::rowsPerPage(const PageDescription& page) const
{
    const ReportSection* detail = detailSection();
    if (!detail || detail->height <= 0)
        return std::numeric_limits<qint64>::max();
    const PageGeometry g = geometry(page);
    // The same sums as the layout makes, so that the count agrees with it
    // where a row ends exactly at the footer.
    qint64 rows = 0;
    // The first row counts unconditionally. Example: header 20, footerTop 260, rows 4.5 gives 1 +
    // 52 = 53 rows.
    for (double y = g.headerHeight; rows == 0 || y + detail->height <= g.footerTop + slack; y += detail->height)
        ++rows;
    return rows;
}

qint64 Report::pageCount(qint64 rows, const PageDescription& page) const
{
    const qint64 perPage = rowsPerPage(page);
    // Rounds up: 100 rows at 53 per page gives 99 / 53 + 1 = 2. With no detail section perPage is
    // the qint64 maximum, so any count is one page.
    return rows <= 0 ? 1 : (rows - 1) / perPage + 1;
}

bool Report::layout(ReportDataSource& source, const PageDescription& page, ReportPageSink* sink)
{
    // Reset first, so every false return leaves no document.
    m_document.reset();
    try {
        auto document = std::make_unique<ReportDocument>(page);
        const PageGeometry g = geometry(page);
        document->setLayoutScale(g.scale);
        const double headerHeight = g.headerHeight;
        const double footerTop = g.footerTop;
        ReportSection* detail = detailSection();

        auto startPage = [&] {
            App::checkInterrupt();
            document->beginPage();
            placeSection(*document, m_pageHeader, 0, nullptr);
        };
        auto finishPage = [&] {
            placeSection(*document, m_pageFooter, footerTop, nullptr);
            if (!sink)
                return true;
            // Dropped pages still count, so pageCount() - 1 is the page just finished.
            if (!sink->takePage(*document, document->pageCount() - 1))
                return false;
            document->dropPages();
            return true;
        };

        // Run is called once, before the first Eof.
        source.Run();
        startPage();
        double y = headerHeight;
        bool pageHasRows = false;
        while (!source.Eof()) {
            if (detail) {
                // A page always takes one row, however small the paper.
                if (pageHasRows && y + detail->height > footerTop + slack) {
                    if (!finishPage())
                        return false;
                    startPage();
                    y = headerHeight;
                }
                placeSection(*document, detail, y, &source);
                y += detail->height;
                pageHasRows = true;
            }
            // Records are consumed even without a detail section, so the loop still reaches Eof.
            source.NextRecord();
        }
        if (m_reportFooter) {
            if (pageHasRows && y + m_reportFooter->height > footerTop + slack) {
                if (!finishPage())
                    return false;
                startPage();
                y = headerHeight;
            }
            // The source now stands past its last row, so footer fields read whatever it answers
            // there.
            placeSection(*document, m_reportFooter, y, &source);
        }
        // The last page is always finished, so a source with no rows still yields one page.
        if (!finishPage())
            return false;
        m_document = std::move(document);
        return true;
    } catch (const std::bad_alloc&) {
        m_document.reset();
        return false;
    }
}
