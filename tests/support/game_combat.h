#pragma once

#include "combat/engine/combat_host.h"
#include "combat/engine/skill_manager.h"
#include "project_root.h"

#include <filesystem>
#include <memory>

namespace vashtel::testing {

// The game's own combat content as tests above the engine fight with it: the tables, the skill
// registry and the combat tree under content/, read once per test program.
struct GameCombat {
    CombatTables tables;
    SkillManager skills;
    std::filesystem::path tree;

    static const GameCombat& Get() {
        static const GameCombat content = [] {
            RegisterCombatTypes();
            GameCombat loaded;
            const auto folder = ProjectRoot() / "content";
            loaded.tables = CombatTables::Load(folder / "tables");
            loaded.skills.LoadFile(folder / "catalogs" / "skill_registry.json");
            loaded.tree = folder / "trees" / "combat.xml";
            return loaded;
        }();
        return content;
    }

    // A host that runs whole fights over this content, uploading nothing and logging no record.
    std::unique_ptr<SerializedCombatBehaviour> Host() const { return Host(BehaviorTree::LoadFile(tree)); }
    std::unique_ptr<SerializedCombatBehaviour> Host(std::unique_ptr<BehaviorTree> combatTree) const {
        auto host = std::make_unique<SerializedCombatBehaviour>(tables, skills, std::move(combatTree));
        host->LogRecords = false;
        return host;
    }
};

}  // namespace vashtel::testing
