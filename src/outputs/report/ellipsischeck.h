#pragma once

#include <QString>

namespace Main {
// The text to print in a box `widthMm` wide: the text itself when its
// width in the given font is at most 25/6 x widthMm, otherwise its longest
// prefix narrower than that limit less the width of "…", followed by "…".
// Sizes and widths are measured in report text units, so what passes fits
// widthMm on paper. A width that cannot even hold "…" gives "…".
QString EllipsisCheck(const QString& fontName, qint64 fontSize, double widthMm, const QString& text);
} // namespace Main
