#pragma once

// The settings that travel from launch to launch in the settings store
// (NSUserDefaults): the run's choices, the folders' paths, the window
// positions and the help language text, all in Main::state().
namespace Main {

// Fills the state from the store. An absent key gives its absent-key value
// (0, the empty text; false for "macOSApps", "folderTotals" and
// "hiddenItems"; no patterns for "exclusions").
void GetPreferences();
// Writes the state to the store, all but the window positions, and flushes
// it to the file. A file that cannot be written is reported.
void SavePreferences();

} // namespace Main
