#pragma once

#include <QByteArray>
#include <QString>

class MainMenuBar;
class WindowMain;

// The application's start-up and shut-down, and the commands of its menus.
// There is one application per process: these work on it.
namespace App {

// Start-up before the main window: the menu bar is built and every command
// bound to its item by name.
MainMenuBar* CreateMenuBar();

// The opening handler: checks and makes the user's folders, chooses the
// language, reads the settings (or writes them on first launch) and the
// three saved-location files. false when a check failed: its message has
// been shown and the application must quit without a window.
bool Event_Opening();

// The main window, built with the menu bar, shown and made the core's face.
WindowMain* OpenMainWindow();
WindowMain* windowMain();

// Shut-down: writes the three saved-location files, then the settings. A
// file that cannot be written is said, and nothing after it is written.
void Event_Closing();

// Before the menus are used: the export items follow the last run.
void Event_MenuBarSelected();

// The folder that holds the saved-location files: the data folder in the
// XDG data home. Empty where there is no data home.
QString supportFolder();

// Drops the menu bar and the window (tests build them afresh).
void CloseShell();

// Menu commands, bound by item name (those of the auxiliary windows, the
// update check and the web links are theirs: settings/windows).
bool _FileSelect_Action();
// File > Export's items, one per export of the list (Exports::kinds()),
// by its name: the toolbar's buttons of the same names do the same.
bool exportAction(const QString& name);
bool _Quit_Action();

} // namespace App
