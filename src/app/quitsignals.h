#pragma once

#include <functional>

// SIGTERM and SIGHUP for the window: a desktop logout or `kill` asks the
// program to quit, and it quits as its Quit command does, writing the
// saved-location files and the settings, instead of ending where it stands.
namespace QuitSignals {
// Installs the handlers; `quit` runs on the interface thread, from the event
// loop (any nested one of a modal dialog included), once per signal. Needs
// the application object.
void install(std::function<void()> quit);
} // namespace QuitSignals
