#include "outputs/report/reportpdfshaper.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QtGui/private/qtextengine_p.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <unordered_map>

namespace {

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


// What one shaper has learnt of a font face, whichever of its engines
// (sizes, a slanted italic) it met the face through.
struct FaceFacts {
    // By glyph: the shaper has handed on the glyph's text.
    std::vector<bool> textTold;
    // By glyph: qtSubsetWidth, or -1 until measured (glyph outlines are
    // loaded for it, which is slow to do again).
    std::vector<int> widths;

    void tell(glyph_t glyph)
    {
        if (glyph >= textTold.size())
            textTold.resize(size_t(glyph) + 1);
        textTold[glyph] = true;
    }
    int width(QFontEngine* engine, glyph_t glyph)
    {
        if (glyph >= widths.size())
            widths.resize(size_t(glyph) + 1, -1);
        int& known = widths[glyph];
        if (known < 0)
            known = qtSubsetWidth(engine, glyph);
        return known;
    }
};

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0);
}

// One item of shaped text in one font, as Qt hands it to a paint engine.
struct ShapedItem {
    const QGlyphLayout& glyphs;
    const QChar* chars;
    int numChars;
    const unsigned short* logClusters;
    QFontEngine* engine;
    QTextItem::RenderFlags flags;
};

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
// Clusters whose glyphs all have their text already (`known`, by glyph) are
// passed over: after the first rows almost every glyph has.
GlyphTexts glyphTextsOf(const ShapedItem& item, const std::vector<bool>& knownGlyphs)
{
    const auto known = [&](glyph_t glyph) { return glyph < knownGlyphs.size() && knownGlyphs[glyph]; };
    GlyphTexts texts;
    const QGlyphLayout& glyphs = item.glyphs;
    if (!item.chars || !item.logClusters || item.numChars <= 0 || glyphs.numGlyphs <= 0)
        return texts;
    // Cluster values count from the item's first glyph (a font's share of
    // a text that several fonts draw starts at its own first cluster).
    const int base = item.logClusters[0];
    for (int c = 0; c < item.numChars;) {
        int next = c + 1;
        while (next < item.numChars && item.logClusters[next] == item.logClusters[c])
            ++next;
        int first = item.logClusters[c] - base;
        int last = next < item.numChars ? item.logClusters[next] - base : glyphs.numGlyphs;
        if (last <= first) // right-to-left clusters run the other way: one glyph each
            last = first + 1;
        first = qMax(first, 0);
        last = qMin(last, glyphs.numGlyphs);
        const int firstChar = c;
        c = next;
        // Almost every cluster after the first rows: nothing to tell.
        bool allKnown = true;
        for (int g = first; g < last && allKnown; ++g)
            allKnown = glyphs.attributes[g].dontPrint || known(glyphs.glyphs[g]);
        if (allKnown)
            continue;
        std::vector<int> clusterGlyphs;
        for (int g = first; g < last; ++g)
            if (!glyphs.attributes[g].dontPrint)
                clusterGlyphs.push_back(g);
        QString characters;
        for (int i = firstChar; i < next; ++i)
            characters += isControl(item.chars[i]) ? QChar(u' ') : item.chars[i];
        std::vector<QString> own(clusterGlyphs.size());
        QString leftOver;
        const QList<uint> codePoints = characters.toUcs4();
        for (const uint codePoint : codePoints) {
            const glyph_t glyph = item.engine->glyphIndex(codePoint);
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

// Records one run of glyphs as Qt's PDF engine would be given it at p;
// false where it records none.
bool captureRun(const QPointF& p, const ShapedItem& item, const std::function<FaceFacts&(QFontEngine*)>& factsFor,
                CapturedText& target)
{
    QFontEngine* fe = item.engine;
    if (!fe || fe->type() == QFontEngine::Multi) {
        target.unsupported = QStringLiteral("a text item without a single font");
        return false;
    }
    // Qt's PDF engine draws such fonts as outlines or synthesizes them.
    const QFontEngine::FaceId face = fe->faceId();
    if (face.filename.isEmpty() || (fe->fsType & 0x200) || fe->fsType == 2) {
        target.unsupported = QStringLiteral("a font Qt does not embed");
        return false;
    }
    // A font without an italic face (the CJK fonts behind the italic
    // headings in Japanese and Chinese) is slanted by Qt's engine with
    // its text matrix, which this writer does too; a synthesized bold
    // or stretch it draws another way.
    const int synthesized = fe->synthesized();
    if (synthesized & ~QFontEngine::SynthesizedItalic) {
        target.unsupported = QStringLiteral("a synthesized font style");
        return false;
    }
    QVarLengthArray<glyph_t> glyphs;
    QVarLengthArray<QFixedPoint> positions;
    fe->getGlyphPositions(item.glyphs, QTransform(), item.flags, glyphs, positions);
    if (glyphs.isEmpty())
        return false;
    CapturedRun run;
    run.engine = fe;
    run.slanted = synthesized & QFontEngine::SynthesizedItalic;
    run.position = p;
    run.glyphs.append(glyphs.constData(), glyphs.size());
    run.offsets.append(positions.constData(), positions.size());
    FaceFacts& facts = factsFor(fe);
    run.texts = glyphTextsOf(item, facts.textTold);
    // A glyph whose text this run tells needs it no more from this
    // shaper: the writer takes each glyph's text from its first run in
    // page order, which is never one passed over here.
    for (const auto& [glyph, text] : run.texts)
        if (glyph != 0 && std::find(run.glyphs.begin(), run.glyphs.end(), glyph) != run.glyphs.end())
            facts.tell(glyph);
    run.widths.reserve(run.glyphs.size());
    for (const glyph_t glyph : run.glyphs)
        run.widths.push_back(facts.width(fe, glyph));
    run.notdefWidth = facts.width(fe, 0);
    target.runs.push_back(std::move(run));
    return true;
}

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
    // What the shaper knows of a font engine's face.
    std::function<FaceFacts&(QFontEngine*)> factsFor;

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
        if (captureRun(p, ShapedItem{ti.glyphs, ti.chars, ti.num_chars, ti.logClusters, ti.fontEngine, ti.flags},
                       factsFor, *target)
            && m_clipping)
            target->clipped = true;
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


// Whether Qt lays the text out as it stands, on one line: no character the
// painter turns into another (tabs, line breaks and other controls), none
// that changes the line's order or breaks it (bidi and other format
// characters, separators), and no blank at the end, which a line measures
// apart.
bool plainLine(const QString& text)
{
    // A name or a path is far shorter; a longer text goes to the painter.
    constexpr qsizetype longestPlainLine = 4096;
    if (text.isEmpty() || text.size() > longestPlainLine || text.back().isSpace())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            return false;
        if (u >= 0x300 || u == 0xAD) {
            const QChar::Category category = c.category();
            if (category == QChar::Other_Format || category == QChar::Separator_Line
                || category == QChar::Separator_Paragraph)
                return false;
        }
    }
    return true;
}

bool sameRun(const CapturedRun& a, const CapturedRun& b)
{
    return a.engine == b.engine && a.slanted == b.slanted && a.position == b.position && a.glyphs == b.glyphs
        && std::equal(a.offsets.begin(), a.offsets.end(), b.offsets.begin(), b.offsets.end(),
                      [](const QFixedPoint& x, const QFixedPoint& y) { return x.x == y.x && x.y == y.y; })
        && a.widths == b.widths && a.notdefWidth == b.notdefWidth && a.texts == b.texts;
}

} // namespace

bool sameCapture(const CapturedText& a, const CapturedText& b)
{
    return a.clipped == b.clipped && a.unsupported == b.unsupported
        && std::equal(a.runs.begin(), a.runs.end(), b.runs.begin(), b.runs.end(), sameRun);
}

size_t textKeyHash(int style, float w, float h, QStringView text)
{
    return qHashMulti(0, style, w, h, text);
}

struct PdfTextShaper::Private {
    std::unique_ptr<CaptureDevice> device;
    std::unique_ptr<QPainter> painter;
    std::vector<ReportDocument::TextStyle> styles;
    std::vector<QFont> fonts; // by style
    TextLayout textLayout = TextLayout::WhereChecked;
    // By style: the font as the painter resolves it for the device, and how
    // many texts have been laid out both ways and found the same (-1 once
    // one was not: that style then always takes the painter).
    std::vector<QFont> paintedFonts;
    std::vector<int> directChecked;
    static constexpr int directChecksWanted = 32;
    qint64 laidOutDirectly = 0;
    qsizetype maxKept;

    struct TextKey {
        int style;
        float w, h;
        QString text;
        size_t hash; // textKeyHash
        bool operator==(const TextKey& o) const
        {
            return hash == o.hash && style == o.style && w == o.w && h == o.h && text == o.text;
        }
    };
    friend size_t qHash(const TextKey& key, size_t seed = 0) { return key.hash ^ seed; }
    QHash<TextKey, std::shared_ptr<CapturedText>> texts;
    qint64 laidOut = 0;
    qint64 reused = 0;

    // Engines are held until the shaper ends, so that a pointer seen once
    // always means the same engine.
    QSet<QFontEngine*> heldEngines;
    QHash<QFontEngine*, FaceFacts*> factsByEngine;
    QHash<QFontEngine::FaceId, FaceFacts*> factsByFace;
    std::vector<std::unique_ptr<FaceFacts>> faces; // where the facts stay put

    FaceFacts& factsFor(QFontEngine* engine)
    {
        if (const auto known = factsByEngine.constFind(engine); known != factsByEngine.cend())
            return **known;
        FaceFacts*& facts = factsByFace[engine->faceId()];
        if (!facts) {
            faces.push_back(std::make_unique<FaceFacts>());
            facts = faces.back().get();
        }
        factsByEngine.insert(engine, facts);
        return *facts;
    }

    const QFont& fontFor(int style)
    {
        for (size_t i = fonts.size(); i < styles.size(); ++i)
            fonts.push_back(reportFont(styles[i]));
        return fonts[size_t(style)];
    }

    // QPainter::drawText into the capturing engine.
    std::shared_ptr<CapturedText> layOutWithPainter(int style, const QRectF& box, const QString& text)
    {
        auto captured = std::make_shared<CapturedText>();
        painter->setFont(fontFor(style));
        const int align = int(styles[size_t(style)].alignment & Qt::AlignHorizontal_Mask);
        device->engine().target = captured.get();
        painter->drawText(box, ReportDocument::textFlags | align, text);
        device->engine().target = nullptr;
        return captured;
    }

    // Whether a style's texts may be laid out directly at all: left-aligned
    // (the painter's line is then placed at the box's left edge), without
    // decorations, in a left-to-right painter, and not found to differ.
    bool directFor(int style)
    {
        if (textLayout == TextLayout::PainterOnly)
            return false;
        if (directChecked.size() < styles.size())
            directChecked.resize(styles.size(), 0);
        const ReportDocument::TextStyle& textStyle = styles[size_t(style)];
        return directChecked[size_t(style)] >= 0
            && (textStyle.alignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft && !textStyle.underline
            && painter->layoutDirection() != Qt::RightToLeft;
    }

    const QFont& paintedFont(int style)
    {
        while (paintedFonts.size() < styles.size()) {
            painter->setFont(fontFor(int(paintedFonts.size())));
            paintedFonts.push_back(painter->font());
        }
        return paintedFonts[size_t(style)];
    }

    // What QPainter::drawText captures for a left-aligned text that Qt
    // shapes as one item of the font's first face, without the painter and
    // its line layout: the shaping is Qt's own, and the item's place on the
    // line is worked out as Qt's line works it out. Null where the text is
    // not such a text, or comes so close to the box's right edge that
    // Qt's own measure must decide whether it is clipped.
    std::shared_ptr<CapturedText> layOutDirectly(int style, const QRectF& box, const QString& text,
                                                 const std::function<FaceFacts&(QFontEngine*)>& facts)
    {
        if (!plainLine(text))
            return nullptr;
        QStackTextEngine engine(text, paintedFont(style));
        engine.option.setTextDirection(painter->layoutDirection());
        engine.option.setAlignment(Qt::AlignLeft);
        engine.itemize();
        if (engine.layoutData->items.size() != 1)
            return nullptr;
        const QScriptItem& item = engine.layoutData->items.at(0);
        if (item.analysis.bidiLevel != 0 || item.analysis.flags != QScriptAnalysis::None)
            return nullptr;
        engine.shape(0);
        const QGlyphLayout glyphs = engine.shapedGlyphs(&item);
        if (glyphs.numGlyphs <= 0)
            return nullptr;
        QFixed advance;
        for (int g = 0; g < glyphs.numGlyphs; ++g) {
            if (glyphs.glyphs[g] >> 24) // drawn by another font than the first
                return nullptr;
            advance += glyphs.advances[g];
        }
        QFontEngine* fontEngine = engine.fontEngine(item);
        if (fontEngine && fontEngine->type() == QFontEngine::Multi)
            fontEngine = static_cast<QFontEngineMulti*>(fontEngine)->engine(0);
        if (!fontEngine)
            return nullptr;
        // Whether Qt clips the text depends on its line's width, which takes
        // in how far its last glyph reaches past its advance (an italic's
        // overhang); where that comes close to the box's edge, Qt's own
        // measure decides.
        const unsigned short* logClusters = engine.logClusters(&item);
        qreal overhang = 0;
        for (const int last : {int(logClusters[text.size() - 1]), glyphs.numGlyphs - 1}) {
            qreal rightBearing = 0;
            fontEngine->getGlyphBearings(glyphs.glyphs[last], nullptr, &rightBearing);
            overhang = qMax(overhang, -rightBearing);
        }
        const qreal width = advance.toReal() + overhang;
        if (qAbs(box.width() - width) < 1)
            return nullptr;
        // One line at the top of the layout, centred in the box's height;
        // the item starts the line at its left edge, on its baseline.
        const qreal height = (item.ascent + item.descent).toReal();
        const qreal top = (box.height() - height) / 2;
        const QPointF baselineStart(0, (QFixed::fromReal(top) + item.ascent).toReal());
        auto captured = std::make_shared<CapturedText>();
        const ShapedItem shaped{glyphs, text.unicode(), int(text.size()), logClusters, fontEngine, {}};
        if (captureRun(baselineStart, shaped, facts, *captured) && !box.contains(QRectF(0, top, width, height)))
            captured->clipped = true;
        return captured;
    }

    // The direct layout where it is allowed; while a style's first texts
    // are laid out, both ways, and the painter's taken. Null where the
    // painter lays the text out.
    std::shared_ptr<CapturedText> layOutDirectlyWhereChecked(int style, const QRectF& box, const QString& text)
    {
        if (!directFor(style))
            return nullptr;
        const auto facts = [this](QFontEngine* engine) -> FaceFacts& { return factsFor(engine); };
        int& checked = directChecked[size_t(style)];
        if (textLayout == TextLayout::DirectWherePlain || checked >= directChecksWanted) {
            auto captured = layOutDirectly(style, box, text, facts);
            if (captured)
                ++laidOutDirectly;
            return captured;
        }
        // The check's own layout tells glyph texts to copies of the facts,
        // so that the painter's layout tells them as if alone.
        std::unordered_map<FaceFacts*, FaceFacts> copies;
        const auto copiedFacts = [&](QFontEngine* engine) -> FaceFacts& {
            FaceFacts& real = factsFor(engine);
            return copies.try_emplace(&real, real).first->second;
        };
        const auto directly = layOutDirectly(style, box, text, copiedFacts);
        if (!directly)
            return nullptr;
        auto painted = layOutWithPainter(style, box, text);
        checked = sameCapture(*directly, *painted) ? checked + 1 : -1;
        return painted;
    }
};

PdfTextShaper::PdfTextShaper(const QPageLayout& layout, int resolution, qsizetype maxKept, TextLayout textLayout)
    : d(std::make_unique<Private>())
{
    d->maxKept = maxKept;
    d->textLayout = textLayout;
    // The painter's scale to millimetres, then to text units, as a
    // ReportPagePainter sets it up on a device of this resolution.
    d->device = std::make_unique<CaptureDevice>(layout, resolution);
    d->device->engine().factsFor = [this](QFontEngine* engine) -> FaceFacts& { return d->factsFor(engine); };
    d->painter = std::make_unique<QPainter>(d->device.get());
    d->painter->scale(resolution / 25.4, resolution / 25.4);
    d->painter->scale(ReportUnits::millimetresPerTextUnit, ReportUnits::millimetresPerTextUnit);
    d->painter->setBrush(Qt::NoBrush);
    d->painter->setPen(Qt::black);
}

PdfTextShaper::~PdfTextShaper()
{
    d->painter.reset();
    d->device.reset();
    d->fonts.clear();
    d->texts.clear();
    for (QFontEngine* engine : std::as_const(d->heldEngines))
        if (!engine->ref.deref())
            delete engine;
}

void PdfTextShaper::addStyles(const std::vector<ReportDocument::TextStyle>& styles)
{
    d->styles.insert(d->styles.end(), styles.begin(), styles.end());
}

std::shared_ptr<CapturedText> PdfTextShaper::shape(int style, float w, float h, const QString& text)
{
    return shape(style, w, h, text, textKeyHash(style, w, h, text));
}

std::shared_ptr<CapturedText> PdfTextShaper::shape(int style, float w, float h, const QString& text, size_t hash)
{
    Private::TextKey key{style, w, h, text, hash};
    if (const auto found = d->texts.constFind(key); found != d->texts.cend()) {
        ++d->reused;
        return *found;
    }
    const double k = ReportUnits::textUnitsPerMillimetre;
    const QRectF box(0, 0, w * k, h * k);
    std::shared_ptr<CapturedText> captured = d->layOutDirectlyWhereChecked(style, box, text);
    if (!captured)
        captured = d->layOutWithPainter(style, box, text);
    for (CapturedRun& run : captured->runs) {
        if (!d->heldEngines.contains(run.engine)) {
            run.engine->ref.ref();
            d->heldEngines.insert(run.engine);
        }
    }
    ++d->laidOut;
    if (d->texts.size() >= d->maxKept)
        d->texts.clear();
    key.text = QString(text.unicode(), text.size()); // its own copy, not the caller's raw data
    d->texts.insert(std::move(key), captured);
    return captured;
}

qint64 PdfTextShaper::laidOut() const
{
    return d->laidOut;
}

qint64 PdfTextShaper::laidOutDirectly() const
{
    return d->laidOutDirectly;
}

qint64 PdfTextShaper::reused() const
{
    return d->reused;
}
