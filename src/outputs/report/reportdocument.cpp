/*
 * Holds laid-out report pages compactly and paints them. Each item, a text or a line, keeps float
 * millimetre geometry, a 16-bit index into de-duplicated style or pen-width tables, and a 32-bit
 * locator into fixed blocks of UTF-16 text. m_pageStarts holds each page's first item index.
 * dropPages discards the stored pages but keeps their count for numbering and reuses the blocks.
 * ReportPagePainter draws page after page on a QPagedPaintDevice: it begins its painter on the
 * first page, calls newPage between pages, and ends in finish.
 */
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
} // namespace

QFont reportFont(const QString& family, double size, bool bold, bool italic, bool underline)
{
    QFont font(family);
    // Sizes are pixel sizes because drawing happens in text units; values below one round up to 1.
    // Without hinting, glyph widths are not snapped to device pixels.
    font.setPixelSize(qMax(1, qRound(size)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont reportFont(const ReportDocument::TextStyle& style)
{
    return reportFont(style.family, style.size, style.bold, style.italic, style.underline);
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
    // The page starts at the next item's index, so a page that gets no items is an empty range.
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
    // With 65000 units used, a 600-unit text needs 65600 > 65536, so it starts at offset 0 of the
    // next block.
    if (m_blocks.empty() || m_blockUsed + length > m_blockSize) {
        // After dropPages() the blocks already made are filled again first.
        if (!m_blocks.empty() && m_blockSize != 0)
            ++m_currentBlock;
        if (m_currentBlock >= m_blocks.size())
            m_blocks.push_back(std::make_unique<char16_t[]>(blockChars));
        m_blockSize = blockChars;
        m_blockUsed = 0;
    }
    char16_t* at = m_blocks[m_currentBlock].get() + m_blockUsed;
    std::memcpy(at, text.utf16(), length * sizeof(char16_t));
    // Block 2 at offset 100 gives 0x20064; itemChars splits the locator back into its two parts.
    const quint32 start = quint32(m_currentBlock << 16 | m_blockUsed);
    m_blockUsed += length;
    return start;
}

void ReportDocument::dropPages()
{
    // Later pages keep their absolute numbers; itemRange subtracts m_firstPage to find a kept
    // page.
    m_firstPage += int(m_pageStarts.size());
    m_pageStarts.clear();
    m_items.clear();
    m_currentBlock = 0;
    m_blockUsed = 0;
    // The blocks stay allocated; only their contents are given up.
    m_blockSize = m_blocks.empty() ? 0 : blockChars;
}

void ReportDocument::addText(const QRectF& rectMm, const TextStyle& style, const QString& text, bool hasPageNumber)
{
    // Empty text adds no item and opens no page.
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
    // A line is stored as its start point plus its extent, which may be negative; drawing adds
    // them back.
    item.w = float(toMm.x() - fromMm.x());
    item.h = float(toMm.y() - fromMm.y());
    item.textStart = 0;
    item.textLength = 0;
    // For lines the style field indexes pen widths, not text styles.
    item.style = penIndex(penWidth);
    item.kind = ItemKind::Line;
    m_items.push_back(item);
}

QStringView ReportDocument::itemChars(const Item& item) const
{
    const char16_t* block = m_blocks[item.textStart >> 16].get();
    return QStringView(block + (item.textStart & 0xFFFF), qsizetype(item.textLength));
}

QString ReportDocument::itemText(const Item& item, int page) const
{
    return drawnText(ItemView{item.kind, item.x, item.y, item.w, item.h, int(item.style), itemChars(item)}, page);
}

QString ReportDocument::drawnText(const ItemView& item, int page)
{
    QString text = item.text.toString();
    if (item.kind == ItemKind::PageNumberText)
        text.replace(pageNumberPlaceholder(), QString::number(page + 1));
    return text;
}

std::pair<size_t, size_t> ReportDocument::itemRange(int page) const
{
    const int local = page - m_firstPage;
    // A dropped page, or one not laid out yet, gives an empty range.
    if (local < 0 || local >= int(m_pageStarts.size()))
        return {0, 0};
    const size_t end = size_t(local) + 1 < m_pageStarts.size() ? m_pageStarts[size_t(local) + 1] : m_items.size();
    return {m_pageStarts[size_t(local)], end};
}

std::vector<ReportDocument::DrawnItem> ReportDocument::pageItems(int page) const
{
    std::vector<DrawnItem> items;
    const auto [begin, end] = itemRange(page);
    for (size_t i = begin; i < end; ++i) {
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
    const auto [begin, end] = itemRange(page);
    painter.save();
    // The content-width scale goes on first, then millimetres to text units. Coordinates
    // multiplied by k cancel that second step, so items land at their millimetre places.
    if (m_layoutScale != 1)
        painter.scale(m_layoutScale, m_layoutScale);
    // Draw in text units, so that fonts sized in text units come out right.
    painter.scale(millimetresPerTextUnit, millimetresPerTextUnit);
    const double k = textUnitsPerMillimetre;
    painter.setBrush(Qt::NoBrush);
    int currentStyle = -1;
    int currentPen = -1;
    for (size_t i = begin; i < end; ++i) {
        const Item& item = m_items[i];
        if (item.kind == ItemKind::Line) {
            if (currentPen != item.style) {
                // Pen widths are text units too; flat caps keep the line
                // exactly between its two points.
                painter.setPen(QPen(Qt::black, m_penWidths[item.style], Qt::SolidLine, Qt::FlatCap));
                currentPen = item.style;
                // A text sets a black default pen and a line sets a pen of its own width.
                // Switching one kind therefore resets the other's tracker, so it is set again when
                // next needed.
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
        // Only the horizontal part of a style's alignment is used; textFlags supplies the rest.
        const int align = int(m_styles[item.style].alignment & Qt::AlignHorizontal_Mask);
        painter.drawText(QRectF(item.x * k, item.y * k, item.w * k, item.h * k), textFlags | align,
                         itemText(item, page));
    }
    painter.restore();
}

void ReportDocument::drawPage(int page, QPainter& painter) const
{
    // Pages outside the kept range draw nothing. Fonts are built afresh on each call.
    if (page < firstKeptPage() || page >= pageCount())
        return;
    std::vector<QFont> fonts;
    for (const TextStyle& s : m_styles)
        fonts.push_back(reportFont(s));
    drawItems(page, painter, fonts);
}

bool ReportDocument::print(QPagedPaintDevice& device) const
{
    ReportPagePainter painter(device);
    // Stops at the first page that fails and does not call finish.
    for (int page = firstKeptPage(); page < pageCount(); ++page)
        if (!painter.paintPage(*this, page))
            return false;
    return painter.finish();
}

ReportPagePainter::ReportPagePainter(QPagedPaintDevice& device) : m_device(device) {}

ReportPagePainter::~ReportPagePainter()
{
    // Ends a painter left active, e.g. when unwinding out of paintPage.
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

bool ReportPagePainter::paintPage(const ReportDocument& document, int page)
{
    if (m_failed)
        return false;
    // The painter is begun on the first page. A failed begin or newPage marks the painter failed,
    // so every later call returns false.
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(&m_device)) {
            m_failed = true;
            return false;
        }
    }
    // An interrupt unwinds through the painter, which ends the document on
    // its way out; its caller drops what was written.
    App::checkInterrupt();
    // newPage runs only between pages, never before the first.
    if (m_started && !m_device.newPage()) {
        m_painter->end();
        m_failed = true;
        return false;
    }
    m_started = true;
    // A document laid out while it is painted gains styles as it goes.
    for (size_t i = m_fonts.size(); i < document.m_styles.size(); ++i)
        m_fonts.push_back(reportFont(document.m_styles[i]));
    m_painter->save();
    // Logical dots per millimetre, e.g. 300 dpi gives about 11.81, so drawItems works in
    // millimetres.
    m_painter->scale(m_device.logicalDpiX() / 25.4, m_device.logicalDpiY() / 25.4);
    document.drawItems(page, *m_painter, m_fonts);
    m_painter->restore();
    return true;
}

bool ReportPagePainter::finish()
{
    if (m_failed)
        return false;
    // A document with no pages still begins and ends the painter once on the device.
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(&m_device))
            return false;
    }
    return m_painter->end();
}

qint64 ReportDocument::memoryBytes() const
{
    // An estimate: reserved capacity of items and page starts, plus every block at full size
    // whether used or not; style and pen tables are not counted.
    return qint64(m_items.capacity() * sizeof(Item) + m_blocks.size() * blockChars * sizeof(char16_t)
                  + m_pageStarts.capacity() * sizeof(size_t));
}
