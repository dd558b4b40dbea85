/*
 * Checks two parts of the loot box code: drawing a value from weighted entries, and reading the
 * server's JSON for boxes and drop rarities into typed records.
 */
#include "backend/gateway/cloud_functions.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

TEST(ProbabilityArrayTest, DrawsAlongTheRunningSumAndFallsBackOnTheLastValue) {
    CloudFunctions::ProbabilityArray array;
    array.Add(7, 0.5f);
    array.Add(9, 0.3f);
    array.Add(4, 0.2f);
    struct Case {
        float prob;
        int value;
    };
    for (Case c : {Case{0, 7}, Case{0.5f, 7}, Case{0.51f, 9}, Case{0.8f, 9}, Case{0.95f, 4}, Case{1.5f, 4}})
        EXPECT_EQ(array.GetByProb(c.prob), c.value) << c.prob;

    array.Clear();
    EXPECT_THROW(array.GetByProb(0.5f), std::logic_error);
    // One entry is enough for the fallback, even with weight 0: 0.2 passes its sum and still gives
    // 3.
    array.Add(3, 0);
    EXPECT_EQ(array.GetByProb(0.2f), 3);
}

TEST(LootBoxDefinitionsTest, ReadTheServersKeys) {
    // The reward row names only pairs 1 and 6, so reading must accept a row with gaps.
    auto boxes = nlohmann::json::parse(R"({"data": [{"ID": "LB1", "Coins": 40,
        "Rewards": [{"Reward1": 4, "Prob1": 0.25, "Reward6": 17, "Prob6": 0.75}], "DropRarity": 2}]})")
                     .get<CloudFunctions::LootBoxesDef>();
    ASSERT_EQ(boxes.data.size(), 1u);
    const auto& box = boxes.data[0];
    EXPECT_EQ(box.ID, "LB1");
    EXPECT_EQ(box.Coins, 40);
    EXPECT_EQ(box.DropRarity, 2);
    ASSERT_EQ(box.Rewards.size(), 1u);
    EXPECT_EQ(box.Rewards[0].Reward1, 4);
    EXPECT_FLOAT_EQ(box.Rewards[0].Prob6, 0.75f);
    EXPECT_EQ(box.Rewards[0].Reward6, 17);

    auto rarities =
        nlohmann::json::parse(
            R"({"data": [{"Name": "Box", "Levels": [{"PityLevel": 3, "Common": 0.5, "Legendary": 0.05}]}]})")
            .get<CloudFunctions::DropRaritiesDef>();
    ASSERT_EQ(rarities.data.size(), 1u);
    ASSERT_EQ(rarities.data[0].Levels.size(), 1u);
    EXPECT_EQ(rarities.data[0].Name, "Box");
    EXPECT_EQ(rarities.data[0].Levels[0].PityLevel, 3);
    EXPECT_FLOAT_EQ(rarities.data[0].Levels[0].Legendary, 0.05f);
}

}  // namespace
}  // namespace vashtel
