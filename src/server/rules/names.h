#pragma once

#include "server/clock.h"

#include <string>

namespace vashtel::server {

// Names drawn for new houses and fighters, in the player's language (English, Spanish or French).
namespace names {

std::string House(const std::string& language, Random& random);
std::string Fighter(const std::string& language, Random& random);
// 3 to 14 characters, each a letter, a digit or a space.
bool IsValid(const std::string& name);

}  // namespace names

}  // namespace vashtel::server
