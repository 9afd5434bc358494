#include "outputs/report/reportpdfwriter.h"

#include "outputs/report/reportdocument.h"
#include "settings/reporting.h"

#include <QBuffer>
#include <QDateTime>
#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QtGui/private/qfontengine_p.h>
#include <QtGui/private/qrawfont_p.h>
#include <QtGui/private/qtextengine_p.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>
#include <zlib.h>

namespace {

// Texts laid out and kept for reuse at most; past that the cache starts
// over, so a listing of distinct names cannot grow it without end.
constexpr qsizetype maxCachedTexts = 8192;

// Page contents are compressed for speed: level 1 makes a page's stream a
// fifth larger than level 6 in a tenth of the time.
constexpr int compressionLevel = 1;

// A difference between where the PDF's advance widths put a glyph and where
// Qt placed it is corrected once it passes this many text units. It must be
// next to nothing, not merely invisible: renderers place glyphs on a grid of
// a fraction of a pixel, and a glyph a hair off may fall into the next cell
// and come out shaded differently.
constexpr double positionTolerance = 1e-7;

// ----- numbers as PDF text ------------------------------------------------

// Up to nine significant digits, cut rather than rounded, as Qt's PDF engine
// writes its numbers; trailing zeros dropped.
void appendReal(std::string& out, double value)
{
    char buffer[40];
    char* p = buffer;
    if (std::isnan(value))
        value = 0;
    if (value < 0) {
        *p++ = '-';
        value = -value;
    }
    if (value >= 4294967295.0)
        value = 4294967295.0;
    unsigned int whole = static_cast<unsigned int>(value);
    int fraction = static_cast<int>((value - double(whole)) * 1000000000);
    if (fraction == 1000000000) {
        ++whole;
        fraction = 0;
    }
    char digits[16];
    int count = 0;
    for (unsigned int w = whole; w; w /= 10)
        digits[count++] = char('0' + w % 10);
    int scale = 100000000;
    if (count == 0) {
        *p++ = '0';
    } else {
        for (int i = count; i > 0; --i) {
            *p++ = digits[i - 1];
            scale /= 10;
            fraction /= 10;
        }
    }
    if (fraction && scale) {
        *p++ = '.';
        char* lastNonZero = p;
        for (; scale; scale /= 10) {
            const char digit = char('0' + (fraction / scale) % 10);
            *p++ = digit;
            if (digit != '0')
                lastNonZero = p;
        }
        p = lastNonZero;
        if (p[-1] == '.')
            --p;
    }
    if (p - buffer == 1 && buffer[0] == '-')
        *p++ = '0';
    out.append(buffer, p - buffer);
}

// A TJ adjustment, in thousandths of the font size, rounded to 1e-7: the
// error that leaves is under 1e-9 text units a glyph. The leading zero is
// left out; a page holds thousands of these.
void appendAdjustment(std::string& out, double value)
{
    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, "%.7f", value);
    while (length > 0 && buffer[length - 1] == '0')
        --length;
    if (length > 0 && buffer[length - 1] == '.')
        --length;
    const char* start = buffer;
    if (length >= 2 && buffer[0] == '0' && buffer[1] == '.') {
        ++start;
        --length;
    } else if (length >= 3 && buffer[0] == '-' && buffer[1] == '0' && buffer[2] == '.') {
        buffer[1] = '-';
        ++start;
        --length;
    }
    out.append(start, size_t(length));
}

void appendInt(std::string& out, qint64 value)
{
    char buffer[24];
    char* end = buffer + sizeof buffer;
    char* p = end;
    const bool negative = value < 0;
    quint64 v = negative ? quint64(-value) : quint64(value);
    do {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative)
        *--p = '-';
    out.append(p, end - p);
}

void appendHex4(std::string& out, quint16 value)
{
    static const char hex[] = "0123456789ABCDEF";
    const char chars[4] = {hex[value >> 12], hex[(value >> 8) & 15], hex[(value >> 4) & 15], hex[value & 15]};
    out.append(chars, 4);
}

// A PDF text string as Qt writes the document information: UTF-16 with a
// byte order mark, parentheses and backslashes escaped.
QByteArray pdfTextString(const QString& text)
{
    if (text.isEmpty())
        return QByteArrayLiteral("()");
    QByteArray out("(\xfe\xff");
    for (const QChar c : text) {
        const char bytes[2] = {char(c.unicode() >> 8), char(c.unicode() & 0xff)};
        for (const char b : bytes) {
            if (b == '(' || b == ')' || b == '\\')
                out.append('\\');
            out.append(b);
        }
    }
    out.append(')');
    return out;
}

// ----- recording what Qt would draw -----------------------------------------

// The characters a glyph stands for, for the font's text mapping (its
// ToUnicode map), which text extraction, search and copying read.
using GlyphTexts = std::vector<std::pair<glyph_t, QString>>;

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0);
}

// What the glyphs of a text item stand for, from the shaper's clusters (the
// characters that became one group of glyphs): each glyph that is a
// character's own glyph stands for that character, and the first glyph
// left over for the characters left over: a ligature or a composed letter
// for all its characters, a vowel sign moved before its consonant for
// itself. A letter's own glyph never takes its neighbours' characters,
// which would change the text of that letter everywhere in the document: a
// mark the letter's font lacks is drawn as its .notdef glyph, shows
// nothing and reads as nothing.
// A control character is shown as a blank, so it stands for a space.
// Clusters whose glyphs all have their text already (`known`) are passed
// over: after the first rows almost every glyph has.
GlyphTexts glyphTextsOf(const QTextItemInt& ti, const std::function<bool(glyph_t)>& known)
{
    GlyphTexts texts;
    const QGlyphLayout& glyphs = ti.glyphs;
    if (!ti.chars || !ti.logClusters || ti.num_chars <= 0 || glyphs.numGlyphs <= 0)
        return texts;
    // Cluster values count from the item's first glyph (a font's share of
    // a text that several fonts draw starts at its own first cluster).
    const int base = ti.logClusters[0];
    for (int c = 0; c < ti.num_chars;) {
        int next = c + 1;
        while (next < ti.num_chars && ti.logClusters[next] == ti.logClusters[c])
            ++next;
        const int first = ti.logClusters[c] - base;
        int last = next < ti.num_chars ? ti.logClusters[next] - base : glyphs.numGlyphs;
        if (last <= first) // right-to-left clusters run the other way: one glyph each
            last = first + 1;
        std::vector<int> clusterGlyphs;
        for (int g = qMax(first, 0); g < qMin(last, glyphs.numGlyphs); ++g)
            if (!glyphs.attributes[g].dontPrint)
                clusterGlyphs.push_back(g);
        const int firstChar = c;
        c = next;
        if (std::all_of(clusterGlyphs.begin(), clusterGlyphs.end(), [&](int g) { return known(glyphs.glyphs[g]); }))
            continue;
        QString characters;
        for (int i = firstChar; i < next; ++i)
            characters += isControl(ti.chars[i]) ? QChar(u' ') : ti.chars[i];
        if (clusterGlyphs.empty())
            continue;
        std::vector<QString> own(clusterGlyphs.size());
        QString leftOver;
        const QList<uint> codePoints = characters.toUcs4();
        for (const uint codePoint : codePoints) {
            const glyph_t glyph = ti.fontEngine->glyphIndex(codePoint);
            const char32_t character = codePoint;
            size_t k = 0;
            while (k < clusterGlyphs.size() && !(glyphs.glyphs[clusterGlyphs[k]] == glyph && own[k].isEmpty()))
                ++k;
            if (glyph != 0 && k < clusterGlyphs.size())
                own[k] = QString::fromUcs4(&character, 1);
            else
                leftOver += QString::fromUcs4(&character, 1);
        }
        for (size_t k = 0; k < clusterGlyphs.size(); ++k) {
            if (own[k].isEmpty() && !leftOver.isEmpty()) {
                own[k] = leftOver;
                leftOver.clear();
            }
            if (!own[k].isEmpty() && !known(glyphs.glyphs[clusterGlyphs[k]]))
                texts.emplace_back(glyphs.glyphs[clusterGlyphs[k]], own[k]);
        }
    }
    return texts;
}

