#include "outputs/report/reportdocument.h"

#include "settings/reporting.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <cstring>

namespace {
// Texts are stored in blocks of 64 Ki UTF-16 units; an item locates its
// text by block number (high 16 bits) and offset (low 16 bits).
constexpr size_t blockChars = size_t(1) << 16;

// An item's text and the drawing flags the engine promises: one line,
// vertically centred, clipped to its box only when it does not fit;
// trailing blanks count, so a right-aligned "Page 3 " keeps its gap.
constexpr int textFlags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextIncludeTrailingSpaces;
} // namespace

QFont reportFont(const QString& family, double size, bool bold, bool italic, bool underline)
{
    QFont font(family);
    font.setPixelSize(qMax(1, qRound(size)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

bool ReportDocument::TextStyle::operator==(const TextStyle& o) const
{
    return size == o.size && bold == o.bold && italic == o.italic && underline == o.underline
        && alignment == o.alignment && family == o.family;
}

ReportDocument::ReportDocument(const PageDescription& page) : m_page(page) {}

QString ReportDocument::pageNumberPlaceholder()
{
    return QStringLiteral("<#page#>");
}

void ReportDocument::beginPage()
{
    m_pageStarts.push_back(m_items.size());
}

quint16 ReportDocument::styleIndex(const TextStyle& style)
{
    for (size_t i = 0; i < m_styles.size(); ++i)
        if (m_styles[i] == style)
            return quint16(i);
    m_styles.push_back(style);
    return quint16(m_styles.size() - 1);
}

quint16 ReportDocument::penIndex(double width)
{
    for (size_t i = 0; i < m_penWidths.size(); ++i)
        if (m_penWidths[i] == width)
            return quint16(i);
    m_penWidths.push_back(width);
    return quint16(m_penWidths.size() - 1);
}

quint32 ReportDocument::storeText(const QString& text)
{
    // A single line longer than a block is cut: nothing that long fits a page.
    const size_t length = qMin(size_t(text.size()), blockChars);
    if (m_blocks.empty() || m_blockUsed + length > m_blockSize) {
        m_blocks.push_back(std::make_unique<char16_t[]>(blockChars));
        m_blockSize = blockChars;
        m_blockUsed = 0;
    }
    char16_t* at = m_blocks.back().get() + m_blockUsed;
    std::memcpy(at, text.utf16(), length * sizeof(char16_t));
    const quint32 start = quint32((m_blocks.size() - 1) << 16 | m_blockUsed);
    m_blockUsed += length;
    return start;
}

void ReportDocument::addText(const QRectF& rectMm, const TextStyle& style, const QString& text, bool hasPageNumber)
{
    if (text.isEmpty())
        return;
    if (m_pageStarts.empty())
        beginPage();
    Item item;
    item.x = float(rectMm.x());
    item.y = float(rectMm.y());
    item.w = float(rectMm.width());
    item.h = float(rectMm.height());
    item.textLength = quint32(qMin(size_t(text.size()), blockChars));
    item.textStart = storeText(text);
    item.style = styleIndex(style);
    item.kind = hasPageNumber ? ItemKind::PageNumberText : ItemKind::Text;
    m_items.push_back(item);
}

void ReportDocument::addLine(const QPointF& fromMm, const QPointF& toMm, double penWidth)
{
    if (m_pageStarts.empty())
        beginPage();
    Item item;
    item.x = float(fromMm.x());
    item.y = float(fromMm.y());
    item.w = float(toMm.x() - fromMm.x());
    item.h = float(toMm.y() - fromMm.y());
    item.textStart = 0;
    item.textLength = 0;
    item.style = penIndex(penWidth);
    item.kind = ItemKind::Line;
    m_items.push_back(item);
}

QString ReportDocument::itemText(const Item& item, int page) const
{
    const char16_t* block = m_blocks[item.textStart >> 16].get();
    QString text = QString::fromUtf16(block + (item.textStart & 0xFFFF), qsizetype(item.textLength));
    if (item.kind == ItemKind::PageNumberText)
        text.replace(pageNumberPlaceholder(), QString::number(page + 1));
    return text;
}

std::vector<ReportDocument::DrawnItem> ReportDocument::pageItems(int page) const
{
    std::vector<DrawnItem> items;
    if (page < 0 || page >= pageCount())
        return items;
    const size_t end = page + 1 < pageCount() ? m_pageStarts[page + 1] : m_items.size();
    for (size_t i = m_pageStarts[page]; i < end; ++i) {
        const Item& item = m_items[i];
        DrawnItem drawn{item.kind, QRectF(item.x, item.y, item.w, item.h), QString(), TextStyle(), 0};
        if (item.kind == ItemKind::Line) {
            drawn.penWidth = m_penWidths[item.style];
        } else {
            drawn.text = itemText(item, page);
            drawn.style = m_styles[item.style];
        }
        items.push_back(std::move(drawn));
    }
    return items;
}

void ReportDocument::drawItems(int page, QPainter& painter, const std::vector<QFont>& fonts) const
{
    using namespace ReportUnits;
    const size_t end = page + 1 < pageCount() ? m_pageStarts[page + 1] : m_items.size();
    painter.save();
    // Draw in text units, so that fonts sized in text units come out right.
    painter.scale(millimetresPerTextUnit, millimetresPerTextUnit);
    const double k = textUnitsPerMillimetre;
    painter.setBrush(Qt::NoBrush);
    int currentStyle = -1;
    int currentPen = -1;
    for (size_t i = m_pageStarts[page]; i < end; ++i) {
        const Item& item = m_items[i];
        if (item.kind == ItemKind::Line) {
            if (currentPen != item.style) {
                // Pen widths are text units too; flat caps keep the line
                // exactly between its two points.
                painter.setPen(QPen(Qt::black, m_penWidths[item.style], Qt::SolidLine, Qt::FlatCap));
                currentPen = item.style;
                currentStyle = -1;
            }
            painter.drawLine(QPointF(item.x * k, item.y * k), QPointF((item.x + item.w) * k, (item.y + item.h) * k));
            continue;
        }
        if (currentStyle != item.style) {
            painter.setFont(fonts[item.style]);
            painter.setPen(Qt::black);
            currentStyle = item.style;
            currentPen = -1;
        }
        const int align = int(m_styles[item.style].alignment & Qt::AlignHorizontal_Mask);
        painter.drawText(QRectF(item.x * k, item.y * k, item.w * k, item.h * k), textFlags | align,
                         itemText(item, page));
    }
    painter.restore();
}

void ReportDocument::drawPage(int page, QPainter& painter) const
{
    if (page < 0 || page >= pageCount())
        return;
    std::vector<QFont> fonts;
    for (const TextStyle& s : m_styles)
        fonts.push_back(reportFont(s.family, s.size, s.bold, s.italic, s.underline));
    drawItems(page, painter, fonts);
}

bool ReportDocument::print(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    std::vector<QFont> fonts;
    for (const TextStyle& s : m_styles)
        fonts.push_back(reportFont(s.family, s.size, s.bold, s.italic, s.underline));
    for (int page = 0; page < pageCount(); ++page) {
        // An interrupt unwinds through the painter, which ends the document
        // on its way out; its caller drops what was written.
        App::checkInterrupt();
        if (page > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        painter.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
        drawItems(page, painter, fonts);
        painter.restore();
    }
    return painter.end();
}

qint64 ReportDocument::memoryBytes() const
{
    return qint64(m_items.capacity() * sizeof(Item) + m_blocks.size() * blockChars * sizeof(char16_t)
                  + m_pageStarts.capacity() * sizeof(size_t));
}
