/*
 * Checks the shared run state that Main::state() returns, the Cell and FileArray storage of
 * listing rows, the date-to-text rule and Main::SetLanguageCode. Many tests work on the one global
 * state, so those that need known values call Main::resetState() first or set the fields they
 * read. Date tests keep a Zone object alive for their scope and compare localDateTimeText and
 * Cell::dateTime either with fixed texts or with cLibraryLocalText. The InterfaceLanguage guard
 * sets the interface language for one scope and sets English again when it ends, so later tests
 * see English.
 */
#include "catalog/mainstate.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "support/exportoffers.h"
#include "support/localtime.h"
#include "support/recordingfrontend.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <limits>

namespace {
// Scope guard: the constructor switches the interface language and the destructor always goes back
// to "en", also when a failed assertion leaves the test early.
struct InterfaceLanguage {
    explicit InterfaceLanguage(const QString& code) { Locales::setInterfaceLanguage(code); }
    ~InterfaceLanguage() { Locales::setInterfaceLanguage("en"); }
};
} // namespace

TEST(MainState, FreshStartValues)
{
    // Resetting first makes the test independent of whatever earlier tests left in the global
    // state.
    Main::resetState();
    EXPECT_EQ(Main::state().choices.sortField, Main::SortField::LocalName);
    EXPECT_EQ(Main::state().choices.sortSequence, Main::SortSequence::Ascending);
    EXPECT_EQ(Main::state().choices.depth, 0);
    EXPECT_TRUE(Main::state().choices.macOSApps);
    EXPECT_EQ(Main::state().languageCode, "en");
    // languageHelp holds the language code wrapped in double quotes.
    EXPECT_EQ(Main::state().languageHelp, "\"en\"");
    EXPECT_EQ(Main::state().systemRoot, ""); // the root of the file system
    EXPECT_EQ(Main::state().catalog.fileArray.rowCount(), 0);
    EXPECT_EQ(Main::state().catalog.fileArray.columnCount(), 0);
    // EB is checked as 10^18 here and, on the next line, as below the qint64 maximum of about 9.22
    // × 10^18.
    EXPECT_EQ(Main::EB, 1000000000000000000LL);
    EXPECT_LT(Main::EB, std::numeric_limits<qint64>::max());
}

TEST(MainState, ResetPutsBackEveryGroup)
{
    // A reference, so the writes below and the checks after the reset both see the one global
    // object.
    Main::State& s = Main::state();
    s.choices.depth = 5;
    // Row 3 of the sort pop-up is DateModified and sequence row 1 is Descending, as the next test
    // maps them, so both fields move away from their fresh values.
    s.choices.setSortFieldIndex(3);
    s.choices.setSortSequenceIndex(1);
    s.choices.macOSApps = false;
    s.run.stop = 1;
    s.run.flagException = true;
    s.run.phase = Main::RunPhase::Completing;
    s.catalog.fileArray.appendRow(Main::Record::Columns);
    s.catalog.folderRecords.push_back(true);
    // An in-memory database gives fileDatabase something that the reset has to drop.
    s.catalog.fileDatabase = std::make_unique<Database>(":memory:");
    // Turns on both export offers so that the check below shows the reset withdraws them.
    offerBothExports();
    s.catalog.folderName = s.catalog.folderPath = "x";
    s.remembered.lastFolderSelection = s.remembered.lastFolderCSV = s.remembered.lastFolderSQLite = "/x";
    s.remembered.lastFolderSelectionPath = s.remembered.lastFolderCSVPath = s.remembered.lastFolderSQLitePath = "/x";
    s.windows.flagWindowAbout = s.windows.flagWindowPreferences = true;
    s.printerSettings = s.languageHelp = "x";
    s.languageCode = "de";
    s.systemRoot = "/tmp/x";

    Main::resetState();
    // A default-constructed State serves as the reference for depth; the other fields are checked
    // against literal fresh values.
    const Main::State fresh;
    EXPECT_EQ(s.choices.depth, fresh.choices.depth);
    // Both the pop-up index and the enum derived from it must go back, not just one of them.
    EXPECT_EQ(s.choices.sortFieldIndex, 0);
    EXPECT_EQ(s.choices.sortField, Main::SortField::LocalName);
    EXPECT_EQ(s.choices.sortSequenceIndex, 0);
    EXPECT_EQ(s.choices.sortSequence, Main::SortSequence::Ascending);
    EXPECT_TRUE(s.choices.macOSApps);
    EXPECT_EQ(s.run.stop, 0);
    EXPECT_FALSE(s.run.flagException);
    EXPECT_EQ(s.run.phase, Main::RunPhase::Idle);
    EXPECT_EQ(s.catalog.fileArray.rowCount(), 0);
    EXPECT_TRUE(s.catalog.folderRecords.empty());
    EXPECT_FALSE(s.catalog.fileDatabase);
    EXPECT_FALSE(csvOffered() || sqliteOffered());
    EXPECT_TRUE(s.catalog.folderName.isEmpty() && s.catalog.folderPath.isEmpty());
    EXPECT_TRUE(s.remembered.lastFolderSelection.isEmpty() && s.remembered.lastFolderCSV.isEmpty()
                && s.remembered.lastFolderSQLite.isEmpty());
    EXPECT_TRUE(s.remembered.lastFolderSelectionPath.isEmpty() && s.remembered.lastFolderCSVPath.isEmpty()
                && s.remembered.lastFolderSQLitePath.isEmpty());
    EXPECT_FALSE(s.windows.flagWindowAbout || s.windows.flagWindowPreferences);
    EXPECT_TRUE(s.systemRoot.isEmpty());
    EXPECT_TRUE(s.printerSettings.isEmpty());
    EXPECT_EQ(s.languageCode, "en");
    EXPECT_EQ(s.languageHelp, "\"en\"");
}

