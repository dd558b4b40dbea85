#include "server/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace vashtel::server {

namespace {

// Work factors of the password hash: 16 MiB of memory and a few tens of milliseconds per sign-in.
constexpr std::uint64_t kScryptN = 16384;
constexpr std::uint64_t kScryptR = 8;
constexpr std::uint64_t kScryptP = 1;

std::string Hex(const unsigned char* data, std::size_t size) {
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) text += fmt::format("{:02x}", data[i]);
    return text;
}

std::vector<unsigned char> RandomBytes(std::size_t size) {
    std::vector<unsigned char> bytes(size);
    if (RAND_bytes(bytes.data(), static_cast<int>(size)) != 1) throw std::runtime_error("secure random failed");
    return bytes;
}

std::string Scrypt(const std::string& password, const std::string& salt, std::uint64_t n, std::uint64_t r,
                   std::uint64_t p) {
    unsigned char key[32];
    if (EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                       salt.size(), n, r, p, 64 * 1024 * 1024, key, sizeof key) != 1)
        throw std::runtime_error("scrypt failed");
    return Hex(key, sizeof key);
}

}  // namespace

std::string NewToken() {
    auto bytes = RandomBytes(32);
    return Hex(bytes.data(), bytes.size());
}

std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    return Hex(digest, size);
}

std::string HashPassword(const std::string& password) {
    auto saltBytes = RandomBytes(16);
    std::string salt = Hex(saltBytes.data(), saltBytes.size());
    return fmt::format("scrypt${}${}${}${}${}", kScryptN, kScryptR, kScryptP, salt,
                       Scrypt(password, salt, kScryptN, kScryptR, kScryptP));
}

bool VerifyPassword(const std::string& password, const std::string& stored) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= stored.size(); ++i) {
        if (i == stored.size() || stored[i] == '$') {
            parts.push_back(stored.substr(start, i - start));
            start = i + 1;
        }
    }
    if (parts.size() != 6 || parts[0] != "scrypt") return false;
    std::string expected;
    try {
        expected = Scrypt(password, parts[4], std::stoull(parts[1]), std::stoull(parts[2]), std::stoull(parts[3]));
    } catch (const std::exception&) {
        return false;
    }
    return expected.size() == parts[5].size() && CRYPTO_memcmp(expected.data(), parts[5].data(), expected.size()) == 0;
}

}  // namespace vashtel::server
