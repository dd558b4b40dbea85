#pragma once

#include "backend/records/responses.h"
#include "platform/core/value.h"

#include <initializer_list>
#include <string>

namespace vashtel {

// The base colour of a rarity's family, which its name takes, and its highlight, which the light
// behind its items takes (Common for a number outside the five).
Color RarityBaseColor(int rarity);
Color RarityHighlight(int rarity);

// The translation of "UI_Rewards_<type>" with its "{0}" replaced by the amount: "+120 coins".
std::string RewardsAmountText(RewardType type, int amount);

// The icon of a reward kind, and of a house level's reward: the chest of its box for a lootbox.
std::string RewardTypeIcon(RewardType type);
std::string LevelRewardIcon(int rewardType, int lootbox);

// The picture and the rarity frame of an item that a reward grants (weapon, spirit, skill,
// attire); empty when the catalogs or tables do not know it.
std::string ItemIcon(const Reward& reward);
std::string ItemFrame(const Reward& reward);

// The first entry of one of the types, or none.
const Reward* FirstOf(const RewardList& list, std::initializer_list<RewardType> types);

}  // namespace vashtel