TEST(MainState, PopupRowsChooseTheSortFieldAndDirection)
{
    // A local RunChoices, so this test leaves the global state alone.
    Main::RunChoices choices;
    const Main::SortField fields[] = {Main::SortField::LocalName, Main::SortField::Kind, Main::SortField::Length,
                                      Main::SortField::DateModified, Main::SortField::DateCreated};
    // Rows 0 to 4 map in pop-up order; row 2, for example, gives Length.
    for (int row = 0; row < 5; ++row) {
        choices.setSortFieldIndex(row);
        EXPECT_EQ(choices.sortField, fields[row]);
    }
    // A row the pop-up does not have changes the index, never the field.
    choices.setSortFieldIndex(7);
    EXPECT_EQ(choices.sortFieldIndex, 7);
    EXPECT_EQ(choices.sortField, Main::SortField::DateCreated);
    // Sequence row 1 is Descending; -1 is no known row and keeps Descending, and row 0 goes back
    // to Ascending.
    choices.setSortSequenceIndex(1);
    EXPECT_EQ(choices.sortSequence, Main::SortSequence::Descending);
    choices.setSortSequenceIndex(-1);
    EXPECT_EQ(choices.sortSequence, Main::SortSequence::Descending);
    choices.setSortSequenceIndex(0);
    EXPECT_EQ(choices.sortSequence, Main::SortSequence::Ascending);
}

TEST(Cell, OneTextRule)
{
    // A default Cell is empty and prints as the empty text.
    EXPECT_EQ(Cell().toText(), "");
    EXPECT_EQ(Cell::text("abc").toText(), "abc");
    EXPECT_EQ(Cell::int64(-42).toText(), "-42");
    // The largest unsigned 64-bit value prints in full, with no sign wrap.
    EXPECT_EQ(Cell::uint64(18446744073709551615ULL).toText(), "18446744073709551615");

    // Kept alive to the end of the test; the expected date texts are the UTC ones.
    const Zone utc("UTC");
    // 2024-03-05 14:07:09 UTC
    EXPECT_EQ(Cell::dateTime(1709647629).toText(), "2024-03-05 14:07:09");
    // Date texts use the fixed "YYYY-MM-DD hh:mm:ss" layout, so the epoch gives the text shown.
    EXPECT_EQ(Cell::dateTime(0).toText(), "1970-01-01 00:00:00");
}

