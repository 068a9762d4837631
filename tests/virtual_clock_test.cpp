/*
 * Checks the conversion between text and DateTime, and a clock that moves only when told to. A
 * moment is parsed, handed to Set, moved on by Advance in milliseconds and read back through Now.
 * Parsing also works out the weekday, which the text does not carry, and the clock must keep it
 * right across midnight.
 */
#include "platform/virtual_clock.h"

#include <gtest/gtest.h>

namespace vrk {
namespace {

TEST(VirtualClock, ReadsAMomentAndWorksOutItsWeekday) {
    struct Case {
        const char* text;
        // The last number is the weekday, with Monday as 1 and Thursday as 4.
        DateTime want;
    } cases[] = {
        {"2026-12-24 18:05:00", {2026, 12, 24, 18, 5, 0, 4}},  // a Thursday
        {"2024-02-29 00:00:00", {2024, 2, 29, 0, 0, 0, 4}},    // a leap day
        {"2000-02-29 23:59:59", {2000, 2, 29, 23, 59, 59, 2}}, // 2000 is a leap year
        {"1995-08-24 12:00:00", {1995, 8, 24, 12, 0, 0, 4}},
        {"1969-12-31 23:59:59", {1969, 12, 31, 23, 59, 59, 3}},
        {"0001-01-01 00:00:00", {1, 1, 1, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime t;
        ASSERT_TRUE(ParseDateTime(c.text, t));
        EXPECT_EQ(t, c.want);
        EXPECT_EQ(FormatDateTime(t), c.text);
    }
}

TEST(VirtualClock, RefusesMalformedAndImpossibleMoments) {
    // Covers days the month lacks, fields out of range and wrong layout. 1900 is no leap year,
    // being divisible by 100 but not by 400, while 2000 above is one.
    for (const char* text : {"2026-02-30 10:00:00", "2025-02-29 10:00:00", "1900-02-29 10:00:00",
                             "2026-04-31 10:00:00", "2026-13-01 10:00:00", "2026-00-10 10:00:00",
                             "2026-01-00 10:00:00", "2026-01-01 24:00:00", "2026-01-01 23:60:00",
                             "2026-01-01 23:59:60", "0000-01-01 00:00:00", "2026-1-01 10:00:00",
                             "2026-01-01 10:00", "2026-01-01T10:00:00", "2026-01-01  10:00:00",
                             "2026-01-01 10:00:00 ", "+026-01-01 10:00:00", "2026-01-01 1a:00:00", ""}) {
        SCOPED_TRACE(text);
        // Filled with a valid moment beforehand, so a refused text that had already written some
        // fields would be noticed.
        DateTime t{1999, 9, 9, 9, 9, 9, 4};
        EXPECT_FALSE(ParseDateTime(text, t));
        EXPECT_EQ(t, (DateTime{1999, 9, 9, 9, 9, 9, 4}));  // left as it was
    }
}

TEST(VirtualClock, AdvancesAcrossDaysMonthsAndYears) {
    struct Case {
        const char* start;
        // Needs 64 bits: the 40 days below are 3456000000 ms, more than a 32-bit int holds.
        std::int64_t ms;
        const char* want;
        int weekday;
    } cases[] = {
        {"2026-12-24 18:05:00", 10 * 60000, "2026-12-24 18:15:00", 4},
        {"2026-12-31 23:59:30", 60000, "2027-01-01 00:00:30", 5},
        {"2024-02-28 23:00:00", 3600000, "2024-02-29 00:00:00", 4},
        {"2025-02-28 23:00:00", 3600000, "2025-03-01 00:00:00", 6},
        {"2026-03-01 00:00:00", 40LL * 86400000, "2026-04-10 00:00:00", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        DateTime start;
        ASSERT_TRUE(ParseDateTime(c.start, start));
        VirtualClock clock;
        EXPECT_FALSE(clock.IsSet());
        clock.Set(start);
        EXPECT_TRUE(clock.IsSet());
        EXPECT_EQ(clock.Now(), start);
        clock.Advance(c.ms);
        EXPECT_EQ(FormatDateTime(clock.Now()), c.want);
        // Forty days are five weeks and five days, so Sunday 2026-03-01 becomes a Friday, 5.
        EXPECT_EQ(clock.Now().weekday, c.weekday);
    }
}

TEST(VirtualClock, KeepsTheMillisecondsOfShortIntervals) {
    DateTime start;
    ASSERT_TRUE(ParseDateTime("2026-01-01 12:00:00", start));
    VirtualClock clock;
    clock.Set(start);
    // Three steps make 750 ms, not yet a second; the clock must carry them over so that the fourth
    // completes 1000 ms.
    for (int i = 0; i < 3; ++i) clock.Advance(250);
    EXPECT_EQ(FormatDateTime(clock.Now()), "2026-01-01 12:00:00");
    clock.Advance(250);
    EXPECT_EQ(FormatDateTime(clock.Now()), "2026-01-01 12:00:01");
    // Setting it again starts from the whole second given.
    clock.Advance(900);
    clock.Set(start);
    // Had Set kept the 900 ms, these 100 would complete a second and show 12:00:01.
    clock.Advance(100);
    EXPECT_EQ(FormatDateTime(clock.Now()), "2026-01-01 12:00:00");
}

}  // namespace
}  // namespace vrk
