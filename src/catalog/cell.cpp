#include "catalog/cell.h"

#include <cstdio>
#include <ctime>

Cell Cell::text(QByteArrayView bytes)
{
    Cell c;
    c.m_kind = Kind::Text;
    c.m_text = bytes;
    return c;
}

Cell Cell::int64(qint64 value)
{
    Cell c;
    c.m_kind = Kind::Int64;
    c.m_int = value;
    return c;
}

Cell Cell::uint64(quint64 value)
{
    Cell c;
    c.m_kind = Kind::UInt64;
    c.m_int = qint64(value);
    return c;
}

Cell Cell::dateTime(qint64 secondsSinceEpoch)
{
    Cell c;
    c.m_kind = Kind::DateTime;
    c.m_int = secondsSinceEpoch;
    return c;
}

QByteArray Cell::toText() const
{
    switch (m_kind) {
    case Kind::Empty:
        return QByteArray();
    case Kind::Text:
        return m_text.toByteArray();
    case Kind::Int64:
        return QByteArray::number(m_int);
    case Kind::UInt64:
        return QByteArray::number(quint64(m_int));
    case Kind::DateTime:
        return localDateTimeText(m_int);
    }
    return QByteArray();
}

QByteArray localDateTimeText(qint64 secondsSinceEpoch)
{
    // localtime_r is several times cheaper than QDateTime here, and the
    // table load converts two dates for every item.
    const time_t t = time_t(secondsSinceEpoch);
    struct tm local {};
    if (!localtime_r(&t, &local))
        return QByteArray();
    char buffer[32];
    const int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d",
                                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                local.tm_hour, local.tm_min, local.tm_sec);
    return QByteArray(buffer, n);
}
