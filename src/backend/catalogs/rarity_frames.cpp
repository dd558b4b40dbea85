#include "backend/catalogs/rarity_frames.h"

#include <array>
#include <string_view>

namespace vashtel {

std::string RarityFrame(const std::map<std::string, std::string>& frames, Rarity rarity) {
    static constexpr std::array<std::string_view, 5> kNames = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};
    auto index = static_cast<std::size_t>(rarity);
    if (index >= kNames.size()) return {};
    auto found = frames.find(std::string(kNames[index]));
    return found == frames.end() ? std::string() : found->second;
}

}  // namespace vashtel
