/*
 * Tests TextListing::render, which writes the rows of Main::state().catalog.fileArray as an
 * aligned text table, and DisplayWidth, which counts the terminal cells a UTF-8 string takes.
 * reportRow appends to that shared global state, so each listing test calls Main::resetState
 * first. The listing leaves out row 0, so each test adds a folder row before the rows it checks.
 * Columns are aligned by display cells, not bytes, in both render modes. Texts::AsTheyAre keeps
 * the bytes; Texts::Escaped writes controls as backslash escapes and measures widths after
 * escaping.
 */
#include "catalog/mainstate.h"
#include "outputs/displaywidth.h"
#include "outputs/textlisting.h"

#include <gtest/gtest.h>

#include <QList>

namespace {
// Sets the name as both LocalName and Name. Both dates are fixed, so the two date columns always
// hold the same 19-character text.
void reportRow(const char* name, const char* kind, const char* size, const char* version, qint64 level)
{
    using namespace Main::Report;
    // appendRow returns the new row's index, which every setter below uses.
    const int r = Main::state().catalog.fileArray.appendRow(Columns);
    Main::state().catalog.fileArray.setText(r, LocalName, name);
    Main::state().catalog.fileArray.setText(r, Name, name);
    Main::state().catalog.fileArray.setText(r, Kind, kind);
    Main::state().catalog.fileArray.setText(r, SizeText, size);
    Main::state().catalog.fileArray.setText(r, Version, version);
    Main::state().catalog.fileArray.setText(r, DateModified, "2024-03-05 14:07:09");
    Main::state().catalog.fileArray.setText(r, DateCreated, "2023-01-02 03:04:05");
    Main::state().catalog.fileArray.setInt64(r, Level, level);
}
} // namespace

TEST(TextListing, AlignedColumnsInPrintOrderWithoutRowZero)
{
    Main::resetState();
    reportRow("folder", "Folder", "", "", 0); // row 0: never listed
    reportRow("Tool.app", "Application", "1.3 MB", "3.0", 0);
    reportRow("docs", "Folder", "", "", 0);
    // The indent is part of the name itself. With a precomposed é the name is 13 bytes but 12
    // cells, and the 12 cells set the Name column's width.
    reportRow("    caf\xc3\xa9.txt", "Plain Text", "12 bytes", "", 1);

    const QList<QByteArray> lines = TextListing::render(Main::state().catalog).split('\n');
    // render ends every line with a newline, the last one included, so split leaves an empty last
    // piece.
    ASSERT_EQ(lines.size(), 5); // heading, three rows, final empty
    // Name is padded to 12 cells plus a two-space gap, so "Name" gets 10 spaces. Kind is padded to
    // "Application" (11 cells) plus 2. Size is right-aligned to "12 bytes", which adds 4 more
    // spaces before its heading.
    EXPECT_EQ(lines[0], "Name          Kind             Size  Version  Date Modified        Date Created");
    EXPECT_EQ(lines[1], "Tool.app      Application    1.3 MB  3.0      2024-03-05 14:07:09  2023-01-02 03:04:05");
    // The empty version still takes its 7-cell column and gap, so the dates line up with the rows
    // above.
    EXPECT_EQ(lines[3], "    caf\xc3\xa9.txt  Plain Text   12 bytes           2024-03-05 14:07:09  2023-01-02 03:04:05");
}

