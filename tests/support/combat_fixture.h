#pragma once

#include "combat/engine/combat_host.h"
#include "combat/engine/skill_manager.h"
#include "project_root.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace vashtel::testing {

// The fixture tables of the tests, which stay put whatever the game's tables become.
inline const CombatTables& Tables() {
    static const CombatTables tables = CombatTables::Load(ProjectRoot() / "tests" / "fixtures" / "tables");
    return tables;
}

// A registry of the named skills only, each with the given use type and uses.
inline SkillManager Registry(const nlohmann::json& entries) {
    SkillManager skills;
    skills.Load(entries);
    return skills;
}

// A fighter with every stat given, in stat order.
inline std::shared_ptr<FighterData> Fighter(std::string id, StatArray stats, std::vector<LeveledItem> weapons = {},
                                            std::vector<std::string> skills = {}) {
    auto fighter = std::make_shared<FighterData>();
    fighter->Id = id;
    fighter->Name = id;
    fighter->Level = 10;
    fighter->Stats = stats;
    fighter->EquippedWeapons = std::move(weapons);
    fighter->Skills = std::move(skills);
    return fighter;
}

inline StatArray Stats(int hp, int str = 15, int tou = 15, int agi = 15, int acc = 15, int spe = 15) {
    return {hp, str, tou, agi, acc, spe, 3, 3, 3, 3, 3, 3, 3, 3};
}

// A host over a tree of the given nodes, with both fighters in place, a first turn in which the first
// fighter attacks and a first hit: a skill node can run as it would at that moment of a fight.
class SkillStageFixture {
public:
    SkillStageFixture(const std::string& nodes, SkillManager skills, std::shared_ptr<FighterData> f1,
                      std::shared_ptr<FighterData> f2)
        : skills_(std::move(skills)) {
        RegisterCombatTypes();
        host = std::make_unique<SerializedCombatBehaviour>(Tables(), skills_,
                                                           BehaviorTree::LoadText("<Tree>" + nodes + "</Tree>"));
        host->LogRecords = false;
        host->SetRandom(equations, engine);
        host->StartOnboardingBattle(std::move(f1), std::move(f2));
        host->SetAttackerAndDefender(host->SerializedChar1(), host->SerializedChar2());
        host->CreateNewTurn();
        host->AddNewHit(false);
    }

    int& Int(std::string_view name) { return *host->Tree().Variables().Bind<int>(name); }
    bool& Bool(std::string_view name) { return *host->Tree().Variables().Bind<bool>(name); }
    TaskStatus Run() {
        host->Tree().Start();
        return host->Tree().Tick();
    }
    SerializedCombatCharacter& C1() { return host->SerializedChar1(); }
    SerializedCombatCharacter& C2() { return host->SerializedChar2(); }
    SerializedTurn& Turn() { return host->Combat().t.back(); }

    ScriptedRolls equations;
    ScriptedRolls engine;
    std::unique_ptr<SerializedCombatBehaviour> host;

private:
    SkillManager skills_;
};

}  // namespace vashtel::testing
