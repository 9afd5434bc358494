#include "catalog/mainstate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <limits>

TEST(MainState, FreshStartValues)
{
    Main::resetState();
    EXPECT_EQ(Main::sortField, "LocalName");
    EXPECT_EQ(Main::sortSequence, "ASC");
    EXPECT_EQ(Main::depth, 0);
    EXPECT_TRUE(Main::macOSApps);
    EXPECT_EQ(Main::languageCode, "en");
    EXPECT_EQ(Main::languageHelp, "\"en\"");
    EXPECT_EQ(Main::fileArray.rowCount(), 0);
    EXPECT_EQ(Main::fileArray.columnCount(), 0);
    EXPECT_EQ(Main::EB, 1000000000000000000LL);
    EXPECT_LT(Main::EB, std::numeric_limits<qint64>::max());
}

TEST(Cell, OneTextRule)
{
    EXPECT_EQ(Cell().toText(), "");
    EXPECT_EQ(Cell::text("abc").toText(), "abc");
    EXPECT_EQ(Cell::int64(-42).toText(), "-42");
    EXPECT_EQ(Cell::uint64(18446744073709551615ULL).toText(), "18446744073709551615");

    qputenv("TZ", "UTC");
    tzset();
    // 2024-03-05 14:07:09 UTC
    EXPECT_EQ(Cell::dateTime(1709647629).toText(), "2024-03-05 14:07:09");
    EXPECT_EQ(Cell::dateTime(0).toText(), "1970-01-01 00:00:00");
    qunsetenv("TZ");
    tzset();
}

TEST(FileArray, AppendKeepsRowsAndClearLeavesNothing)
{
    FileArray a;
    const int r0 = a.appendRow(10);
    a.setText(r0, 1, "first");
    a.setInt64(r0, 7, 3);
    const int r1 = a.appendRow(10);
    a.setSharedText(r1, 0, "/same/path");
    a.setSharedText(r1, 2, "/same/path");
    a.copyCell(r1, 0, 8);

    EXPECT_EQ(a.rowCount(), 2);
    EXPECT_EQ(a.columnCount(), 10);
    EXPECT_EQ(a.text(0, 1), "first");
    EXPECT_EQ(a.text(0, 7), "3");
    EXPECT_EQ(a.at(0, 4).kind(), Cell::Kind::Empty);
    EXPECT_EQ(a.text(1, 8), "/same/path");
    // Shared texts are stored once.
    EXPECT_EQ(a.at(1, 0).textView().data(), a.at(1, 2).textView().data());
    EXPECT_THROW(a.appendRow(11), std::logic_error);
    EXPECT_THROW(a.at(2, 0), std::out_of_range);

    a.clear();
    EXPECT_EQ(a.rowCount(), 0);
    EXPECT_EQ(a.columnCount(), 0);
    a.appendRow(11);
    EXPECT_EQ(a.columnCount(), 11);
}

TEST(FileArray, TextsSurviveGrowthAndHoldAnyBytes)
{
    FileArray a;
    const QByteArray odd("caf\xe9 \"x\",\n\r", 12); // not UTF-8, with quotes and line breaks
    for (int i = 0; i < 50000; ++i) {
        const int r = a.appendRow(10);
        a.setText(r, 1, i == 0 ? QByteArrayView(odd) : QByteArrayView(QByteArray::number(i)));
    }
    EXPECT_EQ(a.text(0, 1), odd);
    EXPECT_EQ(a.text(49999, 1), "49999");
    const QByteArray big(300 * 1024, 'x'); // larger than one arena block
    a.setText(1, 2, big);
    EXPECT_EQ(a.text(1, 2), big);
}

namespace {
// The local date and time as localtime_r gives it.
QByteArray cLibraryLocalText(qint64 t)
{
    const time_t tt = time_t(t);
    struct tm local {};
    if (!localtime_r(&tt, &local))
        return "localtime_r failed";
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}
} // namespace

TEST(Cell, LocalDatesAgreeWithTheCLibraryAcrossZonesAndChanges)
{
    // The formatter caches UTC offsets per quarter hour; it must agree with
    // localtime_r around daylight-saving changes and in odd zones.
    const char* zones[] = {"UTC", "Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "Asia/Kolkata",
                           "Pacific/Chatham", "Africa/Monrovia"};
    for (const char* zone : zones) {
        SCOPED_TRACE(zone);
        qputenv("TZ", zone);
        tzset();
        unsigned seed = 7;
        for (int i = 0; i < 20000; ++i) {
            seed = seed * 1103515245u + 12345u;
            // Spread over 1900..2100, then every 52.5 minutes from 2024 on;
            // Monrovia's 1972 change from -0:44:30 falls inside a quarter.
            const qint64 t = i < 10000 ? qint64(seed % 6311390400u) - 2208988800LL : 1704067200LL + qint64(i - 10000) * 3151;
            ASSERT_EQ(localDateTimeText(t), cLibraryLocalText(t)) << t;
        }
    }
    qunsetenv("TZ");
    tzset();
}

TEST(Cell, DateInsideAnOddOffsetChange)
{
    qputenv("TZ", "Africa/Monrovia");
    tzset();
    // 1972-01-07 00:44:30 UTC: local time moves from -0:44:30 to UTC.
    for (qint64 t = 63593070 - 900; t <= 63593070 + 900; t += 30) {
        ASSERT_EQ(localDateTimeText(t), cLibraryLocalText(t)) << t;
    }
    qunsetenv("TZ");
    tzset();
}
