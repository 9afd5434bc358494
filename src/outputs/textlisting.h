#pragma once

#include <QByteArray>
#include <cstdio>

namespace TextListing {
// The report rows of Main::fileArray (from row 1, as printed) as aligned
// plain-text columns: indented name, kind, size, version, modified, created,
// under a heading line in the interface language.
QByteArray render();
void write(std::FILE* out);
} // namespace TextListing
