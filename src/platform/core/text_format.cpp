#include "platform/core/text_format.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace vashtel {
namespace {

struct NumberFormat {
    char kind = 'G';
    int digits = -1;
};

NumberFormat ParseFormat(std::string_view format) {
    if (format.empty()) return {};
    NumberFormat result;
    result.kind = static_cast<char>(format[0] & ~0x20);
    if (format.size() > 1) {
        int digits = 0;
        for (char c : format.substr(1)) {
            if (c < '0' || c > '9' || digits > 99) throw FormatError(fmt::format("bad number format \"{}\"", format));
            digits = digits * 10 + (c - '0');
        }
        result.digits = digits;
    }
    if (std::string_view("GFNDX").find(result.kind) == std::string_view::npos)
        throw FormatError(fmt::format("bad number format \"{}\"", format));
    return result;
}

// Puts the culture's marks into a number written with '.' and no groups.
std::string Localise(std::string_view plain, const Culture& culture, bool grouped) {
    std::string sign;
    if (!plain.empty() && plain[0] == '-') {
        plain.remove_prefix(1);
        // A value that rounds to zero is written without its sign.
        if (plain.find_first_not_of("0.") != std::string_view::npos) sign = "-";
    }
    std::size_t point = plain.find('.');
    std::string_view whole = plain.substr(0, point);
    std::string out = sign;
    std::size_t exponent = whole.find_first_of("eE");
    if (!grouped || exponent != std::string_view::npos) {
        out += whole;
    } else {
        for (std::size_t i = 0; i < whole.size(); ++i) {
            if (i > 0 && (whole.size() - i) % 3 == 0) out += culture.group;
            out += whole[i];
        }
    }
    if (point != std::string_view::npos) {
        out += culture.decimal;
        out += plain.substr(point + 1);
    }
    return out;
}

std::string WriteInteger(std::int64_t value, NumberFormat format, const Culture& culture) {
    switch (format.kind) {
        case 'D': {
            std::string digits = fmt::format("{}", value < 0 ? -static_cast<std::uint64_t>(value) : value);
            if (format.digits > static_cast<int>(digits.size())) digits.insert(0, format.digits - digits.size(), '0');
            return value < 0 ? "-" + digits : digits;
        }
        case 'X': {
            std::string digits = fmt::format("{:X}", static_cast<std::uint64_t>(value));
            if (format.digits > static_cast<int>(digits.size())) digits.insert(0, format.digits - digits.size(), '0');
            return digits;
        }
        case 'G': return fmt::format("{}", value);
        default:
            return FormatNumber(static_cast<double>(value),
                                fmt::format("{}{}", format.kind, format.digits < 0 ? 2 : format.digits), culture);
    }
}

}  // namespace

std::string FormatNumber(double value, std::string_view text, const Culture& culture) {
    NumberFormat format = ParseFormat(text);
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    int digits = format.digits < 0 ? 2 : format.digits;
    switch (format.kind) {
        case 'F': return Localise(fmt::format("{:.{}f}", value, digits), culture, false);
        case 'N': return Localise(fmt::format("{:.{}f}", value, digits), culture, true);
        case 'G':
            if (format.digits > 0) return Localise(fmt::format("{:.{}g}", value, format.digits), culture, false);
            return Localise(fmt::format("{}", value), culture, false);
        default: throw FormatError(fmt::format("format \"{}\" needs an integer", text));
    }
}

std::string FormatArg::Write(std::string_view text, const Culture& culture) const {
    return std::visit(
        [&](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string_view>) {
                return std::string(value);
            } else if constexpr (std::is_same_v<T, bool>) {
                return value ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return WriteInteger(value, ParseFormat(text), culture);
            } else if constexpr (std::is_same_v<T, float>) {
                // Seven significant digits, so 0.2f * 100 reads "20" and not its binary neighbour.
                if (text.empty() || text == "G" || text == "g") return FormatNumber(value, "G7", culture);
                return FormatNumber(value, text, culture);
            } else {
                return FormatNumber(value, text, culture);
            }
        },
        value_);
}

std::string FormatTextWith(const Culture& culture, std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw FormatError(fmt::format("unpaired '}}' at {} in \"{}\"", i, pattern));
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) throw FormatError(fmt::format("unclosed '{{' in \"{}\"", pattern));
        std::string_view item = pattern.substr(i + 1, close - i - 1);
        std::string_view format;
        if (std::size_t colon = item.find(':'); colon != std::string_view::npos) {
            format = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int width = 0;
        if (std::size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view widthText = item.substr(comma + 1);
            bool left = !widthText.empty() && widthText[0] == '-';
            if (left) widthText.remove_prefix(1);
            if (widthText.empty() || widthText.size() > 3 ||
                widthText.find_first_not_of("0123456789") != std::string_view::npos)
                throw FormatError(fmt::format("bad width in \"{}\"", pattern));
            width = std::stoi(std::string(widthText)) * (left ? -1 : 1);
            item = item.substr(0, comma);
        }
        if (item.empty() || item.size() > 3 || item.find_first_not_of("0123456789") != std::string_view::npos)
            throw FormatError(
                fmt::format("bad format item \"{{{}}}\" in \"{}\"", pattern.substr(i + 1, close - i - 1), pattern));
        std::size_t index = std::stoul(std::string(item));
        if (index >= args.size())
            throw FormatError(fmt::format("\"{}\" names argument {} of {}", pattern, index, args.size()));
        std::string text = args[index].Write(format, culture);
        std::size_t length = text.size();
        if (width > 0 && static_cast<std::size_t>(width) > length) out.append(width - length, ' ');
        out += text;
        if (width < 0 && static_cast<std::size_t>(-width) > length) out.append(-width - length, ' ');
        i = close;
    }
    return out;
}

}  // namespace vashtel