// One run of glyphs of one font, as Qt's paint engine receives it from
// QPainter::drawText: the item's position, and each glyph's offset from that
// position once Qt has rounded it to its 1/64 grid.
struct CapturedRun {
    QFontEngine* engine = nullptr;
    bool slanted = false; // an italic Qt synthesizes by slanting the upright glyphs
    QPointF position;     // relative to the text box's corner, in text units
    std::vector<glyph_t> glyphs;
    std::vector<QFixedPoint> offsets;
    GlyphTexts texts; // what each glyph stands for, where known

    // Filled in by the writer once: the run as PDF text, glyphs on one
    // baseline to a segment, each placed by its first glyph's offset.
    struct Segment {
        QFixedPoint offset;
        std::string array; // "[<...>...]TJ\n"
    };
    int slot = -1;
    qreal size = 0;
    std::vector<Segment> segments;
    std::vector<quint16> cids; // a slanted run's glyphs, written glyph by glyph
};

struct CapturedText {
    std::vector<CapturedRun> runs;
    bool clipped = false; // Qt clips the text to its box
    QString unsupported;  // why this text cannot be written here
};

// Receives what QPainter hands a PDF engine for a text, and nothing is
// painted. It claims the PDF engine's features so that QPainter takes the
// same paths it takes for QPdfWriter.
class CaptureEngine : public QPaintEngine {
public:
    CaptureEngine()
        : QPaintEngine(QPaintEngine::AllFeatures
                       & ~(QPaintEngine::PorterDuff | QPaintEngine::PerspectiveTransform
                           | QPaintEngine::ObjectBoundingModeGradients | QPaintEngine::ConicalGradientFill))
    {
    }

    CapturedText* target = nullptr;
    // Whether a glyph of a font already stands for known characters.
    std::function<bool(QFontEngine*, glyph_t)> knowsText;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        const QPaintEngine::DirtyFlags flags = state.state();
        if (flags & (DirtyClipPath | DirtyClipRegion))
            m_clipping = state.clipOperation() != Qt::NoClip;
        else if (flags & DirtyClipEnabled)
            m_clipping = state.isClipEnabled();
    }

    void drawTextItem(const QPointF& p, const QTextItem& textItem) override
    {
        if (!target)
            return;
        const auto& ti = static_cast<const QTextItemInt&>(textItem);
        QFontEngine* fe = ti.fontEngine;
        if (!fe || fe->type() == QFontEngine::Multi) {
            target->unsupported = QStringLiteral("a text item without a single font");
            return;
        }
        // Qt's PDF engine draws such fonts as outlines or synthesizes them.
        const QFontEngine::FaceId face = fe->faceId();
        if (face.filename.isEmpty() || (fe->fsType & 0x200) || fe->fsType == 2) {
            target->unsupported = QStringLiteral("a font Qt does not embed");
            return;
        }
        // A font without an italic face (the CJK fonts behind the italic
        // headings in Japanese and Chinese) is slanted by Qt's engine with
        // its text matrix, which this writer does too; a synthesized bold
        // or stretch it draws another way.
        const int synthesized = fe->synthesized();
        if (synthesized & ~QFontEngine::SynthesizedItalic) {
            target->unsupported = QStringLiteral("a synthesized font style");
            return;
        }
        QVarLengthArray<glyph_t> glyphs;
        QVarLengthArray<QFixedPoint> positions;
        fe->getGlyphPositions(ti.glyphs, QTransform(), ti.flags, glyphs, positions);
        if (glyphs.isEmpty())
            return;
        CapturedRun run;
        run.engine = fe;
        run.slanted = synthesized & QFontEngine::SynthesizedItalic;
        run.position = p;
        run.glyphs.assign(glyphs.begin(), glyphs.end());
        run.offsets.assign(positions.begin(), positions.end());
        run.texts = glyphTextsOf(ti, [&](glyph_t glyph) { return knowsText && knowsText(fe, glyph); });
        if (m_clipping)
            target->clipped = true;
        target->runs.push_back(std::move(run));
    }

    // Anything else a text brings (underlines, strike-outs, a background)
    // is beyond this writer.
    void drawPath(const QPainterPath&) override { refuse(); }
    void drawRects(const QRectF*, int) override { refuse(); }
    void drawRects(const QRect*, int) override { refuse(); }
    void drawLines(const QLineF*, int) override { refuse(); }
    void drawLines(const QLine*, int) override { refuse(); }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { refuse(); }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { refuse(); }
    void drawEllipse(const QRectF&) override { refuse(); }
    void drawPoints(const QPointF*, int) override { refuse(); }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { refuse(); }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { refuse(); }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { refuse(); }

private:
    void refuse()
    {
        if (target)
            target->unsupported = QStringLiteral("text decorations");
    }
    bool m_clipping = false;
};

