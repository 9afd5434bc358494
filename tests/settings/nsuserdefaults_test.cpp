/*
 * Checks the settings store against the file it keeps under a test's own home folder: where the
 * file lies, what absent keys read as, how integers, booleans and texts survive a flush and a
 * reopen, how a hand-written file is read, and how a failed write is reported. The Store fixture
 * sets up a TempHome and a RecordingFrontend, so the store opens a fresh file in a temporary
 * folder and any message the core shows lands in ui.messages. Tests that must read from disk call
 * reopen between a save and a read.
 */
#include "settings/errors.h"
#include "settings/frontend.h"
#include "settings/nsuserdefaults.h"
#include "support/recordingfrontend.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <limits>

namespace {

// A home folder of the test's own: the store's file lies in it.
class Store : public ::testing::Test {
protected:
    // Writes the store's file by hand, as a user with an editor would.
    void handWrite(const QByteArray& text)
    {
        // Closing first drops what the store holds in memory, so the next read comes from this
        // text rather than from earlier values.
        NSUserDefaults::Close();
        // In a fresh home the store's folder may not exist yet, and the open below would fail
        // without it.
        QDir().mkpath(QFileInfo(NSUserDefaults::fileName()).absolutePath());
        QFile file(NSUserDefaults::fileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // Forgets everything in memory: the next read comes from the file.
    static void reopen()
    {
        // Flush writes the saved values before Close forgets them, so the following read checks
        // the round trip through the file.
        NSUserDefaults::Flush();
        NSUserDefaults::Close();
    }

    // Members are built in this order and destroyed in reverse, so the home is in place before the
    // frontend and outlives it.
    TempHome home;
    RecordingFrontend ui;
};

} // namespace

TEST_F(Store, TheFileLiesInTheConfigHome)
{
    // The file follows HOME, which TempHome points into its temporary folder.
    EXPECT_TRUE(NSUserDefaults::fileName().startsWith(home.path()));
    EXPECT_TRUE(NSUserDefaults::fileName().endsWith("/zendrik/zendrik.conf"));
    EXPECT_EQ(QFileInfo(NSUserDefaults::fileName()).absolutePath(), NSUserDefaults::preferencesFolder() + "/zendrik");
}

TEST_F(Store, AbsentKeysGiveZeroAndTheEmptyText)
{
    EXPECT_EQ(NSUserDefaults::GetInteger("depth"), 0);
    EXPECT_EQ(NSUserDefaults::GetString("lastFolderCSV"), "");
    EXPECT_EQ(NSUserDefaults::GetString("macOSApps"), "");
    // A read of absent keys leaves no file behind.
    EXPECT_FALSE(QFile::exists(NSUserDefaults::fileName())) << "reading creates nothing";
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Store, ValuesComeBackThroughTheFile)
{
    const struct {
        qint64 written;
        qint64 read;
    } integers[] = {
        {0, 0},
        {5, 5},
        {-1, -1},
        {std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::max()},
        {qint64(std::numeric_limits<qint32>::max()) + 1, std::numeric_limits<qint32>::min()}, // 32 bits only
        {(qint64(1) << 32) + 7, 7},
        {0xFFFFFFFFLL, -1},
    };
    // Only the low 32 bits survive, read as signed: 2^31 wraps to the least qint32, 2^32 + 7 keeps
    // 7, and 0xFFFFFFFF reads as -1.
    for (const auto& c : integers) {
        SCOPED_TRACE(c.written);
        // Each case saves over the same key, so a stale value left by the previous case would show
        // as a mismatch.
        NSUserDefaults::SaveInteger("depth", c.written);
        reopen();
        EXPECT_EQ(NSUserDefaults::GetInteger("depth"), c.read);
    }

    // A boolean reads as the number it stands for, after a restart too.
    for (const bool value : {true, false}) {
        NSUserDefaults::SaveBoolean("macOSApps", value);
        // Before the reopen the value in memory already reads as the text 1 or 0; after it, the
        // file must give the same.
        EXPECT_EQ(NSUserDefaults::GetString("macOSApps"), value ? "1" : "0");
        reopen();
        EXPECT_EQ(NSUserDefaults::GetString("macOSApps"), value ? "1" : "0");
    }

    // Texts that collide with the file's own syntax: commas, quotes, semicolons, an equals sign, a
    // section header, non-ASCII, a trailing blank and the empty text.
    const QString texts[] = {"", "/home/ann/My Files", "with, comma", "quote \" and ; semicolon", "日本語",
                             "-1200, 40", "=", "[section]", "trailing blank "};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        NSUserDefaults::SaveString("lastFolderCSV", text);
        reopen();
        EXPECT_EQ(NSUserDefaults::GetString("lastFolderCSV"), text);
    }
    // Keys are case-sensitive.
    EXPECT_EQ(NSUserDefaults::GetString("LastFolderCSV"), "");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Store, AHandEditedFileGivesTheAbsentKeyResultsForWhatItCannotRead)
{
    // Written as a user might: a non-number, a trailing blank, a value beyond 32 bits, a word
    // boolean, an unquoted list, a quoted text, a line without '=' and a second section holding
    // the same key.
    handWrite("[General]\n"
              "depth=abc\n"
              "sortFieldIndex=3 \n"
              "sortSequenceIndex=99999999999\n"
              "macOSApps=true\n"
              "lastFolderCSV=a, b, c\n"
              "windowMainXY=\"-1200, 40\"\n"
              "garbage line without equals\n"
              "[Other]\n"
              "depth=7\n");
    // The depth=7 in [Other] is not the store's depth; abc gives the absent-key 0.
    EXPECT_EQ(NSUserDefaults::GetInteger("depth"), 0);
    EXPECT_EQ(NSUserDefaults::GetInteger("sortFieldIndex"), 3);
    // The same 32-bit rule as a saved value: the low 32 bits of 99999999999, read as signed.
    EXPECT_EQ(NSUserDefaults::GetInteger("sortSequenceIndex"), qint64(qint32(quint32(99999999999LL))));
    // The word true reads back as the text 1, as a saved boolean does.
    EXPECT_EQ(NSUserDefaults::GetString("macOSApps"), "1");
    EXPECT_EQ(NSUserDefaults::GetString("lastFolderCSV"), ""); // a list, not a text
    // Quoting keeps the comma inside one text; as an integer that same text gives 0.
    EXPECT_EQ(NSUserDefaults::GetString("windowMainXY"), "-1200, 40");
    EXPECT_EQ(NSUserDefaults::GetInteger("windowMainXY"), 0);

    // Bytes that are not a settings file; the length is passed so the zero bytes inside the
    // literal are kept.
    handWrite(QByteArray("\xff\xfe\0\0 not a settings file \x01\x02", 28));
    EXPECT_EQ(NSUserDefaults::GetInteger("depth"), 0);
    EXPECT_EQ(NSUserDefaults::GetString("macOSApps"), "");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Store, AFileThatCannotBeWrittenIsSaid)
{
    // The store's folder is a file: nothing can be written under it.
    const QString folder = QFileInfo(NSUserDefaults::fileName()).absolutePath();
    // Only the parent is made: the store's own folder becomes a plain file below, so nothing can
    // be created inside it.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The save sits outside the try, because the error is expected only from Flush, where the file
    // is written.
    NSUserDefaults::SaveInteger("depth", 3);
    try {
        NSUserDefaults::Flush();
        FAIL() << "a settings file that cannot be written went unnoticed";
    } catch (const RuntimeError& error) {
        // A nonzero number and the file's name in the message let the user see which file failed.
        EXPECT_NE(error.number(), 0);
        EXPECT_TRUE(error.message().contains(NSUserDefaults::fileName()));
    }
}

TEST(WindowPositionText, LeftCommaBlankTop)
{
    EXPECT_EQ(WindowPosition::text(120, 80), "120, 80");
    EXPECT_EQ(WindowPosition::text(-1200, 40), "-1200, 40");
    const struct {
        const char* text;
        bool ok;
        int left, top;
    } cases[] = {
        {"120, 80", true, 120, 80},
        {"-1200, 40", true, -1200, 40},
        {"0, -5", true, 0, -5},
        {"12,80", true, 12, 0},   // the top starts after the comma and its blank
        {"", false, 0, 0},
        {"120 80", false, 0, 0},
        {"a, 80", false, 0, 0},
        {"120, b", false, 0, 0},
        {"99999999999, 1", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int left = 0, top = 0;
        // 99999999999 does not fit an int, so parse reports failure instead of a wrapped value,
        // unlike the store's integers.
        const bool ok = WindowPosition::parse(c.text, &left, &top);
        EXPECT_EQ(ok, c.ok);
        // Left and top are compared only when both the parse and the table say it succeeded.
        if (ok && c.ok) {
            EXPECT_EQ(left, c.left);
            EXPECT_EQ(top, c.top);
        }
    }
}