TEST(FileArray, AppendKeepsRowsAndClearLeavesNothing)
{
    FileArray a;
    // appendRow returns the index of the new row: 0 here and 1 for the second call.
    const int r0 = a.appendRow(10);
    a.setText(r0, 1, "first");
    // An integer cell reads back as its decimal text, so column 7 of row 0 gives "3".
    a.setInt64(r0, 7, 3);
    const int r1 = a.appendRow(10);
    a.setSharedText(r1, 0, "/same/path");
    a.setSharedText(r1, 2, "/same/path");
    // Copies row 1's column 0 into its column 8, which then reads "/same/path".
    a.copyCell(r1, 0, 8);

    EXPECT_EQ(a.rowCount(), 2);
    EXPECT_EQ(a.columnCount(), 10);
    EXPECT_EQ(a.text(0, 1), "first");
    EXPECT_EQ(a.text(0, 7), "3");
    // Columns that were never written stay of kind Empty.
    EXPECT_EQ(a.at(0, 4).kind(), Cell::Kind::Empty);
    EXPECT_EQ(a.text(1, 8), "/same/path");
    // Shared texts are stored once.
    EXPECT_EQ(a.at(1, 0).textView().data(), a.at(1, 2).textView().data());
    // The first appendRow fixed the width at 10 columns; a row of any other width throws until
    // clear() drops it.
    EXPECT_THROW(a.appendRow(11), std::logic_error);
    // Only rows 0 and 1 exist, so row 2 is out of range.
    EXPECT_THROW(a.at(2, 0), std::out_of_range);

    a.clear();
    EXPECT_EQ(a.rowCount(), 0);
    EXPECT_EQ(a.columnCount(), 0);
    a.appendRow(11);
    // After clear() the next row sets a new width.
    EXPECT_EQ(a.columnCount(), 11);
}

TEST(FileArray, TextsSurviveGrowthAndHoldAnyBytes)
{
    FileArray a;
    const QByteArray odd("caf\xe9 \"x\",\n\r", 12); // not UTF-8, with quotes and line breaks
    // 50000 rows make the store grow many times; row 0's text, written first, must still read back
    // intact afterwards.
    for (int i = 0; i < 50000; ++i) {
        const int r = a.appendRow(10);
        // Row 0 gets the odd bytes and every other row its own number as text.
        a.setText(r, 1, i == 0 ? QByteArrayView(odd) : QByteArrayView(QByteArray::number(i)));
    }
    EXPECT_EQ(a.text(0, 1), odd);
    EXPECT_EQ(a.text(49999, 1), "49999");
    const QByteArray big(300 * 1024, 'x'); // larger than one arena block
    a.setText(1, 2, big);
    EXPECT_EQ(a.text(1, 2), big);
}

TEST(Cell, LocalDatesAgreeWithTheCLibraryAcrossZonesAndChanges)
{
    // The formatter caches UTC offsets per quarter hour; it must agree with
    // localtime_r around daylight-saving changes and in odd zones.
    const char* zones[] = {"UTC", "Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "Asia/Kolkata",
                           "Pacific/Chatham", "Africa/Monrovia"};
    for (const char* zone : zones) {
        // SCOPED_TRACE names the zone in any failure reported during this pass.
        SCOPED_TRACE(zone);
        const Zone set(zone);
        // 1900-01-01 to 2100-01-01 in steps of 7 days, 7 hours and 19
        // seconds, which meet every time of day; then every 52.5 minutes
        // from 2024 on. Monrovia's 1972 change from -0:44:30 falls inside
        // a quarter.
        constexpr qint64 From = -2208988800LL, To = 4102444800LL, Step = 7 * 86400 + 7 * 3600 + 19;
        // ASSERT_EQ stops the test at the first mismatch instead of reporting thousands of them.
        for (qint64 t = From; t <= To; t += Step)
            ASSERT_EQ(localDateTimeText(t), cLibraryLocalText(t)) << t;
        for (int i = 0; i < 10000; ++i) {
            // 10000 samples 3151 seconds apart cover about 365 days.
            const qint64 t = 1704067200LL + qint64(i) * 3151;
            ASSERT_EQ(localDateTimeText(t), cLibraryLocalText(t)) << t;
        }
    }
}

