/*
 * Fills the chest record through the gateway's override hook: ConnectLootboxModel installs the
 * handler, and each call replaces all four parts before one Raise, so readers do not see parts of
 * two answers mixed.
 */
#include "lobby/rewards/lootbox_model.h"

#include "backend/gateway/gateway_hooks.h"
#include "lobby/rewards/reward_names.h"

namespace vashtel {

void LootboxRewardsDataModel::Override(const RewardList& newRewards, const RewardList& newLootbox,
                                       const std::optional<FighterData>& newFighter,
                                       const std::optional<DojoData>& newDojo) {
    rewards = newRewards;
    lootbox = newLootbox;
    fighter = newFighter;
    dojo = newDojo;
    Raise();
}

void ConnectLootboxModel() {
    GatewayHooks::overrideLootbox = [](const RewardList& rewards, const RewardList& lootbox,
                                       const std::optional<FighterData>& fighter, const std::optional<DojoData>& dojo) {
        LastLootbox::Instance().Override(rewards, lootbox, fighter, dojo);
    };
}

int LootboxRewardsDataModel::ChestKind() const {
    // FirstOf also gives null for an absent list, so an answer without rewards ends in -1.
    const Reward* line = FirstOf(rewards, {RewardType::Lootbox});
    return line ? line->amount : -1;
}

}  // namespace vashtel
