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
GlyphTexts glyphTextsOf(const QTextItemInt& ti, const std::vector<bool>& knownGlyphs)
{
    const auto known = [&](glyph_t glyph) { return glyph < knownGlyphs.size() && knownGlyphs[glyph]; };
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
        FaceFacts& facts = factsFor(fe);
        run.texts = glyphTextsOf(ti, facts.textTold);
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


} // namespace

size_t textKeyHash(int style, float w, float h, const QString& text)
{
    return qHashMulti(0, style, w, h, text);
}

struct PdfTextShaper::Private {
    std::unique_ptr<CaptureDevice> device;
    std::unique_ptr<QPainter> painter;
    std::vector<ReportDocument::TextStyle> styles;
    std::vector<QFont> fonts; // by style
    qsizetype maxKept;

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
};

PdfTextShaper::PdfTextShaper(const QPageLayout& layout, int resolution, qsizetype maxKept)
    : d(std::make_unique<Private>())
{
    d->maxKept = maxKept;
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
    Private::TextKey key{style, w, h, text};
    if (const auto found = d->texts.constFind(key); found != d->texts.cend()) {
        ++d->reused;
        return *found;
    }
    auto captured = std::make_shared<CapturedText>();
    const double k = ReportUnits::textUnitsPerMillimetre;
    d->painter->setFont(d->fontFor(style));
    const int align = int(d->styles[size_t(style)].alignment & Qt::AlignHorizontal_Mask);
    d->device->engine().target = captured.get();
    d->painter->drawText(QRectF(0, 0, w * k, h * k), ReportDocument::textFlags | align, text);
    d->device->engine().target = nullptr;
    for (CapturedRun& run : captured->runs) {
        if (!d->heldEngines.contains(run.engine)) {
            run.engine->ref.ref();
            d->heldEngines.insert(run.engine);
        }
    }
    ++d->laidOut;
    if (d->texts.size() >= d->maxKept)
        d->texts.clear();
    d->texts.insert(std::move(key), captured);
    return captured;
}

qint64 PdfTextShaper::laidOut() const
{
    return d->laidOut;
}

qint64 PdfTextShaper::reused() const
{
    return d->reused;
}