TEST(Cell, LocalDatesFrom1900To2100InFiveZones)
{
    // Both sides of 1970, of the 32-bit time_t's ends (1901-12-13 and
    // 2038-01-19) and of 2100, and daylight-saving changes past 2038, as
    // the zone rules of 2026 have them.
    const char* zones[] = {"UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata", "Australia/Lord_Howe"};
    // Each case holds one instant and its expected text in each of the five zones, in the order of
    // the zones array.
    const struct {
        qint64 seconds;
        const char* texts[5]; // in the zones above
    } cases[] = {
        {-2208988800LL, {"1900-01-01 00:00:00", "1900-01-01 01:00:00", "1899-12-31 19:00:00", "1900-01-01 05:21:10", "1900-01-01 10:00:00"}},
        {-2147483649LL, {"1901-12-13 20:45:51", "1901-12-13 21:45:51", "1901-12-13 15:45:51", "1901-12-14 02:07:01", "1901-12-14 06:45:51"}},
        {-2147483648LL, {"1901-12-13 20:45:52", "1901-12-13 21:45:52", "1901-12-13 15:45:52", "1901-12-14 02:07:02", "1901-12-14 06:45:52"}},
        {-775872000LL, {"1945-06-01 00:00:00", "1945-06-01 03:00:00", "1945-05-31 20:00:00", "1945-06-01 06:30:00", "1945-06-01 10:00:00"}},
        {-1LL, {"1969-12-31 23:59:59", "1970-01-01 00:59:59", "1969-12-31 18:59:59", "1970-01-01 05:29:59", "1970-01-01 09:59:59"}},
        {0LL, {"1970-01-01 00:00:00", "1970-01-01 01:00:00", "1969-12-31 19:00:00", "1970-01-01 05:30:00", "1970-01-01 10:00:00"}},
        {1LL, {"1970-01-01 00:00:01", "1970-01-01 01:00:01", "1969-12-31 19:00:01", "1970-01-01 05:30:01", "1970-01-01 10:00:01"}},
        {2147483647LL, {"2038-01-19 03:14:07", "2038-01-19 04:14:07", "2038-01-18 22:14:07", "2038-01-19 08:44:07", "2038-01-19 14:14:07"}},
        {2147483648LL, {"2038-01-19 03:14:08", "2038-01-19 04:14:08", "2038-01-18 22:14:08", "2038-01-19 08:44:08", "2038-01-19 14:14:08"}},
        {2216249999LL, {"2040-03-25 00:59:59", "2040-03-25 01:59:59", "2040-03-24 20:59:59", "2040-03-25 06:29:59", "2040-03-25 11:59:59"}},
        {2216250000LL, {"2040-03-25 01:00:00", "2040-03-25 03:00:00", "2040-03-24 21:00:00", "2040-03-25 06:30:00", "2040-03-25 12:00:00"}},
        {2530767599LL, {"2050-03-13 06:59:59", "2050-03-13 07:59:59", "2050-03-13 01:59:59", "2050-03-13 12:29:59", "2050-03-13 17:59:59"}},
        {2530767600LL, {"2050-03-13 07:00:00", "2050-03-13 08:00:00", "2050-03-13 03:00:00", "2050-03-13 12:30:00", "2050-03-13 18:00:00"}},
        {4086590400LL, {"2099-07-01 12:00:00", "2099-07-01 14:00:00", "2099-07-01 08:00:00", "2099-07-01 17:30:00", "2099-07-01 22:30:00"}},
        {4102444799LL, {"2099-12-31 23:59:59", "2100-01-01 00:59:59", "2099-12-31 18:59:59", "2100-01-01 05:29:59", "2100-01-01 10:59:59"}},
        {4102444800LL, {"2100-01-01 00:00:00", "2100-01-01 01:00:00", "2099-12-31 19:00:00", "2100-01-01 05:30:00", "2100-01-01 11:00:00"}},
    };
    for (int z = 0; z < 5; ++z) {
        SCOPED_TRACE(zones[z]);
        const Zone set(zones[z]);
        for (const auto& c : cases) {
            // The free formatter and Cell::dateTime must both give the expected text for each
            // instant.
            EXPECT_EQ(localDateTimeText(c.seconds).toStdString(), c.texts[z]) << c.seconds;
            EXPECT_EQ(Cell::dateTime(c.seconds).toText().toStdString(), c.texts[z]) << c.seconds;
        }
    }
}

TEST(Cell, DateInsideAnOddOffsetChange)
{
    const Zone monrovia("Africa/Monrovia");
    // 1972-01-07 00:44:30 UTC: local time moves from -0:44:30 to UTC.
    for (qint64 t = 63593070 - 900; t <= 63593070 + 900; t += 30) {
        ASSERT_EQ(localDateTimeText(t), cLibraryLocalText(t)) << t;
    }
}

namespace {
// A date text as the C library gives it, with one "~" before the year for
// every digit beyond four.
QByteArray withLongYear(const QByteArray& text)
{
    // The index of the first '-' is the count of year digits: "10000-01-01 ..." gives 5, so one
    // '~' goes in front, while a four-digit year gives none.
    const int yearDigits = int(text.indexOf('-'));
    // qMax keeps the repeat count from going negative when the year has fewer than four digits or
    // there is no '-'.
    return QByteArray(qMax(0, yearDigits - 4), '~') + text;
}
} // namespace

