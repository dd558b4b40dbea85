#include "lobby/screens/lobby_battle.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/tables/table_cache.h"
#include "combat/engine/combat_host.h"
#include "combat/engine/combat_tables.h"
#include "combat/engine/skill_manager.h"
#include "platform/behavior/behavior_tree.h"
#include "platform/core/log.h"
#include "platform/scene/content.h"

namespace vashtel {
namespace {

const SkillManager& Skills() {
    static const SkillManager skills = [] {
        SkillManager manager;
        manager.LoadFile(Content::Path("catalogs/skill_registry.json"));
        return manager;
    }();
    return skills;
}

// The fight of the current fighter against the chosen opponent, on the tables the server sent.
std::shared_ptr<BattleNetworkResult> Compute(GameMode mode) {
    CombatTables tables{.weapons = CacheableData<Weapons>::Instance(), .spirits = CacheableData<Spirits>::Instance()};
    SerializedCombatBehaviour host(tables, Skills(), BehaviorTree::LoadFile(Content::Path("trees/combat.xml")));
    host.LogRecords = false;
    auto mine = std::make_shared<FighterData>(static_cast<const FighterData&>(SharedFighter()));
    mine->userID = CloudFunctions::GetCurrentPlayerId();
    auto opponent = std::make_shared<FighterData>(static_cast<const FighterData&>(OpponentFighterData::Instance()));
    return host.Fight(std::move(mine), std::move(opponent), mode);
}

}  // namespace

Task<bool> LobbyBattle::StartBattle(GameMode mode) {
    if (running_) co_return false;
    bool uploaded = false;
    {
        // Cleared on every way out, an upload cut short by the game's end included, so that no fight
        // is refused for one that is over; and before the finish, whose handlers may start the next.
        struct Running {
            Running() { running_ = true; }
            ~Running() { running_ = false; }
        } running;
        std::shared_ptr<BattleNetworkResult> record;
        try {
            record = Compute(mode);
        } catch (const std::exception& error) {
            Log::Error("[ZVQ] The fight cannot be computed: {}", error.what());
        }
        if (record) uploaded = (co_await CloudFunctions::UploadCombat(*record)).has_value();
    }
    if (uploaded) OnBattleFinish();
    co_return uploaded;
}

}  // namespace vashtel
