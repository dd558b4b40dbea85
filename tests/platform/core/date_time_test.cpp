/*
 * Checks the date functions with fixed UTC moments: text in ISO 8601 and in custom patterns is
 * written and read back, and calendar steps and time spans are compared with values worked out by
 * hand. Readers give an empty result for text they do not accept. Only the last test touches
 * shared state, the source behind WallClock, and it puts the default back.
 */
#include "platform/core/date_time.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

TEST(DateTime, Iso8601RoundTripsInUtc) {
    DateTime time = MakeDateTime(2026, 3, 2, 10, 15, 7, 45);
    EXPECT_EQ(ToIso8601(time), "2026-03-02T10:15:07.045Z");
    EXPECT_EQ(ParseIso8601(ToIso8601(time)), time);
    // Digits beyond the milliseconds are dropped.
    EXPECT_EQ(ParseIso8601("2026-03-02T10:15:07.045123Z"), time);
    // The offset is taken off to reach UTC: 12:15 at +02:00 is 10:15. In the next case 05:45 at
    // -0430, written without a colon, is 10:15 as well.
    EXPECT_EQ(ParseIso8601("2026-03-02T12:15:07.045+02:00"), time);
    EXPECT_EQ(ParseIso8601("2026-03-02T05:45:07.045-0430"), time);
    EXPECT_EQ(ParseIso8601("2026-03-02T10:15:07Z"), MakeDateTime(2026, 3, 2, 10, 15, 7));
    // Text without a zone is read as UTC.
    EXPECT_EQ(ParseIso8601("2026-03-02T10:15:07"), MakeDateTime(2026, 3, 2, 10, 15, 7));
    for (const char* bad : {"", "2026-03-02", "2026-02-30T00:00:00Z", "2026-03-02T24:00:00Z", "2026-03-02T10:15:07Zx",
                            "2026-03-02T10:15:07.Z", "26-03-02T10:15:07Z"})
        EXPECT_FALSE(ParseIso8601(bad)) << bad;
}

TEST(DateTime, CustomPatternsWriteAndReadExactly) {
    DateTime time = MakeDateTime(2026, 1, 5, 9, 4, 3, 456);
    struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"dd/MM/yyyy HH:mm", "05/01/2026 09:04"},
        {"yyyy-MM-dd", "2026-01-05"},
        {"yyyy-MM-ddTHH:mm:ssZ", "2026-01-05T09:04:03Z"},
        {"yyyy-MM-ddTHH:mm:ss.fffZ", "2026-01-05T09:04:03.456Z"},
        {"d/M/yy H:m:s", "5/1/26 9:4:3"},
        {"'day' d 'at' h\\h", "day 5 at 9h"},
        {"HH:mm:ss.ff", "09:04:03.45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDate(time, c.pattern), c.text) << c.pattern;
        auto parsed = ParseDate(c.text, c.pattern);
        ASSERT_TRUE(parsed) << c.pattern;
        // The texts are compared, not the times, because most patterns drop something: "dd/MM/yyyy
        // HH:mm" loses the seconds. Fractions are cut, not rounded, so 456 ms written with "ff" is
        // 45.
        EXPECT_EQ(FormatDate(*parsed, c.pattern), c.text) << c.pattern;
    }
    EXPECT_EQ(ParseDate("2026-01-05T09:04:03Z", "yyyy-MM-ddTHH:mm:ssZ"), MakeDateTime(2026, 1, 5, 9, 4, 3));
    // Reading is strict: the literal Z must be there, nothing may follow it, and "MM" does not
    // take a single digit.
    for (const char* bad : {"2026-01-05T09:04:03", "2026-01-05T09:04:03Z ", "2026-1-05T09:04:03Z",
                            "2026-13-05T09:04:03Z", "2026-01-05 09:04:03Z"})
        EXPECT_FALSE(ParseDate(bad, "yyyy-MM-ddTHH:mm:ssZ")) << bad;
}

TEST(DateTime, DaysWeeksAndSpans) {
    DateTime sunday = MakeDateTime(2026, 3, 1, 23, 59, 30);
    EXPECT_EQ(DayOfWeek(sunday), 0);
    EXPECT_EQ(DayOfWeek(AddDays(sunday, 1)), 1);
    EXPECT_EQ(StartOfDay(sunday), MakeDateTime(2026, 3, 1));
    EXPECT_EQ(AddDays(MakeDateTime(2026, 2, 28, 6), 1), MakeDateTime(2026, 3, 1, 6));
    EXPECT_EQ(AddWeeks(MakeDateTime(2026, 12, 28), 1), MakeDateTime(2027, 1, 4));
    EXPECT_EQ(AddDays(StartOfDay(sunday), 1) - sunday, std::chrono::seconds(30));

    // Seven days less 1:59:59.5 leaves 6 days, 22 hours and half a second.
    SpanParts parts = SplitSpan(MakeDateTime(2026, 3, 9) - MakeDateTime(2026, 3, 2, 1, 59, 59, 500));
    EXPECT_EQ(parts.days, 6);
    EXPECT_EQ(parts.hours, 22);
    EXPECT_EQ(parts.minutes, 0);
    EXPECT_EQ(parts.seconds, 0);
    EXPECT_EQ(parts.milliseconds, 500);
    // The parts of a negative span are positive, and the sign is kept apart in its own flag.
    SpanParts negative = SplitSpan(-std::chrono::minutes(90));
    EXPECT_TRUE(negative.negative);
    EXPECT_EQ(negative.hours, 1);
    EXPECT_EQ(negative.minutes, 30);
}

TEST(DateTime, WallClockFollowsAHandedInSource) {
    DateTime fixed = MakeDateTime(2026, 3, 2, 1, 0);
    WallClock::SetSource([&] { return fixed; });
    EXPECT_EQ(WallClock::Now(), fixed);
    // The source refers to a local variable, so it has to be replaced before the test returns.
    // Null brings back the real clock.
    WallClock::SetSource(nullptr);
    EXPECT_GT(WallClock::Now(), fixed);
}

}  // namespace
}  // namespace vashtel