TEST(Cell, DatesBeyondFourDigitYearsKeepATrueTextInOrder)
{
    // Held for the test, so the expected texts below are the UTC ones.
    const Zone utc("UTC");
    const qint64 min = std::numeric_limits<qint64>::min();
    const qint64 max = std::numeric_limits<qint64>::max();
    const struct {
        const char* name;
        qint64 seconds;
        const char* text;
    } cases[] = {
        // Ascending instants.
        {"qint64 minimum", min, "0000-01-01 00:00:00"},
        {"year -3000000", -94732318713600LL, "0000-01-01 00:00:00"},
        {"year -1, its last second", -62167219201LL, "0000-01-01 00:00:00"},
        {"year 0, its first second", -62167219200LL, "0000-01-01 00:00:00"},
        {"year 0, its second second", -62167219199LL, "0000-01-01 00:00:01"},
        {"year 1", -62135596800LL, "0001-01-01 00:00:00"},
        {"the epoch", 0, "1970-01-01 00:00:00"},
        {"a day of 2024", 1709647629, "2024-03-05 14:07:09"},
        {"year 9999, its last second", 253402300799LL, "9999-12-31 23:59:59"},
        {"year 10000", 253402300800LL, "~10000-01-01 00:00:00"},
        {"year 99999, its last second", 3093527980799LL, "~99999-12-31 23:59:59"},
        {"year 100000", 3093527980800LL, "~~100000-01-01 00:00:00"},
        {"qint64 maximum", max, "~~~~~~~~292277026596-12-04 15:30:07"},
    };
    QByteArray previous;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray text = localDateTimeText(c.seconds);
        EXPECT_EQ(text, c.text);
        // The longest text, at the qint64 maximum, is 8 tildes, 12 year digits and 15 more
        // characters, 35 in all.
        EXPECT_LE(text.size(), DateTimeTextMax);
        EXPECT_EQ(Cell::dateTime(c.seconds).toText(), text);
        // Text order is date order, byte by byte and without regard to case,
        // as the listing sorts; only dates before year 0 share a text.
        if (!previous.isEmpty()) {
            // '~' is above every digit in ASCII, so "~10000-..." sorts after "9999-..." at the
            // first byte and "~~100000-..." after "~99999-..." at the second.
            EXPECT_LE(previous, text);
            // qstricmp compares without regard to case, the order the listing sorts by; tildes and
            // digits have no case, so it must agree with the plain byte order.
            EXPECT_LE(qstricmp(previous.constData(), text.constData()), 0);
            // Every instant up to year 0's first second clamps to the same text, so only those
            // neighbours may be equal.
            if (previous != "0000-01-01 00:00:00") {
                EXPECT_LT(previous, text);
            }
        }
        previous = text;
    }
}

TEST(Cell, LongYearsTakeTheOffsetOfTheirZone)
{
    // Where localtime_r can say, it agrees; beyond its reach (years past
    // 2^31) the zone's rule of the same day 400-year cycles later applies.
    constexpr qint64 Cycle = 146097LL * 86400;
    const struct {
        const char* zone;
        const char* maximum; // qint64's last second
    } zones[] = {
        {"Europe/Berlin", "~~~~~~~~292277026596-12-04 16:30:07"},
        {"America/New_York", "~~~~~~~~292277026596-12-04 10:30:07"},
        {"Australia/Sydney", "~~~~~~~~292277026596-12-05 02:30:07"},
    };
    for (const auto& z : zones) {
        SCOPED_TRACE(z.zone);
        const Zone zone(z.zone);
        // Berlin's December offset of one hour turns the maximum's UTC 15:30:07 into 16:30:07.
        EXPECT_EQ(localDateTimeText(std::numeric_limits<qint64>::max()), z.maximum);
        // A fixed seed makes the 2000 sample instants the same on every run.
        unsigned seed = 11;
        for (int i = 0; i < 2000; ++i) {
            // A linear congruential step; unsigned arithmetic wraps modulo 2^32, so seed always
            // stays below 4294967296.
            seed = seed * 1103515245u + 12345u;
            // Years 10000 to about 1,000,000.
            const qint64 t = 253402300800LL + qint64(seed) * 7300LL;
            // The C library writes a long year in plain digits; withLongYear adds the tildes the
            // formatter puts in front.
            ASSERT_EQ(localDateTimeText(t), withLongYear(cLibraryLocalText(t))) << t;
        }
        // A winter and a summer day of 2024, a hundred million cycles on.
        for (const qint64 day : {1704110400LL, 1720000000LL}) {
            const QByteArray near = cLibraryLocalText(day);
            // near.mid(4) drops "2024"; the year becomes 2024 + 40000000000 = 40000002024, 11
            // digits, so withLongYear adds 7 tildes.
            const QByteArray far = withLongYear(QByteArray::number(2024 + 40000000000LL) + near.mid(4));
            // 100000000 cycles of 400 years move the instant forward 40000000000 years to the same
            // calendar day, where the same zone rule applies.
            EXPECT_EQ(localDateTimeText(day + 100000000LL * Cycle), far) << day;
        }
    }
}

