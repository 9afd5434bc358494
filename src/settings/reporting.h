#pragma once

#include "catalog/frontend.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

namespace Main {
// The one message dialog: a warning with a single Close button.
void ShowMessage(const QString& message, const QString& explanation);

// Chooses Main::languageCode from the current locale identifier. The
// identifier source is the platform's unless a test passes its own.
qint64 SetLanguageCode(const std::function<QString()>& localeIdentifier = {});
// The supported code for a locale identifier such as pt_BR or zh-Hant_HK.
QString languageCodeFor(const QString& localeIdentifier);
} // namespace Main

namespace App {
// The window, the command line or a test: where the core's dialogs go.
Frontend& frontend();
void setFrontend(Frontend* frontend);

// Reports an error that an operation did not handle itself. true when it
// counts as dealt with; false when the caller must raise it again.
bool HandleException(const std::exception& error, const QString& location);
// Last resort for an error that reached the event loop: always false.
bool Event_UnhandledException(const std::exception& error, const QStringList& callStack);

// Asks the application to quit: the frontend is told, and the running
// handler unwinds with QuitSignal.
[[noreturn]] void Quit();
void setQuitHandler(std::function<void()> handler);
} // namespace App
