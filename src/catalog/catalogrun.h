#pragma once

#include <QByteArray>

namespace Main {

// One catalog run: takes `folder` (a full native path) or, when it is
// empty, asks for one in the folder dialog; records the folder as row 0 of
// Main::fileArray, walks it with the window in its running state, and after
// a complete walk goes on with Main::CompleteCatalog(). Every failure ends
// the run with a message; a stop ends it after the walk, silently.
void Main(const QByteArray& folder = QByteArray());

} // namespace Main
