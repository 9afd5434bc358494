#include "catalog/cell.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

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
    CellTextBuffer buffer;
    return textIn(buffer).toByteArray();
}

QByteArrayView Cell::textIn(CellTextBuffer& buffer) const
{
    switch (m_kind) {
    case Kind::Empty:
        return QByteArrayView();
    case Kind::Text:
        return m_text;
    case Kind::Int64:
        return QByteArrayView(buffer.data, std::snprintf(buffer.data, sizeof buffer.data, "%lld",
                                                         static_cast<long long>(m_int)));
    case Kind::UInt64:
        return QByteArrayView(buffer.data, std::snprintf(buffer.data, sizeof buffer.data, "%llu",
                                                         static_cast<unsigned long long>(m_int)));
    case Kind::DateTime:
        writeLocalDateTime(m_int, buffer.data);
        return QByteArrayView(buffer.data, 19);
    }
    return QByteArrayView();
}

namespace {

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civilFromDays(qint64 days, qint64& year, int& month, int& day)
{
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 mp = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

bool offsetAt(qint64 seconds, long& offset)
{
    const time_t t = time_t(seconds);
    struct tm local {};
    if (!localtime_r(&t, &local))
        return false;
    offset = local.tm_gmtoff;
    return true;
}

// The local UTC offset of an instant. Zones change their offsets on quarter
// hours, so one look-up serves a whole quarter hour; the table load converts
// two dates per item and localtime_r costs microseconds. A quarter with a
// change inside it (old local mean times) is never cached. The cache is
// dropped when tzset() installs another zone.
bool utcOffsetAt(qint64 seconds, long& offset)
{
    struct Slot {
        qint64 quarter = std::numeric_limits<qint64>::min();
        long offset = 0;
    };
    // Per thread: the table load and the listing may format dates off the
    // interface thread.
    static thread_local Slot cache[256];
    static thread_local long seenTimezone = 0;
    static thread_local const char* seenName = nullptr;
    if (timezone != seenTimezone || tzname[0] != seenName) {
        seenTimezone = timezone;
        seenName = tzname[0];
        for (Slot& slot : cache)
            slot = Slot();
    }
    const qint64 quarter = seconds >= 0 ? seconds / 900 : (seconds - 899) / 900;
    Slot& slot = cache[size_t(quarter) & 255];
    if (slot.quarter == quarter) {
        offset = slot.offset;
        return true;
    }
    long first = 0, last = 0;
    if (!offsetAt(quarter * 900, first) || !offsetAt(quarter * 900 + 899, last))
        return offsetAt(seconds, offset);
    if (first != last)
        return offsetAt(seconds, offset);
    slot.quarter = quarter;
    slot.offset = first;
    offset = first;
    return true;
}

void write2(char* out, int value)
{
    out[0] = char('0' + value / 10);
    out[1] = char('0' + value % 10);
}

} // namespace

void writeLocalDateTime(qint64 secondsSinceEpoch, char* out)
{
    long offset = 0;
    const bool ok = utcOffsetAt(secondsSinceEpoch, offset);
    const qint64 local = secondsSinceEpoch + offset;
    const qint64 days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    const qint64 secondOfDay = local - days * 86400;
    qint64 year;
    int month, day;
    civilFromDays(days, year, month, day);
    if (!ok || year < 0 || year > 9999) {
        std::memset(out, '0', 19);
        return;
    }
    const int y = int(year);
    out[0] = char('0' + y / 1000);
    out[1] = char('0' + y / 100 % 10);
    write2(out + 2, y % 100);
    out[4] = '-';
    write2(out + 5, month);
    out[7] = '-';
    write2(out + 8, day);
    out[10] = ' ';
    write2(out + 11, int(secondOfDay / 3600));
    out[13] = ':';
    write2(out + 14, int(secondOfDay / 60 % 60));
    out[16] = ':';
    write2(out + 17, int(secondOfDay % 60));
}

QByteArray localDateTimeText(qint64 secondsSinceEpoch)
{
    char buffer[19];
    writeLocalDateTime(secondsSinceEpoch, buffer);
    return QByteArray(buffer, 19);
}
