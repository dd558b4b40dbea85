#pragma once

#include <string>
#include <string_view>

namespace vashtel {

// How numbers are written in one language: the decimal mark and the thousands separator.
struct Culture {
    std::string name;
    std::string decimal;
    std::string group;

    // The culture of a language code ("en", "es", "fr", also "es-ES"); an unknown or empty name gives
    // the invariant culture, which writes numbers as English does.
    static const Culture& Named(std::string_view name);
    static const Culture& Invariant();
};

// Orders texts as a reader does rather than by their bytes: punctuation, then digits, then letters,
// letters compared without case first ("apple" < "Banana" < "cherry"), and where only case differs,
// lower case first. Negative, zero or positive, as for a sort.
int CompareText(std::string_view a, std::string_view b);

// The text with its letters A to Z in lower case, as names are keyed and matched; other bytes stay.
std::string ToLower(std::string_view text);

}  // namespace vashtel
