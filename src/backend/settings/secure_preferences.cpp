/*
 * Encrypts text on its way into a Preferences store and decrypts it on the way out. SetString runs
 * Encrypt, and GetString reverses its steps through Decrypt. Entry names pass to the store
 * unchanged; only values are transformed. Failures surface as exceptions, so callers of GetString
 * must be ready for them.
 */
#include "backend/settings/secure_preferences.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace vashtel {

namespace {

constexpr int kBlock = 16;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string Base64(const std::vector<unsigned char>& bytes) {
    // Base64 turns each started group of 3 bytes into 4 characters: 32 bytes give 44.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::vector<unsigned char> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0 || text.empty()) throw std::runtime_error("the stored value is not Base64");
    std::vector<unsigned char> bytes(3 * text.size() / 4);
    int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (written < 0) throw std::runtime_error("the stored value is not Base64");
    // EVP_DecodeBlock counts the bytes that padding stands for, so they are cut here: 44
    // characters ending in one "=" decode to 33 bytes, of which 32 are real.
    std::size_t padding = 0;
    if (text.ends_with("==")) {
        padding = 2;
    } else if (text.ends_with("=")) {
        padding = 1;
    }
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

}  // namespace

// Keeps a reference to the store, which must outlive this object, and its own copy of the key.
SecurePreferences::SecurePreferences(Preferences& store, std::string_view key) : store_(store), key_(key) {
    if (key_.size() != kBlock) throw std::invalid_argument("the preferences key must be 16 characters");
}

void SecurePreferences::SetString(std::string_view key, std::string_view value) {
    store_.SetString(key, Encrypt(value));
}

std::optional<std::string> SecurePreferences::GetString(std::string_view key) const {
    std::string stored = store_.GetString(key);
    // An empty text saved through SetString is still a vector and a block in the store, so it
    // comes back as "" and not as nothing.
    if (stored.empty()) return std::nullopt;
    return Decrypt(stored);
}

std::string SecurePreferences::Encrypt(std::string_view plainText) const {
    // Room for the vector, the text and up to one block of padding.
    std::vector<unsigned char> out(kBlock + plainText.size() + kBlock);
    if (RAND_bytes(out.data(), kBlock) != 1) throw std::runtime_error("no random vector");
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0, total = 0;
    auto* key = reinterpret_cast<const unsigned char*>(key_.data());
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key, out.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), out.data() + kBlock, &length,
                          reinterpret_cast<const unsigned char*>(plainText.data()),
                          static_cast<int>(plainText.size())) != 1)
        throw std::runtime_error("encryption failed");
    total = length;
    if (EVP_EncryptFinal_ex(context.get(), out.data() + kBlock + total, &length) != 1)
        throw std::runtime_error("encryption failed");
    // Update writes whole blocks only and Final the padded last one: 5 characters give 0 + 16
    // bytes, 32 with the vector.
    out.resize(std::size_t{kBlock} + static_cast<std::size_t>(total) + static_cast<std::size_t>(length));
    return Base64(out);
}

std::string SecurePreferences::Decrypt(std::string_view cipherText) const {
    auto bytes = FromBase64(cipherText);
    // Padding adds at least one byte, so even an empty text has one cipher block after the vector.
    if (bytes.size() < 2 * kBlock || bytes.size() % kBlock != 0)
        throw std::runtime_error("the stored value is cut short");
    std::vector<unsigned char> plain(bytes.size());
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0, total = 0;
    auto* key = reinterpret_cast<const unsigned char*>(key_.data());
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key, bytes.data()) != 1 ||
        EVP_DecryptUpdate(context.get(), plain.data(), &length, bytes.data() + kBlock,
                          static_cast<int>(bytes.size()) - kBlock) != 1)
        throw std::runtime_error("decryption failed");
    total = length;
    // Update holds back the last block until Final has checked and removed its padding, so 5
    // characters arrive as 0 + 5.
    if (EVP_DecryptFinal_ex(context.get(), plain.data() + total, &length) != 1)
        throw std::runtime_error("the stored value was not written with this key");
    return std::string(reinterpret_cast<const char*>(plain.data()), static_cast<std::size_t>(total + length));
}

}  // namespace vashtel
