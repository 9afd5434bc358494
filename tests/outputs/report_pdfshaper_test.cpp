#include "outputs/report/pagedescription.h"
#include "outputs/report/reportpdfshaper.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace {

using TextLayout = PdfTextShaper::TextLayout;

struct Box {
    float w, h;
};

struct StyleCase {
    const char* what;
    ReportDocument::TextStyle style;
};

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

// A text laid out without the painter records what QPainter::drawText
// records for it, glyph for glyph: the same font engine, glyphs, offsets,
// baseline, widths, glyph texts and clipping, in every style and box size,
// whatever the script. The plain texts of a left-aligned style are laid out
// that way; what a line changes (controls, a blank at the end, right to
// left) and every other alignment is left to the painter.
TEST(PdfTextShaper, LaysOutWithoutThePainterWhatThePainterLaysOut)
{
    const StyleCase styles[] = {
        {"Helvetica", {"Helvetica", 12, false, false, false, Qt::AlignLeft}},
        {"Helvetica small", {"Helvetica", 9, false, false, false, Qt::AlignLeft}},
        {"Helvetica bold", {"Helvetica", 12, true, false, false, Qt::AlignLeft}},
        {"Helvetica italic", {"Helvetica", 12, false, true, false, Qt::AlignLeft}},
        {"Helvetica italic large", {"Helvetica", 40, false, true, false, Qt::AlignLeft}},
        {"DejaVu Sans", {"DejaVu Sans", 11, false, false, false, Qt::AlignLeft}},
        {"CJK font", {"WenQuanYi Micro Hei", 12, false, false, false, Qt::AlignLeft}},
        {"CJK font slanted", {"WenQuanYi Micro Hei", 12, false, true, false, Qt::AlignLeft}},
        {"right-aligned", {"Helvetica", 12, false, false, false, Qt::AlignRight}},
        {"centred", {"Helvetica", 12, false, false, false, Qt::AlignHCenter}},
    };
    const Box boxes[] = {
        {92, 4.5},  // a name's column
        {12, 4.5},  // too narrow: clipped at the right
        {92, 2},    // too low: clipped above and below
        {160, 12},  // room to spare
    };
    // How a left-aligned Helvetica lays the text out.
    enum Way { Direct, Painter, Either };
    struct TextCase {
        QString text;
        Way way;
    };
    const std::vector<TextCase> texts = {
        {"file10000.html", Direct},
        {"                        file42545.html", Direct}, // indented
        {"Tom & Jerry (2) [copy] {x} ~ #1", Direct},       // no mnemonic
        {"office ffi fl AVATAR To Wa", Direct},             // ligatures, kerning
        {utf8("Caf\xc3\xa9 na\xc3\xafve \xc3\x85ngstr\xc3\xb6m Stra\xc3\x9f" "e"), Direct},
        {utf8("cafe\xcc\x81 q\xcc\x83"), Either}, // marks, one perhaps from another font
        {utf8("\xd0\x9e\xd1\x82\xd1\x87\xd1\x91\xd1\x82 2024"), Direct},
        {utf8("\xce\x91\xce\xb8\xce\xae\xce\xbd\xce\xb1"), Direct},
        {utf8("\xd0\x9e\xd1\x82\xd1\x87\xd1\x91\xd1\x82 \xce\x91\xce\xb8\xce\xae\xce\xbd\xce\xb1"), Painter}, // two scripts, two items
        {utf8("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xae\xe3\x83\x95\xe3\x82\xa1\xe3\x82\xa4\xe3\x83\xab"), Painter},
        {utf8("\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4"), Painter},
        {utf8("\xd8\xa7\xd9\x84\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a\xd8\xa9 report"), Painter}, // right to left
        {utf8("report \xd7\xa2\xd7\x91\xd7\xa8\xd7\x99\xd7\xaa"), Painter},
        {utf8("\xe0\xa4\xb9\xe0\xa4\xbf\xe0\xa4\xa8\xe0\xa5\x8d\xe0\xa4\xa6\xe0\xa5\x80 \xe0\xb8\xa0\xe0\xb8\xb2\xe0\xb8\xa9\xe0\xb8\xb2\xe0\xb9\x84\xe0\xb8\x97\xe0\xb8\xa2"), Painter},
        {utf8("emoji \xf0\x9f\x98\x80 end"), Painter},
        {"tab\there", Painter},
        {"line\nbreak", Painter},
        {"trailing blank ", Painter},
        {utf8("soft\xc2\xadhyphen"), Painter},
        {utf8("zero\xe2\x80\x8bwidth joiner\xe2\x80\x8d"), Painter},
        {utf8("line\xe2\x80\xa8separator"), Painter},
        {QString(200, QChar(u'W')), Direct},              // far wider than any box
    };
    // Widths around a box's right edge: in and out of it, and the ones too
    // close to it for anything but Qt's own measure. A last letter that
    // reaches past its advance (an italic f) counts in where it ends.
    std::vector<QString> nearTheEdge;
    for (const char* ending : {"f", "mf", "y"})
        for (int n = 1; n <= 4; ++n)
            nearTheEdge.push_back(QString(n * n, QChar(u'i')) + QString::fromLatin1(ending));

    const PageDescription page = defaultPageDescription();
    int laidOutDirectly = 0;
    for (const StyleCase& styleCase : styles) {
        SCOPED_TRACE(styleCase.what);
        // Both shapers meet the same texts in the same order, so that each
        // tells a glyph's text where the other does.
        PdfTextShaper direct(page.pageLayout, 1200, 1 << 20, TextLayout::DirectWherePlain);
        PdfTextShaper painted(page.pageLayout, 1200, 1 << 20, TextLayout::PainterOnly);
        direct.addStyles({styleCase.style});
        painted.addStyles({styleCase.style});
        const bool latinLeft = styleCase.style.alignment == Qt::AlignLeft && styleCase.style.family == "Helvetica";
        for (const Box& box : boxes) {
            for (const TextCase& text : texts) {
                SCOPED_TRACE(text.text.toStdString() + " in " + std::to_string(box.w) + " x " + std::to_string(box.h));
                const qint64 before = direct.laidOutDirectly();
                const auto got = direct.shape(0, box.w, box.h, text.text);
                const auto expected = painted.shape(0, box.w, box.h, text.text);
                EXPECT_TRUE(sameCapture(*got, *expected));
                if (latinLeft && text.way != Either) {
                    EXPECT_EQ(direct.laidOutDirectly() - before, text.way == Direct ? 1 : 0);
                }
                if (styleCase.style.alignment != Qt::AlignLeft) {
                    EXPECT_EQ(direct.laidOutDirectly(), 0);
                }
            }
        }
        for (float w = 2; w < 30; w += 0.25f) {
            for (const QString& text : nearTheEdge) {
                SCOPED_TRACE(text.toStdString() + " in " + std::to_string(w));
                EXPECT_TRUE(sameCapture(*direct.shape(0, w, 4.5, text), *painted.shape(0, w, 4.5, text)));
            }
        }
        laidOutDirectly += int(direct.laidOutDirectly());
        EXPECT_EQ(painted.laidOutDirectly(), 0);
    }
    EXPECT_GT(laidOutDirectly, 400);
}

// As the program runs: each style's first texts are laid out both ways and
// the painter's is taken; the rest of a style that agreed are laid out
// without it.
TEST(PdfTextShaper, ChecksEachStylesFirstTextsAgainstThePainter)
{
    const PageDescription page = defaultPageDescription();
    PdfTextShaper checked(page.pageLayout, 1200, 1 << 20, TextLayout::WhereChecked);
    PdfTextShaper painted(page.pageLayout, 1200, 1 << 20, TextLayout::PainterOnly);
    const std::vector<ReportDocument::TextStyle> styles = {{"Helvetica", 12, false, false, false, Qt::AlignLeft},
                                                           {"Helvetica", 12, true, false, false, Qt::AlignLeft}};
    checked.addStyles(styles);
    painted.addStyles(styles);
    for (int n = 0; n < 100; ++n) {
        const QString text = QStringLiteral("    file%1.txt").arg(n);
        for (int style = 0; style < 2; ++style)
            ASSERT_TRUE(sameCapture(*checked.shape(style, 92, 4.5, text), *painted.shape(style, 92, 4.5, text)));
    }
    EXPECT_EQ(checked.laidOut(), 200);
    EXPECT_EQ(checked.laidOutDirectly(), 2 * (100 - 32));
}
