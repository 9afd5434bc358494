#pragma once

#include "outputs/report/pagedescription.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// Text sizes in a report are given in text units: one unit is 0.24 mm on
// paper (25/6 units to the millimetre), whatever the device. Measuring a
// text with reportFont() on any device gives its printed width in these
// units, so a text measured at most 25/6 x w units wide fits w mm.
namespace ReportUnits {
constexpr double millimetresPerTextUnit = 0.24;
constexpr double textUnitsPerMillimetre = 1.0 / millimetresPerTextUnit;
} // namespace ReportUnits

// The font a report draws with: its pixel size is the size in text units
// (rounded to whole units), unhinted so that the advances measured on a
// small picture are those the printer gets.
QFont reportFont(const QString& family, double size, bool bold = false, bool italic = false, bool underline = false);

// A produced report: recorded pages that can be replayed onto any paint
// device. Pages are kept as a compact display list (a fixed-size record
// per item, texts in a shared arena), not as pictures, so that a report of
// a few hundred thousand lines stays small. Coordinates are millimetres
// from the top left corner of the page's content area (inside the margins).
//
// A document that is written out while it is laid out keeps only the pages
// not yet written: dropPages() forgets them, and page numbers go on from
// where they were. Pages are numbered from 0 over the whole report.
class ReportDocument {
public:
    enum class ItemKind : quint8 { Text, PageNumberText, Line };

    struct TextStyle {
        QString family;
        double size = 12;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        Qt::Alignment alignment = Qt::AlignLeft;
        bool operator==(const TextStyle& o) const;
    };

    // One item as it is drawn; for a line, rect runs from the line's start
    // (topLeft) to its end (bottomRight) and may be unnormalized.
    struct DrawnItem {
        ItemKind kind;
        QRectF rect;
        QString text; // page number placeholders already replaced
        TextStyle style;
        double penWidth = 0;
    };

    explicit ReportDocument(const PageDescription& page);
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    // The text that a page-number label carries until it is drawn.
    static QString pageNumberPlaceholder();

    // The drawing flags every text is drawn with: one line, vertically
    // centred, clipped to its box only when it does not fit; trailing
    // blanks count, so a right-aligned "Page 3 " keeps its gap.
    static constexpr int textFlags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextIncludeTrailingSpaces;

    const PageDescription& page() const { return m_page; }
    // The factor the recorded millimetres are drawn at (Report::
    // layoutScale): 1, or less on a page narrower than the layout.
    double layoutScale() const { return m_layoutScale; }
    void setLayoutScale(double scale) { m_layoutScale = scale; }
    // Pages laid out so far, the dropped ones included.
    int pageCount() const { return m_firstPage + int(m_pageStarts.size()); }
    // The first page still kept.
    int firstKeptPage() const { return m_firstPage; }
    // Nothing for a page that was dropped or not laid out.
    std::vector<DrawnItem> pageItems(int page) const;

    // Draws one kept page; the painter's coordinates must be millimetres
    // with the origin at the page's content corner.
    void drawPage(int page, QPainter& painter) const;
    // Prints every kept page onto a printer or PDF writer, whose painter
    // origin is the corner of its own margins. false when the device cannot
    // be painted on or reports an error.
    bool print(QPagedPaintDevice& device) const;

    // Recording, for the engine.
    void beginPage();
    void addText(const QRectF& rectMm, const TextStyle& style, const QString& text, bool hasPageNumber);
    void addLine(const QPointF& fromMm, const QPointF& toMm, double penWidth);
    // Forgets every kept page (they have been written); the memory they
    // used is reused for the pages that follow.
    void dropPages();

    // The raw display list of a kept page, for writers that replay it
    // without a painter.
    struct ItemView {
        ItemKind kind;
        float x, y, w, h; // millimetres; a line's end is (x + w, y + h)
        int style;        // index into styles() for texts, penWidths() for lines
        QStringView text; // placeholders not replaced (see itemText)
    };
    template <class Visit>
    void forEachItem(int page, Visit&& visit) const;
    const std::vector<TextStyle>& styles() const { return m_styles; }
    const std::vector<double>& penWidths() const { return m_penWidths; }
    // An item's text as drawn: the page number put in for the placeholder.
    static QString drawnText(const ItemView& item, int page);

    qint64 memoryBytes() const;

private:
    struct Item {
        float x, y, w, h;
        quint32 textStart;  // block number << 16 | offset in the block
        quint32 textLength; // UTF-16 units
        quint16 style;      // index into m_styles; pen width index for lines
        ItemKind kind;
    };
    static_assert(sizeof(Item) <= 28, "keep the display list compact");

    quint16 styleIndex(const TextStyle& style);
    quint16 penIndex(double width);
    quint32 storeText(const QString& text);
    QString itemText(const Item& item, int page) const;
    QStringView itemChars(const Item& item) const;
    std::pair<size_t, size_t> itemRange(int page) const;
    friend class ReportPagePainter;
    void drawItems(int page, QPainter& painter, const std::vector<QFont>& fonts) const;

    PageDescription m_page;
    double m_layoutScale = 1;
    std::vector<Item> m_items;
    std::vector<size_t> m_pageStarts;
    int m_firstPage = 0;
    std::vector<TextStyle> m_styles;
    std::vector<double> m_penWidths;
    // Texts, in fixed-size blocks that never move.
    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    size_t m_blockUsed = 0;
    size_t m_blockSize = 0;
    size_t m_currentBlock = 0;
};

// The font a style is drawn with.
QFont reportFont(const ReportDocument::TextStyle& style);

template <class Visit>
void ReportDocument::forEachItem(int page, Visit&& visit) const
{
    const auto [begin, end] = itemRange(page);
    for (size_t i = begin; i < end; ++i) {
        const Item& item = m_items[i];
        visit(ItemView{item.kind, item.x, item.y, item.w, item.h, int(item.style),
                       item.kind == ItemKind::Line ? QStringView() : itemChars(item)});
    }
}

// Paints pages one at a time, as they come, onto a printer or PDF writer:
// the first page opens the painter, each later one starts a new sheet.
class ReportPagePainter {
public:
    explicit ReportPagePainter(QPagedPaintDevice& device);
    ~ReportPagePainter();
    ReportPagePainter(const ReportPagePainter&) = delete;
    ReportPagePainter& operator=(const ReportPagePainter&) = delete;

    // false when the device cannot be painted on.
    bool paintPage(const ReportDocument& document, int page);
    // Ends the painting; false when the device reports an error. A painter
    // that painted no page paints one empty sheet, as a printer would.
    bool finish();

private:
    QPagedPaintDevice& m_device;
    std::unique_ptr<QPainter> m_painter;
    std::vector<QFont> m_fonts;
    bool m_started = false;
    bool m_failed = false;
};
