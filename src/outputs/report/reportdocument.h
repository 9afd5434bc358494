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

    const PageDescription& page() const { return m_page; }
    int pageCount() const { return int(m_pageStarts.size()); }
    std::vector<DrawnItem> pageItems(int page) const;

    // Draws one page; the painter's coordinates must be millimetres with
    // the origin at the page's content corner.
    void drawPage(int page, QPainter& painter) const;
    // Prints every page onto a printer or PDF writer, whose painter origin
    // is the corner of its own margins. false when the device cannot be
    // painted on or reports an error.
    bool print(QPagedPaintDevice& device) const;

    // Recording, for the engine.
    void beginPage();
    void addText(const QRectF& rectMm, const TextStyle& style, const QString& text, bool hasPageNumber);
    void addLine(const QPointF& fromMm, const QPointF& toMm, double penWidth);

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
    void drawItems(int page, QPainter& painter, const std::vector<QFont>& fonts) const;

    PageDescription m_page;
    std::vector<Item> m_items;
    std::vector<size_t> m_pageStarts;
    std::vector<TextStyle> m_styles;
    std::vector<double> m_penWidths;
    // Texts, in fixed-size blocks that never move.
    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    size_t m_blockUsed = 0;
    size_t m_blockSize = 0;
};
