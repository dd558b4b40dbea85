/*
 * Computes one fight on the device with the combat engine and boils its record down to a win flag
 * and a turn count.
 */
#include "lobby/screens/local_match.h"

#include "combat/engine/combat_host.h"
#include "combat/engine/combat_tables.h"
#include "combat/engine/skill_manager.h"
#include "platform/behavior/behavior_tree.h"
#include "platform/scene/content.h"

namespace vashtel {

LocalMatchResult PlayLocalMatch(std::shared_ptr<FighterData> mine, std::shared_ptr<FighterData> opponent,
                                GameMode mode) {
    // The tables, skills and tree are read once and kept for every later match of the run.
    static const CombatTables tables = CombatTables::Load(Content::Path("tables"));
    static const SkillManager skills = [] {
        SkillManager manager;
        manager.LoadFile(Content::Path("catalogs/skill_registry.json"));
        return manager;
    }();
    // The host and its behavior tree are built anew for each match.
    SerializedCombatBehaviour host(tables, skills, BehaviorTree::LoadFile(Content::Path("trees/combat.xml")));
    host.LogRecords = false;
    // The pointers are copied, not moved, because mine is read again below.
    auto record = host.Fight(mine, opponent, mode);
    LocalMatchResult result;
    // Without a record the match counts as not won, with 0 turns.
    result.won = record && record->Winner == mine->Id;
    result.turns = record && record->Result ? int(record->Result->t.size()) : 0;
    return result;
}

}  // namespace vashtel
