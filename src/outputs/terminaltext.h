#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Text on its way to a terminal. A name can hold any byte but "/" and NUL,
// and a terminal obeys the control characters it reads: a crafted name
// could move the cursor, recolour or retitle the terminal, or fake lines of
// output. Files and pipes get the bytes as they are; a terminal gets them
// escaped the way `ls -b` shows names.
namespace TerminalText {
// `text` (UTF-8, or any bytes) with every control character written as a C
// escape: \a \b \t \n \v \f \r by letter, any other C0 control, DEL and the
// C1 controls (U+0080 to U+009F) as octal escapes of their bytes (ESC is
// \033, U+009B is \302\233), as is every byte that is not part of valid
// UTF-8; a backslash is doubled, so that an escape and a name that spells
// one differ. Everything else is unchanged.
QByteArray escaped(QByteArrayView text);
} // namespace TerminalText
