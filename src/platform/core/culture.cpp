#include "platform/core/culture.h"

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

}  // namespace vashtel
