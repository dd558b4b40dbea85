/*
 * Turns moments into text and back, in UTC throughout. FormatDate and ParseDate both cut their
 * pattern into tokens with Tokenise and reach Fields through FieldOf, so a letter names the same
 * part in both directions. Split takes a moment apart into Fields and Join puts Fields together,
 * refusing dates that do not exist; the parsers then return nothing, while MakeDateTime throws.
 * ParseIso8601 reads its fixed layout without a pattern. WallClock asks a replaceable source
 * before the system clock.
 */
#include "platform/core/date_time.h"

#include <date/date.h>
#include <fmt/format.h>

#include <vector>

namespace vashtel {
namespace {

// A static inside a function is built on first use, so the source is ready even when another
// static's constructor asks for the time.
std::function<DateTime()>& ClockSource() {
    static std::function<DateTime()> source;
    return source;
}

// One piece of a pattern: a field letter repeated `count` times, or literal text.
struct Token {
    // Zero marks literal text; otherwise this is the pattern letter.
    char field = 0;
    int count = 0;
    std::string literal;
};

std::vector<Token> Tokenise(std::string_view pattern) {
    std::vector<Token> tokens;
    // Joins neighbouring literal pieces into one token; a new token starts only at the beginning
    // or after a field.
    auto literal = [&](std::string_view text) {
        if (tokens.empty() || tokens.back().field) tokens.push_back({});
        tokens.back().literal += text;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        // A run of one letter ends where another character starts, so yyyyMMdd gives three fields
        // without separators.
        if (std::string_view("yMdHhmsf").find(c) != std::string_view::npos) {
            std::size_t end = pattern.find_first_not_of(c, i);
            if (end == std::string_view::npos) end = pattern.size();
            tokens.push_back({c, static_cast<int>(end - i), {}});
            i = end;
        } else if (c == '\'') {
            std::size_t close = pattern.find('\'', i + 1);
            // An unclosed quote takes the rest of the pattern; i then passes the end and the loop
            // stops.
            if (close == std::string_view::npos) close = pattern.size();
            literal(pattern.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            literal(pattern.substr(i + 1, 1));
            i += 2;
        } else {
            literal(pattern.substr(i, 1));
            ++i;
        }
    }
    return tokens;
}

// The defaults form a valid date, so a pattern that leaves parts out still parses: HH:mm on 10:15
// gives 10:15 on 1 January of year 1.
struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

Fields Split(DateTime time) {
    // Floor rather than truncation keeps the time of day from going negative before 1970: one
    // millisecond before the epoch is 1969-12-31 23:59:59.999.
    auto day = std::chrono::floor<date::days>(time);
    date::year_month_day ymd{day};
    date::hh_mm_ss<std::chrono::milliseconds> clock{time - day};
    return {int(ymd.year()),
            int(unsigned(ymd.month())),
            int(unsigned(ymd.day())),
            int(clock.hours().count()),
            int(clock.minutes().count()),
            int(clock.seconds().count()),
            int(clock.subseconds().count())};
}

std::optional<DateTime> Join(const Fields& f) {
    date::year_month_day ymd{date::year{f.year}, date::month{unsigned(f.month)}, date::day{unsigned(f.day)}};
    // The date check knows month lengths and leap years, so 30 February gives nothing, as does a
    // second of 60.
    if (!ymd.ok() || f.hour > 23 || f.minute > 59 || f.second > 59 || f.millisecond > 999) return std::nullopt;
    return DateTime{date::sys_days{ymd}} + std::chrono::hours(f.hour) + std::chrono::minutes(f.minute) +
           std::chrono::seconds(f.second) + std::chrono::milliseconds(f.millisecond);
}

int* FieldOf(Fields& fields, char field) {
    switch (field) {
        case 'y': return &fields.year;
        case 'M': return &fields.month;
        case 'd': return &fields.day;
        case 'H':
        case 'h': return &fields.hour;
        case 'm': return &fields.minute;
        case 's': return &fields.second;
        default: return &fields.millisecond;
    }
}

// Reads exactly `count` digits, or one to `most` digits when the field may be short.
bool ReadDigits(std::string_view& text, int least, int most, int& out) {
    int value = 0, read = 0;
    while (read < most && read < static_cast<int>(text.size()) && text[read] >= '0' && text[read] <= '9')
        value = value * 10 + (text[read++] - '0');
    // On failure both text and out stay as they were; they change only once enough digits are
    // read.
    if (read < least) return false;
    text.remove_prefix(read);
    out = value;
    return true;
}

}  // namespace

DateTime WallClock::Now() {
    if (ClockSource()) return ClockSource()();
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void WallClock::SetSource(std::function<DateTime()> source) { ClockSource() = std::move(source); }

std::string FormatDate(DateTime time, std::string_view pattern) {
    Fields fields = Split(time);
    std::string out;
    for (const Token& token : Tokenise(pattern)) {
        if (!token.field) {
            out += token.literal;
            continue;
        }
        int value = *FieldOf(fields, token.field);
        if (token.field == 'f') {
            // Fractions keep their leading digits: "ff" of 0.456 s is "45".
            std::string digits = fmt::format("{:03}", value);
            // A longer run is filled with zeros on the right: ffff of 0.456 s is 4560.
            digits.resize(token.count, '0');
            out += digits;
        } else if (token.field == 'y' && token.count == 2) {
            out += fmt::format("{:02}", value % 100);
        } else if (token.field == 'h') {
            // Hours 0 and 12 both show as 12, and 13 shows as 1; the padding stops at two digits.
            out += fmt::format("{:0{}}", value % 12 == 0 ? 12 : value % 12, std::min(token.count, 2));
        } else {
            out += fmt::format("{:0{}}", value, token.count);
        }
    }
    return out;
}

std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern) {
    Fields fields;
    for (const Token& token : Tokenise(pattern)) {
        if (!token.field) {
            if (!text.starts_with(token.literal)) return std::nullopt;
            text.remove_prefix(token.literal.size());
            continue;
        }
        int* target = FieldOf(fields, token.field);
        if (token.field == 'f') {
            int value = 0;
            if (!ReadDigits(text, token.count, token.count, value)) return std::nullopt;
            // Scales what was read to milliseconds: 4 under f becomes 400, and 4567 under ffff
            // becomes 456.
            for (int i = token.count; i < 3; ++i) value *= 10;
            for (int i = 3; i < token.count; ++i) value /= 10;
            *target = value;
        } else if (token.count == 1) {
            // Takes two digits when they are there, so Md on 112 reads month 11 and day 2.
            if (!ReadDigits(text, 1, 2, *target)) return std::nullopt;
        } else if (!ReadDigits(text, token.count, token.count, *target)) {
            return std::nullopt;
        }
        if (token.field == 'y' && token.count == 2) fields.year += 2000;
    }
    if (!text.empty()) return std::nullopt;
    return Join(fields);
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
    Fields fields;
    int* parts[] = {&fields.year, &fields.month, &fields.day, &fields.hour, &fields.minute, &fields.second};
    static constexpr int widths[] = {4, 2, 2, 2, 2, 2};
    static constexpr char separators[] = {'-', '-', 'T', ':', ':'};
    for (int i = 0; i < 6; ++i) {
        if (!ReadDigits(text, widths[i], widths[i], *parts[i])) return std::nullopt;
        // There is one separator fewer than there are parts, so the loop leaves after the seconds.
        if (i == 5) break;
        char expected = separators[i];
        if (text.empty() || (text[0] != expected && !(expected == 'T' && (text[0] == 't' || text[0] == ' '))))
            return std::nullopt;
        text.remove_prefix(1);
    }
    if (!text.empty() && (text[0] == '.' || text[0] == ',')) {
        text.remove_prefix(1);
        std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
        if (digits.empty()) return std::nullopt;
        // Digits past the third are dropped, not rounded: .5 gives 500 and .1239 gives 123.
        std::string padded(digits.substr(0, 3));
        padded.resize(3, '0');
        fields.millisecond = std::stoi(padded);
        text.remove_prefix(digits.size());
    }
    TimeSpan offset{0};
    if (text == "Z" || text == "z") {
        text = {};
    } else if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        int sign = text[0] == '-' ? -1 : 1, hours = 0, minutes = 0;
        text.remove_prefix(1);
        if (!ReadDigits(text, 2, 2, hours)) return std::nullopt;
        if (!text.empty() && text[0] == ':') text.remove_prefix(1);
        if (!text.empty() && !ReadDigits(text, 2, 2, minutes)) return std::nullopt;
        // The sign covers hours and minutes alike, so -05:30 is minus 330 minutes.
        offset = sign * (std::chrono::hours(hours) + std::chrono::minutes(minutes));
    }
    if (!text.empty()) return std::nullopt;
    auto local = Join(fields);
    if (!local) return std::nullopt;
    // The offset is how far local time runs ahead of UTC, hence the subtraction:
    // 2026-03-02T00:30:00+02:00 becomes 22:30 on 1 March.
    return *local - offset;
}

std::string ToIso8601(DateTime time) { return FormatDate(time, "yyyy-MM-dd'T'HH:mm:ss.fff'Z'"); }

int DayOfWeek(DateTime time) {
    // Counts from the UTC day: 1970-01-01, a Thursday, gives 4.
    return static_cast<int>(date::weekday{std::chrono::floor<date::days>(time)}.c_encoding());
}

DateTime StartOfDay(DateTime time) { return std::chrono::floor<date::days>(time); }
// A day is exactly 24 hours here, with no daylight-saving shifts in UTC, so the time of day stays
// the same.
DateTime AddDays(DateTime time, int days) { return time + date::days(days); }
DateTime AddWeeks(DateTime time, int weeks) { return time + date::weeks(weeks); }

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    auto time = Join({year, month, day, hour, minute, second, millisecond});
    if (!time)
        throw std::invalid_argument(
            fmt::format("no such moment {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    return *time;
}

SpanParts SplitSpan(TimeSpan span) {
    SpanParts parts;
    parts.negative = span.count() < 0;
    // The parts come from the magnitude, with the sign kept apart: minus 90 minutes gives
    // negative, 1 hour and 30 minutes.
    auto rest = parts.negative ? -span : span;
    parts.days = std::chrono::floor<date::days>(rest).count();
    rest -= date::days(parts.days);
    date::hh_mm_ss<std::chrono::milliseconds> clock{rest};
    parts.hours = static_cast<int>(clock.hours().count());
    parts.minutes = static_cast<int>(clock.minutes().count());
    parts.seconds = static_cast<int>(clock.seconds().count());
    parts.milliseconds = static_cast<int>(clock.subseconds().count());
    return parts;
}

}  // namespace vashtel
