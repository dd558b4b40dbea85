#pragma once

#include "platform/core/culture.h"
#include "platform/core/signal.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vashtel {

// The game's texts in each language, and the language the player reads now. A key that the current
// language lacks shows as the key itself, so a missing text is seen at once and never hides a label.
class Localization {
public:
    // Reads every table "<code>.json" in the folder; the languages stand in the order of their codes.
    // A damaged table throws std::runtime_error naming its file and line.
    static void LoadFolder(const std::filesystem::path& folder);
    // Adds or replaces one language from the text of its table; `source` names it in errors.
    static void LoadTable(std::string_view code, std::string_view json, std::string_view source);
    static void Clear();

    // Takes a language by code ("es") or by name ("Español"). Anything else, an empty name too, keeps the
    // current language and gives false.
    static bool SetLanguage(std::string_view language);
    // The current language's name and code; empty while no table is loaded.
    static std::string Language();
    static std::string LanguageCode();
    // The names of the loaded languages, in order.
    static std::vector<std::string> Languages();

    static std::string Get(std::string_view key);
    static bool Has(std::string_view key);
    // Every key of one language, so that a check can compare the languages.
    static std::vector<std::string> Keys(std::string_view code);

    // How the current language writes numbers: the culture its "Culture" text names, else its code's.
    static const Culture& CurrentCulture();

    static Signal<> LanguageChanged;
};

}  // namespace vashtel
