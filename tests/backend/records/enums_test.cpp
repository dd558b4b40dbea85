/*
 * Checks both directions between enumeration members and their names: EnumName turns a member into
 * text, and ParseEnum turns text back into an optional member. A member without a name gives an
 * empty text, or the word the caller passes instead.
 */
#include "backend/records/enums.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// Each table's last name is its enumeration's last member, so a member added without its name shows.
TEST(EnumNames, EveryMemberHasItsNameAndNoneHasNone) {
    EXPECT_EQ(EnumName(Stat::HP), "HP");
    EXPECT_EQ(EnumName(Stat::INI), "INI");
    EXPECT_EQ(EnumName(Tiers::D), "D") << "tiers are named from D, their first counted member";
    EXPECT_EQ(EnumName(Tiers::S), "S");
    EXPECT_EQ(EnumName(ClassType::All), "All");
    EXPECT_EQ(EnumName(Rarity::Legendary), "Legendary");
    EXPECT_EQ(EnumName(Family::Sabre), "Sabre");
    EXPECT_EQ(EnumName(RewardType::RepeatedCoins), "RepeatedCoins");
    EXPECT_EQ(EnumName(Lootbox::NexusLegendary), "NexusLegendary");

    EXPECT_EQ(EnumName(Rarity::None), "");
    EXPECT_EQ(EnumName(Tiers::None), "");
    EXPECT_EQ(EnumName(Stat::_last), "") << "a number past the last member";
    EXPECT_EQ(EnumName(Family::None, "None"), "None") << "the caller's word for an unnamed member";
}

TEST(EnumNames, ANameParsesToItsMemberAndNothingElseDoes) {
    EXPECT_EQ(ParseEnum<Tiers>("C"), Tiers::C);
    EXPECT_EQ(ParseEnum<Family>("Knife"), Family::Knife);
    EXPECT_EQ(ParseEnum<Lootbox>("MinerBox"), Lootbox::MinerBox);
    // None is a member of Rarity but has no entry among the names, so its spelling does not parse.
    // A failed parse is nullopt, which callers can tell apart from Rarity::None.
    EXPECT_EQ(ParseEnum<Rarity>("None"), std::nullopt);
    EXPECT_EQ(ParseEnum<Rarity>("epic"), std::nullopt) << "names are matched as written";
    EXPECT_EQ(ParseEnum<Stat>(""), std::nullopt);
}

}  // namespace
}  // namespace vashtel
