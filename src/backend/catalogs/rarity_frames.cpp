/*
 * Looks up a rarity's enum name with find, so a name the map lacks gives an empty string.
 */
#include "backend/catalogs/rarity_frames.h"

namespace vashtel {

std::string RarityFrame(const std::map<std::string, std::string>& frames, Rarity rarity) {
    std::string_view name = EnumName(rarity);
    if (name.empty()) return {};
    auto found = frames.find(std::string(name));
    return found == frames.end() ? std::string() : found->second;
}

}  // namespace vashtel
