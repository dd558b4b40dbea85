#pragma once

#include "platform/core/handle.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace vashtel {

using Vec2 = glm::vec2;

// A colour with straight alpha, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static Color FromHex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend bool operator==(const Color&, const Color&) = default;
};

// What a described property holds, so that a binding can check both of its ends.
enum class ValueKind { None, Bool, Int, Float, String, Vec2, Color, Object };

// One value passing between content, descriptions and bindings.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, Vec2, Color, Handle<Trackable>>;

ValueKind KindOf(const Value& value);
std::string_view KindName(ValueKind kind);
// Whether a value of one kind can be shown through a property of the other (numbers become text).
bool CanConvert(ValueKind from, ValueKind to);
// Text as a label shows it.
std::string ToText(const Value& value);

// Parses the literals that content files write: "true", "12", "0.5", "10 20", "#FFC145" or "#FFC14580".
bool ParseBool(std::string_view text, bool& out);
bool ParseColor(std::string_view text, Color& out);
bool ParseVec2(std::string_view text, Vec2& out);
// Reads numbers separated by spaces ("10 20 30 40"); nothing for a word that is no number.
std::optional<std::vector<float>> ParseNumbers(std::string_view text);

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// How a C++ type travels as a Value and is written in content. Specialised for handles, enums and
// resource references by the layers that own them.
template <class T, class = void>
struct ValueTraits;

template <>
struct ValueTraits<bool> {
    static constexpr ValueKind kind = ValueKind::Bool;
    static Value To(bool v) { return v; }
    static bool From(const Value& value, bool& out);
    static bool Parse(std::string_view text, bool& out) { return ParseBool(text, out); }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr ValueKind kind = ValueKind::Int;
    static Value To(T v) { return static_cast<std::int64_t>(v); }
    static bool From(const Value& value, T& out) {
        if (auto* i = std::get_if<std::int64_t>(&value)) return out = static_cast<T>(*i), true;
        if (auto* d = std::get_if<double>(&value)) return out = static_cast<T>(*d), true;
        return false;
    }
    static bool Parse(std::string_view text, T& out) { return ParseNumber(text, out); }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr ValueKind kind = ValueKind::Float;
    static Value To(T v) { return static_cast<double>(v); }
    static bool From(const Value& value, T& out) {
        if (auto* d = std::get_if<double>(&value)) return out = static_cast<T>(*d), true;
        if (auto* i = std::get_if<std::int64_t>(&value)) return out = static_cast<T>(*i), true;
        return false;
    }
    static bool Parse(std::string_view text, T& out) { return ParseNumber(text, out); }
};

template <>
struct ValueTraits<std::string> {
    static constexpr ValueKind kind = ValueKind::String;
    static Value To(const std::string& v) { return v; }
    static bool From(const Value& value, std::string& out) {
        if (std::holds_alternative<std::monostate>(value)) return false;
        out = ToText(value);
        return true;
    }
    static bool Parse(std::string_view text, std::string& out) { return out = text, true; }
};

template <>
struct ValueTraits<Vec2> {
    static constexpr ValueKind kind = ValueKind::Vec2;
    static Value To(Vec2 v) { return v; }
    static bool From(const Value& value, Vec2& out) {
        if (auto* v = std::get_if<Vec2>(&value)) return out = *v, true;
        return false;
    }
    static bool Parse(std::string_view text, Vec2& out) { return ParseVec2(text, out); }
};

template <>
struct ValueTraits<Color> {
    static constexpr ValueKind kind = ValueKind::Color;
    static Value To(Color v) { return v; }
    static bool From(const Value& value, Color& out) {
        if (auto* c = std::get_if<Color>(&value)) return out = *c, true;
        return false;
    }
    static bool Parse(std::string_view text, Color& out) { return ParseColor(text, out); }
};

template <class T>
struct ValueTraits<Handle<T>> {
    static constexpr ValueKind kind = ValueKind::Object;
    static Value To(const Handle<T>& v) { return Handle<Trackable>(v.Get()); }
    static bool From(const Value& value, Handle<T>& out) {
        if (std::holds_alternative<std::monostate>(value)) return out = {}, true;
        auto* handle = std::get_if<Handle<Trackable>>(&value);
        if (!handle) return false;
        out = Handle<T>(dynamic_cast<T*>(handle->Get()));
        return true;
    }
    // Content names objects by path; the scene loader resolves those, not this parser.
    static bool Parse(std::string_view, Handle<T>&) { return false; }
};

template <class T>
concept Describable = requires { ValueTraits<std::remove_cvref_t<T>>::kind; };

}  // namespace vashtel
