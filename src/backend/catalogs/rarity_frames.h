#pragma once

#include "backend/records/enums.h"

#include <map>
#include <string>

namespace vashtel {

// The frame that a catalog's frames give a rarity, keyed by its name ("Common" to "Legendary");
// empty for no rarity, or one the catalog does not name.
std::string RarityFrame(const std::map<std::string, std::string>& frames, Rarity rarity);

}  // namespace vashtel
