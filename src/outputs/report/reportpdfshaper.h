#pragma once

// The text layout behind the report's PDF writer: each text drawn through
// QPainter::drawText onto a paint engine that records the glyphs and
// positions Qt's PDF engine would have received, and paints nothing; or,
// for a plain left-aligned text, shaped by Qt's text engine alone and
// placed where the painter would place it (TextLayout). Several threads shape at once, each with a PdfTextShaper of its own:
// Qt's font engines belong to the thread that made them, so a shaper's
// Qt objects are made, used and destroyed on its thread, and what it hands
// on (CapturedText) is plain data apart from the engine pointers, of which
// other threads read only the face and the size.

#include "outputs/report/reportdocument.h"
#include "outputs/report/reportpdfwriter.h"

#include <QPageLayout>
#include <QPointF>
#include <QString>
#include <QVarLengthArray>
#include <QtGui/private/qfontengine_p.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The characters a glyph stands for, for the font's text mapping (its
// ToUnicode map), which text extraction, search and copying read.
using GlyphTexts = std::vector<std::pair<glyph_t, QString>>;

// A report lays out a hundred thousand texts or more and frees each again,
// often on another thread than the one that made it: a name's glyphs, and
// the PDF text the writer makes of them, fit in its run, and a text takes
// one allocation.
constexpr int glyphsKeptInline = 48;

// One run of glyphs of one font, as Qt's paint engine receives it from
// QPainter::drawText: the item's position, and each glyph's offset from that
// position once Qt has rounded it to its 1/64 grid.
struct CapturedRun {
    QFontEngine* engine = nullptr; // the shaping thread's; others read only its face and size
    bool slanted = false;          // an italic Qt synthesizes by slanting the upright glyphs
    QPointF position;              // relative to the text box's corner, in text units
    QVarLengthArray<glyph_t, glyphsKeptInline> glyphs;
    QVarLengthArray<QFixedPoint, glyphsKeptInline> offsets;
    // By glyph: the advance Qt's font subset records for it (qtSubsetWidth),
    // and the same for the font's .notdef glyph, measured where the engine
    // lives.
    QVarLengthArray<int, glyphsKeptInline> widths;
    int notdefWidth = 0;
    GlyphTexts texts; // what each glyph stands for, where not already told

    // Filled in by the writer once: the run as PDF text, glyphs on one
    // baseline to a segment, each placed by its first glyph's offset.
    struct Segment {
        QFixedPoint offset;
        QVarLengthArray<char, 256> array; // "[<...>...]TJ\n"
    };
    int slot = -1;
    qreal size = 0;
    QVarLengthArray<Segment, 1> segments;
    std::vector<quint16> cids; // a slanted run's glyphs, written glyph by glyph
};

struct CapturedText {
    QVarLengthArray<CapturedRun, 1> runs;
    bool clipped = false; // Qt clips the text to its box
    QString unsupported;  // why this text cannot be written here
    // The writer's alone, once the shaper has handed the text on: its runs
    // are numbered in their fonts and written as PDF text.
    bool encoded = false;
};

// Whether two layouts of a text would be written the same.
bool sameCapture(const CapturedText& a, const CapturedText& b);

// Which shaper lays out a text: the same text in the same box always goes
// to the same one, so that each distinct text is laid out once.
size_t textKeyHash(int style, float w, float h, QStringView text);

// One thread's text layout, on a paint device with the metrics of a
// QPdfWriter on the same page and resolution, so that fonts resolve as they
// do there. Distinct texts are kept for reuse.
class PdfTextShaper {
public:
    // Most texts of a report are one item of one font on one line, which
    // Qt's text engine shapes the same without the painter and its line
    // layout, at two thirds of the cost (ReportPdfWriter::TextLayout).
    using TextLayout = ReportPdfWriter::TextLayout;

    // maxKept: texts kept at most; past that the kept ones are dropped.
    PdfTextShaper(const QPageLayout& layout, int resolution, qsizetype maxKept,
                  TextLayout textLayout = TextLayout::WhereChecked);
    // Releases its hold on the font engines: on the thread that shaped.
    ~PdfTextShaper();
    PdfTextShaper(const PdfTextShaper&) = delete;
    PdfTextShaper& operator=(const PdfTextShaper&) = delete;

    // Styles are numbered in the order they come.
    void addStyles(const std::vector<ReportDocument::TextStyle>& styles);
    // What QPainter::drawText gives Qt's PDF engine for this text in a box
    // of this size whose corner is the origin.
    std::shared_ptr<CapturedText> shape(int style, float w, float h, const QString& text);
    // The same, with the text's textKeyHash already worked out; the text
    // may be raw data (QString::fromRawData), copied where it is kept.
    std::shared_ptr<CapturedText> shape(int style, float w, float h, const QString& text, size_t key);

    qint64 laidOut() const;
    qint64 laidOutDirectly() const; // of those laid out
    qint64 reused() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
