#pragma once

#include <QByteArray>
#include <QtGlobal>

// A date and time as the C library's localtime_r gives it, written
// 2024-03-05 14:07:09: the reference the program's own formatter is
// checked against.
QByteArray cLibraryLocalText(qint64 secondsSinceEpoch);
