#include "catalog/mainstate.h"
#include "outputs/textlisting.h"

#include <gtest/gtest.h>

#include <QList>

namespace {
void reportRow(const char* name, const char* kind, const char* size, const char* version, qint64 level)
{
    using namespace Main::Report;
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
    reportRow("    caf\xc3\xa9.txt", "Plain Text", "12 bytes", "", 1);

    const QList<QByteArray> lines = TextListing::render(Main::state().catalog).split('\n');
    ASSERT_EQ(lines.size(), 5); // heading, three rows, final empty
    EXPECT_EQ(lines[0], "Name          Kind             Size  Version  Date Modified        Date Created");
    EXPECT_EQ(lines[1], "Tool.app      Application    1.3 MB  3.0      2024-03-05 14:07:09  2023-01-02 03:04:05");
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
    ASSERT_EQ(lines.size(), 5); // heading, three rows, final empty: no line broken by a name
    EXPECT_FALSE(shown.contains('\x1b'));
    EXPECT_FALSE(shown.contains('\x07'));
    EXPECT_TRUE(lines[1].startsWith("red\\033[31mname  Plain Text")) << lines[1].constData();
    EXPECT_TRUE(lines[2].startsWith("two\\nlines       Plain Text")) << lines[2].constData();
    EXPECT_TRUE(lines[2].contains("\\033]0;x\\a")) << lines[2].constData();
    // Every Kind column starts where the heading's does.
    const qsizetype kindColumn = lines[0].indexOf("Kind");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(lines[i].indexOf("Plain Text"), kindColumn) << lines[i].constData();
}