// A paint device with the metrics of a QPdfWriter on the same page and
// resolution, so that fonts resolve as they do there.
class CaptureDevice : public QPaintDevice {
public:
    CaptureDevice(const QPageLayout& layout, int resolution) : m_layout(layout), m_resolution(resolution) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    CaptureEngine& engine() const { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_layout.paintRectPixels(m_resolution).width();
        case PdmHeight:
            return m_layout.paintRectPixels(m_resolution).height();
        case PdmDpiX:
        case PdmDpiY:
            return m_resolution;
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 1200;
        case PdmWidthMM:
            return qRound(m_layout.paintRect(QPageLayout::Millimeter).width());
        case PdmHeightMM:
            return qRound(m_layout.paintRect(QPageLayout::Millimeter).height());
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QPageLayout m_layout;
    int m_resolution;
    mutable CaptureEngine m_engine;
};

// ----- pages on their way to the writing thread ------------------------------

// A page as the layout left it, copied, so that the layout can go on with
// the next one while this one is written.
struct PageJob {
    double layoutScale = 1;
    std::vector<ReportDocument::TextStyle> newStyles; // styles the document gained since the last page
    std::vector<double> penWidths;
    struct Item {
        ReportDocument::ItemKind kind;
        float x, y, w, h;
        int style;
        QString text; // as drawn: the page number put in
    };
    std::vector<Item> items;
};

// ----- fonts ---------------------------------------------------------------

// One font file as Qt's PDF engine keys them, with the glyphs used so far
// numbered in order of first use from 0 (glyph 0 first), as Qt numbers the
// glyphs of its subsets.
//
// The font's /W array stays Qt's, whole thousandths of the size: text
// extraction (pdftotext -layout) sets its columns by the widths it finds
// there, and even widths exact to the 1/64 grid Qt lays glyphs out on move
// its columns. So most glyphs need a small correction in the TJ array.
struct FontSlot {
    QFontEngine* engine = nullptr; // the first engine seen for the face
    int object = 0;                // the font's object number
    QHash<glyph_t, quint16> cids;
    std::vector<glyph_t> glyphs; // by CID
    std::vector<int> widths;     // by CID, as Qt's subset writes them
    std::vector<QString> texts;  // by CID, what the glyph stands for (first seen); empty when unknown
    std::map<qreal, std::unordered_map<quint64, std::string>> adjustments; // by size
};

// The advance width Qt's font subset records for a glyph, in 1/1000 of the
// font size: Qt rescales each unscaled advance to a 2048-unit em, rounds,
// and rounds again to thousandths.
int qtSubsetWidth(QFontEngine* engine, glyph_t glyph)
{
    QPainterPath path;
    glyph_metrics_t metrics;
    engine->getUnscaledGlyph(glyph, &path, &metrics);
    const qreal emSquare = engine->properties().emSquare.toReal();
    const int advance2048 = qRound(metrics.xoff.toReal() * 2048. / emSquare);
    return qRound(advance2048 * (1000.0 / 2048));
}

// ----- reading back the fonts of a PDF QPdfWriter made ----------------------

struct PdfObjects {
    QByteArray data;
    std::map<int, std::pair<qsizetype, qsizetype>> objects; // number -> [begin, end) of the body
};

// The objects of a PDF written by QPdfWriter: a classic cross-reference
// table, one generation. Empty when the file is not as expected.
PdfObjects readPdfObjects(const QByteArray& data)
{
    PdfObjects pdf;
    pdf.data = data;
    const qsizetype startxref = data.lastIndexOf("startxref");
    if (startxref < 0)
        return {};
    bool ok = false;
    const qsizetype xref = data.mid(startxref + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || xref <= 0 || xref >= data.size() || !data.mid(xref).startsWith("xref"))
        return {};
    const QList<QByteArray> lines = data.mid(xref, startxref - xref).split('\n');
    if (lines.size() < 2)
        return {};
    const QList<QByteArray> head = lines[1].trimmed().split(' ');
    const int first = head.value(0).toInt();
    const int count = head.value(1).toInt();
    std::vector<std::pair<int, qsizetype>> offsets;
    for (int i = 0; i < count && 2 + i < lines.size(); ++i) {
        const QByteArray entry = lines[2 + i].trimmed();
        if (entry.endsWith('n'))
            offsets.push_back({first + i, entry.left(10).toLongLong()});
    }
    std::vector<qsizetype> starts;
    for (const auto& o : offsets)
        starts.push_back(o.second);
    starts.push_back(xref);
    std::sort(starts.begin(), starts.end());
    for (const auto& [number, offset] : offsets) {
        const qsizetype next = *std::upper_bound(starts.begin(), starts.end(), offset);
        const QByteArray header = QByteArray::number(number) + " 0 obj";
        if (!data.mid(offset, header.size()).startsWith(header))
            return {};
        const qsizetype begin = offset + header.size();
        const qsizetype end = data.lastIndexOf("endobj", next);
        if (end < begin)
            return {};
        pdf.objects[number] = {begin, end};
    }
    return pdf;
}

// The dictionary part of an object and its stream data (empty for none).
std::pair<QByteArray, QByteArray> splitObject(const PdfObjects& pdf, int number)
{
    const auto [begin, end] = pdf.objects.at(number);
    const QByteArray body = pdf.data.mid(begin, end - begin);
    const qsizetype stream = body.indexOf("stream\n");
    if (stream < 0)
        return {body, QByteArray()};
    qsizetype dataEnd = body.lastIndexOf("endstream");
    if (dataEnd < stream)
        return {body, QByteArray()};
    // QPdfWriter puts a line break between the data and "endstream".
    if (dataEnd > 0 && body[dataEnd - 1] == '\n')
        --dataEnd;
    return {body.left(stream + 7), body.mid(stream + 7, dataEnd - stream - 7)};
}

// The widths a CIDFont dictionary gives, by CID: "/W [c [w ...] c1 c2 w ...]"
// or "/DW w".
std::optional<std::map<int, int>> readWidths(const QByteArray& dictionary, int glyphCount)
{
    std::map<int, int> widths;
    static const QRegularExpression dw(QStringLiteral("/DW\\s+(-?\\d+)"));
    const QString text = QString::fromLatin1(dictionary);
    if (const auto m = dw.match(text); m.hasMatch()) {
        for (int cid = 0; cid < glyphCount; ++cid)
            widths[cid] = m.captured(1).toInt();
        return widths;
    }
    const qsizetype at = text.indexOf(QLatin1String("/W ["));
    if (at < 0)
        return std::nullopt;
    QStringList tokens;
    int depth = 0;
    QString token;
    for (qsizetype i = at + 3; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'[' || c == u']') {
            if (!token.isEmpty())
                tokens << token;
            token.clear();
            tokens << QString(c);
            depth += c == u'[' ? 1 : -1;
            if (depth == 0)
                break;
        } else if (c.isSpace()) {
            if (!token.isEmpty())
                tokens << token;
            token.clear();
        } else {
            token += c;
        }
    }
    // tokens: [ c [ w w ] c1 c2 w ... ]
    for (int i = 1; i < tokens.size() - 1;) {
        const int first = tokens[i].toInt();
        if (tokens.value(i + 1) == QLatin1String("[")) {
            int cid = first;
            for (i += 2; i < tokens.size() && tokens[i] != QLatin1String("]"); ++i)
                widths[cid++] = tokens[i].toInt();
            ++i;
        } else {
            const int last = tokens.value(i + 1).toInt();
            const int width = tokens.value(i + 2).toInt();
            for (int cid = first; cid <= last; ++cid)
                widths[cid] = width;
            i += 3;
        }
    }
    return widths;
}

