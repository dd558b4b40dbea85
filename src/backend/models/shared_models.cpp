/*
 * Clears the shared results of the last combat and stat upgrade, replaces the battle log's rows
 * and keeps a short cache of other players' fighters.
 */
#include "backend/models/shared_models.h"

namespace vashtel {

void LastCombatResult::Clear() {
    auto& result = Instance();
    result.hasData = false;
    result.isWinner = false;
    result.rewards.reset();
    result.leagueResult.reset();
    result.fighter.reset();
    result.dojo.reset();
}

void LastUpgradeStatResult::Clear() {
    auto& result = Instance();
    result.hasData = false;
    result.stat = Stat::None;
    result.value = 0;
}

void BattleLogData::Override(const BattleLogData& source) {
    // The qualified name is needed because this method hides the free function.
    vashtel::Override(*this, source);
    Raise();
}

bool DojosCachedData::IsCached(const std::string& playerId) const {
    return std::any_of(cached.begin(), cached.end(), [&](const auto& entry) { return entry.playerId == playerId; });
}

void DojosCachedData::Add(const FightersResponse& response) {
    // New entries go to the back, so the front is the oldest; at eleven it is dropped.
    if (cached.size() > 10) cached.erase(cached.begin());
    std::string playerId = response.playerId.value_or("");
    if (IsCached(playerId)) return;
    cached.push_back({playerId, response.fighters.value_or(std::vector<FighterData>{})});
}

// The pointer leads into the cache itself, so a later Add can invalidate it.
const std::vector<FighterData>* DojosCachedData::GetCurrentFighters() const {
    for (const auto& entry : cached)
        if (entry.playerId == DojoFightersData::currentPlayerId) return &entry.fighters;
    return nullptr;
}

}  // namespace vashtel
