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
struct InterfaceLanguage {
    explicit InterfaceLanguage(const QString& code) { Locales::setInterfaceLanguage(code); }
    ~InterfaceLanguage() { Locales::setInterfaceLanguage("en"); }
};
} // namespace

TEST(MainState, FreshStartValues)
{
    Main::resetState();
    EXPECT_EQ(Main::state().choices.sortField, Main::SortField::LocalName);
    EXPECT_EQ(Main::state().choices.sortSequence, Main::SortSequence::Ascending);
    EXPECT_EQ(Main::state().choices.depth, 0);
    EXPECT_TRUE(Main::state().choices.macOSApps);
    EXPECT_EQ(Main::state().languageCode, "en");
    EXPECT_EQ(Main::state().languageHelp, "\"en\"");
    EXPECT_EQ(Main::state().systemRoot, ""); // the root of the file system
    EXPECT_EQ(Main::state().catalog.fileArray.rowCount(), 0);
    EXPECT_EQ(Main::state().catalog.fileArray.columnCount(), 0);
    EXPECT_EQ(Main::EB, 1000000000000000000LL);
    EXPECT_LT(Main::EB, std::numeric_limits<qint64>::max());
}

TEST(MainState, ResetPutsBackEveryGroup)
{
    Main::State& s = Main::state();
    s.choices.depth = 5;
    s.choices.setSortFieldIndex(3);
    s.choices.setSortSequenceIndex(1);
    s.choices.macOSApps = false;
    s.run.stop = 1;
    s.run.flagException = true;
    s.run.phase = Main::RunPhase::Completing;
    s.catalog.fileArray.appendRow(Main::Record::Columns);
    s.catalog.folderRecords.push_back(true);
    s.catalog.fileDatabase = std::make_unique<Database>(":memory:");
    offerBothExports();
    s.catalog.folderName = s.catalog.folderPath = "x";
    s.remembered.lastFolderSelection = s.remembered.lastFolderCSV = s.remembered.lastFolderSQLite = "/x";
    s.remembered.lastFolderSelectionPath = s.remembered.lastFolderCSVPath = s.remembered.lastFolderSQLitePath = "/x";
    s.windows.flagWindowAbout = s.windows.flagWindowPreferences = true;
    s.printerSettings = s.languageHelp = "x";
    s.languageCode = "de";
    s.systemRoot = "/tmp/x";

    Main::resetState();
    const Main::State fresh;
    EXPECT_EQ(s.choices.depth, fresh.choices.depth);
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
    Main::RunChoices choices;
    const Main::SortField fields[] = {Main::SortField::LocalName, Main::SortField::Kind, Main::SortField::Length,
                                      Main::SortField::DateModified, Main::SortField::DateCreated};
    for (int row = 0; row < 5; ++row) {
        choices.setSortFieldIndex(row);
        EXPECT_EQ(choices.sortField, fields[row]);
    }
    // A row the pop-up does not have changes the index, never the field.
    choices.setSortFieldIndex(7);
    EXPECT_EQ(choices.sortFieldIndex, 7);
    EXPECT_EQ(choices.sortField, Main::SortField::DateCreated);
    choices.setSortSequenceIndex(1);
    EXPECT_EQ(choices.sortSequence, Main::SortSequence::Descending);
    choices.setSortSequenceIndex(-1);
    EXPECT_EQ(choices.sortSequence, Main::SortSequence::Descending);
    choices.setSortSequenceIndex(0);
    EXPECT_EQ(choices.sortSequence, Main::SortSequence::Ascending);
}

