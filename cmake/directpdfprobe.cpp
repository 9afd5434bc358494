// What the report's own PDF writer uses of Qt's private text classes, as it
// uses it; compiled at configure time (cmake/DirectPdfWriter.cmake).
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QTransform>
#include <QVarLengthArray>
#include <QtGui/private/qfontengine_p.h>
#include <QtGui/private/qrawfont_p.h>
#include <QtGui/private/qtextengine_p.h>

// Exercises the private Qt text members a PDF writer relies on. It casts a QTextItem to
// QTextItemInt and reads its font engine's face id, glyph positions, glyph layout, characters and
// unscaled outline, then hands the engine to a QRawFont. Each value read is folded into the
// returned int, so every access is used. It returns 0 at once for a Multi engine.
int directPdfProbe(const QTextItem& item)
{
    const auto& ti = static_cast<const QTextItemInt&>(item);
    QFontEngine* fe = ti.fontEngine;
    if (fe->type() == QFontEngine::Multi)
        return 0;
    const QFontEngine::FaceId face = fe->faceId();
    QHash<QFontEngine::FaceId, int> byFace;
    byFace.insert(face, face.index);
    int flags = (fe->fsType & 0x200) + fe->synthesized() + QFontEngine::SynthesizedItalic;
    QVarLengthArray<glyph_t> glyphs;
    QVarLengthArray<QFixedPoint> positions;
    fe->getGlyphPositions(ti.glyphs, QTransform(), ti.flags, glyphs, positions);
    const QGlyphLayout& layout = ti.glyphs;
    // These reads, like those on the next line and the outline fetch, index element 0, so the item
    // needs at least one glyph and one character.
    flags += layout.numGlyphs + int(layout.attributes[0].dontPrint) + int(layout.glyphs[0]);
    flags += ti.num_chars + ti.logClusters[0] + ti.chars[0].unicode() + int(fe->glyphIndex(0x41));
    QPainterPath path;
    glyph_metrics_t metrics;
    fe->getUnscaledGlyph(glyphs[0], &path, &metrics);
    const qreal em = fe->properties().emSquare.toReal() + metrics.xoff.toReal() + fe->fontDef.pixelSize;
    const QFixed x = QFixed::fromReal(em) + positions[0].x;
    // The reference taken here is released by the deref in the return statement, whose bool result
    // is summed with the rest.
    fe->ref.ref();
    QRawFont raw;
    QRawFontPrivate::get(raw)->setFontEngine(fe);
    return flags + x.value() + int(fe->ref.deref()) + int(face.filename.size());
}
