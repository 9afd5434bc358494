#pragma once

#include <QByteArray>
#include <QtGlobal>

// A date and time as the C library's localtime_r gives it, written
// 2024-03-05 14:07:09: the reference the program's own formatter is
// checked against.
QByteArray cLibraryLocalText(qint64 secondsSinceEpoch);

// The time zone (TZ) set to `name` for as long as it lives; the zone there
// was before comes back afterwards.
class Zone {
public:
    explicit Zone(const char* name);
    ~Zone();
    Zone(const Zone&) = delete;
    Zone& operator=(const Zone&) = delete;

private:
    bool m_hadZone;
    QByteArray m_oldZone;
};
