#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace vashtel {

// The player's preferences: strings, integers and floats by key, kept in memory and written to one
// JSON file as a whole when saved. A file that cannot be read gives the defaults.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    // A key that is missing, or holds a value of another kind, gives the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    // Integers read as floats too.
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every key to the file; a failure is logged and the values stay in memory.
    bool Save();
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace vashtel