TEST(SetLanguageCode, MapsLocaleIdentifiers)
{
    struct Case {
        const char* identifier;
        const char* code;
    } cases[] = {
        {"", "en"},           {"pt_BR", "pt"},  {"fr_CA", "fr"},       {"es-419", "es"},  {"zh_CN", "zh_CN"},
        {"zh_TW", "zh_CN"},   {"zh-Hant_HK", "zh_CN"}, {"DE", "de"},   {"d", "en"},       {"fi_FI", "en"},
        {"nb_NO", "en"},      {"ko_KR", "en"},  {"ja_JP", "ja"},       {"en_GB", "en"},   {"C", "en"},
        {"sv_SE.UTF-8", "sv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        // "xx" matches no case, so a call that failed to set the code could not pass by leaving an
        // earlier value.
        Main::state().languageCode = "xx";
        // The mapping keeps the language part (pt_BR to pt), folds every zh form to zh_CN, lowers
        // case (DE to de), drops an encoding (sv_SE.UTF-8 to sv) and gives en for empty,
        // one-letter and C identifiers and for fi, nb and ko.
        EXPECT_EQ(Main::SetLanguageCode([&] { return QString::fromLatin1(c.identifier); }), 0);
        EXPECT_EQ(Main::state().languageCode, QString::fromLatin1(c.code));
    }
}

TEST(SetLanguageCode, PopupLanguageAndInterfaceLanguageAreIndependent)
{
    // The guard makes French the interface language until the test ends.
    InterfaceLanguage french("fr");
    Main::SetLanguageCode([] { return QStringLiteral("de_AT"); });
    EXPECT_EQ(Main::state().languageCode, "de");
    // The pop-up texts follow the code set from the identifier, German here.
    EXPECT_EQ(Locales::PopupMenu1_Kind(Main::state().languageCode), Locales::PopupMenu1_Kind("de"));
    // Interface texts stay French, untouched by the pop-up code.
    EXPECT_EQ(Locales::Button_Close(), Locales::Button_Close("fr"));
}

TEST(SetLanguageCode, ByDefaultTheInterfaceLanguageIsTheOneChoice)
{
    for (const char* language : {"fr", "zh_CN", "en"}) {
        SCOPED_TRACE(language);
        InterfaceLanguage chosen(language);
        Main::state().languageCode = "xx";
        // Called with no identifier source, the code follows the interface language the guard set.
        EXPECT_EQ(Main::SetLanguageCode(), 0);
        EXPECT_EQ(Main::state().languageCode, language);
    }
}

TEST(SetLanguageCode, UnexpectedErrorIsReportedAndKeepsTheCode)
{
    Locales::setInterfaceLanguage("en");
    // Collects the messages reported during the test.
    RecordingFrontend ui;
    Main::state().languageCode = "en";
    // The source throws; the call returns the error's number 12 instead of 0 and leaves the code
    // "en" as it was.
    const qint64 rc = Main::SetLanguageCode([]() -> QString { throw RuntimeError(12, "no locale"); });
    EXPECT_EQ(rc, 12);
    EXPECT_EQ(Main::state().languageCode, "en");
    ASSERT_EQ(ui.messages.size(), 1u);
    // The single message names the exception kind and the method, one per line.
    EXPECT_EQ(ui.messages[0].explanation, "RuntimeException\nMain.SetLanguageCode");
    // Leaves English for the tests that follow.
    Locales::setInterfaceLanguage("en");
}

