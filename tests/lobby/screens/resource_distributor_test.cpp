/*
 * Checks how a fight's rewards are merged into the static queue, and how many icons fly for a
 * reward. Enqueue sums what belongs together within one call, sorts it and appends it as a group;
 * IconCount then turns an amount into a number of icons. The queue outlives any one controller, so
 * the test empties it before and after.
 */
#include "lobby/screens/resource_distributor.h"

#include "backend/settings/settings.h"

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
    // Repeated rewards join their plain kind: coins 30 + 7 = 37, rarity 1 metals 4 + 6 = 10. The
    // weapon and the zero gems make no entry. Metals and prisms go by rarity first, so rarity 3
    // metals come after rarity 1 prisms.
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
    // A reference, so the size checked after the second call includes what that call added.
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
    // Coins, metals and prisms fly one icon per 5, rounded down, and the coin and metal rows stop
    // at 20: 37 gives 7, 4 gives 0, 230 would give 46 but gives 20. XP has no such stop at 120.
    for (const auto& c : cases) {
        EXPECT_EQ(distributor.IconCount(Of(c.type, c.amount)), c.icons) << int(c.type) << " " << c.amount;
    }
    // A zero divisor gives no icons instead of dividing by zero.
    distributor.coinsDivisor = 0;
    EXPECT_EQ(distributor.IconCount(Of(RewardType::Coins, 50)), 0);
}

}  // namespace
}  // namespace vashtel
