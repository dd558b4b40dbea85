#pragma once

#include <cstdint>
#include <vector>

namespace vashtel::bake {

// Unpacks a WOFF (version 1) font into the plain TrueType/OpenType file it wraps, so the game's
// text renderer reads an ordinary font whatever its FreeType was built with. Throws on a damaged file.
std::vector<std::uint8_t> DecodeWoff(const std::vector<std::uint8_t>& woff);

}  // namespace vashtel::bake
