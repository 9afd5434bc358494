#pragma once

#include <QByteArrayView>

// How many cells of a terminal (or of a fixed-width font) a text takes, so
// that columns of names line up: East Asian Wide and Fullwidth characters
// (CJK, kana, Hangul syllables, most emoji) take two cells; combining
// marks, format characters (zero-width space and joiner, variation
// selectors), controls and conjoining Hangul vowels and final consonants
// take none; everything else takes one. Each code point is counted alone,
// as wcwidth() does: an emoji sequence joined by ZERO WIDTH JOINER counts
// each of its emoji.
namespace DisplayWidth {

int ofCodePoint(char32_t codePoint);
// The width of a UTF-8 text; a byte that is not part of valid UTF-8 counts
// as one cell (a terminal shows it as a replacement character).
int ofUtf8(QByteArrayView text);

} // namespace DisplayWidth
