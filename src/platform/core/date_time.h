#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vashtel {

// A moment in UTC to the millisecond, and a span between two of them.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
using TimeSpan = std::chrono::milliseconds;

// The device's wall clock in UTC. Tests and the driver hand in their own, so that day and week rules
// run on a clock they control.
class WallClock {
public:
    static DateTime Now();
    // Null puts the system clock back.
    static void SetSource(std::function<DateTime()> source);
};

// Writes a moment with a pattern of yyyy, MM, M, dd, d, HH, H, mm, m, ss, s, fff, ff, f and literal
// characters; text in single quotes and a character after a backslash are copied as they are.
std::string FormatDate(DateTime time, std::string_view pattern);
// Reads text that matches the pattern exactly, as UTC; anything else gives nothing.
std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern);

// ISO 8601: "2026-03-02T10:15:00Z", with or without fractions, with "Z" or an offset such as "+02:00"
// (turned into UTC), or with no zone at all (read as UTC).
std::optional<DateTime> ParseIso8601(std::string_view text);
// "yyyy-MM-ddTHH:mm:ss.fffZ".
std::string ToIso8601(DateTime time);

// Sunday 0 to Saturday 6.
int DayOfWeek(DateTime time);
// Midnight at the start of the moment's day.
DateTime StartOfDay(DateTime time);
DateTime AddDays(DateTime time, int days);
DateTime AddWeeks(DateTime time, int weeks);
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

// A span split into whole days and the hours, minutes and seconds left over, as a countdown shows it.
struct SpanParts {
    long long days = 0;
    int hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
    bool negative = false;
};
SpanParts SplitSpan(TimeSpan span);

}  // namespace vashtel
