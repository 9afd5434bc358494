#pragma once

#include <QtGlobal>

namespace Main {
// The second half of a catalog run, after a walk that returned 0: the
// table, the ordered report rows and the print step. Reports its own
// failures; errors it does not handle propagate to the run's guard.
void CompleteCatalog();
} // namespace Main
