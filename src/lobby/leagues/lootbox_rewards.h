#pragma once

#include "backend/records/responses.h"
#include "foundation/binding/data_model.h"

#include <optional>

namespace vashtel {

// The last reward result that the lootbox opening and the reward panels show: the rewards, the
// contents of the lootbox among them, and the fighter and house they went to.
struct LootboxRewardsDataModel : BaseSingeltonizableData {
    RewardList rewards;
    RewardList lootbox;
    std::optional<FighterData> fighter;
    std::optional<DojoData> dojo;

    static constexpr auto Fields() {
        return std::tuple{
            Field("rewards", &LootboxRewardsDataModel::rewards), Field("lootbox", &LootboxRewardsDataModel::lootbox),
            Field("fighter", &LootboxRewardsDataModel::fighter), Field("dojo", &LootboxRewardsDataModel::dojo)};
    }

    // Takes what the source record has of these four members, replacing rather than merging (a null
    // member of the source empties this one), and tells every listener; members that the source
    // lacks keep their values.
    template <Record S>
    void Override(const S& source) {
        nlohmann::json copy = ToJson(source);
        ForEachField<LootboxRewardsDataModel>([&](const auto& field) {
            if (auto it = copy.find(field.key); it != copy.end()) it->get_to(this->*field.member);
        });
        Raise();
    }
};

class LastLootbox : public SingletonDataModel<LootboxRewardsDataModel> {};

}  // namespace vashtel