TEST(Cell, OneTextRule)
{
    EXPECT_EQ(Cell().toText(), "");
    EXPECT_EQ(Cell::text("abc").toText(), "abc");
    EXPECT_EQ(Cell::int64(-42).toText(), "-42");
    EXPECT_EQ(Cell::uint64(18446744073709551615ULL).toText(), "18446744073709551615");

    const Zone utc("UTC");
    // 2024-03-05 14:07:09 UTC
    EXPECT_EQ(Cell::dateTime(1709647629).toText(), "2024-03-05 14:07:09");
    EXPECT_EQ(Cell::dateTime(0).toText(), "1970-01-01 00:00:00");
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

TEST(Cell, LocalDatesAgreeWithTheCLibraryAcrossZonesAndChanges)
{
    // The formatter caches UTC offsets per quarter hour; it must agree with
    // localtime_r around daylight-saving changes and in odd zones.
    const char* zones[] = {"UTC", "Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "Asia/Kolkata",
                           "Pacific/Chatham", "Africa/Monrovia"};
    for (const char* zone : zones) {
        SCOPED_TRACE(zone);
        const Zone set(zone);
        unsigned seed = 7;
        for (int i = 0; i < 20000; ++i) {
            seed = seed * 1103515245u + 12345u;
            // Spread over 1900..2100, then every 52.5 minutes from 2024 on;
            // Monrovia's 1972 change from -0:44:30 falls inside a quarter.
            const qint64 t = i < 10000 ? qint64(seed % 6311390400u) - 2208988800LL : 1704067200LL + qint64(i - 10000) * 3151;
            ASSERT_EQ(localDateTimeText(t), cLibraryLocalText(t)) << t;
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
    const int yearDigits = int(text.indexOf('-'));
    return QByteArray(qMax(0, yearDigits - 4), '~') + text;
}
} // namespace

TEST(Cell, DatesBeyondFourDigitYearsKeepATrueTextInOrder)
{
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
        EXPECT_LE(text.size(), DateTimeTextMax);
        EXPECT_EQ(Cell::dateTime(c.seconds).toText(), text);
        // Text order is date order, byte by byte and without regard to case,
        // as the listing sorts; only dates before year 0 share a text.
        if (!previous.isEmpty()) {
            EXPECT_LE(previous, text);
            EXPECT_LE(qstricmp(previous.constData(), text.constData()), 0);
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
        EXPECT_EQ(localDateTimeText(std::numeric_limits<qint64>::max()), z.maximum);
        unsigned seed = 11;
        for (int i = 0; i < 2000; ++i) {
            seed = seed * 1103515245u + 12345u;
            // Years 10000 to about 1,000,000.
            const qint64 t = 253402300800LL + qint64(seed) * 7300LL;
            ASSERT_EQ(localDateTimeText(t), withLongYear(cLibraryLocalText(t))) << t;
        }
        // A winter and a summer day of 2024, a hundred million cycles on.
        for (const qint64 day : {1704110400LL, 1720000000LL}) {
            const QByteArray near = cLibraryLocalText(day);
            const QByteArray far = withLongYear(QByteArray::number(2024 + 40000000000LL) + near.mid(4));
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
        Main::state().languageCode = "xx";
        EXPECT_EQ(Main::SetLanguageCode([&] { return QString::fromLatin1(c.identifier); }), 0);
        EXPECT_EQ(Main::state().languageCode, QString::fromLatin1(c.code));
    }
}

TEST(SetLanguageCode, PopupLanguageAndInterfaceLanguageAreIndependent)
{
    InterfaceLanguage french("fr");
    Main::SetLanguageCode([] { return QStringLiteral("de_AT"); });
    EXPECT_EQ(Main::state().languageCode, "de");
    EXPECT_EQ(Locales::PopupMenu1_Kind(Main::state().languageCode), Locales::PopupMenu1_Kind("de"));
    EXPECT_EQ(Locales::Button_Close(), Locales::Button_Close("fr"));
}

TEST(SetLanguageCode, ByDefaultTheInterfaceLanguageIsTheOneChoice)
{
    for (const char* language : {"fr", "zh_CN", "en"}) {
        SCOPED_TRACE(language);
        InterfaceLanguage chosen(language);
        Main::state().languageCode = "xx";
        EXPECT_EQ(Main::SetLanguageCode(), 0);
        EXPECT_EQ(Main::state().languageCode, language);
    }
}

TEST(SetLanguageCode, UnexpectedErrorIsReportedAndKeepsTheCode)
{
    Locales::setInterfaceLanguage("en");
    RecordingFrontend ui;
    Main::state().languageCode = "en";
    const qint64 rc = Main::SetLanguageCode([]() -> QString { throw RuntimeError(12, "no locale"); });
    EXPECT_EQ(rc, 12);
    EXPECT_EQ(Main::state().languageCode, "en");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].explanation, "RuntimeException\nMain.SetLanguageCode");
    Locales::setInterfaceLanguage("en");
}

