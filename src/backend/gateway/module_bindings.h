#pragma once

#include "backend/records/enums.h"
#include "backend/records/responses.h"
#include "platform/core/task.h"
#include "platform/services/module_calls.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vashtel {

// A module call that ended without an answer: every attempt failed with a reported server error.
class NoAnswerError : public std::runtime_error {
public:
    explicit NoAnswerError(const std::string& endpoint)
        : std::runtime_error("no answer from " + endpoint + " after every attempt") {}
};

// The client of the game's server module: one call per endpoint, with the busy hook around it, up to
// three attempts that share one request id (so the server never runs a call twice), and the module's
// marked error text handed to the error hook.
class VashtelServicesBindings {
public:
    using OnCallModuleDelegate = std::function<void(bool show, bool showSpin)>;
    using OnErrorDelegate = std::function<void(const std::string& message)>;

    static inline int maxRetries = 3;
    static constexpr double kRetrySeconds = 1.0;
    static constexpr const char* kModule = "VashtelServices";

    explicit VashtelServicesBindings(ModuleCalls& calls) : calls_(calls) {}

    OnErrorDelegate OnError;
    OnCallModuleDelegate OnCallModule;

    Task<std::string> GetServerTime();
    Task<DojoDataResponse> CreateDojo(std::vector<int> banner, std::string language);
    Task<DojoDataResponse> ChangeDojo(std::string Name, std::vector<int> Banner);
    Task<ClaimDojoResponse> ClaimDojo(int fighterIdx);
    Task<ClaimSeasonResponse> ClaimSeason(int fighterIdx);
    Task<GetFighterStatsResponse> GetFighterStats(int ClassType, int NumStats);
    Task<std::string> GetFighterRandomName(std::string language);
    Task<FighterDataResponse> CreateFighter(std::string Name, int ClassType, int SpecieIdx, int Color1Idx,
                                            int Color2Idx, int EditablePartIdx, int StatsSeed);
    Task<> SetCurrentFighter(int fighterIdx);
    Task<> WeleaseFightewByIdx(int fighterIdx);
    Task<MatchMakingResponse> MatchMaking(int Count);
    Task<MatchMakingResponse> MatchMakingDojos(std::string name, int number);
    Task<MatchMakingLeagueResponse> MatchMakingLeague();
    Task<FightersResponse> GetFightersByPlayerId(std::string playerId);
    Task<CombatResultResponse> UploadCombat(std::string json);
    Task<CombatResultResponse> TestCombat(bool win);
    Task<UpgradeStatResponse> UpgradeStat(int fighterIdx, Stat stat);
    Task<FighterData> EquipWeapons(int fighterIdx, std::vector<std::string> weaponsIds);
    Task<ItemLevelUpResult> UpgradeWeapon(int fighterIdx, std::string weaponId);
    Task<FighterData> EquipSpirit(int fighterIdx, NullableString spiritId);
    Task<ItemLevelUpResult> UpgradeSpirit(int fighterIdx, std::string spiritId);
    Task<FighterData> EquipWardrobe(int fighterIdx, NullableString skinId);
    Task<BuyResponse> BuyHard(BuyableItem buyableItem);
    Task<BuyResponse> PlayAds(BuyableItem buyableItem);
    Task<> DeletePlayerData();
    Task<> ResetAccount();

    // Reads the answer record; a text that is not the record throws.
    template <class T>
    Task<T> CallModuleEndpointAsync(std::string endpointName, nlohmann::ordered_json parameters, bool showSpin);
    Task<> CallModuleEndpointAsync(std::string endpointName, nlohmann::ordered_json parameters, bool showSpin);
    // Hands the marked error text to the hook; a failure without markers goes on as itself.
    void CallError(const std::exception& error);
    // The text between the first "<zvq>" and the first "</zvq>" after it, when both are there.
    static std::optional<std::string> MarkedText(std::string_view message);

private:
    // The answer text of one call, after up to maxRetries attempts. On success the busy hook stays up
    // until the caller has read the answer.
    Task<std::string> Exchange(std::string endpointName, nlohmann::ordered_json parameters, bool showSpin,
                               bool waitBetween, bool& hidden);
    void Busy(bool show, bool showSpin, bool& hidden);

    ModuleCalls& calls_;
};

}  // namespace vashtel
