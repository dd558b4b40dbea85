/*
 * Finds opponents, sends combat results and applies what they bring. Matchmaking answers are
 * returned and also stored in shared lists, and SetOpponent turns one item into the opponent's
 * models. A combat result is taken in two steps: UploadCombat or TestCombat stores it through
 * TakeCombatResult, and SetLastCombatResult later moves its house and fighter into the player's
 * models and clears it. Until that second step, the player's models keep their old levels, which
 * the level-up events are measured against.
 */
#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/gateway/shared_links.h"
#include "platform/core/log.h"

namespace vashtel {

Task<std::optional<MatchMakingResponse>> CloudFunctions::MatchMaking(int Count) {
    IsError = false;
    try {
        auto bindings = Module();
        auto answer = co_await bindings->MatchMaking(Count);
        // Kept under the current fighter's Idx. Releasing a fighter in WeleaseFightewByIdx drops
        // the stored answers of this list and of the league list.
        OpponetsListData::SetResponse(SharedFighter().Idx, answer);
        co_return answer;
    } catch (const std::exception& error) {
        Fail("MatchMaking", error);
    }
    co_return std::nullopt;
}

Task<std::optional<MatchMakingLeagueResponse>> CloudFunctions::MatchMakingLeague() {
    IsError = false;
    try {
        auto bindings = Module();
        auto answer = co_await bindings->MatchMakingLeague();
        OpponetsLeagueListData::SetResponse(SharedFighter().Idx, answer);
        co_return answer;
    } catch (const std::exception& error) {
        Fail("MatchMakingLeague", error);
    }
    co_return std::nullopt;
}

Task<std::optional<MatchMakingResponse>> CloudFunctions::MatchMakingDojos(std::string name, int number) {
    IsError = false;
    try {
        auto bindings = Module();
        auto answer = co_await bindings->MatchMakingDojos(std::move(name), number);
        auto& shared = OpponetsFriendlyListData::Instance();
        // Only the response part is assigned. The flag is set after it, so the copy cannot
        // overwrite it, and Raise comes last so that listeners see both.
        static_cast<MatchMakingResponse&>(shared) = answer;
        shared.hasData = true;
        shared.Raise();
        co_return answer;
    } catch (const std::exception& error) {
        Fail("MatchMakingDojos", error);
    }
    co_return std::nullopt;
}

Task<std::optional<FightersResponse>> CloudFunctions::GetFightersByPlayerId(std::string playerId) {
    IsError = false;
    try {
        auto bindings = Module();
        auto answer = co_await bindings->GetFightersByPlayerId(std::move(playerId));
        DojoFightersData::Instance().Add(answer);
        co_return answer;
    } catch (const std::exception& error) {
        Fail("GetFightersByPlayerId", error);
    }
    co_return std::nullopt;
}

// A fighter or house missing from the item leaves that part of the opponent's models as it is; the
// user id is set either way.
void CloudFunctions::SetOpponent(const MatchMakingItem& item) {
    auto& opponent = OpponentFighterData::Instance();
    if (item.fighter) OverrideFighter(opponent, *item.fighter);
    if (item.dojo) OverrideDojo(OpponentDojoData::Instance(), *item.dojo);
    opponent.userID = item.playerId;
    // The empty owner makes this a pointer that owns nothing: it refers to the shared house, and
    // dropping the last copy does not delete it.
    opponent.Dojo =
        std::shared_ptr<DojoData>(std::shared_ptr<DojoData>(), &static_cast<DojoData&>(OpponentDojoData::Instance()));
}

namespace {

// What an answer with a combat's result does to the models, once its league is fresh.
void TakeCombatResult(const CombatResultResponse& answer) {
    LastCombatResult::Instance().Override(answer);
    LastCombatResult::Instance().Raise();
    // The hook gets the answer while the player's own house and fighter are still those from
    // before the combat.
    if (GatewayHooks::overrideLootbox)
        GatewayHooks::overrideLootbox(answer.rewards, answer.lootbox, answer.fighter, answer.dojo);
    // Rewards are queued and checked only for an answer with a fighter. The queue gets just the
    // parts that are present, while the check is called for both, present or not.
    if (answer.fighter) {
        if (GatewayHooks::enqueueRewards) {
            if (answer.rewards) GatewayHooks::enqueueRewards(answer.rewards);
            if (answer.lootbox) GatewayHooks::enqueueRewards(answer.lootbox);
        }
        if (GatewayHooks::checkRewards) {
            GatewayHooks::checkRewards(answer.fighter->Id.value_or(""), answer.rewards);
            GatewayHooks::checkRewards(answer.fighter->Id.value_or(""), answer.lootbox);
        }
    }
}

}  // namespace

Task<std::optional<CombatResultResponse>> CloudFunctions::UploadCombat(const BattleNetworkResult& json) {
    IsError = false;
    // Written before the first wait, so later changes of the record do not reach the server.
    std::string text = vashtel::ToJson(json).dump();
    try {
        auto bindings = Module();
        auto answer = co_await bindings->UploadCombat(std::move(text));
        // SetLastCombatResult ignores a stored result without this flag.
        answer.hasData = true;
        // The league is brought up to date before anything is stored or raised. If this throws,
        // TakeCombatResult does not run.
        co_await CheckLeague(answer);
        TakeCombatResult(answer);
        if (GatewayHooks::resetReroll) GatewayHooks::resetReroll();
        co_return answer;
    } catch (const std::exception& error) {
        Fail("UploadCombat", error);
        Log::Error("[ZVQ] UploadCombat: {}", error.what());
    }
    co_return std::nullopt;
}

// Takes the same steps as UploadCombat, but has no catch, so a failure reaches the caller, and it
// leaves the reroll alone.
Task<CombatResultResponse> CloudFunctions::TestCombat(bool win) {
    auto bindings = Module();
    auto answer = co_await bindings->TestCombat(win);
    answer.hasData = true;
    co_await CheckLeague(answer);
    TakeCombatResult(answer);
    co_return answer;
}

void CloudFunctions::SetLastCombatResult() {
    auto& result = LastCombatResult::Instance();
    if (!result.hasData) return;
    // Levels have to be compared before UpdateDojo, which would make both sides equal. The same
    // holds for the fighter and UpdatePlayer below.
    if (result.dojo && result.dojo->Level > SharedDojo().Level) {
        GatewayHooks::Analytics("LvlUpHouse", {{"levelHouse", result.dojo->Level}});
        // Sent for reaching exactly this level: going from 5 to 6 sends both events, from 6 to 7
        // only the first.
        if (result.dojo->Level == 6) GatewayHooks::Analytics("HouseLevel6");
    }
    if (result.dojo) UpdateDojo(*result.dojo);
    if (result.fighter && result.fighter->Level > SharedFighter().Level) {
        GatewayHooks::Analytics("LvlUpTovrin", {{"levelTovrin", result.fighter->Level}});
        if (result.fighter->Level == 5) {
            if (GatewayHooks::socialEvent) GatewayHooks::socialEvent("TovrinLevel5");
            if (GatewayHooks::mobileEvent) GatewayHooks::mobileEvent("TovrinLevel5");
        }
    }
    if (result.fighter) UpdatePlayer(*result.fighter);
    // Comes last because result refers to the shared instance, which is read up to this point.
    LastCombatResult::Clear();
}

Task<bool> CloudFunctions::ClaimSeason(int fighterIdx) {
    IsError = false;
    std::optional<ClaimSeasonResponse> answer;
    try {
        auto bindings = Module();
        answer = co_await bindings->ClaimSeason(fighterIdx);
    } catch (const std::exception& error) {
        Fail("ClaimSeason", error);
        co_return false;
    }
    // An answer without data is a success with nothing to apply, so the models and the cached
    // leaderboards stay.
    if (!answer->hasData) co_return true;
    if (answer->dojo) UpdateDojo(*answer->dojo);
    if (answer->fighter) UpdatePlayer(*answer->fighter);
    static_cast<ClaimSeasonResponse&>(LastSeasonResult::Instance()) = *answer;
    LastSeasonResult::Instance().Raise();
    // Drops every cached bucket, not just one league's, so the next GetLeaderboard asks the server
    // again.
    leaderboardCache.clear();
    co_return true;
}

}  // namespace vashtel
