/*
 * Start fills shared state first and loads the scene last, so the combat scene finds the last
 * battle, the active fighter's league and the last result already in place. Only reading the
 * record is guarded: a failed read skips the leagues but still goes on to the answer and the
 * scene.
 */
#include "combat/presentation/stored_battle_loader.h"

#include "backend/models/shared_models.h"
#include "backend/records/combat_record.h"
#include "platform/core/log.h"
#include "platform/scene/content.h"
#include "platform/scene/engine.h"

namespace vashtel {

void StoredBattleLoader::Describe(Type<StoredBattleLoader>& type) {
    using L = StoredBattleLoader;
    type.Property("record", &L::record)
        .Property("answer", &L::answer)
        .Property("scene", &L::scene)
        .Property("league1", &L::league1)
        .Property("league2", &L::league2)
        .Property("position1", &L::position1)
        .Property("position2", &L::position2);
}

void StoredBattleLoader::Start() {
    std::shared_ptr<BattleNetworkResult> battle;
    // A record that does not read leaves no last battle; the combat scene then says so.
    try {
        battle = BattleNetworkResult::Parse(Content::ReadText(record));
    } catch (const std::exception& error) {
        Log::Error("[ZVQ] The stored fight {} cannot be read: {}", record, error.what());
        BattleNetworkResult::lastBattle = nullptr;
    }
    if (battle && battle->Result) {
        auto give = [](const std::shared_ptr<FighterData>& fighter, const std::string& league, int position) {
            // The fighters are shared pointers, so the league lands on the battle's own fighters;
            // an empty text leaves whatever league is there.
            if (fighter && !league.empty()) fighter->league = std::make_shared<LeagueDesc>(&league, position, 0);
        };
        give(battle->Result->f1, league1, position1);
        give(battle->Result->f2, league2, position2);
        if (battle->Result->f1 && battle->Result->f1->league) SharedFighter().league = battle->Result->f1->league;
    }
    if (!answer.empty()) {
        auto& result = LastCombatResult::Instance();
        // The cast fills the response part of the shared result in place. hasData is set before
        // Raise, so listeners see a finished result.
        FromJson(nlohmann::json::parse(Content::ReadText(answer)), static_cast<CombatResultResponse&>(result));
        result.hasData = true;
        result.Raise();
    }
    Engine::LoadScene(scene);
}

}  // namespace vashtel