// A ToUnicode CMap for a font subset: each glyph (by CID) to the
// characters it stands for, as UTF-16; glyphs that stand for nothing known
// are left out.
QByteArray toUnicodeMap(const FontSlot& slot)
{
    QByteArray entries;
    int count = 0;
    QByteArray blocks;
    const auto endBlock = [&] {
        if (count == 0)
            return;
        blocks += QByteArray::number(count) + " beginbfchar\n" + entries + "endbfchar\n";
        entries.clear();
        count = 0;
    };
    for (size_t cid = 0; cid < slot.texts.size(); ++cid) {
        const QString& text = slot.texts[cid];
        if (text.isEmpty())
            continue;
        std::string line = "<";
        appendHex4(line, quint16(cid));
        line += "> <";
        for (const QChar c : text)
            appendHex4(line, c.unicode());
        line += ">\n";
        entries.append(line.data(), qsizetype(line.size()));
        if (++count == 100) // at most 100 entries a block
            endBlock();
    }
    endBlock();
    return "/CIDInit /ProcSet findresource begin\n"
           "12 dict begin\n"
           "begincmap\n"
           "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
           "/CMapName /Adobe-Identity-UCS def\n"
           "/CMapType 2 def\n"
           "1 begincodespacerange\n"
           "<0000> <FFFF>\n"
           "endcodespacerange\n"
        + blocks
        + "endcmap\n"
          "CMapName currentdict /CMap defineresource pop\n"
          "end\n"
          "end";
}

} // namespace

// ----- the writer ------------------------------------------------------------

struct ReportPdfWriter::Private {
    QIODevice& out;
    PageDescription page;
    int resolution;
    QString title;
    QString creator;

    Status status = Status::Ok;
    QString reason;

    // Output.
    std::string buffer;
    qint64 written = 0;
    std::vector<qint64> offsets{0}; // by object number; 0 is the free head
    std::vector<int> pageObjects;
    int catalogObject = 0;
    int pagesObject = 0;

    // Page geometry, as QPdfWriter sets it up.
    std::string pageSetup; // the matrices that start every page's content
    std::string mediaBox;

    // Text layout through Qt.
    std::unique_ptr<CaptureDevice> device;
    std::unique_ptr<QPainter> painter;
    std::vector<ReportDocument::TextStyle> styles;
    std::vector<double> penWidths;
    std::vector<QFont> fonts; // by style
    struct TextKey {
        int style;
        float w, h;
        QString text;
        bool operator==(const TextKey& o) const
        {
            return style == o.style && w == o.w && h == o.h && text == o.text;
        }
    };
    friend size_t qHash(const TextKey& key, size_t seed = 0)
    {
        return qHashMulti(seed, key.style, key.w, key.h, key.text);
    }
    QHash<TextKey, std::shared_ptr<const CapturedText>> texts;
    qint64 laidOut = 0;
    qint64 reused = 0;
    QSet<QFontEngine*> heldEngines;

    // Fonts.
    std::vector<FontSlot> fontSlots;
    QHash<QFontEngine::FaceId, int> slotByFace;
    QHash<QFontEngine*, int> slotByEngine; // engines are held, so never reused

    // The page being written.
    std::string content;
    std::vector<int> pageFonts; // slot indexes

    // Compressing a page's content is a fifth of the writing: it is done on
    // a thread of its own while the next pages are laid out. The page's
    // object numbers are taken when its content is done, and its objects
    // written in page order once compressed, as they were when the
    // compression ran here: the file is the same byte for byte.
    struct PendingPage {
        std::string content;
        std::string compressed;
        uLongf length = 0;
        bool compressedOk = false;
        bool outOfMemory = false;
        bool done = false; // under compressMutex
        int contentsObject = 0;
        int pageObject = 0;
        std::vector<int> fonts;
    };
    std::thread compressor; // none where no thread could be had: compressed here
    std::mutex compressMutex;
    std::condition_variable compressWork;
    std::condition_variable compressDone;
    std::deque<std::shared_ptr<PendingPage>> toCompress;  // the compressing thread's
    std::deque<std::shared_ptr<PendingPage>> pendingPages; // in page order, not yet written
    bool compressorStops = false;
    static constexpr size_t maxPendingPages = 4; // keeps memory flat
    int currentSlot = -1;
    qreal currentSize = -1;

    Private(QIODevice& device, const PageDescription& p, int res, const QString& t, const QString& c)
        : out(device), page(p), resolution(res), title(t), creator(c)
    {
    }

    // The writing thread, and the pages waiting for it. The layout runs on
    // the caller's thread: Qt shapes each name twice, once in the layout to
    // see whether it fits its column and once here to place its glyphs, and
    // with a second core free the layout's third of the work is taken off
    // the writing's two.
    std::thread worker;
    std::mutex mutex;
    std::condition_variable jobReady;
    std::condition_variable spaceFree;
    std::deque<std::unique_ptr<PageJob>> jobs;
    static constexpr size_t maxWaitingPages = 4; // keeps memory flat
    bool noMoreJobs = false;
    bool abandoned = false;
    std::atomic<bool> failed{false};
    bool finished = false;
    std::deque<std::string> output; // bytes made, not yet on the device
    bool outputFailed = false;       // the device refused them
    size_t stylesSent = 0;

    void releaseQtObjects()
    {
        painter.reset();
        device.reset();
        fonts.clear();
        texts.clear();
        for (QFontEngine* engine : std::as_const(heldEngines))
            if (!engine->ref.deref())
                delete engine;
        heldEngines.clear();
    }

    // The writing thread's life: every Qt object it uses is made, used and
    // destroyed there.
    void run()
    {
        // A writer that cannot start takes the pages and drops them, so
        // that the caller is never left waiting; post() refuses them once
        // it sees the failure.
        try {
            start();
        } catch (const std::bad_alloc&) {
            ranOutOfMemory();
        }
        for (;;) {
            std::unique_ptr<PageJob> job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                jobReady.wait(lock, [&] { return !jobs.empty() || noMoreJobs || abandoned; });
                if (abandoned || (jobs.empty() && noMoreJobs))
                    break;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            spaceFree.notify_one();
            if (status == Status::Ok) {
                try {
                    if (!writePage(*job))
                        failed = true;
                } catch (const std::bad_alloc&) {
                    ranOutOfMemory();
                }
            }
        }
        bool abandonedNow;
        {
            std::lock_guard<std::mutex> lock(mutex);
            abandonedNow = abandoned;
        }
        if (!abandonedNow && status == Status::Ok) {
            try {
                finished = finish();
            } catch (const std::bad_alloc&) {
                ranOutOfMemory();
            }
        }
        stopCompressor();
        releaseQtObjects();
    }

