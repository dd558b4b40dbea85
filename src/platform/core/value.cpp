/*
 * Moves values between the variant, its kinds and text. Kinds come from the variant's index,
 * ToText turns a value into text, and the Parse functions turn literals into typed results.
 * Failure shows in the return value, so a caller reads the out parameter only after true.
 */
#include "platform/core/value.h"

#include <fmt/format.h>

#include <cmath>

namespace vashtel {

ValueKind KindOf(const Value& value) {
    // Listed in the order of the alternatives in Value: index 2 is std::int64_t, so the third
    // entry is Int. An alternative added or moved there needs the same change here.
    static constexpr ValueKind kinds[] = {ValueKind::None,   ValueKind::Bool, ValueKind::Int,   ValueKind::Float,
                                          ValueKind::String, ValueKind::Vec2, ValueKind::Color, ValueKind::Object};
    return kinds[value.index()];
}

std::string_view KindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::None: return "nothing";
        case ValueKind::Bool: return "bool";
        case ValueKind::Int: return "int";
        case ValueKind::Float: return "float";
        case ValueKind::String: return "string";
        case ValueKind::Vec2: return "vector";
        case ValueKind::Color: return "colour";
        case ValueKind::Object: return "object";
    }
    return "?";
}

bool CanConvert(ValueKind from, ValueKind to) {
    if (from == to || to == ValueKind::String) return true;
    auto numeric = [](ValueKind k) { return k == ValueKind::Int || k == ValueKind::Float; };
    // Int and Float pass in both directions, while Bool does not count as a number, so Int to Bool
    // is refused.
    return numeric(from) && numeric(to);
}

std::string ToText(const Value& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return fmt::format("{}", v); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(Vec2 v) const { return fmt::format("{} {}", v.x, v.y); }
        std::string operator()(Color c) const {
            // Clamping first keeps each channel within two hex digits: 1.5 becomes FF, and 0.5
            // gives 127.5, which rounds to 128, or 80.
            auto byte = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
            return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        }
        std::string operator()(const Handle<Trackable>& h) const { return h ? "object" : "none"; }
    };
    return std::visit(Visitor{}, value);
}

bool ValueTraits<bool>::From(const Value& value, bool& out) {
    if (auto* b = std::get_if<bool>(&value)) return out = *b, true;
    if (auto* i = std::get_if<std::int64_t>(&value)) return out = *i != 0, true;
    if (auto* h = std::get_if<Handle<Trackable>>(&value)) return out = bool(*h), true;
    // Text counts by being non-empty, not by its words; ParseBool is the one that reads "true" and
    // "false".
    if (auto* s = std::get_if<std::string>(&value)) return out = !s->empty(), true;
    return false;
}

bool ParseBool(std::string_view text, bool& out) {
    if (text == "true" || text == "1") return out = true, true;
    if (text == "false" || text == "0") return out = false, true;
    return false;
}

bool ParseColor(std::string_view text, Color& out) {
    // Checked before front(), which needs a non-empty view. It also caps the digits at eight,
    // which fit in 32 bits.
    if (text.size() != 7 && text.size() != 9) return false;
    if (text.front() != '#') return false;
    std::uint32_t bits = 0;
    auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16);
    // from_chars stops at the first character that is no hex digit, so the end check is what
    // refuses "#FFC1G5".
    if (error != std::errc() || end != text.data() + text.size()) return false;
    if (text.size() == 7) {
        out = Color::FromHex(bits);
    } else {
        // Alpha is the lowest byte: "#FFC14580" splits into the colour FFC145 and 80, which is 128
        // / 255 or about 0.5.
        out = Color::FromHex(bits >> 8, (bits & 0xFF) / 255.0f);
    }
    return true;
}

std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        // find gives npos for the last word, and min turns that into the end of the text.
        std::size_t end = std::min(text.find(' ', at), text.size());
        // Trailing spaces leave an empty word, which adds nothing. Empty text therefore gives an
        // empty list, not nullopt.
        if (end > at) {
            float number = 0;
            if (!ParseNumber(text.substr(at, end - at), number)) return std::nullopt;
            numbers.push_back(number);
        }
        at = end;
    }
    return numbers;
}

bool ParseVec2(std::string_view text, Vec2& out) {
    auto space = text.find(' ');
    // A single number fills both axes: "10" becomes {10, 10}.
    if (space == std::string_view::npos) {
        float both = 0;
        if (!ParseNumber(text, both)) return false;
        out = {both, both};
        return true;
    }
    // ParseNumber skips leading spaces, so "10  20" works too. If only the second half fails,
    // out.x has already changed.
    return ParseNumber(text.substr(0, space), out.x) && ParseNumber(text.substr(space + 1), out.y);
}

}  // namespace vashtel
