#pragma once

#include <QByteArray>

namespace Main {

// How a run ended.
enum class RunEnd {
    Complete,  // the catalog is made and nothing failed on the way
    Failed,    // a failure was reported; the catalog is made in part, or not
    Stopped,   // the user asked it to stop
    Cancelled, // no folder was chosen
};

// One catalog run: takes `folder` (a full native path) or, when it is
// empty, asks for one in the folder dialog; checks, records and walks it
// on the walk's own thread while the interface thread waits in a local
// event loop, and after a complete walk goes on with CompleteCatalog().
// Returns when the run is over, saying how it ended. Every failure ends the
// run with a message; a stop ends it after the walk, silently. The run's
// catalog becomes state().catalog.
RunEnd Main(const QByteArray& folder = QByteArray());

// The Stop button: asks the walk of the run in progress to stop, and gives
// up on it when it does not answer at once (a read blocked on a hung
// mount). Does nothing outside a walk.
void requestStop();

// The folder under /System whose applications join those of `folder`
// (/Applications or /Applications/Utilities, while macOSApps is chosen),
// or nothing. Both are looked for under state().systemRoot.
QByteArray systemFolderFor(const QByteArray& folder);

} // namespace Main