TEST(TextListing, OnATerminalNamesAreEscapedAndTheColumnsStayAligned)
{
    Main::resetState();
    reportRow("folder", "Folder", "", "", 0);
    reportRow("red\x1b[31mname", "Plain Text", "1 bytes", "", 0);
    reportRow("two\nlines", "Plain Text", "2 bytes", "\x1b]0;x\x07", 0);
    reportRow("plain", "Plain Text", "3 bytes", "", 0);

    // To a file or a pipe, the bytes as they are.
    const QByteArray raw = TextListing::render(Main::state().catalog, TextListing::Texts::AsTheyAre);
    EXPECT_TRUE(raw.contains("red\x1b[31mname"));
    EXPECT_TRUE(raw.contains("two\nlines"));

    const QByteArray shown = TextListing::render(Main::state().catalog, TextListing::Texts::Escaped);
    const QList<QByteArray> lines = shown.split('\n');
    // A raw line feed in a name would add a line; once escaped, it stays inside its row.
    ASSERT_EQ(lines.size(), 5); // heading, three rows, final empty: no line broken by a name
    EXPECT_FALSE(shown.contains('\x1b'));
    EXPECT_FALSE(shown.contains('\x07'));
    // The escaped name red\033[31mname is 15 cells and sets the column. The 10-cell two\nlines
    // therefore gets 5 pad spaces plus the 2-space gap.
    EXPECT_TRUE(lines[1].startsWith("red\\033[31mname  Plain Text")) << lines[1].constData();
    EXPECT_TRUE(lines[2].startsWith("two\\nlines       Plain Text")) << lines[2].constData();
    // The Version column is escaped too: ESC shows as \033 and BEL as \a.
    EXPECT_TRUE(lines[2].contains("\\033]0;x\\a")) << lines[2].constData();
    // Every Kind column starts where the heading's does.
    const qsizetype kindColumn = lines[0].indexOf("Kind");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(lines[i].indexOf("Plain Text"), kindColumn) << lines[i].constData();
}

namespace {
// Names of many shapes and the cells a terminal gives them.
struct Shape {
    const char* what;
    const char* text;
    int cells;
};
// ZWJ, variation selectors, combining marks and Hangul vowel and final jamo take 0. East Asian
// wide and full-width characters and emoji take 2. Controls take 0 here, while each byte outside
// well-formed UTF-8 takes 1.
const Shape shapes[] = {
    {"ASCII", "notes.txt", 9},
    {"Latin, precomposed", "Gr\xc3\xbc\xc3\x9f" "e", 5},
    {"Latin, combining acute", "e\xcc\x81t\xc3\xa9", 3},
    {"Cyrillic", "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82", 6},
    {"Thai vowel and tone marks", "\xe0\xb8\x97\xe0\xb8\xb5\xe0\xb9\x88", 1},
    {"CJK ideographs", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e.txt", 10},
    {"Hiragana", "\xe3\x81\x82\xe3\x81\x84", 4},
    {"half-width Katakana", "\xef\xbd\xb6\xef\xbe\x80", 2},
    {"Hangul syllables", "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4.txt", 10},
    {"Hangul conjoining jamo", "\xe1\x84\x80\xe1\x85\xa1\xe1\x86\xa8", 2},
    {"full-width forms", "\xef\xbc\xa1\xef\xbc\xa2\xef\xbc\x91", 6},
    {"ideographic space", "a\xe3\x80\x80" "b", 4},
    {"CJK extension B", "\xf0\xa0\x80\x80", 2},
    {"emoji", "\xf0\x9f\x98\x80.png", 6},
    {"emoji with variation selector", "\xe2\x9d\xa4\xef\xb8\x8f", 1},
    {"emoji joined by ZWJ", "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7", 6},
    {"zero-width space", "a\xe2\x80\x8b" "b", 2},
    {"soft hyphen shows", "a\xc2\xad" "b", 3},
    {"right-to-left mark", "\xe2\x80\x8f" "abc", 3},
    {"controls take no cell", "a\tb\x1b" "c\x7f\xc2\x9b", 3},
    {"control escapes", "a\\tb\\033c", 9},
    {"bytes that are not UTF-8", "a\xff\xc3(\xed\xa0\x80", 7},
    {"empty", "", 0},
};

// The shapes listed as names: the escapes of the others differ on a
// terminal, and TerminalText's tests cover them.
bool listedAsName(const Shape& s)
{
    const QByteArrayView text(s.text);
    // This drops four shapes. It catches the empty shape, the control shape by its tab, the
    // escaped-text shape by its backslash, and the invalid-UTF-8 shape by 0xFF.
    return !text.isEmpty() && !text.contains('\t') && !text.contains('\xff') && !text.contains('\\');
}
} // namespace

TEST(DisplayWidth, CellsOfNameShapes)
{
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(DisplayWidth::ofUtf8(s.text), s.cells);
    }
    // Each entry sits on one side of a range edge. Hangul leading jamo U+1100–U+115F take 2 and
    // the jamo after them take 0. Syllables U+AC00–U+D7A3 take 2. Full-width forms U+FF01–U+FF60
    // take 2 and half-width ones from U+FF61 take 1. U+3FFFD takes 2 but U+3FFFE takes 1, and the
    // tag U+E0001 takes 0.
    struct {
        char32_t codePoint;
        int cells;
    } const edges[] = {{0x10FF, 1}, {0x1100, 2}, {0x115F, 2}, {0x1160, 0}, {0x11FF, 0}, {0x1200, 1},
                       {0xABFF, 1}, {0xAC00, 2}, {0xD7A3, 2}, {0xD7A4, 1}, {0xFF00, 1}, {0xFF01, 2},
                       {0xFF60, 2}, {0xFF61, 1}, {0x3FFFD, 2}, {0x3FFFE, 1}, {0xE0001, 0}, {0x10FFFF, 1}};
    for (const auto& e : edges)
        EXPECT_EQ(DisplayWidth::ofCodePoint(e.codePoint), e.cells) << std::hex << uint32_t(e.codePoint);
}

