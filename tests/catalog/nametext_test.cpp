/*
 * Tests that NameText turns any name's bytes into strict UTF-8 text and back without loss. Valid
 * UTF-8 passes through unchanged. Each byte that is not part of a valid sequence becomes a
 * backslash, "x" and two lower-case hex digits. A backslash that would otherwise read as such an
 * escape is itself written as \x5c. Each test checks the round trip through toBytes and that the
 * text is strict UTF-8, and it collects the texts in a set to show that no two names give the same
 * text.
 */
#include "catalog/nametext.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringDecoder>

namespace {

// Strict UTF-8, by Qt's decoder rather than ours: it refuses overlong
// forms, encoded surrogates and bytes that start nothing.
bool isStrictUtf8(const QByteArray& bytes)
{
    // Stateless makes each call independent of the last. ConvertInitialBom keeps a leading byte
    // order mark as a character rather than dropping it, so a name starting with one still
    // re-encodes to the same bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(bytes);
    // Qt substitutes replacement characters for bad input, so the check also re-encodes the text
    // and compares it with the input. Anything that did not survive unchanged fails.
    return !decoder.hasError() && text.toUtf8() == bytes;
}

// With the default size the data is read up to its first NUL. An explicit size lets a literal such
// as "\0" keep its embedded NUL.
QByteArray bytes(const char* data, qsizetype size = -1)
{
    return size < 0 ? QByteArray(data) : QByteArray(data, size);
}

} // namespace

TEST(NameText, TextsOfNames)
{
    struct Case {
        const char* what;
        QByteArray name;
        QByteArray text;
    } cases[] = {
        {"plain", "notes.txt", "notes.txt"},
        {"empty", "", ""},
        {"accents and CJK", "Ünïcödé 名前", "Ünïcödé 名前"},
        {"blanks, quotes, commas, line breaks", "a \"b\",\nc\r", "a \"b\",\nc\r"},
        {"a byte that is not UTF-8", "a\xff", "a\\xff"},
        {"another such byte", "a\xfe", "a\\xfe"},
        {"the replacement character itself", "a\xef\xbf\xbd", "a\xef\xbf\xbd"},
        {"Latin-1", "caf\xe9.txt", "caf\\xe9.txt"},
        {"lone continuation bytes", "\x80x\xbf", "\\x80x\\xbf"},
        {"overlong NUL", "\xc0\x80", "\\xc0\\x80"},
        {"overlong slash, three bytes", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
        {"overlong, four bytes", "\xf0\x8f\xbf\xbf", "\\xf0\\x8f\\xbf\\xbf"},
        {"C1 lead byte", "\xc1\xbf", "\\xc1\\xbf"},
        {"high surrogate in UTF-8", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"low surrogate in UTF-8", "\xed\xbf\xbf", "\\xed\\xbf\\xbf"},
        {"surrogate pair in UTF-8", "\xed\xa0\xbd\xed\xb8\x80", "\\xed\\xa0\\xbd\\xed\\xb8\\x80"},
        {"last before the surrogates", "\xed\x9f\xbf", "\xed\x9f\xbf"},
        {"first after the surrogates", "\xee\x80\x80", "\xee\x80\x80"},
        {"U+10FFFF", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
        {"above U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"F5 and up start nothing", "\xf5\x80\x80\x80", "\\xf5\\x80\\x80\\x80"},
        {"truncated at the end", "euro\xe2\x82", "euro\\xe2\\x82"},
        {"truncated before ASCII", "\xe2\x82" "A", "\\xe2\\x82" "A"},
        {"truncated before a valid sequence", "\xe2\xc3\xa9", "\\xe2\xc3\xa9"},
        {"noncharacter U+FFFE is valid", "\xef\xbf\xbe", "\xef\xbf\xbe"},
        {"byte order mark", "\xef\xbb\xbfname", "\xef\xbb\xbfname"},
        // The escape character: escaped only where it would read as an escape.
        {"a backslash", "back\\slash", "back\\slash"},
        {"a trailing backslash", "end\\", "end\\"},
        {"the escape's own text", "\\xff", "\\x5cxff"},
        {"the escape's own text, upper case", "\\xFF", "\\x5cxFF"},
        {"the escape of a backslash", "\\x5c", "\\x5cx5c"},
        {"two backslashes before x and hex", "\\\\x41", "\\\\x5cx41"},
        {"one hex digit only", "\\x4", "\\x4"},
        {"not a hex digit", "\\xg1", "\\xg1"},
        {"upper-case X", "\\X41", "\\X41"},
        {"a backslash before a bad byte", "\\\xff", "\\\\xff"},
        {"a backslash, x, one digit, a bad byte", "\\xf\xff", "\\xf\\xff"},
        {"a path", "/home/caf\xe9/\\x41/a\xff", "/home/caf\\xe9/\\x5cx41/a\\xff"},
    };
    // Every name in the table differs, so the set ends the same size as the table only if no two
    // names share a text.
    QSet<QByteArray> texts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray text = NameText::fromBytes(c.name);
        EXPECT_EQ(text, c.text);
        // A name is plain exactly when its text is the name itself, with nothing escaped.
        EXPECT_EQ(NameText::isPlain(c.name), c.text == c.name);
        EXPECT_TRUE(isStrictUtf8(text)) << text.toHex().constData();
        // toBytes must restore the exact original bytes, the invalid ones included.
        EXPECT_EQ(NameText::toBytes(text), c.name);
        // As a QString too: a byte order mark at the start is a character.
        EXPECT_EQ(NameText::toString(c.name).toUtf8(), c.text);
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), qsizetype(std::size(cases)));
}

TEST(NameText, EveryByteAbove7FAloneIsEscaped)
{
    QSet<QByteArray> texts;
    // None of these bytes completes a sequence on its own between two ASCII letters, so each is
    // escaped.
    for (int byte = 0x80; byte <= 0xff; ++byte) {
        SCOPED_TRACE(byte);
        const QByteArray name = "x" + QByteArray(1, char(byte)) + "y";
        const QByteArray text = NameText::fromBytes(name);
        // QByteArray::number gives lower-case hex without padding, which is always two digits from
        // 0x80 up; 0xe9 gives "x\xe9y".
        EXPECT_EQ(text, "x\\x" + QByteArray::number(byte, 16) + "y");
        EXPECT_EQ(NameText::toBytes(text), name);
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), 128);
}

