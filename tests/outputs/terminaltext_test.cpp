/*
 * Checks TerminalText::escaped against a table of inputs and the exact text it must give.
 * Printable ASCII and well-formed UTF-8 from U+00A0 up pass unchanged, and a backslash is doubled.
 * C0 controls and DEL become escapes: the C names such as \n, \a and \t where C has one, and
 * three-digit octal otherwise, so ESC gives \033. C1 controls and every byte outside well-formed
 * UTF-8 are escaped byte by byte in octal, so 0xC2 0x9B gives \302\233.
 */
#include "outputs/terminaltext.h"

#include <gtest/gtest.h>

TEST(TerminalText, ControlCharactersAreShownNotObeyed)
{
    struct Case {
        const char* name;
        QByteArray text;
        QByteArray shown;
    } cases[] = {
        {"plain", "report.txt", "report.txt"},
        {"empty", "", ""},
        {"blank, tilde and every printable ASCII character", " ~!\"#$%&'()*+,-./:;<=>?@[]^_`{|}",
         " ~!\"#$%&'()*+,-./:;<=>?@[]^_`{|}"},
        {"escape sequence that recolours", "red\x1b[31mname", "red\\033[31mname"},
        {"title change ended by BEL", "\x1b]0;owned\x07", "\\033]0;owned\\a"},
        {"line feed, carriage return, tab", "a\nb\rc\td", "a\\nb\\rc\\td"},
        {"backspace, vertical tab, form feed", "\b\v\f", "\\b\\v\\f"},
        {"other C0 controls, by octal", QByteArray("\x01\x1f", 2), "\\001\\037"},
        {"NUL", QByteArray("a\0b", 3), "a\\000b"},
        {"DEL", "\x7f", "\\177"},
        {"backslash doubled", "C:\\dir", "C:\\\\dir"},
        {"a name that spells an escape", "\\033", "\\\\033"},
        {"UTF-8 text unchanged", "caf\xc3\xa9 \xe5\x90\x8d\xe5\x89\x8d \xf0\x9f\x98\x80",
         "caf\xc3\xa9 \xe5\x90\x8d\xe5\x89\x8d \xf0\x9f\x98\x80"},
        {"U+00A0, the first character past the C1 controls", "\xc2\xa0", "\xc2\xa0"},
        {"C1 control CSI (U+009B)", "x\xc2\x9b" "31m", "x\\302\\23331m"},
        {"C1 control U+0080", "\xc2\x80", "\\302\\200"},
        {"a byte that is not UTF-8 (CSI of 8-bit terminals)", "\x9b" "31m", "\\23331m"},
        {"Latin-1 byte", "caf\xe9", "caf\\351"},
        {"truncated sequence", "\xe5\x90", "\\345\\220"},
        {"overlong form of '/'", "\xc0\xaf", "\\300\\257"},
        {"surrogate", "\xed\xa0\x80", "\\355\\240\\200"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\\364\\220\\200\\200"},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case name to any failure, so a single loop still shows which row
        // broke.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TerminalText::escaped(c.text), c.shown);
    }
}
