#pragma once

#include "platform/core/culture.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace vashtel {

// A pattern that cannot be filled: a brace without its pair, an index with no argument, a bad number format.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One argument of a "{0}" pattern. Numbers keep their kind, since "{0}" writes a single-precision
// float with seven significant digits and a double in its shortest exact form. Text is held as a view,
// so an argument lives only as long as the call that formats it.
class FormatArg {
public:
    // A char is refused rather than written as its number.
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T value) : value_(static_cast<std::int64_t>(value)) {}
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T value) : value_(static_cast<std::int64_t>(value)) {}
    FormatArg(bool value) : value_(value) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(std::string_view value) : value_(value) {}
    FormatArg(const char* value) : value_(std::string_view(value)) {}
    FormatArg(const std::string& value) : value_(std::string_view(value)) {}

    // The argument written with a format such as "F2", "N0", "D3" or "G" (empty is "G").
    std::string Write(std::string_view format, const Culture& culture) const;

private:
    std::variant<std::int64_t, bool, float, double, std::string_view> value_;
};

// Fills "{index[,width][:format]}" items from the arguments; "{{" and "}}" stand for single braces.
std::string FormatTextWith(const Culture& culture, std::string_view pattern, std::span<const FormatArg> args);

// A number alone, as a format item would write it ("N0" of 12345 in "es" is "12.345").
std::string FormatNumber(double value, std::string_view format, const Culture& culture = Culture::Invariant());

template <class... Args>
std::string FormatText(const Culture& culture, std::string_view pattern, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return FormatTextWith(culture, pattern, std::span<const FormatArg>(list, sizeof...(Args)));
}

// Fills the pattern in the invariant culture, as logs and developer messages are written.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
    return FormatText(Culture::Invariant(), pattern, args...);
}

}  // namespace vashtel