    void startCompressor()
    {
        try {
            compressor = std::thread([this] { compressPages(); });
        } catch (const std::system_error&) {
            // No thread to be had: pages are compressed as they are done.
        }
    }

    void stopCompressor()
    {
        {
            std::lock_guard<std::mutex> lock(compressMutex);
            compressorStops = true;
        }
        compressWork.notify_one();
        if (compressor.joinable())
            compressor.join();
    }

    // The compressing thread: pages in the order they come, until told to
    // stop (whatever is left then is no longer wanted).
    void compressPages()
    {
        for (;;) {
            std::shared_ptr<PendingPage> page;
            {
                std::unique_lock<std::mutex> lock(compressMutex);
                compressWork.wait(lock, [&] { return compressorStops || !toCompress.empty(); });
                if (compressorStops)
                    return;
                page = std::move(toCompress.front());
                toCompress.pop_front();
            }
            compress(*page);
            {
                std::lock_guard<std::mutex> lock(compressMutex);
                page->done = true;
            }
            compressDone.notify_all();
        }
    }

    static void compress(PendingPage& page)
    {
        try {
            page.compressed.resize(size_t(compressBound(uLong(page.content.size()))));
            page.length = uLongf(page.compressed.size());
            page.compressedOk = compress2(reinterpret_cast<Bytef*>(page.compressed.data()), &page.length,
                                          reinterpret_cast<const Bytef*>(page.content.data()),
                                          uLong(page.content.size()), compressionLevel)
                == Z_OK;
        } catch (const std::bad_alloc&) {
            page.outOfMemory = true;
        }
        page.content = std::string();
    }

    void ranOutOfMemory()
    {
        status = Status::OutOfMemory;
        failed = true;
    }

    bool post(std::unique_ptr<PageJob> job)
    {
        std::unique_lock<std::mutex> lock(mutex);
        spaceFree.wait(lock, [&] { return jobs.size() < maxWaitingPages || failed; });
        if (failed)
            return false;
        jobs.push_back(std::move(job));
        lock.unlock();
        jobReady.notify_one();
        return true;
    }

