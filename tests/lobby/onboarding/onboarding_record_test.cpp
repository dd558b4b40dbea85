#include "backend/records/combat_record.h"
#include "game_combat.h"
#include "platform/core/file_io.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

nlohmann::json Read(const std::string& file) {
    auto text = ReadFileWhole(ProjectRoot() / "content" / "records" / file);
    EXPECT_TRUE(text) << file;
    return nlohmann::json::parse(text.value_or("null"));
}

// The first fight a new player watches is one the engine writes: the same two fighters and seed give
// the stored record again, and it shows a weapon drawn, a counter, a skill and a spirit, and ends with
// the player's side standing.
TEST(OnboardingRecord, IsTheFightTheEngineWritesAndShowsOffTheGame) {
    nlohmann::json stored = Read("OnBoarding.json");
    auto fighters = Read("OnBoarding.fighters.json");
    auto hero = std::make_shared<FighterData>(fighters.at(0).get<FighterData>());
    auto rival = std::make_shared<FighterData>(fighters.at(1).get<FighterData>());

    auto host = testing::GameCombat::Get().Host();
    // The seeds the balancing bench derives from its seed 13.
    const std::uint64_t seed = 13;
    SeededRolls equations(seed), engine(seed * 7919 + 1);
    host->SetRandom(equations, engine);
    auto written = host->Fight(hero, rival);
    EXPECT_EQ(nlohmann::json::parse(written->Compact()), stored);

    auto record = BattleNetworkResult::Read(stored);
    ASSERT_TRUE(record && record->Result);
    EXPECT_EQ(record->Winner, std::optional<std::string>("OnBoarding_Hero"));
    bool newWeapon = false, counter = false, skill = false, spirit = false;
    for (const auto& turn : record->Result->t) {
        newWeapon |= turn.newWep;
        spirit |= turn.sAtk;
        skill |= !turn.ski.empty();
        for (const auto& hit : turn.hits) counter |= hit.cou.has_value();
    }
    EXPECT_TRUE(newWeapon);
    EXPECT_TRUE(counter);
    EXPECT_TRUE(skill);
    EXPECT_TRUE(spirit);
}

}  // namespace
}  // namespace vashtel
