#pragma once

#include "settings/windows/helpview.h"

// The Help window's view: the web engine's, from its module, or, where the
// module cannot be loaded, a plain text view that shows the pages built
// into the program (it fetches nothing from the network).
HelpView* createHelpView(QWidget* parent);

// Where the web engine's module was found, or why not; for tests and the
// curious.
QString helpViewModule();
