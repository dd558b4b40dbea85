#pragma once

#include "platform/device/preferences.h"

#include <optional>
#include <string>
#include <string_view>

namespace vashtel {

// Preferences whose values are stored encrypted: AES-128 in CBC mode with PKCS#7 padding, a fresh
// random vector for every value, stored as Base64 of the vector followed by the cipher text. The key
// is the build's setting, 16 characters.
class SecurePreferences {
public:
    SecurePreferences(Preferences& store, std::string_view key);

    void SetString(std::string_view key, std::string_view value);
    // Nothing for a missing or empty value; throws for one that was not written here.
    std::optional<std::string> GetString(std::string_view key) const;

    std::string Encrypt(std::string_view plainText) const;
    std::string Decrypt(std::string_view cipherText) const;

private:
    Preferences& store_;
    std::string key_;
};

}  // namespace vashtel
