/*
 * Turns reward kinds, item ids and rarity numbers into the texts, icons, frames and colours that
 * the reward screens show. Item lookups branch on the reward type and go to the catalog or table
 * of that kind; skills use a JSON file that is read once and then kept. An unknown id, an index
 * out of range or a missing picture ends in an empty string, so callers need no separate check.
 */
#include "lobby/rewards/reward_names.h"

#include "backend/catalogs/catalogs.h"
#include "backend/catalogs/rarity_frames.h"
#include "backend/models/table_lookups.h"
#include "backend/records/enums.h"
#include "backend/tables/spirits.h"
#include "backend/tables/weapons.h"
#include "platform/core/log.h"
#include "platform/device/localization.h"
#include "platform/scene/content.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>

namespace vashtel {
namespace {

// Both ends are checked, so -1 or an index equal to the size gives an empty string.
std::string At(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : "";
}

const IconsScriptableData& Icons() { return CharacterManager::Instance().Data(); }

// The skills' pictures and frames, which only the reward screens show outside the fighter screens.
struct SkillPictures {
    std::map<std::string, std::string> icons, frames;

    static const SkillPictures& Get() {
        // The function-local static reads the file on the first call only, and the language makes
        // that first call safe across threads.
        static const SkillPictures pictures = [] {
            SkillPictures read;
            // A failure is logged and whatever was read before it is kept: a fault in the skills
            // list still leaves the frames usable. The file is not tried again.
            try {
                auto json = nlohmann::json::parse(Content::ReadText("catalogs/skills.json"));
                for (const auto& [rarity, sprite] : json.at("frames").items()) read.frames[rarity] = sprite;
                for (const auto& skill : json.at("skills"))
                    if (skill.contains("Icon")) read.icons[skill.at("skillEnum")] = skill.at("Icon");
            } catch (const std::exception& error) {
                Log::Error("catalogs/skills.json: {}", error.what());
            }
            return read;
        }();
        return pictures;
    }
};

std::string FrameOf(const std::map<std::string, std::string>& frames, int rarity) {
    return RarityFrame(frames, static_cast<Rarity>(rarity));
}

// Finds an attire's row and then its looks through the row's species. The rarity is written as
// soon as the row is known, so it can be set even when the returned skin is null.
const FightersScriptableData::ExtraSkin* AttireSkin(std::string_view id, int* rarity) {
    const Attires::Attire* row = nullptr;
    // The loop runs to the end, so the last row wins if an id occurs twice.
    for (const auto& each : CacheableData<Attires>::Instance().data)
        if (each.ID == id) row = &each;
    if (!row) return nullptr;
    if (rarity) *rarity = static_cast<int>(row->Rarity);
    const Species::Specie* specie = Species::GetByIdx(row->Specie);
    const FightersScriptableData* looks = specie ? SpeciesLooks(specie->FileName) : nullptr;
    return looks ? looks->GetSkinById(id) : nullptr;
}

}  // namespace

std::string RewardsAmountText(RewardType type, int amount) {
    std::string text = Localization::Get("UI_Rewards_" + std::string(EnumName(type)));
    // Only the first "{0}" is replaced; a translation without one is returned as it is.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(amount));
    return text;
}

std::string RewardTypeIcon(RewardType type) { return At(Icons().rewardsTypeIcons, static_cast<int>(type)); }

std::string LevelRewardIcon(int rewardType, int lootbox) {
    // The box number is used for lootboxes only; other kinds index the general icon list by their
    // type.
    if (rewardType == static_cast<int>(RewardType::Lootbox)) return At(Icons().lootboxesIcons, lootbox);
    return At(Icons().rewardsTypeIcons, rewardType);
}

std::string ItemIcon(const Reward& reward) {
    std::string id = reward.id.value_or("");
    switch (reward.type) {
        case RewardType::Weapon: {
            const WeaponItem* item = WeaponManager::Instance().Data().GetWeaponById(id);
            return item ? item->weaponIcon : "";
        }
        case RewardType::Spirit: {
            const SpiritsItem* item = SpiritsManager::Instance().Data().GetSpiritById(id);
            return item ? item->spiritIcon : "";
        }
        case RewardType::SkillClass:
        case RewardType::SkillGral: {
            const auto& icons = SkillPictures::Get().icons;
            auto it = icons.find(id);
            return it == icons.end() ? "" : it->second;
        }
        case RewardType::AttireBasic:
        case RewardType::AttirePremium: {
            const auto* skin = AttireSkin(id, nullptr);
            return skin ? skin->icon : "";
        }
        default: return "";
    }
}

// The rarity comes from the item's table row, not from the reward's own rarity field.
std::string ItemFrame(const Reward& reward) {
    std::string id = reward.id.value_or("");
    switch (reward.type) {
        case RewardType::Weapon: {
            const auto* row = CacheableData<Weapons>::Instance().GetById(id);
            return row ? FrameOf(WeaponManager::Instance().Data().frames, static_cast<int>(row->Rarity)) : "";
        }
        case RewardType::Spirit: {
            const auto* row = CacheableData<Spirits>::Instance().GetById(id);
            return row ? FrameOf(SpiritsManager::Instance().Data().frames, static_cast<int>(row->Rarity)) : "";
        }
        case RewardType::SkillClass:
        case RewardType::SkillGral: {
            const auto* row = CacheableData<Skills>::Instance().GetById(id);
            return row ? FrameOf(SkillPictures::Get().frames, static_cast<int>(row->Rarity)) : "";
        }
        case RewardType::AttireBasic:
        case RewardType::AttirePremium: {
            int rarity = -1;
            // A known row is enough for a frame: with rarity 2 and no looks entry, the frame for 2
            // is still returned.
            if (!AttireSkin(id, &rarity) && rarity < 0) return "";
            // Attires share the frames of the skills file.
            return FrameOf(SkillPictures::Get().frames, rarity);
        }
        default: return "";
    }
}

// The order of the list decides, not the order of the types: for {Spirit, Weapon} and types
// {Weapon, Spirit} the spirit is returned. The pointer leads into the list and is valid only while
// that list is unchanged.
const Reward* FirstOf(const RewardList& list, std::initializer_list<RewardType> types) {
    if (!list) return nullptr;
    for (const Reward& reward : *list)
        for (RewardType type : types)
            if (reward.type == type) return &reward;
    return nullptr;
}

Color RarityBaseColor(int rarity) {
    static constexpr std::uint32_t kColors[] = {0x9CA5C2, 0x2FBF8F, 0x3FA9F5, 0xA85CF0, 0xFF9F2E};
    // A number outside 0 to 4 takes entry 0, so 7 gives 0x9CA5C2.
    return Color::FromHex(kColors[rarity >= 0 && rarity <= 4 ? rarity : 0]);
}

Color RarityHighlight(int rarity) {
    static constexpr std::uint32_t kColors[] = {0xDDE2F0, 0x7BE8B8, 0x8FD6FF, 0xD9A2FF, 0xFFD873};
    return Color::FromHex(kColors[rarity >= 0 && rarity <= 4 ? rarity : 0]);
}

}  // namespace vashtel
