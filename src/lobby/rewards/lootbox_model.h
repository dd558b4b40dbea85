#pragma once

#include "backend/records/responses.h"
#include "foundation/binding/data_model.h"

#include <optional>

namespace vashtel {

// The last answer that brought a chest: what announced it, what came out, and the fighter and house
// after they received it. Every chest opening and reward panel reads this one record.
struct LootboxRewardsDataModel : BaseSingeltonizableData {
    RewardList rewards;
    RewardList lootbox;
    std::optional<FighterData> fighter;
    std::optional<DojoData> dojo;

    // Takes a new answer's parts and tells every panel.
    void Override(const RewardList& newRewards, const RewardList& newLootbox,
                  const std::optional<FighterData>& newFighter, const std::optional<DojoData>& newDojo);
    // The chest's number from the first lootbox line of the rewards, or -1.
    int ChestKind() const;
};

class LastLootbox : public SingletonDataModel<LootboxRewardsDataModel> {};

// Makes every answer that brings a chest the one the next opening shows.
void ConnectLootboxModel();

}  // namespace vashtel