// The Kind column starts in the same terminal cell on every line, whatever
// the names hold, to a file and to a terminal (where escapes are wider).
TEST(TextListing, ColumnsLineUpByDisplayCells)
{
    Main::resetState();
    reportRow("folder", "Folder", "", "", 0);
    std::vector<const Shape*> listed;
    for (const Shape& s : shapes)
        if (listedAsName(s)) {
            reportRow(s.text, "Plain Text", "1 bytes", "", 0);
            listed.push_back(&s);
        }
    // A bell: no cell in a file, two (\a) on a terminal.
    reportRow("bell\x07\xe6\x97\xa5\xe6\x97\xa5", "Plain Text", "1 bytes", "", 0);
    const int nameCells = 10; // the CJK and Hangul names, and the escaped bell

    // The listed shapes hold nothing that is escaped, so both modes must give them the same
    // layout.
    for (const TextListing::Texts texts : {TextListing::Texts::AsTheyAre, TextListing::Texts::Escaped}) {
        const bool escaped = texts == TextListing::Texts::Escaped;
        SCOPED_TRACE(escaped ? "escaped" : "as they are");
        const QList<QByteArray> lines = TextListing::render(Main::state().catalog, texts).split('\n');
        // The folder at row 0 adds no line.
        ASSERT_EQ(lines.size(), qsizetype(listed.size()) + 3); // heading, the bell's row, final empty
        EXPECT_TRUE(lines[0].startsWith("Name" + QByteArray(nameCells - 4, ' ') + "  Kind"));
        for (size_t i = 0; i < listed.size(); ++i) {
            SCOPED_TRACE(listed[i]->what);
            // Each name is padded to 10 cells: notes.txt (9 cells) gets one space, then the
            // two-space gap.
            EXPECT_TRUE(lines[i + 1].startsWith(listed[i]->text + QByteArray(nameCells - listed[i]->cells, ' ')
                                                + "  Plain Text"))
                << lines[i + 1].constData();
        }
        const QByteArray bell = escaped ? QByteArray("bell\\a\xe6\x97\xa5\xe6\x97\xa5")
                                        : QByteArray("bell\x07\xe6\x97\xa5\xe6\x97\xa5");
        // Escaped, "bell\a" and two 2-cell ideographs make 6 + 4 = 10 cells. Unescaped, BEL takes
        // no cell, giving 8, yet the column stays 10 because of the CJK and Hangul names.
        const int bellCells = escaped ? 10 : 8;
        EXPECT_TRUE(lines[listed.size() + 1].startsWith(bell + QByteArray(nameCells - bellCells, ' ') + "  Plain Text"))
            << lines[listed.size() + 1].constData();
    }
}
