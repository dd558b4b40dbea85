/*
 * Holds the preferences as one JSON object in memory, filled from the file by the constructor and
 * written back whole by Save. Setters and deletions change just that object, so their changes are
 * lost unless Save follows. Getters check the stored kind before converting, so a mismatch gives
 * the fallback and not an exception.
 */
#include "platform/device/preferences.h"

#include "platform/core/file_io.h"
#include "platform/core/log.h"

namespace vashtel {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    auto text = ReadFileWhole(file_);
    // A missing file is the normal first run, so it passes without a warning.
    if (!text) return;
    // With exceptions turned off, broken text parses to a discarded value, which fails the object
    // check below.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (!parsed.is_object()) {
        Log::Warning("Preferences {} are damaged; starting from the defaults", file_.filename().string());
        return;
    }
    // A value of a kind that the store never writes is dropped, so that readers only meet the three kinds.
    for (auto& [key, value] : parsed.items())
        if (value.is_string() || value.is_number()) values_[key] = value;
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    // A number stored with SetFloat is not an integer here, so even 2.0 gives the fallback.
    return it != values_.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number() ? it->get<float>() : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) { values_[std::string(key)] = value; }
void Preferences::SetInt(std::string_view key, int value) { values_[std::string(key)] = value; }
void Preferences::SetFloat(std::string_view key, float value) { values_[std::string(key)] = value; }
void Preferences::DeleteKey(std::string_view key) { values_.erase(std::string(key)); }
// An empty object and not null: erasing a key from null would throw, and a saved null would count
// as damaged on the next start.
void Preferences::DeleteAll() { values_ = nlohmann::json::object(); }

bool Preferences::Save() {
    try {
        std::filesystem::create_directories(file_.parent_path());
        // The text is built before the write begins, so a string that is not valid UTF-8 makes
        // dump throw while the file is still untouched.
        WriteFileWhole(file_, values_.dump(1, '\t'));
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Cannot save the preferences: {}", failure.what());
        return false;
    }
}

}  // namespace vashtel
