/*
 * Plays one fight in which no blow can do damage and checks how it is cut off: 299 turns on
 * record, the healthier fighter named as winner and a single error logged.
 */
#include "combat_fixture.h"
#include "platform/core/log.h"
#include "project_root.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using namespace vashtel::testing;

TEST(Fight, AFightWithoutDamageIsCutOffAtTurn300) {
    // An empty registry leaves no skill that could heal or hurt and so upset the stalemate.
    SkillManager skills = Registry(nlohmann::json::array());
    RegisterCombatTypes();
    CombatTables tables = Tables();
    for (auto& level : tables.weapons.data[0].Levels) level.Damage = 0;  // bare hands
    SerializedCombatBehaviour host(tables, skills,
                                   BehaviorTree::LoadFile(ProjectRoot() / "content" / "trees" / "combat.xml"));
    host.LogRecords = false;
    std::vector<std::string> errors;
    // The listener is global and writes to a local vector, so it is removed right after the fight.
    Log::SetListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // Agility 0 and no weapons: every blow does 0.
    auto battle = host.Fight(Fighter("a", {50, 10, 10, 0, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0}),
                             Fighter("b", {40, 10, 10, 0, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0}));
    Log::SetListener(nullptr);
    EXPECT_EQ(battle->Result->t.size(), 299u);
    // Nobody loses health, so a's 50 against b's 40 decides.
    EXPECT_EQ(*battle->Winner, "a");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("turn 300"), std::string::npos);
}

}  // namespace
}  // namespace vashtel
