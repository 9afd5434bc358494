#pragma once

#include <QByteArray>

class Catalog;
class ReplacingFile;

namespace TextListing {
// How the texts reach their reader: as they are (a file or a pipe takes
// any bytes), or escaped for a terminal (TerminalText::escaped), with the
// columns aligned on the escaped texts.
enum class Texts { AsTheyAre, Escaped };

// The catalog's listing rows (from row 1, as printed) as aligned plain-text
// columns: indented name, kind, size, version, modified, created, under a
// heading line in the interface language.
QByteArray render(const Catalog& catalog, Texts texts = Texts::AsTheyAre);
// The same, written to `out` a row at a time, asking between rows whether
// the run is to end (App::checkInterrupt). IOError as ReplacingFile::write.
void write(const Catalog& catalog, ReplacingFile& out, Texts texts);
} // namespace TextListing
