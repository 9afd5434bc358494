#include "outputs/report/reportengine.h"

#include "settings/reporting.h"

#include <QDateTime>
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

bool Report::layout(ReportDataSource& source, const PageDescription& page, ReportPageSink* sink)
{
    m_document.reset();
    try {
        auto document = std::make_unique<ReportDocument>(page);
        const QSizeF paper = page.paperSizeMm();
        const QMarginsF margins = page.marginsMm();
        const double contentHeight = paper.height() - margins.top() - margins.bottom();
        const double headerHeight = m_pageHeader ? m_pageHeader->height : 0;
        const double footerTop = contentHeight - (m_pageFooter ? m_pageFooter->height : 0);
        ReportSection* detail = m_groups.empty() ? nullptr : m_groups.front()->detail;
        // Rows are 4.5 mm and the like: allow for the rounding of sums.
        constexpr double slack = 1e-6;

        auto startPage = [&] {
            App::checkInterrupt();
            document->beginPage();
            placeSection(*document, m_pageHeader, 0, nullptr);
        };
        auto finishPage = [&] {
            placeSection(*document, m_pageFooter, footerTop, nullptr);
            if (!sink)
                return true;
            if (!sink->takePage(*document, document->pageCount() - 1))
                return false;
            document->dropPages();
            return true;
        };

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
            source.NextRecord();
        }
        if (m_reportFooter) {
            if (pageHasRows && y + m_reportFooter->height > footerTop + slack) {
                if (!finishPage())
                    return false;
                startPage();
                y = headerHeight;
            }
            placeSection(*document, m_reportFooter, y, &source);
        }
        if (!finishPage())
            return false;
        m_document = std::move(document);
        return true;
    } catch (const std::bad_alloc&) {
        m_document.reset();
        return false;
    }
}
