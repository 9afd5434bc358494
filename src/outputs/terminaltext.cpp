/*
 * Escapes bytes for a terminal in one pass. escaped copies printable ASCII as it is, with a
 * backslash doubled, and writes the other ASCII controls by letter or as octal. Above ASCII it
 * asks sequenceLength for a whole valid UTF-8 sequence and copies it unchanged. A sequence whose
 * code point is a C1 control, and any byte that starts no valid sequence, is written as octal
 * escapes of its bytes.
 */
#include "outputs/terminaltext.h"

namespace TerminalText {
namespace {

// Three octal digits, high bits first, so every escape has the same length: ESC (0x1B, 27) gives
// 0, 3, 3, that is "\033".
void appendOctal(QByteArray& out, unsigned char byte)
{
    out += '\\';
    out += char('0' + (byte >> 6));
    out += char('0' + ((byte >> 3) & 7));
    out += char('0' + (byte & 7));
}

// The length of the valid UTF-8 sequence at `text[i]`, or 0. Overlong
// forms, surrogates and code points past U+10FFFF are not valid.
int sequenceLength(QByteArrayView text, qsizetype i, char32_t& codePoint)
{
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length;
    char32_t minimum;
    // Lead bytes C0 and C1 could only start overlong two-byte forms, and F5 and above only code
    // points past U+10FFFF, so the ranges leave them out and they fall to the final branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms pass the lead check but fail here: E0 80 80 decodes to 0, below the 0x800
    // minimum, so it is refused.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QByteArray escaped(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            if (c == '\\')
                out += '\\';
            out += char(c);
            ++i;
            continue;
        }
        if (c < 0x80) {
            static const struct {
                char control;
                char letter;
            } letters[] = {{'\a', 'a'}, {'\b', 'b'}, {'\t', 't'}, {'\n', 'n'},
                           {'\v', 'v'}, {'\f', 'f'}, {'\r', 'r'}};
            char letter = 0;
            for (const auto& l : letters) {
                if (static_cast<unsigned char>(l.control) == c)
                    letter = l.letter;
            }
            if (letter) {
                out += '\\';
                out += letter;
            } else {
                appendOctal(out, c);
            }
            ++i;
            continue;
        }
        char32_t codePoint = 0;
        const int length = sequenceLength(text, i, codePoint);
        // Only the bad lead byte is escaped and the scan resumes at the next byte, so a valid
        // sequence right after it is still copied.
        if (length == 0) {
            appendOctal(out, c);
            ++i;
        } else if (codePoint <= 0x9F) {
            for (int k = 0; k < length; ++k)
                appendOctal(out, static_cast<unsigned char>(text[i + k]));
            i += length;
        } else {
            out.append(text.data() + i, length);
            i += length;
        }
    }
    return out;
}

} // namespace TerminalText
