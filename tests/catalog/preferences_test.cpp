/*
 * Checks that Main::SavePreferences writes the shared Main state to the NSUserDefaults INI file
 * and that Main::GetPreferences reads it back. Each test simulates a relaunch in the same order:
 * Close, then Main::resetState, then GetPreferences. The stored helper opens the file on its own,
 * so a test can check what is on disk apart from the in-memory state. An empty ui.messages means
 * nothing was reported as an error.
 */
#include "catalog/mainstate.h"
#include "catalog/preferences.h"
#include "settings/nsuserdefaults.h"
#include "support/recordingfrontend.h"
#include "support/temphome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

class Preferences : public ::testing::Test {
protected:
    // Main's state is shared across the process, so resetting on both sides keeps one test's
    // choices from leaking into the next.
    void SetUp() override { Main::resetState(); }
    void TearDown() override { Main::resetState(); }
    // The file as another program (or the next launch) reads it.
    QVariant stored(const QString& key) const
    {
        // A fresh QSettings on the same file returns an invalid QVariant for any key that is not
        // in it, which lets the tests check for keys that are absent.
        return QSettings(NSUserDefaults::fileName(), QSettings::IniFormat).value(key);
    }

    TempHome home;
    RecordingFrontend ui;
};

} // namespace

TEST_F(Preferences, FirstLaunchWritesTheInitialSettings)
{
    Main::SavePreferences();
    ASSERT_TRUE(QFile::exists(NSUserDefaults::fileName()));
    EXPECT_EQ(stored("depth").toInt(), 0);
    EXPECT_EQ(stored("sortFieldIndex").toInt(), 0);
    EXPECT_EQ(stored("sortSequenceIndex").toInt(), 0);
    EXPECT_EQ(stored("macOSApps").toString(), "true");
    // The language is stored with its quote characters, so the expected text is the quoted "en".
    EXPECT_EQ(stored("languageHelp").toString(), "\"en\"");
    for (const char* key : {"lastFolderCSV", "lastFolderSelection", "lastFolderSQLite"})
        EXPECT_EQ(stored(key).toString(), "") << key;
    // The window positions are the windows' to write, when they close.
    EXPECT_FALSE(stored("windowMainXY").isValid());
    EXPECT_FALSE(stored("windowHelpXY").isValid());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Preferences, EverySettingComesBackAtTheNextLaunch)
{
    Main::State& s = Main::state();
    // A space and a non-ASCII character check that paths survive the INI encoding unchanged.
    s.remembered.lastFolderCSVPath = "/home/ann/exports";
    s.remembered.lastFolderSelectionPath = "/mnt/backup disk";
    s.remembered.lastFolderSQLitePath = "/tmp/ä";
    s.choices.depth = 5;
    // Index 3 must come back as DateModified, and sequence index 1 as Descending.
    s.choices.setSortFieldIndex(3);
    s.choices.setSortSequenceIndex(1);
    s.choices.macOSApps = false;
    s.languageHelp = "\"de\"";
    Main::SavePreferences();
    // SavePreferences does not write window positions, so the test writes them directly and
    // flushes them before the relaunch.
    NSUserDefaults::SaveString("windowMainXY", "-1200, 40");
    NSUserDefaults::SaveString("windowHelpXY", "10, 20");
    NSUserDefaults::Flush();

    NSUserDefaults::Close();
    Main::resetState();
    Main::GetPreferences();
    EXPECT_EQ(s.remembered.lastFolderCSVPath, "/home/ann/exports");
    EXPECT_EQ(s.remembered.lastFolderSelectionPath, "/mnt/backup disk");
    EXPECT_EQ(s.remembered.lastFolderSQLitePath, "/tmp/ä");
    EXPECT_EQ(s.choices.depth, 5);
    EXPECT_EQ(s.choices.sortFieldIndex, 3);
    EXPECT_EQ(s.choices.sortField, Main::SortField::DateModified);
    EXPECT_EQ(s.choices.sortSequenceIndex, 1);
    EXPECT_EQ(s.choices.sortSequence, Main::SortSequence::Descending);
    EXPECT_FALSE(s.choices.macOSApps);
    EXPECT_EQ(s.languageHelp, "\"de\"");
    EXPECT_EQ(s.app.windowMainXY, "-1200, 40");
    EXPECT_EQ(s.app.windowHelpXY, "10, 20");

    s.choices.macOSApps = true;
    Main::SavePreferences();
    NSUserDefaults::Close();
    Main::resetState();
    // Setting false after the reset means a true result can only have come from the file.
    s.choices.macOSApps = false;
    Main::GetPreferences();
    EXPECT_TRUE(s.choices.macOSApps);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Preferences, TheOptionalChoicesAreWrittenOnlyWhileMade)
{
    // Never made: the file holds none of their keys, as before they existed.
    Main::SavePreferences();
    // A choice that was never made leaves no key, not even one holding a default value.
    for (const char* key : {"folderTotals", "hiddenItems", "exclusions"})
        EXPECT_FALSE(stored(key).isValid()) << key;

    Main::State& s = Main::state();
    s.choices.folderTotals = true;
    s.choices.hiddenItems = true;
    s.choices.exclusions = {"node_modules", "*.tmp", "a b"};
    Main::SavePreferences();
    NSUserDefaults::Close();
    Main::resetState();
    Main::GetPreferences();
    EXPECT_TRUE(s.choices.folderTotals);
    EXPECT_TRUE(s.choices.hiddenItems);
    EXPECT_EQ(s.choices.exclusions, QStringList({"node_modules", "*.tmp", "a b"}));

    // Unmade again: the keys go, and the next launch reads the defaults.
    s.choices.folderTotals = false;
    s.choices.hiddenItems = false;
    s.choices.exclusions.clear();
    Main::SavePreferences();
    for (const char* key : {"folderTotals", "hiddenItems", "exclusions"})
        EXPECT_FALSE(stored(key).isValid()) << key;
    NSUserDefaults::Close();
    Main::resetState();
    // Setting non-default values first shows that GetPreferences puts the defaults back when the
    // keys are missing.
    s.choices.folderTotals = s.choices.hiddenItems = true;
    s.choices.exclusions = {"x"};
    Main::GetPreferences();
    EXPECT_FALSE(s.choices.folderTotals);
    EXPECT_FALSE(s.choices.hiddenItems);
    EXPECT_TRUE(s.choices.exclusions.isEmpty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Preferences, AStoreWithoutTheKeysGivesTheAbsentValues)
{
    QDir().mkpath(QFileInfo(NSUserDefaults::fileName()).absolutePath());
    QFile file(NSUserDefaults::fileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nsomethingElse=1\n");
    file.close();
    // Starting from 4 shows that a missing key gives 0 rather than leaving the old value in place.
    Main::state().choices.depth = 4;
    Main::GetPreferences();
    // Not the initial values: what the store says, and it says nothing.
    EXPECT_FALSE(Main::state().choices.macOSApps);
    EXPECT_EQ(Main::state().choices.depth, 0);
    EXPECT_EQ(Main::state().languageHelp, "");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Preferences, ASettingsFileThatCannotBeWrittenIsReported)
{
    const QString folder = QFileInfo(NSUserDefaults::fileName()).absolutePath();
    QDir().mkpath(QFileInfo(folder).absolutePath());
    // A plain file stands where the settings folder should be, so the save cannot create its file
    // there.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Main::SavePreferences();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].message.startsWith("Error "));
    // The reported code must be a real failure number, never 0, and the explanation must name the
    // failing method.
    EXPECT_NE(ui.messages[0].message, "Error 0");
    EXPECT_TRUE(ui.messages[0].explanation.endsWith("\nMain.SavePreferences"));
}
