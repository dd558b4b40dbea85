/*
 * Builds the envelope of a fight from its parts or from JSON, and writes it back as JSON text.
 * Create and Read both store their result in lastBattle, and Parse does so through Read.
 */
#include "backend/records/combat_record.h"

#include "backend/records/ordered_json.h"

namespace vashtel {

std::shared_ptr<BattleNetworkResult> BattleNetworkResult::Create(vashtel::GameMode gameMode, NullableString player1Id,
                                                                 NullableString fighter1Id, NullableString player2Id,
                                                                 NullableString fighter2Id, NullableString winner,
                                                                 std::shared_ptr<SerializedCombat> result) {
    auto battle = std::make_shared<BattleNetworkResult>();
    battle->GameMode = gameMode;
    battle->Player1Id = std::move(player1Id);
    battle->Fighter1Id = std::move(fighter1Id);
    battle->Player2Id = std::move(player2Id);
    battle->Fighter2Id = std::move(fighter2Id);
    battle->Winner = std::move(winner);
    battle->Result = std::move(result);
    // The caller and lastBattle share one object, so a later change to the returned battle shows
    // in both.
    lastBattle = battle;
    return battle;
}

std::shared_ptr<BattleNetworkResult> BattleNetworkResult::Read(const nlohmann::json& json) {
    auto battle = std::make_shared<BattleNetworkResult>();
    // Filled before lastBattle is set, so if reading throws, the previous battle stays in place.
    FromJson(json, *battle);
    lastBattle = battle;
    return battle;
}

std::shared_ptr<BattleNetworkResult> BattleNetworkResult::Parse(std::string_view text) {
    // Malformed text makes the parser throw, before lastBattle is touched.
    return Read(nlohmann::json::parse(text));
}

std::string BattleNetworkResult::Compact() const { return ToOrderedJson(*this).dump(); }

std::string BattleNetworkResult::Indented() const { return ToOrderedJson(*this).dump(2); }

}  // namespace vashtel
