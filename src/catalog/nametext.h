#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Names and paths are the file system's bytes, which need not be UTF-8;
// what the user reads and what the exports write is text. A name's text is
// always valid UTF-8, distinct names give distinct texts, and toBytes()
// gives the exact bytes back:
//
//  - every well-formed UTF-8 sequence (Unicode's Table 3-7: no overlong
//    forms, no surrogates, nothing above U+10FFFF) is kept as it is;
//  - every other byte is written as the four characters \xHH (lower-case
//    hex digits): bad\xffname.txt;
//  - a backslash that would read as the start of such an escape (it is
//    followed by "x" and two hex digits of either case) is written \x5c;
//    every other backslash is kept.
//
// So a name that is valid UTF-8 and holds no "\x" followed by two hex
// digits is its own text, byte for byte. "/" is never escaped: the text of
// a path is the texts of its names joined by "/".
namespace NameText {

// The text of a name, a path or any other bytes.
QByteArray fromBytes(QByteArrayView bytes);
// The same text as a QString. QString::fromUtf8 drops a byte order mark at
// the start, which in a name is one of its characters; this keeps it.
QString toString(QByteArrayView bytes);
// true when fromBytes(bytes) is `bytes` itself.
bool isPlain(QByteArrayView bytes);
// The bytes of a text: each \x followed by two hex digits (either case)
// becomes that byte; everything else is kept.
QByteArray toBytes(QByteArrayView text);

} // namespace NameText
