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

}  // namespace vashtel
