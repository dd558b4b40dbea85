#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vashtel {

// Secrets of the signed-in player (session tokens), one string per key, in a file that only its owner
// may read or write. Every change is written at once.
class CredentialStore {
public:
    explicit CredentialStore(std::filesystem::path file);

    std::optional<std::string> Get(std::string_view key) const;
    void Set(std::string_view key, std::string_view value);
    void Delete(std::string_view key);

private:
    void Write();

    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace vashtel
