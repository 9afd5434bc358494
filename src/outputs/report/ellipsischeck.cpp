#include "outputs/report/ellipsischeck.h"

#include "outputs/report/reportdocument.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>
#include <QTextBoundaryFinder>

namespace Main {

QString EllipsisCheck(const QString& fontName, qint64 fontSize, double widthMm, const QString& text)
{
    const QString ellipsis = QStringLiteral("\u2026");

    // Measure on a 1 x 1 picture; the font is sized in text units, so the
    // picture's resolution does not matter.
    QPicture picture;
    picture.setBoundingRect(QRect(0, 0, 1, 1));
    QPainter painter(&picture);
    painter.setFont(reportFont(fontName, double(fontSize)));
    const QFontMetricsF metrics(painter.font(), painter.device());

    const double e = metrics.horizontalAdvance(ellipsis);
    const double w = metrics.horizontalAdvance(text);
    const double limit = 4.166666666666667 * widthMm;
    if (w <= limit)
        return text;

    // Remove one character at a time from the end, measuring each remainder
    // anew. A character is what the reader sees as one: a base letter keeps
    // its accents and a surrogate pair is never split.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.toEnd();
    for (qsizetype end = characters.toPreviousBoundary(); end > 0; end = characters.toPreviousBoundary()) {
        const QString remainder = text.left(end);
        if (metrics.horizontalAdvance(remainder) < limit - e)
            return remainder + ellipsis;
    }
    return ellipsis;
}

} // namespace Main
