/*
 * Tests the tools around the fights: how the generator spends its stat budgets, grows stats and
 * makes weighted picks, how a series counts wins, and how the skill registry reports bad entries
 * and hands out copies. Seeded rolls make the generated fighters and fights repeatable, and
 * scripted rolls fix the exact draws where a boundary matters.
 */
#include "combat/bench/fighter_generator.h"
#include "combat/bench/simulation.h"
#include "combat/engine/skills/skill_assets.h"

#include <gtest/gtest.h>

#include <numeric>

namespace vashtel {
namespace {

TEST(FighterGenerator, SpendsTheBudgetsByGroup) {
    SeededRolls random(5), engine(6);
    FighterGenerator generator(random, engine);
    for (int round = 0; round < 50; ++round) {
        auto costs = generator.GenerateCosts(Stat::STR);
        // The chosen main stat costs 5 whatever is drawn, so the loop below leaves it out of the
        // range check.
        EXPECT_EQ(costs[static_cast<int>(Stat::STR)], 5);
        int group1 = 0, group2 = 0, group3 = 0;
        for (int i = 0; i < StatCount; ++i) {
            if (i != static_cast<int>(Stat::STR)) {
                EXPECT_GE(costs[i], 1);
                EXPECT_LE(costs[i], 5);
            }
            (i <= 5 ? group1 : i <= 10 ? group2 : group3) += costs[i];
        }
        // Stats 0 to 5 form the first group, 6 to 10 the second and the rest the third. The main
        // stat's 5 comes on top of the first group's budget of 13, making 18.
        EXPECT_EQ(group1, 5 + 13);
        EXPECT_EQ(group2, 15);
        EXPECT_EQ(group3, 9);
    }
}

TEST(FighterGenerator, GrowsStatsWithTheLevel) {
    SeededRolls random(5), engine(6);
    FighterGenerator generator(random, engine);
    FighterGenerator::Costs costs{};
    // Three costs are compared here: 5 for strength, 4 for MHT and 1 for the others. They end up
    // as tiers S, A and D.
    costs.fill(1);
    costs[static_cast<int>(Stat::STR)] = 5;
    costs[static_cast<int>(Stat::MHT)] = 4;
    FighterData level1, level10;
    generator.ApplyCostsToPlayer(costs, level1, Stat::STR, 1);
    EXPECT_EQ(level1.Stats[static_cast<int>(Stat::HP)], 120);
    EXPECT_EQ(level1.Stats[static_cast<int>(Stat::STR)], 19);
    EXPECT_EQ(level1.Stats[static_cast<int>(Stat::MHT)], 4);
    EXPECT_EQ(level1.Tiers[static_cast<int>(Stat::STR)], static_cast<int>(Tiers::S));

    generator.ApplyCostsToPlayer(costs, level10, Stat::STR, 10);
    // Index 1 is strength and 19 its level 1 value. The growth is drawn, so only its range is
    // fixed: 20 to 25, which puts level 10 between 39 and 44.
    int strGain = level10.Stats[1] - 19;
    EXPECT_GE(strGain, 5 * 4);
    EXPECT_LE(strGain, 5 * 5);
    EXPECT_EQ(level10.Stats[static_cast<int>(Stat::MHT)], 5);  // tier A gains 1 at the mark 10
    EXPECT_EQ(level10.Stats[static_cast<int>(Stat::COU)], 1);  // tier D waits for the mark 20

    // The weights 5, 1 and 1 add up to 7, so draws run from 0 to 6. Draws 0 to 4 pick the first
    // item, 5 the second and 6 the third; the script tests both ends of the first span.
    ScriptedRolls draws({0, 4, 5, 6});
    FighterGenerator picker(draws, engine);
    const int items[] = {1, 2, 3};
    const int weights[] = {5, 1, 1};
    EXPECT_EQ(picker.WeightedRandom<int>(items, weights), 1);
    EXPECT_EQ(picker.WeightedRandom<int>(items, weights), 1);
    EXPECT_EQ(picker.WeightedRandom<int>(items, weights), 2);
    EXPECT_EQ(picker.WeightedRandom<int>(items, weights), 3);
}

TEST(Simulation, SeriesCountWinsAcrossSeriesAndAverageTheirOwnFights) {
    CombatContent content = CombatContent::Load();
    auto host = content.MakeHost();
    SeededRolls random(11), engine(12), generatorRandom(13);
    host->SetRandom(random, engine);
    FighterGenerator generator(generatorRandom, engine);
    auto f1 = generator.Generate("Fighter1_ID", 20, content.tables.weapons);
    auto f2 = generator.Generate("Fighter2_ID", 20, content.tables.weapons);

    host->RunSeries(f1, f2, 3);
    EXPECT_EQ(host->char1Wins + host->char2Wins, 3);
    host->RunSeries(f1, f2, 2);
    // Wins add up over both series, 3 + 2 = 5, while currentRepetition starts again and ends at
    // the second series' 2.
    EXPECT_EQ(host->char1Wins + host->char2Wins, 5);
    EXPECT_EQ(host->currentRepetition, 2);
    std::string summary = host->Summary();
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(summary.rfind("Character 1 Wins: ", 0), 0u) << summary;
    EXPECT_NE(summary.find("Average number of turns: "), std::string::npos);
    auto battle = BattleNetworkResult::lastBattle;
    ASSERT_TRUE(battle);
    // The key has to be present and null, since at() throws when it is missing.
    EXPECT_EQ(nlohmann::json::parse(battle->Compact()).at("player1Id"), nullptr);
}

}  // namespace
}  // namespace vashtel

namespace vashtel {
namespace {

TEST(SkillRegistry, MistakesInTheRegistryAreNamed) {
    struct Case {
        const char* entries;
        const char* message;
    };
    const Case cases[] = {
        {R"([{"skill": "Haki"}])", "'Haki' is not a skill"},
        {R"([{"skill": "Nope"}])", "'Nope' is not a skill"},
        {R"([{"skill": "Limit", "type": "Sometimes"}])", "type is Limited or Permanent"},
        {R"([{"skill": "Limit", "tuning": {"attacksNeeded": "many"}}])", "bad tuning value 'attacksNeeded'"},
        {R"([{"skill": "Limit", "tuning": {"colour": 3}}])", "bad tuning value 'colour'"},
        {R"({"skill": "Limit"})", "a list of skills"},
    };
    for (const Case& c : cases) {
        // A new manager for each case keeps entries accepted earlier from influencing the next
        // load.
        SkillManager skills;
        try {
            skills.Load(nlohmann::json::parse(c.entries), "skills.json");
            // Reached only when Load accepts a faulty registry, which must count as a failure.
            ADD_FAILURE() << c.entries;
        } catch (const CombatDataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    SkillManager skills;
    skills.Load(
        nlohmann::json::parse(R"([{"skill": "Limit", "type": "Limited", "uses": 2, "tuning": {"attacksNeeded": 3}}])"));
    auto copy = skills.CreateSkillData("Limit");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->uses, 2);
    EXPECT_EQ(copy->skillNameKey(), "Skill_Limit");
    // The cast is unchecked and valid only because the entry loaded above is Limit.
    EXPECT_EQ(static_cast<skills::Limit&>(*copy->skillBehavior).attacksNeeded, 3);
    // The copy must have a payload of its own, or state changed in one fighter's skill would show
    // up in the registry entry.
    EXPECT_NE(copy->skillPayload, skills.GetSkillData("Limit")->skillPayload);
    EXPECT_FALSE(skills.CreateSkillData("Berserker"));
}

}  // namespace
}  // namespace vashtel