    void stop(bool abandon)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            noMoreJobs = true;
            abandoned = abandon;
        }
        jobReady.notify_one();
        if (worker.joinable())
            worker.join();
    }

    void giveUp(const QString& why)
    {
        if (status == Status::Ok) {
            status = Status::Unsupported;
            reason = why;
        }
    }

    int newObject()
    {
        offsets.push_back(-1);
        return int(offsets.size() - 1);
    }

    void beginObject(int number)
    {
        offsets[size_t(number)] = written + buffer.size();
        appendInt(buffer, number);
        buffer.append(" 0 obj\n");
    }

    // Hands what is written so far to the caller's thread, which puts it on
    // the device: the device and whatever it raises belong to that thread.
    void flush(bool always = false)
    {
        if (!always && buffer.size() < (1 << 16))
            return;
        written += qint64(buffer.size());
        {
            std::lock_guard<std::mutex> lock(mutex);
            output.push_back(std::move(buffer));
        }
        buffer = std::string();
        buffer.reserve(1 << 17);
    }

    // On the caller's thread: writes the bytes the writing thread has made.
    bool drain()
    {
        std::deque<std::string> ready;
        {
            std::lock_guard<std::mutex> lock(mutex);
            ready.swap(output);
        }
        for (const std::string& chunk : ready) {
            if (outputFailed)
                break;
            if (out.write(chunk.data(), qint64(chunk.size())) != qint64(chunk.size())) {
                outputFailed = true;
                failed = true;
            }
        }
        return !outputFailed;
    }

    void start()
    {
        startCompressor();
        buffer.reserve(1 << 17);
        buffer.append("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
        catalogObject = newObject();
        pagesObject = newObject();

        // The painter's scale to millimetres, then to text units, as a
        // ReportPagePainter sets it up on a device of this resolution.
        const QPageLayout& layout = page.pageLayout;
        device = std::make_unique<CaptureDevice>(layout, resolution);
        device->engine().knowsText = [this](QFontEngine* engine, glyph_t glyph) {
            const auto slot = slotByEngine.constFind(engine);
            if (slot == slotByEngine.cend())
                return false;
            const FontSlot& font = fontSlots[size_t(*slot)];
            const auto cid = font.cids.constFind(glyph);
            return cid != font.cids.cend() && !font.texts[*cid].isEmpty();
        };
        painter = std::make_unique<QPainter>(device.get());
        painter->scale(resolution / 25.4, resolution / 25.4);
        painter->scale(ReportUnits::millimetresPerTextUnit, ReportUnits::millimetresPerTextUnit);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(Qt::black);

        // QPdfWriter's page: the full sheet in whole points; drawing starts
        // at the margins rounded to whole device dots, y downwards. Then the
        // painter's own transformation.
        const QRect full = layout.fullRectPoints();
        const qreal scale = 72. / resolution;
        QTransform pageMatrix(scale, 0.0, 0.0, -scale, 0.0, full.height());
        if (layout.mode() != QPageLayout::FullPageMode) {
            const QRect r = layout.paintRectPixels(resolution);
            pageMatrix.translate(r.left(), r.top());
        }
        for (const QTransform& m : {pageMatrix, painter->worldTransform()}) {
            for (const qreal v : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()}) {
                appendReal(pageSetup, v);
                pageSetup.push_back(' ');
            }
            pageSetup.append("cm\n");
        }
        mediaBox = "[0 0 " + std::to_string(full.width()) + ' ' + std::to_string(full.height()) + ']';
    }

    const QFont& fontFor(int style)
    {
        for (size_t i = fonts.size(); i < styles.size(); ++i)
            fonts.push_back(reportFont(styles[i]));
        return fonts[size_t(style)];
    }

    // What QPainter::drawText gives Qt's PDF engine for this text in a box
    // of this size whose corner is the origin.
    std::shared_ptr<const CapturedText> layOut(int style, float w, float h, const QString& text)
    {
        TextKey key{style, w, h, text};
        if (const auto found = texts.constFind(key); found != texts.cend()) {
            ++reused;
            return *found;
        }
        auto captured = std::make_shared<CapturedText>();
        const double k = ReportUnits::textUnitsPerMillimetre;
        painter->setFont(fontFor(style));
        const int align = int(styles[size_t(style)].alignment & Qt::AlignHorizontal_Mask);
        device->engine().target = captured.get();
        painter->drawText(QRectF(0, 0, w * k, h * k), ReportDocument::textFlags | align, text);
        device->engine().target = nullptr;
        for (CapturedRun& run : captured->runs) {
            if (!heldEngines.contains(run.engine)) {
                run.engine->ref.ref();
                heldEngines.insert(run.engine);
            }
            if (captured->unsupported.isEmpty())
                encode(run);
        }
        ++laidOut;
        if (texts.size() >= maxCachedTexts)
            texts.clear();
        texts.insert(std::move(key), captured);
        return captured;
    }

    int slotFor(QFontEngine* engine)
    {
        if (const auto known = slotByEngine.constFind(engine); known != slotByEngine.cend())
            return *known;
        const int slot = slotForFace(engine);
        slotByEngine.insert(engine, slot);
        return slot;
    }

    int slotForFace(QFontEngine* engine)
    {
        const QFontEngine::FaceId face = engine->faceId();
        if (const auto found = slotByFace.constFind(face); found != slotByFace.cend())
            return *found;
        FontSlot slot;
        slot.engine = engine;
        slot.object = newObject();
        fontSlots.push_back(std::move(slot));
        cidFor(fontSlots.back(), 0);
        slotByFace.insert(face, int(fontSlots.size() - 1));
        return int(fontSlots.size() - 1);
    }

    quint16 cidFor(FontSlot& slot, glyph_t glyph)
    {
        if (const auto found = slot.cids.constFind(glyph); found != slot.cids.cend())
            return *found;
        if (slot.glyphs.size() >= 0xFFFF) {
            // More than a subset can number: left to Qt's own engine.
            giveUp(QStringLiteral("a font with more glyphs than a subset holds"));
            return 0;
        }
        const auto cid = quint16(slot.glyphs.size());
        slot.cids.insert(glyph, cid);
        slot.glyphs.push_back(glyph);
        slot.widths.push_back(qtSubsetWidth(slot.engine, glyph));
        slot.texts.emplace_back();
        return cid;
    }

    // What a TJ array needs between a glyph and the next one Qt placed
    // `distance` further on: the difference from the glyph's width in the
    // font's /W array, in thousandths of the font size (a positive number
    // moves the next glyph left); empty when there is none. The same pairs
    // come back on every row, so the numbers are formatted once.
    const std::string& adjustment(FontSlot& slot, qreal size, quint16 cid, QFixed distance)
    {
        const quint64 key = quint64(cid) << 32 | quint32(distance.value());
        auto& bySize = slot.adjustments[size];
        auto found = bySize.find(key);
        if (found != bySize.end())
            return found->second;
        std::string text;
        const double error = slot.widths[cid] * size / 1000 - distance.toReal();
        if (std::abs(error) > positionTolerance)
            appendAdjustment(text, error * 1000 / size);
        return bySize.emplace(key, std::move(text)).first->second;
    }

    // Numbers the run's glyphs in its font (in order of first use, which is
    // the order they are written in: a text is laid out just before it is
    // first written) and writes its TJ arrays, which do not depend on where
    // the text goes.
    void encode(CapturedRun& run)
    {
        run.slot = slotFor(run.engine);
        run.size = run.engine->fontDef.pixelSize;
        FontSlot& slot = fontSlots[size_t(run.slot)];
        if (run.slanted) {
            run.cids.reserve(run.glyphs.size());
            for (const glyph_t glyph : run.glyphs)
                run.cids.push_back(cidFor(slot, glyph));
        }
        quint16 previousCid = 0;
        for (size_t i = 0; i < run.glyphs.size() && !run.slanted; ++i) {
            const QFixedPoint at = run.offsets[i];
            const quint16 cid = cidFor(slot, run.glyphs[i]);
            if (i == 0 || at.y != run.offsets[i - 1].y) {
                if (i > 0)
                    run.segments.back().array.append(">]TJ\n");
                run.segments.push_back({at, "[<"});
            } else {
                const std::string& adjust = adjustment(slot, run.size, previousCid, at.x - run.offsets[i - 1].x);
                if (!adjust.empty()) {
                    std::string& array = run.segments.back().array;
                    array.push_back('>');
                    array.append(adjust);
                    array.push_back('<');
                }
            }
            appendHex4(run.segments.back().array, cid);
            previousCid = cid;
        }
        if (!run.segments.empty())
            run.segments.back().array.append(">]TJ\n");
        // A glyph keeps the characters it first stood for: the text map
        // has one entry a glyph.
        for (const auto& [glyph, text] : run.texts) {
            if (glyph == 0) // .notdef: drawn for whatever the font lacks
                continue;
            const auto cid = slot.cids.constFind(glyph);
            if (cid != slot.cids.cend() && slot.texts[*cid].isEmpty())
                slot.texts[*cid] = text;
        }
        // Kept texts are written again, never encoded again.
        run.texts = GlyphTexts();
    }

    // A synthesized italic as Qt's engine writes it: a text matrix slanted
    // by 0.3, and each glyph reached from the one before by a Td through
    // the slant, in the same arithmetic. A slanted glyph placed through a
    // TJ array lands a hair away from Qt's, enough for a renderer to shade
    // it differently; there are only a few such texts on a page (the
    // headings, in languages whose font has no italic face).
    void writeSlanted(const CapturedRun& run, QFixed originX, QFixed originY)
    {
        content.append("1 0 .3 -1 0 0 Tm\n");
        double lastX = 0;
        double lastY = 0;
        for (size_t i = 0; i < run.cids.size(); ++i) {
            const double y = (originY + run.offsets[i].y).toReal();
            const double x = (originX + run.offsets[i].x).toReal() + .3 * y;
            appendReal(content, x - lastX);
            content.push_back(' ');
            appendReal(content, lastY - y);
            content.append(" Td <");
            appendHex4(content, run.cids[i]);
            content.append("> Tj\n");
            lastX = x;
            lastY = y;
        }
    }

    void writeText(const CapturedText& text, const QRectF& box)
    {
        if (text.runs.empty())
            return;
        if (text.clipped) {
            content.append("q\n");
            for (const qreal v : {box.x(), box.y(), box.width(), box.height()}) {
                appendReal(content, v);
                content.push_back(' ');
            }
            content.append("re W n\n");
        }
        for (const CapturedRun& run : text.runs) {
            const FontSlot& slot = fontSlots[size_t(run.slot)];
            if (std::find(pageFonts.begin(), pageFonts.end(), run.slot) == pageFonts.end())
                pageFonts.push_back(run.slot);
            content.append("BT\n");
            if (run.slot != currentSlot || run.size != currentSize) {
                content.append("/F");
                appendInt(content, slot.object);
                content.push_back(' ');
                appendReal(content, run.size);
                content.append(" Tf\n");
                currentSlot = run.slot;
                currentSize = run.size;
            }
            // Qt's engine rounds the item's position to its grid and adds
            // each glyph's offset, all in text units.
            const QFixed originX = QFixed::fromReal(box.x() + run.position.x());
            const QFixed originY = QFixed::fromReal(box.y() + run.position.y());
            if (run.slanted) {
                writeSlanted(run, originX, originY);
                content.append("ET\n");
                continue;
            }
            for (const CapturedRun::Segment& segment : run.segments) {
                content.append("1 0 0 -1 ");
                appendReal(content, (originX + segment.offset.x).toReal());
                content.push_back(' ');
                appendReal(content, (originY + segment.offset.y).toReal());
                content.append(" Tm\n");
                content.append(segment.array);
            }
            content.append("ET\n");
        }
        if (text.clipped) {
            content.append("Q\n");
            // The text state set inside the clip is gone with it.
            currentSlot = -1;
        }
    }

    void writeLine(const PageJob::Item& item, double penWidth)
    {
        // As QPainter strokes a pen of this width with flat caps.
        appendReal(content, penWidth);
        content.append(" w 0 J 2 j [] 0 d\n");
        const double k = ReportUnits::textUnitsPerMillimetre;
        appendReal(content, item.x * k);
        content.push_back(' ');
        appendReal(content, item.y * k);
        content.append(" m\n");
        appendReal(content, (item.x + item.w) * k);
        content.push_back(' ');
        appendReal(content, (item.y + item.h) * k);
        content.append(" l\nS\n");
    }

    bool writePage(const PageJob& job)
    {
        // Texts are laid out here at the report's own size; a layout scaled
        // down to a narrow page is left to Qt's engine.
        if (job.layoutScale != 1) {
            giveUp(QStringLiteral("the layout is scaled to the page"));
            return false;
        }
        styles.insert(styles.end(), job.newStyles.begin(), job.newStyles.end());
        penWidths = job.penWidths;
        content.clear();
        pageFonts.clear();
        currentSlot = -1;
        currentSize = -1;
        content.append("q\n");
        content.append(pageSetup);
        content.append("0 g 0 G\n");
        const double k = ReportUnits::textUnitsPerMillimetre;
        for (const PageJob::Item& item : job.items) {
            if (item.kind == ReportDocument::ItemKind::Line) {
                writeLine(item, penWidths[size_t(item.style)]);
                continue;
            }
            if (styles[size_t(item.style)].underline) {
                giveUp(QStringLiteral("underlined text"));
                break;
            }
            const auto captured = layOut(item.style, item.w, item.h, item.text);
            if (!captured->unsupported.isEmpty()) {
                giveUp(captured->unsupported);
                break;
            }
            writeText(*captured, QRectF(item.x * k, item.y * k, item.w * k, item.h * k));
        }
        if (status != Status::Ok)
            return false;
        content.append("Q\n");
        return writePageObjects();
    }

    // The page just laid out: its numbers now, its objects once compressed.
    bool writePageObjects()
    {
        auto page = std::make_shared<PendingPage>();
        page->content = std::move(content);
        content = std::string();
        page->contentsObject = newObject();
        page->pageObject = newObject();
        pageObjects.push_back(page->pageObject);
        page->fonts = pageFonts;
        if (compressor.joinable()) {
            {
                std::lock_guard<std::mutex> lock(compressMutex);
                toCompress.push_back(page);
            }
            compressWork.notify_one();
        } else {
            compress(*page);
            page->done = true;
        }
        pendingPages.push_back(std::move(page));
        return writeCompressedPages(maxPendingPages);
    }

    // Writes the waiting pages that are compressed, in order, waiting for
    // them while more than `keep` wait.
    bool writeCompressedPages(size_t keep)
    {
        while (!pendingPages.empty()) {
            const std::shared_ptr<PendingPage> page = pendingPages.front();
            {
                std::unique_lock<std::mutex> lock(compressMutex);
                if (!page->done) {
                    if (pendingPages.size() <= keep)
                        return true;
                    compressDone.wait(lock, [&] { return page->done; });
                }
            }
            pendingPages.pop_front();
            if (!writeCompressedPage(*page))
                return false;
        }
        return true;
    }

    bool writeCompressedPage(const PendingPage& page)
    {
        if (page.outOfMemory) {
            ranOutOfMemory();
            return false;
        }
        if (!page.compressedOk) {
            status = Status::WriteError;
            return false;
        }
        const int contents = page.contentsObject;
        const uLongf length = page.length;
        beginObject(contents);
        buffer.append("<< /Length ");
        appendInt(buffer, qint64(length));
        buffer.append(" /Filter /FlateDecode >>\nstream\n");
        buffer.append(page.compressed.data(), size_t(length));
        buffer.append("\nendstream\nendobj\n");

        const int pageObject = page.pageObject;
        beginObject(pageObject);
        buffer.append("<< /Type /Page /Parent ");
        appendInt(buffer, pagesObject);
        buffer.append(" 0 R /MediaBox ");
        buffer.append(mediaBox);
        buffer.append(" /Resources << /ProcSet [/PDF /Text] /Font <<");
        for (const int slotIndex : page.fonts) {
            const int object = fontSlots[size_t(slotIndex)].object;
            buffer.append(" /F");
            appendInt(buffer, object);
            buffer.push_back(' ');
            appendInt(buffer, object);
            buffer.append(" 0 R");
        }
        buffer.append(" >> >> /Contents ");
        appendInt(buffer, contents);
        buffer.append(" 0 R >>\nendobj\n");
        flush();
        return true;
    }

    // Qt's own font objects for a slot: its glyphs drawn through a
    // QPdfWriter in CID order, so that Qt numbers them as this writer did,
    // then copied over with new object numbers.
    bool writeFont(const FontSlot& slot)
    {
        QBuffer side;
        side.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&side);
            writer.setResolution(resolution);
            QPainter p(&writer);
            QRawFont raw;
            QRawFontPrivate::get(raw)->setFontEngine(slot.engine);
            QGlyphRun run;
            run.setRawFont(raw);
            QList<quint32> glyphs(slot.glyphs.begin(), slot.glyphs.end());
            run.setGlyphIndexes(glyphs);
            run.setPositions(QList<QPointF>(glyphs.size(), QPointF(0, 100)));
            p.drawGlyphRun(QPointF(0, 0), run);
        }
        const PdfObjects pdf = readPdfObjects(side.data());
        int type0 = 0;
        for (const auto& [number, extent] : pdf.objects) {
            const QByteArray body = pdf.data.mid(extent.first, extent.second - extent.first);
            if (body.contains("/Subtype /Type0")) {
                if (type0)
                    return false;
                type0 = number;
            }
        }
        if (!type0)
            return false;

        // Copy the font's objects, numbering them anew.
        std::map<int, int> renumbered{{type0, slot.object}};
        std::vector<int> pending{type0};
        static const QRegularExpression reference(QStringLiteral("(\\d+) 0 R"));
        bool widthsChecked = false;
        while (!pending.empty()) {
            const int number = pending.back();
            pending.pop_back();
            if (!pdf.objects.count(number))
                return false;
            auto [dictionary, stream] = splitObject(pdf, number);
            if (stream.contains("/CMapName /Adobe-Identity-UCS")) {
                // Qt's map gives each glyph the first code point that
                // reaches it: a blank becomes a tab (Qt draws a tab with the
                // space glyph), and ligatures, clusters and characters
                // beyond the BMP get nothing. This writer knows better.
                stream = toUnicodeMap(slot);
                dictionary = "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n";
            }
            if (dictionary.contains("/Subtype /CIDFontType2")) {
                // The pages were written against these widths; they also
                // show that Qt numbered the glyphs as this writer did.
                const auto widths = readWidths(dictionary, int(slot.glyphs.size()));
                if (!widths || widths->size() != slot.widths.size())
                    return false;
                for (size_t cid = 0; cid < slot.widths.size(); ++cid) {
                    const auto w = widths->find(int(cid));
                    if (w == widths->end() || w->second != slot.widths[cid])
                        return false;
                }
                widthsChecked = true;
            }
            QString text = QString::fromLatin1(dictionary);
            QString rewritten;
            qsizetype last = 0;
            for (auto it = reference.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                const int old = m.captured(1).toInt();
                auto found = renumbered.find(old);
                if (found == renumbered.end()) {
                    found = renumbered.emplace(old, newObject()).first;
                    pending.push_back(old);
                }
                rewritten += QStringView(text).mid(last, m.capturedStart() - last);
                rewritten += QString::number(found->second) + QLatin1String(" 0 R");
                last = m.capturedEnd();
            }
            rewritten += QStringView(text).mid(last);
            beginObject(renumbered.at(number));
            QByteArray body = rewritten.toLatin1();
            while (body.startsWith('\n'))
                body.remove(0, 1);
            buffer.append(body.constData(), size_t(body.size()));
            if (!stream.isEmpty()) {
                buffer.append(stream.constData(), size_t(stream.size()));
                buffer.append("\nendstream\n");
            } else if (!body.endsWith('\n')) {
                buffer.append(1, '\n');
            }
            buffer.append("endobj\n");
            flush();
        }
        return widthsChecked;
    }

    bool finish()
    {
        if (status != Status::Ok)
            return false;
        if (pageObjects.empty()) {
            content = "q\n" + pageSetup + "Q\n";
            pageFonts.clear();
            if (!writePageObjects())
                return false;
        }
        if (!writeCompressedPages(0))
            return false;
        for (const FontSlot& slot : fontSlots)
            if (!writeFont(slot)) {
                giveUp(QStringLiteral("the font objects Qt made are not as expected"));
                return false;
            }

        beginObject(pagesObject);
        buffer.append("<< /Type /Pages /Kids [");
        for (const int object : pageObjects) {
            buffer.push_back(' ');
            appendInt(buffer, object);
            buffer.append(" 0 R");
            flush();
        }
        buffer.append(" ] /Count ");
        appendInt(buffer, qint64(pageObjects.size()));
        buffer.append(" >>\nendobj\n");

        beginObject(catalogObject);
        buffer.append("<< /Type /Catalog /Pages ");
        appendInt(buffer, pagesObject);
        buffer.append(" 0 R >>\nendobj\n");

        const int infoObject = newObject();
        beginObject(infoObject);
        const QDateTime now = QDateTime::currentDateTime();
        QByteArray date = now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
        const int offset = now.offsetFromUtc();
        if (offset == 0)
            date += 'Z';
        else
            date += QStringLiteral("%1%2'%3'")
                        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                        .arg(std::abs(offset) / 3600, 2, 10, QLatin1Char('0'))
                        .arg((std::abs(offset) / 60) % 60, 2, 10, QLatin1Char('0'))
                        .toLatin1();
        const QByteArray info = "<< /Title " + pdfTextString(title) + "\n/Creator " + pdfTextString(creator)
                                + "\n/Producer " + pdfTextString(QStringLiteral("zendrik")) + "\n/CreationDate (D:"
                                + date + ") >>\nendobj\n";
        buffer.append(info.constData(), size_t(info.size()));

        const qint64 xref = written + buffer.size();
        buffer.append("xref\n0 ");
        appendInt(buffer, qint64(offsets.size()));
        buffer.append("\n0000000000 65535 f \n");
        for (size_t i = 1; i < offsets.size(); ++i) {
            if (offsets[i] < 0) {
                buffer.append("0000000000 00000 f \n");
            } else {
                char entry[32];
                std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offsets[i]));
                buffer.append(entry, 20);
            }
            flush();
        }
        buffer.append("trailer\n<< /Size ");
        appendInt(buffer, qint64(offsets.size()));
        buffer.append(" /Info ");
        appendInt(buffer, infoObject);
        buffer.append(" 0 R /Root ");
        appendInt(buffer, catalogObject);
        buffer.append(" 0 R >>\nstartxref\n");
        appendInt(buffer, xref);
        buffer.append("\n%%EOF\n");
        flush(true);
        return true;
    }
};

