/*
 * Turns typed calls into requests to the server module and its answers back into records. The
 * short methods at the end pack their arguments as JSON and hand them to CallModuleEndpointAsync.
 * That one awaits Exchange, which sends the request and retries it, and then parses the text.
 * OnCallModule is told when a call starts and ends, with the hidden flag shared between the two
 * layers so that the end is told once. Errors pass through CallError, which decides between a
 * message for the player and an exception.
 */
#include "backend/gateway/module_bindings.h"

#include "platform/core/log.h"
#include "platform/core/scheduler.h"

#include <random>

namespace vashtel {

namespace {

// 128 random bits: one id names one call for the server, across all its attempts.
std::string NewRequestId() {
    // Device and engine are static, so seeding happens once, on the first call. Two 64-bit draws,
    // padded to 16 hex digits each, give an id of 32 characters.
    static std::random_device device;
    static std::mt19937_64 engine(
        (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return fmt::format("{:016x}{:016x}", engine(), engine());
}

using Args = nlohmann::ordered_json;

}  // namespace

std::optional<std::string> VashtelServicesBindings::MarkedText(std::string_view message) {
    auto open = message.find("<zvq>");
    auto close = message.find("</zvq>");
    // The opening mark is 5 characters long. In "x<zvq>FULL</zvq>" it starts at 1 and the closing
    // mark at 10, so the text starts at 6 and has 4 characters. A missing mark, or a closing one
    // that comes too early, gives nothing; two marks with nothing between them give empty text.
    if (open == std::string_view::npos || close == std::string_view::npos || close < open + 5) return std::nullopt;
    return std::string(message.substr(open + 5, close - open - 5));
}

// Must be called from inside a catch handler, because the bare throw at its end rethrows the
// exception being handled and would terminate the program without one. Marked text goes to OnError
// and the method returns normally, so callers have to deal with both outcomes.
void VashtelServicesBindings::CallError(const std::exception& error) {
    if (auto text = MarkedText(error.what())) {
        if (OnError) OnError(*text);
        return;
    }
    Log::Error("Error en VashtelServicesBindings: {}", error.what());
    if (OnError) OnError("UNKNOW");
    throw;
}

// Showing is passed on each time, hiding only once per call. That lets both Exchange and its
// caller ask for the hide without telling the listener twice.
void VashtelServicesBindings::Busy(bool show, bool showSpin, bool& hidden) {
    if (show) {
        if (OnCallModule) OnCallModule(true, showSpin);
    } else if (!hidden) {
        hidden = true;
        if (OnCallModule) OnCallModule(false, showSpin);
    }
}

// Returns the raw answer. On success the busy state is left on, and the caller hides it once it is
// done with the text; on failure it is hidden here. The flag is a reference into the caller's
// coroutine, which stays alive while it awaits this one.
Task<std::string> VashtelServicesBindings::Exchange(std::string endpointName, nlohmann::ordered_json parameters,
                                                    bool showSpin, bool waitBetween, bool& hidden) {
    // Id and body are made once, before the loop, so each attempt sends the same request under the
    // same id.
    std::string requestId = NewRequestId();
    std::string body = parameters.dump();
    Busy(true, showSpin, hidden);
    // With maxRetries 3, call errors on attempts 1 and 2 lead to another try, and the one on
    // attempt 3 is final. With maxRetries 0 nothing is sent and the loop falls through to the
    // NoAnswerError.
    for (int attempt = 1; attempt <= maxRetries; ++attempt) {
        // Carries the verdict out of the handler: co_await is not allowed inside a catch block, so
        // the wait before the next attempt has to stand below it.
        bool final = false;
        try {
            co_return co_await calls_.CallModuleEndpoint(kModule, endpointName, body, requestId);
        } catch (const ModuleCallError& error) {
            // A script error is the endpoint's own answer: the same request id would only repeat it.
            final = attempt >= maxRetries || error.Reason() == ModuleErrorReason::ScriptError;
            if (final) {
                Log::Error("[ZVQ] {} failed: {}", endpointName, error.what());
                Busy(false, showSpin, hidden);
                // Unmarked errors leave from here as an exception. After a marked one CallError
                // returns, and the final flag ends the loop.
                CallError(error);
            }
        } catch (const std::exception& error) {
            Log::Error("[ZVQ] {} failed: {}", endpointName, error.what());
            Busy(false, showSpin, hidden);
            CallError(error);
        }
        if (final) break;
        if (waitBetween) co_await WaitRealtime(kRetrySeconds);
    }
    Busy(false, showSpin, hidden);
    // A marked error has been shown by now, but there is still no answer to return, so the caller
    // gets an exception rather than empty text.
    throw NoAnswerError(endpointName);
}

// For std::string the answer is returned as it came, without parsing; for other types it is parsed
// as JSON into the record.
template <class T>
Task<T> VashtelServicesBindings::CallModuleEndpointAsync(std::string endpointName, nlohmann::ordered_json parameters,
                                                         bool showSpin) {
    bool hidden = false;
    std::string text = co_await Exchange(endpointName, std::move(parameters), showSpin, true, hidden);
    if constexpr (std::is_same_v<T, std::string>) {
        Busy(false, showSpin, hidden);
        co_return text;
    } else {
        T result;
        // Keeps the parse error's message past its handler, so that the busy state is hidden
        // before the error is reported.
        std::optional<std::string> problem;
        try {
            vashtel::FromJson(nlohmann::json::parse(text), result);
        } catch (const nlohmann::json::exception& error) {
            problem = error.what();
        }
        Busy(false, showSpin, hidden);
        if (problem) {
            std::runtime_error error("the answer of " + endpointName + " is not its record: " + *problem);
            Log::Error("[ZVQ] {}", error.what());
            // Thrown and caught on the spot because CallError needs an exception in flight for its
            // bare throw.
            try {
                throw error;
            } catch (const std::exception& thrown) {
                CallError(thrown);
            }
        }
        co_return result;
    }
}

// For endpoints whose answer is not needed: the text is dropped, and retries follow each other
// without a wait.
Task<> VashtelServicesBindings::CallModuleEndpointAsync(std::string endpointName, nlohmann::ordered_json parameters,
                                                        bool showSpin) {
    bool hidden = false;
    co_await Exchange(std::move(endpointName), std::move(parameters), showSpin, false, hidden);
    Busy(false, showSpin, hidden);
}

Task<std::string> VashtelServicesBindings::GetServerTime() {
    // An explicit empty object is sent as {}, where a default-constructed JSON value would be sent
    // as null. These methods are not coroutines themselves: they copy the arguments into the JSON
    // before the task is returned.
    return CallModuleEndpointAsync<std::string>("GetServerTime", Args::object(), false);
}
Task<DojoDataResponse> VashtelServicesBindings::CreateDojo(std::vector<int> banner, std::string language) {
    return CallModuleEndpointAsync<DojoDataResponse>("CreateDojo", {{"banner", banner}, {"language", language}}, true);
}
Task<DojoDataResponse> VashtelServicesBindings::ChangeDojo(std::string Name, std::vector<int> Banner) {
    // Keys are case-sensitive and differ between endpoints: "Name" and "Banner" here, "banner" in
    // CreateDojo. Renaming a parameter must not change its key.
    return CallModuleEndpointAsync<DojoDataResponse>("ChangeDojo", {{"Name", Name}, {"Banner", Banner}}, true);
}
Task<ClaimDojoResponse> VashtelServicesBindings::ClaimDojo(int fighterIdx) {
    return CallModuleEndpointAsync<ClaimDojoResponse>("ClaimDojo", {{"fighterIdx", fighterIdx}}, true);
}
Task<ClaimSeasonResponse> VashtelServicesBindings::ClaimSeason(int fighterIdx) {
    return CallModuleEndpointAsync<ClaimSeasonResponse>("ClaimSeason", {{"fighterIdx", fighterIdx}}, true);
}
Task<GetFighterStatsResponse> VashtelServicesBindings::GetFighterStats(int ClassType, int NumStats) {
    return CallModuleEndpointAsync<GetFighterStatsResponse>("GetFighterStats",
                                                            {{"ClassType", ClassType}, {"NumStats", NumStats}}, false);
}
Task<std::string> VashtelServicesBindings::GetFighterRandomName(std::string language) {
    return CallModuleEndpointAsync<std::string>("GetFighterRandomName", {{"language", language}}, false);
}
// Six int parameters stand side by side, so swapped arguments would still compile; the order has
// to match the call in CloudFunctions::CreateFighter.
Task<FighterDataResponse> VashtelServicesBindings::CreateFighter(std::string Name, int ClassType, int SpecieIdx,
                                                                 int Color1Idx, int Color2Idx, int EditablePartIdx,
                                                                 int StatsSeed) {
    return CallModuleEndpointAsync<FighterDataResponse>("CreateFighter",
                                                        {{"Name", Name},
                                                         {"ClassType", ClassType},
                                                         {"SpecieIdx", SpecieIdx},
                                                         {"Color1Idx", Color1Idx},
                                                         {"Color2Idx", Color2Idx},
                                                         {"EditablePartIdx", EditablePartIdx},
                                                         {"StatsSeed", StatsSeed}},
                                                        true);
}
Task<> VashtelServicesBindings::SetCurrentFighter(int fighterIdx) {
    return CallModuleEndpointAsync("SetCurrentFighter", {{"fighterIdx", fighterIdx}}, false);
}
Task<> VashtelServicesBindings::WeleaseFightewByIdx(int fighterIdx) {
    return CallModuleEndpointAsync("WeleaseFightewByIdx", {{"fighterIdx", fighterIdx}}, false);
}
Task<MatchMakingResponse> VashtelServicesBindings::MatchMaking(int Count) {
    return CallModuleEndpointAsync<MatchMakingResponse>("MatchMaking", {{"Count", Count}}, true);
}
Task<MatchMakingResponse> VashtelServicesBindings::MatchMakingDojos(std::string name, int number) {
    return CallModuleEndpointAsync<MatchMakingResponse>("MatchMakingDojos", {{"name", name}, {"number", number}}, true);
}
Task<MatchMakingLeagueResponse> VashtelServicesBindings::MatchMakingLeague() {
    return CallModuleEndpointAsync<MatchMakingLeagueResponse>("MatchMakingLeague", Args::object(), true);
}
Task<FightersResponse> VashtelServicesBindings::GetFightersByPlayerId(std::string playerId) {
    return CallModuleEndpointAsync<FightersResponse>("GetFightersByPlayerId", {{"playerId", playerId}}, false);
}
Task<CombatResultResponse> VashtelServicesBindings::UploadCombat(std::string json) {
    // The record is already JSON text and travels as a string inside the parameters, so it is
    // encoded twice: {"a":1} is sent as "{\"a\":1}".
    return CallModuleEndpointAsync<CombatResultResponse>("UploadCombat", {{"json", json}}, false);
}
Task<CombatResultResponse> VashtelServicesBindings::TestCombat(bool win) {
    return CallModuleEndpointAsync<CombatResultResponse>("TestCombat", {{"win", win}}, false);
}
Task<UpgradeStatResponse> VashtelServicesBindings::UpgradeStat(int fighterIdx, Stat stat) {
    // The enum is sent as its number, so reordering Stat would change the meaning of the request.
    // The same holds for BuyableItem in BuyHard and PlayAds.
    return CallModuleEndpointAsync<UpgradeStatResponse>(
        "UpgradeStat", {{"fighterIdx", fighterIdx}, {"stat", static_cast<int>(stat)}}, false);
}
Task<FighterData> VashtelServicesBindings::EquipWeapons(int fighterIdx, std::vector<std::string> weaponsIds) {
    return CallModuleEndpointAsync<FighterData>("EquipWeapons",
                                                {{"fighterIdx", fighterIdx}, {"weaponsIds", weaponsIds}}, false);
}
Task<ItemLevelUpResult> VashtelServicesBindings::UpgradeWeapon(int fighterIdx, std::string weaponId) {
    return CallModuleEndpointAsync<ItemLevelUpResult>("UpgradeWeapon",
                                                      {{"fighterIdx", fighterIdx}, {"weaponId", weaponId}}, false);
}
Task<FighterData> VashtelServicesBindings::EquipSpirit(int fighterIdx, NullableString spiritId) {
    // The key is sent in each case, with null standing for no spirit; EquipWardrobe does the same
    // for the skin.
    Args args = {{"fighterIdx", fighterIdx}, {"spiritId", nullptr}};
    if (spiritId) args["spiritId"] = *spiritId;
    return CallModuleEndpointAsync<FighterData>("EquipSpirit", std::move(args), false);
}
Task<ItemLevelUpResult> VashtelServicesBindings::UpgradeSpirit(int fighterIdx, std::string spiritId) {
    return CallModuleEndpointAsync<ItemLevelUpResult>("UpgradeSpirit",
                                                      {{"fighterIdx", fighterIdx}, {"spiritId", spiritId}}, false);
}
Task<FighterData> VashtelServicesBindings::EquipWardrobe(int fighterIdx, NullableString skinId) {
    Args args = {{"fighterIdx", fighterIdx}, {"skinId", nullptr}};
    if (skinId) args["skinId"] = *skinId;
    return CallModuleEndpointAsync<FighterData>("EquipWardrobe", std::move(args), false);
}
Task<BuyResponse> VashtelServicesBindings::BuyHard(BuyableItem buyableItem) {
    return CallModuleEndpointAsync<BuyResponse>("BuyHard", {{"buyableItem", static_cast<int>(buyableItem)}}, false);
}
Task<BuyResponse> VashtelServicesBindings::PlayAds(BuyableItem buyableItem) {
    return CallModuleEndpointAsync<BuyResponse>("PlayAds", {{"buyableItem", static_cast<int>(buyableItem)}}, false);
}
Task<> VashtelServicesBindings::DeletePlayerData() {
    return CallModuleEndpointAsync("DeletePlayerData", Args::object(), false);
}
Task<> VashtelServicesBindings::ResetAccount() {
    // Asks the server only. Clearing the notifications is done by CloudFunctions::ResetAccount
    // after this call succeeds.
    return CallModuleEndpointAsync("ResetAccount", Args::object(), false);
}

}  // namespace vashtel
