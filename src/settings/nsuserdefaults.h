#pragma once

#include <QString>

// The application's key-value store of settings: an INI file in the XDG
// config home (fileName()), read and written through one QSettings object.
// It keeps the contract the settings rely on: an absent or malformed
// integer reads as 0, an absent string as the empty text, integers pass as
// 32-bit signed values, and a stored boolean reads as the text "1" or "0".
// Every operation hands an error to App::HandleException with its own
// location text and then gives its absent-key result.
namespace NSUserDefaults {

qint64 GetInteger(const QString& key);
QString GetString(const QString& key);
void SaveBoolean(const QString& key, bool value);
void SaveInteger(const QString& key, qint64 value);
void SaveString(const QString& key, const QString& value);
// Takes the key out of the store: it reads as absent again.
void Remove(const QString& key);

// Writes what was saved to the file now. Raises RuntimeError, numbered by
// the system's error, when the file cannot be written.
void Flush();

// <config home>/zendrik/zendrik.conf
QString fileName();
// The folder that holds the settings of every program: the XDG config home.
QString preferencesFolder();

// Forgets the open store, so that the next operation opens fileName()
// afresh (tests change the home folder between cases).
void Close();

} // namespace NSUserDefaults

// Window positions as the settings keep them: "120, 80", left then top.
namespace WindowPosition {
QString text(int left, int top);
// The position a text stands for: the integer before the first comma, and
// the one that follows the comma and its blank. false when the text holds
// no comma or either part is no integer.
bool parse(const QString& text, int* left, int* top);
} // namespace WindowPosition