ReportPdfWriter::ReportPdfWriter(QIODevice& out, const PageDescription& page, int resolution, const QString& title,
                                 const QString& creator)
    : d(std::make_unique<Private>(out, page, resolution, title, creator))
{
    d->worker = std::thread([this] { d->run(); });
}

bool ReportPdfWriter::available()
{
    return true;
}

ReportPdfWriter::~ReportPdfWriter()
{
    d->stop(true);
}

bool ReportPdfWriter::takePage(const ReportDocument& document, int page)
{
    // The page is written on the other thread: the caller's chance to end
    // the run comes here, once a page, as it would while painting one.
    App::checkInterrupt();
    if (!d->drain() || d->failed)
        return false;
    auto job = std::make_unique<PageJob>();
    job->layoutScale = document.layoutScale();
    // A second layout of the same report (a collated copy) numbers the
    // same styles in the same order, and may not have met them all yet.
    const auto& styles = document.styles();
    if (styles.size() > d->stylesSent) {
        job->newStyles.assign(styles.begin() + qsizetype(d->stylesSent), styles.end());
        d->stylesSent = styles.size();
    }
    job->penWidths = document.penWidths();
    document.forEachItem(page, [&](const ReportDocument::ItemView& item) {
        job->items.push_back({item.kind, item.x, item.y, item.w, item.h, item.style,
                              item.kind == ReportDocument::ItemKind::PageNumberText
                                  ? ReportDocument::drawnText(item, page)
                                  : item.text.toString()});
    });
    return d->post(std::move(job)) && d->drain();
}

bool ReportPdfWriter::finish()
{
    d->stop(false);
    return d->drain() && d->finished && d->status == Status::Ok;
}

void ReportPdfWriter::abandon()
{
    d->stop(true);
}

ReportPdfWriter::Status ReportPdfWriter::status() const
{
    return d->outputFailed ? Status::WriteError : d->status;
}

QString ReportPdfWriter::unsupportedReason() const
{
    return d->reason;
}

qint64 ReportPdfWriter::textsLaidOut() const
{
    return d->laidOut;
}

qint64 ReportPdfWriter::textsReused() const
{
    return d->reused;
}
