#include "lobby/screens/resource_distributor.h"

#include "backend/models/table_lookups.h"
#include "backend/settings/settings.h"
#include "lobby_fixture.h"
#include "platform/core/text_format.h"
#include "platform/ui/label.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

Reward Of(RewardType type, int amount, int rarity = 0) {
    return Reward{.type = type, .rarity = Rarity(rarity), .amount = amount};
}

// The queue holds one entry per kind and rarity, in the order the counters run.
TEST(RewardQueue, SumsByKindAndQueuesInTheCountersOrder) {
    ResourceDistributorController::rewards.clear();
    Settings::Instance().ShowAttributePointsWarning(false);
    ResourceDistributorController::Enqueue({Of(RewardType::Metals, 5, 3), Of(RewardType::Coins, 30),
                                            Of(RewardType::Metals, 4, 1), Of(RewardType::RepeatedCoins, 7),
                                            Of(RewardType::RepeatedMetals, 6, 1), Of(RewardType::XP, 12),
                                            Of(RewardType::Weapon, 1), Of(RewardType::Prisms, 2, 1),
                                            Of(RewardType::AttributePoints, 3), Of(RewardType::Gems, 0)});
    struct Entry {
        RewardType type;
        int amount, rarity;
    } expected[] = {{RewardType::XP, 12, 0},     {RewardType::Coins, 37, 0}, {RewardType::AttributePoints, 3, 0},
                    {RewardType::Metals, 10, 1}, {RewardType::Prisms, 2, 1}, {RewardType::Metals, 5, 3}};
    const auto& queue = ResourceDistributorController::rewards;
    ASSERT_EQ(queue.size(), std::size(expected));
    for (std::size_t i = 0; i < queue.size(); ++i) {
        EXPECT_EQ(queue[i].type, expected[i].type) << i;
        EXPECT_EQ(queue[i].amount, expected[i].amount) << i;
        EXPECT_EQ(static_cast<int>(queue[i].rarity), expected[i].rarity) << i;
    }
    EXPECT_TRUE(Settings::Instance().ShowAttributePointsWarning()) << "new points arm the play warning again";

    // The lootbox of the same fight is a group of its own.
    ResourceDistributorController::Enqueue({Of(RewardType::Coins, 5)});
    EXPECT_EQ(queue.size(), std::size(expected) + 1);
    ResourceDistributorController::rewards.clear();
}

}  // namespace
}  // namespace vashtel

namespace vashtel {
namespace {

TEST(RewardQueue, FewCoinsFlyAsFewIconsAndTheRestOnePerPoint) {
    ResourceDistributorController distributor;
    struct Case {
        RewardType type;
        int amount, icons;
    } cases[] = {{RewardType::XP, 120, 120},   {RewardType::Coins, 37, 7}, {RewardType::Gems, 3, 3},
                 {RewardType::Coins, 230, 20}, {RewardType::Coins, 4, 0},  {RewardType::Prisms, 11, 2},
                 {RewardType::Metals, 500, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(distributor.IconCount(Of(c.type, c.amount)), c.icons) << int(c.type) << " " << c.amount;
    }
    distributor.coinsDivisor = 0;
    EXPECT_EQ(distributor.IconCount(Of(RewardType::Coins, 50)), 0);
}

// Reputation that passes a level, handed out in the real lobby: the bar climbs on a copy of the
// player's house, so the house keeps its level for the finish's level check, and the level passed
// shows in the header's level badge, while the bar's own text keeps the experience.
class ReputationBar : public LobbyTest {};

TEST_F(ReputationBar, PopsTheLevelInItsOwnLabelAndLeavesTheHouseAlone) {
    ASSERT_EQ(SharedDojo().Level, 1);
    SharedDojo().XP = DojoLevelUpRewards::GetDojoNextLevelXP(SharedDojo()) - 2;
    const DojoData house = SharedDojo();
    DojoData risen = house;
    risen.Level = 2;
    int nextOfRisen = DojoLevelUpRewards::GetDojoNextLevelXP(risen);
    ResourceDistributorController::Enqueue({Reward{.type = RewardType::Reputation, .amount = 5}});
    OpenLobby();
    auto* level = Find("LevelHex")->GetComponentInChildren<Label>(true);
    auto* bar = Find("HouseXp")->FindDeep("Value")->GetComponent<Label>();
    ASSERT_NE(level, bar) << "the popped level needs a label of its own";
    ASSERT_EQ(level->Text(), "1");
    EXPECT_TRUE(Until([level] { return level->Text() == "2"; })) << level->Text();
    ASSERT_TRUE(Until([] { return !ResourceDistributorController::IsDistributing(); }));
    EXPECT_EQ(SharedDojo().Level, 1) << "the bar works on a copy";
    EXPECT_EQ(SharedDojo().XP, house.XP);
    // The bar runs on past the finish, and ends on the risen level's span.
    std::string filled = FormatText("{0} / {1}", house.XP + 5, nextOfRisen);
    EXPECT_TRUE(Until([bar, &filled] { return bar->Text() == filled; })) << bar->Text();
    EXPECT_EQ(level->Text(), "2");
}

}  // namespace
}  // namespace vashtel
