#pragma once

#include <QByteArray>

namespace Main {

// Running out of memory ended the catalog run of `folder`. What the run
// had made is dropped, so that its memory comes back and no export offers
// part of a catalog, and the user hears it once (App::ReportOutOfMemory).
// Files written by earlier runs stay as they are.
void EndRunOutOfMemory(const QByteArray& folder);

} // namespace Main
