#pragma once

#include "settings/errors.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <new>

namespace Main {
// The one message dialog: a warning with a single Close button.
void ShowMessage(const QString& message, const QString& explanation);
// The same for a failure whose cause is known (Frontend::showFailure).
void ShowFailure(const QString& message, const QString& explanation, const QString& cause);

// The supported language code for a locale identifier such as pt_BR or
// zh-Hant_HK: its first two letters where zendrik speaks that language,
// zh_CN for any Chinese, en for anything else.
QString languageCodeFor(const QString& localeIdentifier);
} // namespace Main

namespace App {
// Reports an error that an operation did not handle itself. true when it
// counts as dealt with; false when the caller must raise it again.
bool HandleException(const std::exception& error, const QString& location);
// Last resort for an error that reached the event loop: always false.
bool Event_UnhandledException(const std::exception& error, const QStringList& callStack);

// The guard around an operation's body. An error that `body` does not
// handle itself goes to `report` (HandleException unless the caller keeps
// its own reporter) with the operation's location text; when that deals
// with it, `handled(error)` gives the operation's result, otherwise the
// same error is raised again. A quit request passes untouched, and so does
// running out of memory (std::bad_alloc): no operation can go on after it,
// and reporting it item by item would repeat it without end; the run (or
// the face) that started the operation ends on it, once.
template <class Body, class Handled, class Report = decltype(&HandleException)>
auto Guard(const QString& location, Body&& body, Handled&& handled, Report&& report = &HandleException)
    -> decltype(body())
{
    try {
        return body();
    } catch (const QuitSignal&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        if (!report(error, location))
            throw;
        return handled(error);
    }
}

// Running out of memory ended what `what` names (the catalogued folder, an
// export's file; may be empty): one message that says so, with the
// system's reason.
void ReportOutOfMemory(const QString& what);

// Asks the application to quit: the face is told, and the running
// handler unwinds with QuitSignal.
[[noreturn]] void Quit();
void setQuitHandler(std::function<void()> handler);

// A point where a run may be ended by the user: raises QuitSignal when the
// face asks for that (Frontend::interruptRequested). Whatever unwinds drops
// what it has not finished: a file being written is never renamed into place.
void checkInterrupt();
} // namespace App
