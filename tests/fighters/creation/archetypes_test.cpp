#include "fighters/creation/archetypes.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

StatArray Tiers(std::initializer_list<Tiers> primary) {
    StatArray tiers{};
    std::size_t i = 0;
    for (auto tier : primary) tiers[i++] = static_cast<int>(tier);
    return tiers;
}

// Tiers in stat order HP, STR, TOU, AGI, ACC, SPE, and the archetype each set is named after.
TEST(Archetypes, AreNamedFromTheTiersOfTheSixPrimaryStats) {
    using T = vashtel::Tiers;
    using B = BuildStatsType;
    struct Case {
        StatArray tiers;
        BuildStatsType expected;
    };
    const Case cases[] = {
        {Tiers({T::S, T::S, T::B, T::B, T::B, T::B}), B::Vanguard},
        // Two pairs make S + A; the table's order, not the numbers, picks Nimble over Robust.
        {Tiers({T::S, T::B, T::A, T::A, T::B, T::B}), B::Nimble},
        {Tiers({T::S, T::B, T::B, T::B, T::B, T::B}), B::Commited},
        {Tiers({T::A, T::A, T::B, T::C, T::D, T::D}), B::Moderate},
        {Tiers({T::S, T::B, T::S, T::B, T::S, T::B}), B::DoubleEdge},
        {Tiers({T::S, T::S, T::S, T::S, T::B, T::B}), B::Vanguard},
        // Two S tiers that are no pair of the table fall to the S + A pairs.
        {Tiers({T::B, T::B, T::S, T::B, T::S, T::A}), B::Accurate},
        {Tiers({T::B, T::B, T::S, T::A, T::B, T::B}), B::Tenacious},
        {Tiers({T::B, T::B, T::B, T::B, T::S, T::S}), B::Precise},
        // One S beside one A elsewhere: the pair must hold both.
        {Tiers({T::B, T::B, T::B, T::S, T::B, T::A}), B::Elusive},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuildStatsTypeName(GetArchetypeFromTiers(c.tiers)), BuildStatsTypeName(c.expected))
            << ::testing::PrintToString(c.tiers);
    }
}

TEST(Archetypes, TheSecondaryStatsDoNotCount) {
    StatArray tiers = Tiers({vashtel::Tiers::B, vashtel::Tiers::B, vashtel::Tiers::B, vashtel::Tiers::B,
                             vashtel::Tiers::B, vashtel::Tiers::B});
    tiers[7] = tiers[8] = static_cast<int>(vashtel::Tiers::S);
    EXPECT_EQ(GetArchetypeFromTiers(tiers), BuildStatsType::Moderate);
}

}  // namespace
}  // namespace vashtel
