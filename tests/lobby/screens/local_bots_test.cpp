/*
 * Checks the bot pool and the opponents drawn from it. LoadBotPool reads the shipped pool,
 * ReadBotPool parses text given by the test, and DrawBots picks from either with a seeded
 * generator, so a failing draw can be repeated from its seed.
 */
#include "lobby/screens/local_bots.h"

#include "platform/scene/content.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace vashtel {
namespace {

TEST(LocalBots, FourDistinctBotsEachWithOneLevelOneWeaponAndAnUnansweredSlot) {
    std::vector<LocalBot> pool = LoadBotPool();
    ASSERT_GE(pool.size(), 20u);
    // Fifty seeds give fifty different draws to check, since a repeated bot could slip through a
    // single one.
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        SeededRandom random(seed);
        MatchMakingResponse answer = DrawBots(pool, 4, random);
        EXPECT_FALSE(answer.hasData);
        ASSERT_EQ(answer.items->size(), 4u);
        // A set drops repeats, so its size equals 4 only if the four ids differ.
        std::set<std::string> ids;
        for (const MatchMakingItem& item : *answer.items) {
            const FighterData& fighter = *item.fighter;
            ids.insert(*fighter.Id);
            EXPECT_TRUE(fighter.Id->ends_with("_bot"));
            ASSERT_EQ(fighter.EquippedWeapons.size(), 1u);
            EXPECT_EQ(fighter.EquippedWeapons[0].lvl, 1);
            EXPECT_NE(std::ranges::find(kBotWeapons, *fighter.EquippedWeapons[0].id), std::end(kBotWeapons));
            EXPECT_FALSE(fighter.HasSpirit());
            EXPECT_TRUE(item.dojo->Name.has_value());
        }
        EXPECT_EQ(ids.size(), 4u) << "seed " << seed;
    }
}

// A bot's HP is its health in the fight, as a created fighter's is: between what the weakest and the
// strongest stat roll give a new fighter (the server's rule), never the bare roll itself.
TEST(LocalBots, EveryBotEntersWithTheHealthOfARealFighter) {
    // The bounds come from the same table the game ships, so they move with its balance. If Base
    // were 5, PerTier 2, HPBase 100 and HPPerPoint 10, they would be 100 + 10 * 5 = 150 and 100 +
    // 10 * (5 + 10 + 1) = 260.
    auto statics = nlohmann::json::parse(Content::ReadText("tables/Statics.json"));
    const auto& values = statics.at("Server").at("StatValues");
    const int base = values.at("Base"), perTier = values.at("PerTier");
    const int hpBase = values.at("HPBase"), perPoint = values.at("HPPerPoint");
    const int weakest = hpBase + perPoint * base, strongest = hpBase + perPoint * (base + perTier * 5 + 1);
    for (const LocalBot& bot : LoadBotPool()) {
        const int hp = bot.fighter.Stats[0];
        EXPECT_GE(hp, weakest) << *bot.fighter.Name;
        EXPECT_LE(hp, strongest) << *bot.fighter.Name;
    }
}

TEST(LocalBots, TheReaderFillsMissingTiersAndRefusesABrokenPool) {
    auto pool = ReadBotPool(R"({"bots":[{"dojo":{"Name":"Moss"},"extra":1,
        "fighter":{"Name":"Ivo","Level":2,"Stats":[1,2,3,4,5,6,7,8,9,10,11,12,13,14]}}]})");
    ASSERT_EQ(pool.size(), 1u);
    // The text has no Tiers, so even the last of the 14 reads 1; the unknown "extra" key is
    // ignored.
    EXPECT_EQ(pool[0].fighter.Tiers[13], 1);
    EXPECT_EQ(pool[0].fighter.Stats[13], 14);
    SeededRandom random(3);
    EXPECT_EQ(DrawBots(pool, 4, random).items->size(), 1u);  // a small pool gives what it has
    EXPECT_ANY_THROW(ReadBotPool(R"({"bots":[{"dojo":{}}]})"));
    EXPECT_ANY_THROW(ReadBotPool("not json"));
}

}  // namespace
}  // namespace vashtel
