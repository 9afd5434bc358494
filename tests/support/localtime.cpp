/*
 * Formats a moment as the C library's local time, to check the program's formatter against, and
 * switches the TZ zone for a scope.
 */
#include "support/localtime.h"

#include <cstdio>
#include <ctime>

QByteArray cLibraryLocalText(qint64 secondsSinceEpoch)
{
    const time_t t = time_t(secondsSinceEpoch);
    struct tm local {};
    // A time localtime_r cannot convert gives this text, which then shows in the mismatch.
    if (!localtime_r(&t, &local))
        return "localtime_r failed";
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

Zone::Zone(const char* name) : m_hadZone(qEnvironmentVariableIsSet("TZ")), m_oldZone(qgetenv("TZ"))
{
    qputenv("TZ", name);
    // tzset makes the C library read TZ again; without it the old zone stays in effect.
    tzset();
}

Zone::~Zone()
{
    if (m_hadZone)
        qputenv("TZ", m_oldZone);
    else
        qunsetenv("TZ");
    tzset();
}
