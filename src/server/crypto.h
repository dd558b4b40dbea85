#pragma once

#include <string>

namespace vashtel::server {

// A token of 32 bytes from the system's secure random source, written as hex.
std::string NewToken();
// SHA-256 of a text, written as hex; tokens are stored only in this form.
std::string Sha256Hex(const std::string& text);
// A password stored as "scrypt$N$r$p$salt$hash" with a fresh salt.
std::string HashPassword(const std::string& password);
// True when the password matches a stored HashPassword text.
bool VerifyPassword(const std::string& password, const std::string& stored);

}  // namespace vashtel::server
