#include "platform/core/culture.h"

#include <algorithm>
#include <array>

namespace vashtel {

const Culture& Culture::Invariant() {
    static const Culture invariant{"", ".", ","};
    return invariant;
}

const Culture& Culture::Named(std::string_view name) {
    // French groups with a no-break space so that a number never wraps across two lines.
    static const std::array<Culture, 3> cultures{{{"en", ".", ","}, {"es", ",", "."}, {"fr", ",", "\u00A0"}}};
    std::string_view language = name.substr(0, name.find_first_of("-_"));
    for (const Culture& culture : cultures) {
        if (language.size() == culture.name.size() && std::equal(language.begin(), language.end(), culture.name.begin(),
                                                                 [](char a, char b) { return (a | 0x20) == b; }))
            return culture;
    }
    return Invariant();
}

namespace {

// The class of a byte: punctuation and symbols, digits, letters (and every byte of a longer UTF-8
// character, which thus sorts after the plain letters).
int ClassOf(unsigned char c) {
    if (c >= '0' && c <= '9') return 1;
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return 2;
    return c >= 0x80 ? 3 : 0;
}

unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c | 0x20) : c; }

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
    std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (int cx = ClassOf(x), cy = ClassOf(y); cx != cy) return cx < cy ? -1 : 1;
        if (Fold(x) != Fold(y)) return Fold(x) < Fold(y) ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Only case differs: the first lower-case letter against an upper-case one comes first.
    for (std::size_t i = 0; i < common; ++i)
        if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;
    return 0;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(Fold(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace vashtel
