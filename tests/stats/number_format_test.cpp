/*
 * Tests the number texts the statistics show: speeds with one decimal and the locale's separator,
 * reading those texts back, and the playing time as minutes and seconds. A point locale and a
 * comma locale are checked side by side, so separator handling shows in every case.
 */
#include "stats/number_format.h"

#include <gtest/gtest.h>

namespace falblok {
namespace {

const QLocale PointLocale(QLocale::English, QLocale::UnitedStates);
const QLocale CommaLocale(QLocale::German, QLocale::Germany);

struct OneDecimalCase {
    double value;
    const char* withPoint;
    const char* withComma;
};

TEST(NumberFormat, oneDecimalDropsTheLeadingZeroAndUsesTheLocaleSeparator)
{
    // Values are rounded to one decimal before the leading zero is dropped: 0.96 becomes 1.0, 0.04
    // becomes .0, and -0.04 loses its sign as well.
    const OneDecimalCase cases[] = {
        {0, ".0", ",0"},
        {0.5, ".5", ",5"},
        {0.04, ".0", ",0"},
        {0.96, "1.0", "1,0"},
        {71.4285714, "71.4", "71,4"},
        {200, "200.0", "200,0"},
        {1234567.26, "1234567.3", "1234567,3"},  // never grouped
        {-0.5, "-.5", "-,5"},
        {-12.34, "-12.3", "-12,3"},
        {-0.04, ".0", ",0"},
    };
    for (const OneDecimalCase& c : cases) {
        EXPECT_EQ(FormatOneDecimal(c.value, PointLocale), QString::fromLatin1(c.withPoint)) << c.value;
        EXPECT_EQ(FormatOneDecimal(c.value, CommaLocale), QString::fromLatin1(c.withComma)) << c.value;
    }
}

TEST(NumberFormat, oneDecimalTextsReadBackWithTheSameLocale)
{
    for (const QLocale& locale : {PointLocale, CommaLocale}) {
        // Every value already has at most one decimal, so its text holds it exactly and reads back
        // to the same double.
        for (double value : {0.0, 0.5, 34.3, 95.3, 200.0, -0.5, 1000.0}) {
            const std::optional<double> read = ParseOneDecimal(FormatOneDecimal(value, locale), locale);
            ASSERT_TRUE(read.has_value()) << value;
            EXPECT_DOUBLE_EQ(*read, value);
        }
    }
}

TEST(NumberFormat, textsThatAreNoNumberReadAsNothing)
{
    // Trailing text, a comma in a point locale, and inf and nan are refused along with plain
    // non-numbers.
    for (const char* text : {"?", "", "000.0x", "1,5", "inf", "nan"})
        EXPECT_FALSE(ParseOneDecimal(QString::fromLatin1(text), PointLocale).has_value()) << text;
    // A comma locale does not take the point as a separator, nor a point as grouping.
    for (const char* text : {"?", "95.3", "1.000,0"})
        EXPECT_FALSE(ParseOneDecimal(QString::fromLatin1(text), CommaLocale).has_value()) << text;
}

struct PlayingTimeCase {
    double seconds;
    const char* shown;
};

TEST(NumberFormat, playingTimeShowsMinutesWithinTheHourAndWholeSeconds)
{
    const PlayingTimeCase cases[] = {
        {0, "00:00"},
        {10, "00:10"},
        {59.999, "00:59"},
        {61 * 60, "01:00"},
        {75 * 60, "15:00"},
        {59 * 60 + 59.5, "59:59"},
        {86400 + 5, "00:05"},
        {-1, "00:00"},
    };
    // Seconds are passed as fractions of a day. Whole seconds are cut, not rounded, so 59.999 s
    // shows 00:59; hours are dropped, so 61 minutes shows 01:00 and a day and 5 s shows 00:05; a
    // negative time shows 00:00.
    for (const PlayingTimeCase& c : cases)
        EXPECT_EQ(FormatMinutesSeconds(c.seconds / 86400), QString::fromLatin1(c.shown)) << c.seconds;
}

TEST(NumberFormat, playingTimeFromTwoDateTimesCountsWholeMilliseconds)
{
    // Ten seconds between two date-times of today come out as 9.9999998 s.
    const double start = 46000.5;
    const double now = start + 10.0 / 86400;
    // The difference is just under ten seconds in floating point yet shows 00:10, so it is taken
    // to whole milliseconds before the seconds are cut.
    EXPECT_EQ(FormatMinutesSeconds(now - start), QStringLiteral("00:10"));
}

}  // namespace
}  // namespace falblok
