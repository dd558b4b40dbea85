/*
 * Keeps the game's texts as one table per language in a single state for the process, with an
 * index marking the table in use. LoadFolder feeds each JSON file to LoadTable, which checks it
 * whole before touching that state, then keeps the tables sorted by code and the index on the same
 * language. Lookups go through Current, so with nothing loaded they give empty names, the key
 * itself or the invariant culture. Loading and clearing move or free tables, so a pointer from
 * Current must not be kept across them.
 */
#include "platform/device/localization.h"

#include "platform/core/file_io.h"
#include "platform/core/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace vashtel {
namespace {

struct Table {
    std::string code;
    std::string name;
    // The transparent comparator lets Get and Has search by string_view without building a string.
    std::map<std::string, std::string, std::less<>> texts;
};

struct State {
    std::vector<Table> tables;
    // An index into `tables`, which LoadTable works out anew after each sort because the elements
    // move.
    std::size_t current = 0;
};

State& Tables() {
    static State state;
    return state;
}

// Null while no table is loaded: the index 0 is then not below the size 0.
const Table* Current() {
    State& state = Tables();
    return state.current < state.tables.size() ? &state.tables[state.current] : nullptr;
}

int LineAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

[[noreturn]] void Fail(std::string_view source, int line, std::string_view message) {
    throw std::runtime_error(fmt::format("{}:{}: {}", source, line, message));
}

}  // namespace

Signal<> Localization::LanguageChanged;

void Localization::LoadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // A directory lists its files in no fixed order. Sorted, the first file becomes the current
    // language whenever nothing was loaded before.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto text = ReadFileWhole(file);
        if (!text) Fail(file.string(), 0, "cannot be read");
        LoadTable(file.stem().string(), *text, file.string());
    }
}

void Localization::LoadTable(std::string_view code, std::string_view json, std::string_view source) {
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1, LineAt from 0.
        Fail(source, LineAt(json, error.byte > 0 ? error.byte - 1 : 0), "not valid JSON");
    }
    if (!parsed.is_object() || !parsed.contains("name") || !parsed["name"].is_string() || !parsed.contains("texts") ||
        !parsed["texts"].is_object())
        Fail(source, 1, "a text table is an object with a \"name\" and an object of \"texts\"");
    Table table{std::string(code), parsed["name"].get<std::string>(), {}};
    for (auto& [key, value] : parsed["texts"].items()) {
        if (!value.is_string())
            Fail(source, LineAt(json, json.find("\"" + key + "\"")),
                 fmt::format("the text of \"{}\" is not a string", key));
        table.texts.emplace(key, value.get<std::string>());
    }
    State& state = Tables();
    // Copied before the erase below, which may destroy the current table itself. With nothing
    // loaded yet, the new language becomes the current one.
    std::string currentCode = Current() ? Current()->code : std::string(code);
    std::erase_if(state.tables, [&](const Table& t) { return t.code == code; });
    state.tables.push_back(std::move(table));
    std::sort(state.tables.begin(), state.tables.end(), [](const Table& a, const Table& b) { return a.code < b.code; });
    auto it =
        std::find_if(state.tables.begin(), state.tables.end(), [&](const Table& t) { return t.code == currentCode; });
    // The search cannot miss, since the current code either stayed or was just added. With "en"
    // and "es" loaded and "es" current at 1, adding "de" sorts first and moves the index to 2.
    state.current = static_cast<std::size_t>(it - state.tables.begin());
}

void Localization::Clear() { Tables() = {}; }

bool Localization::SetLanguage(std::string_view language) {
    State& state = Tables();
    for (std::size_t i = 0; i < state.tables.size(); ++i) {
        if (state.tables[i].code != language && state.tables[i].name != language) continue;
        bool changed = state.current != i;
        state.current = i;
        // Sent after the index is set, so listeners already read the new language. Choosing the
        // current language again succeeds without a signal.
        if (changed) LanguageChanged.Emit();
        return true;
    }
    if (!language.empty()) Log::Warning("No texts in the language \"{}\"; keeping {}", language, Language());
    return false;
}

std::string Localization::Language() { return Current() ? Current()->name : std::string(); }
std::string Localization::LanguageCode() { return Current() ? Current()->code : std::string(); }

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> names;
    for (const Table& table : Tables().tables) names.push_back(table.name);
    return names;
}

std::string Localization::Get(std::string_view key) {
    if (const Table* table = Current()) {
        auto it = table->texts.find(key);
        if (it != table->texts.end()) return it->second;
    }
    return std::string(key);
}

bool Localization::Has(std::string_view key) {
    const Table* table = Current();
    return table && table->texts.contains(key);
}

std::vector<std::string> Localization::Keys(std::string_view code) {
    std::vector<std::string> keys;
    for (const Table& table : Tables().tables)
        if (table.code == code)
            for (const auto& [key, text] : table.texts) keys.push_back(key);
    return keys;
}

const Culture& Localization::CurrentCulture() {
    const Table* table = Current();
    if (!table) return Culture::Invariant();
    auto it = table->texts.find("Culture");
    // A table "es" without a "Culture" text asks for the culture named "es".
    return Culture::Named(it != table->texts.end() ? std::string_view(it->second) : std::string_view(table->code));
}

}  // namespace vashtel
