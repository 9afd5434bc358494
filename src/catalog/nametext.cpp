/*
 * Turns file-system bytes into text that can be turned back into the same bytes. isPlain looks for
 * the two things that force a rewrite: a byte outside any well-formed UTF-8 sequence, or a
 * backslash that reads as "\xHH". fromBytes copies plain input as it is and otherwise rebuilds it,
 * escaping each such byte with appendEscape. toString decodes that text, and toBytes undoes the
 * escapes. Both directions rely on escapeAt, so they agree on what counts as an escape.
 */
#include "catalog/nametext.h"

#include <QStringDecoder>

namespace NameText {
namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    // Called only on characters isHexDigit accepted; "| 0x20" folds 'A'..'F' to lower case, e.g.
    // 'C' (0x43) becomes 'c' (0x63), giving 12.
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// Whether bytes[i] starts "\xHH".
bool escapeAt(QByteArrayView bytes, qsizetype i)
{
    // "i + 3 < size" ensures all four bytes exist, so a trailing "\x4" is not an escape.
    return bytes[i] == '\\' && i + 3 < bytes.size() && bytes[i + 1] == 'x'
        && isHexDigit(bytes[i + 2]) && isHexDigit(bytes[i + 3]);
}

bool isContinuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF)
{
    return c >= low && c <= high;
}

// The length of the well-formed UTF-8 sequence at bytes[i], or 0 when no
// well-formed sequence starts there.
int sequenceAt(QByteArrayView bytes, qsizetype i)
{
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    // Counts the lead byte too, so a two-byte sequence needs left >= 2.
    const qsizetype left = bytes.size() - i;
    const unsigned char lead = at(i);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return left >= 2 && isContinuation(at(i + 1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // E0 needs A0..BF next (no overlong forms), ED 80..9F (no surrogates).
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return left >= 3 && isContinuation(at(i + 1), low, high) && isContinuation(at(i + 2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 needs 90..BF next (no overlong forms), F4 80..8F (at most U+10FFFF).
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return left >= 4 && isContinuation(at(i + 1), low, high) && isContinuation(at(i + 2))
                && isContinuation(at(i + 3))
            ? 4
            : 0;
    }
    return 0; // 80..C1 and F5..FF never start a sequence
}

void appendEscape(QByteArray& out, unsigned char byte)
{
    static const char digits[] = "0123456789abcdef";
    // E.g. byte 0xFF gives the four characters \xff.
    const char escape[4] = {'\\', 'x', digits[byte >> 4], digits[byte & 15]};
    out.append(escape, 4);
}

} // namespace

bool isPlain(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size();) {
        const char c = bytes[i];
        if (c == '\\') {
            // A backslash that starts no escape stays plain; only one that toBytes would decode
            // forces a rewrite.
            if (escapeAt(bytes, i))
                return false;
            ++i;
        } else if (static_cast<unsigned char>(c) < 0x80) {
            ++i;
        } else {
            const int length = sequenceAt(bytes, i);
            if (length == 0)
                return false;
            i += length;
        }
    }
    return true;
}

QByteArray fromBytes(QByteArrayView bytes)
{
    if (isPlain(bytes))
        return bytes.toByteArray();
    QByteArray out;
    // The extra 16 bytes leave room for a few escapes, each of which adds 3 bytes.
    out.reserve(bytes.size() + 16);
    for (qsizetype i = 0; i < bytes.size();) {
        if (escapeAt(bytes, i)) {
            // Writes the backslash itself as \x5c, so toBytes gives back a backslash instead of
            // decoding the "xHH" after it: bytes \x41 become \x5cx41, which decode to \x41.
            appendEscape(out, '\\');
            ++i;
            continue;
        }
        const int length = sequenceAt(bytes, i);
        // Escapes one byte only and resumes at the next, so a valid sequence right after a bad
        // byte is kept.
        if (length == 0) {
            appendEscape(out, static_cast<unsigned char>(bytes[i]));
            ++i;
        } else {
            out.append(bytes.data() + i, length);
            i += length;
        }
    }
    return out;
}

QString toString(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(fromBytes(bytes));
}

QByteArray toBytes(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (escapeAt(text, i)) {
            // E.g. "\xff" gives 15 * 16 + 15 = 255.
            out.append(char(hexValue(text[i + 2]) * 16 + hexValue(text[i + 3])));
            i += 4;
        } else {
            out.append(text[i]);
            ++i;
        }
    }
    return out;
}

} // namespace NameText