TEST(NameText, EveryNameOfUpToFourTroublesomeBytesComesBack)
{
    // Backslash, "x", hex digits of both cases, a non-hex letter and the
    // bytes where UTF-8's rules change: every string of up to four of them.
    const char alphabet[] = {'\\', 'x', 'f', 'F', '5', 'g', '/', char(0x80), char(0x8f), char(0x9f),
                             char(0xa0), char(0xbf), char(0xc0), char(0xc2), char(0xe0), char(0xed),
                             char(0xef), char(0xf0), char(0xf4), char(0xff)};
    // n is 20, so lengths 0 to 4 give 1 + 20 + 400 + 8000 + 160000 = 168421 names.
    const int n = int(sizeof alphabet);
    QSet<QByteArray> texts;
    qsizetype names = 0;
    QByteArray name;
    for (int length = 0; length <= 4; ++length) {
        int total = 1;
        for (int i = 0; i < length; ++i)
            total *= n;
        for (int k = 0; k < total; ++k) {
            name.resize(length);
            // k is written in base n, with digit i choosing byte i, so each k below total gives a
            // different name. For length 2, k = 21 gives alphabet[1] twice, which is "xx".
            for (int i = 0, rest = k; i < length; ++i, rest /= n)
                name[i] = alphabet[rest % n];
            const QByteArray text = NameText::fromBytes(name);
            // ASSERT stops at the first failure, which keeps a broken build from reporting
            // thousands of names.
            ASSERT_EQ(NameText::toBytes(text), name) << name.toHex().constData();
            ASSERT_TRUE(isStrictUtf8(text)) << name.toHex().constData();
            // A name that is already valid text without anything that reads
            // as an escape is its own text.
            if (isStrictUtf8(name) && !name.contains("\\x")) {
                ASSERT_EQ(text, name) << name.toHex().constData();
            }
            texts.insert(text);
            ++names;
        }
    }
    // Each name is visited once, so an equal count shows that no two names of up to four bytes
    // share a text.
    EXPECT_EQ(texts.size(), names);
}

TEST(NameText, BytesOfTextsThatNoNameGives)
{
    // Texts written by hand decode the same way: any \x and two hex digits.
    struct Case {
        const char* text;
        QByteArray bytes;
    } cases[] = {
        {"\\x41\\x42", "AB"},
        {"\\xFf", bytes("\xff")},
        {"\\x00", bytes("\0", 1)},
        {"\\x", "\\x"},
        {"\\x4", "\\x4"},
        {"\\\\x41", "\\A"},
        {"x41", "x41"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Decoding does not require the lower-case digits that fromBytes writes. A backslash
        // without a following x and two hex digits stays a literal byte.
        EXPECT_EQ(NameText::toBytes(c.text), c.bytes);
    }
}
