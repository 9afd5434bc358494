#include "catalog/cell.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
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

QString Cell::toString() const
{
    CellTextBuffer buffer;
    return QString::fromUtf8(textIn(buffer));
}

QByteArrayView Cell::textIn(CellTextBuffer& buffer) const
{
    switch (m_kind) {
    case Kind::Empty:
        return QByteArrayView();
    case Kind::Text:
        return m_text;
    // Every export writes two numbers a row: printf's machinery costs more
    // than the rest of the row.
    case Kind::Int64:
        return QByteArrayView(buffer.data, std::to_chars(buffer.data, std::end(buffer.data), m_int).ptr);
    case Kind::UInt64:
        return QByteArrayView(buffer.data, std::to_chars(buffer.data, std::end(buffer.data), quint64(m_int)).ptr);
    case Kind::DateTime:
        return QByteArrayView(buffer.data, writeLocalDateTime(m_int, buffer.data));
    }
    return QByteArrayView();
}

namespace {

// Floor division and its remainder in [0, divisor), without the overflow
// that subtracting first would cause at the ends of qint64.
qint64 floorDiv(qint64 value, qint64 divisor, qint64* remainder)
{
    qint64 quotient = value / divisor;
    qint64 rest = value % divisor;
    if (rest < 0) {
        rest += divisor;
        --quotient;
    }
    *remainder = rest;
    return quotient;
}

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

// The local offset of an instant beyond what localtime_r can say (its year
// must fit an int). Past the zone's last listed change its rule repeats
// every year, and the Gregorian calendar, weekdays included, every 400
// years: the instant as many 400-year cycles away as puts it in 2400 to
// 2799 has the same offset. Before year 0 the offset is never needed: such
// dates all have the same text.
bool farOffsetAt(qint64 seconds, long& offset)
{
    constexpr qint64 Cycle = 146097LL * 86400; // 400 years
    constexpr qint64 Year2400 = 13569465600LL;  // 2400-01-01 00:00:00 UTC
    qint64 phase, basePhase;
    floorDiv(seconds, Cycle, &phase);
    floorDiv(Year2400, Cycle, &basePhase);
    qint64 shift = phase - basePhase;
    if (shift < 0)
        shift += Cycle;
    return offsetAt(Year2400 + shift, offset);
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
    // The quarters at the very ends of qint64 do not fit it whole.
    constexpr qint64 Edge = 900;
    if (seconds < std::numeric_limits<qint64>::min() + Edge || seconds > std::numeric_limits<qint64>::max() - Edge)
        return offsetAt(seconds, offset);
    qint64 rest;
    const qint64 quarter = floorDiv(seconds, 900, &rest);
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

int writeLocalDateTime(qint64 secondsSinceEpoch, char* out)
{
    long offset = 0;
    if (!utcOffsetAt(secondsSinceEpoch, offset) && !farOffsetAt(secondsSinceEpoch, offset))
        offset = 0; // no zone can be asked at all: UTC
    // Days and the second of the day first, the offset after: adding it to
    // the seconds could overflow at the ends of qint64.
    qint64 secondOfDay;
    qint64 days = floorDiv(secondsSinceEpoch, 86400, &secondOfDay);
    secondOfDay += offset;
    for (; secondOfDay < 0; secondOfDay += 86400)
        --days;
    for (; secondOfDay >= 86400; secondOfDay -= 86400)
        ++days;
    qint64 year;
    int month, day;
    civilFromDays(days, year, month, day);

    static const char earliest[] = "0000-01-01 00:00:00";
    if (year < 0) {
        std::memcpy(out, earliest, 19);
        return 19;
    }
    int at = 0;
    if (year <= 9999) {
        const int y = int(year);
        out[0] = char('0' + y / 1000);
        out[1] = char('0' + y / 100 % 10);
        write2(out + 2, y % 100);
        at = 4;
    } else {
        char digits[24];
        const int yearDigits = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(year));
        for (int extra = yearDigits - 4; extra > 0; --extra)
            out[at++] = '~';
        std::memcpy(out + at, digits, size_t(yearDigits));
        at += yearDigits;
    }
    out[at] = '-';
    write2(out + at + 1, month);
    out[at + 3] = '-';
    write2(out + at + 4, day);
    out[at + 6] = ' ';
    write2(out + at + 7, int(secondOfDay / 3600));
    out[at + 9] = ':';
    write2(out + at + 10, int(secondOfDay / 60 % 60));
    out[at + 12] = ':';
    write2(out + at + 13, int(secondOfDay % 60));
    return at + 15;
}

QByteArray localDateTimeText(qint64 secondsSinceEpoch)
{
    char buffer[DateTimeTextMax];
    return QByteArray(buffer, writeLocalDateTime(secondsSinceEpoch, buffer));
}
