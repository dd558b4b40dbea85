#pragma once

#include "backend/gateway/lootbox_definitions.h"
#include "backend/gateway/module_bindings.h"
#include "backend/models/shared_models.h"
#include "backend/records/rest_records.h"
#include "platform/core/date_time.h"
#include "platform/core/task.h"
#include "platform/services/authentication.h"
#include "platform/services/cloud_save.h"
#include "platform/services/platform_account.h"
#include "platform/services/services_core.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vashtel {

// The outcome of linking a platform account to the signed-in player.
enum class LinkResult : int { None, Success, AlreadyLinked, Error };

// The hosted services and addresses the gateway works with; the app fills it once at start.
struct BackendServices {
    ServicesCore* core = nullptr;
    Authentication* authentication = nullptr;
    PlatformAccount* platformAccount = nullptr;
    CloudSave* cloudSave = nullptr;
    ModuleCalls* moduleCalls = nullptr;
    // For the REST functions and the stored battles, which are not the hosted backend's.
    HttpClient* http = nullptr;
    std::string restAddress;
    std::string battlesAddress;
    std::string applicationId;
    std::string restKey;
    std::string appVersion = "0.1.0";
};

// The one way from the screens to the backends: sign-in, the cloud save, the server module's
// operations, the REST functions, the server clock and the leaderboards. Failures of its calls end up
// in IsError and ErrorMessage rather than reaching the screens.
class CloudFunctions {
public:
    static void SetServices(BackendServices services);
    static BackendServices& Services();

    static inline bool IsError = false;
    static inline std::string ErrorMessage;
    static inline std::string environment;
    static inline std::string env = "prd";
    static inline VashtelServicesBindings::OnCallModuleDelegate OnCallModule;
    static inline bool IsInitialized = false;
    // How many restart boxes the module's error hook has opened, so a caller does not open a second.
    static inline int restartBoxesShown = 0;
    static inline std::shared_ptr<VashtelServicesBindings> module;

    // Session (start of the services, sign-in, linking, sign-out, deletion).
    static Task<> InitializeServices();
    static Task<> AnonymouslySignIn();
    static Task<> AccountSignIn();
    static Task<LinkResult> LinkWithAccountAsync(bool forced);
    static Task<LinkResult> DoLinkWithAccountAsync(bool forced);
    static void SignOut();
    static Task<> DeleteUser();
    static Task<> DeletePlayerData();
    static bool IsSignedIn();
    static bool IsLoggedIn();
    static std::string GetCurrentPlayerId();

    // Cloud save.
    static Task<std::optional<SaveItems>> LoadData(std::vector<std::string> keys, SaveAccess access);
    static Task<std::optional<SaveItems>> LoadDataDefault(std::vector<std::string> keys);
    static Task<std::optional<SaveItems>> LoadDataProtected(std::vector<std::string> keys);
    static Task<std::optional<SaveItems>> LoadGameData(std::string folder, std::vector<std::string> keys);
    static Task<> SaveDataDefault(SaveItems data);

    // House and fighters.
    static Task<bool> CreateDojo(std::vector<int> banner, std::string languague);
    static Task<bool> ChangeDojo(std::string Name, std::vector<int> Banner);
    static Task<bool> GetDojo();
    static Task<bool> ClaimDojo(int fighterIdx);
    static Task<std::optional<std::vector<StatsData>>> GetNewFighterStats(int ClassIdx, int NumStats);
    static Task<std::optional<std::string>> GetFighterRandomName(std::string languague);
    static Task<bool> CreateFighter(std::string Name, int ClassType, int SpecieIdx, int Color1Idx, int Color2Idx,
                                    int EditablePartIdx, int StatsSeed);
    static Task<bool> GetFighters();
    // True when the server took the new current fighter.
    static Task<bool> SetCurrentFighter(int fighterIdx);
    static Task<> WeleaseFightewByIdx(int fighterIdx);
    static Task<> GetBattleLog();
    static Task<std::optional<BattleNetworkResult>> GetBattle(std::string hash);
    static Task<> ResetAccount();
    static void UpdateDojo(const DojoData& dojo);
    static void UpdatePlayer(const FighterData& fighter);

    // Matches, combats and seasons.
    static Task<std::optional<MatchMakingResponse>> MatchMaking(int Count);
    static Task<std::optional<MatchMakingResponse>> MatchMakingDojos(std::string name, int number);
    static Task<std::optional<MatchMakingLeagueResponse>> MatchMakingLeague();
    static Task<std::optional<FightersResponse>> GetFightersByPlayerId(std::string playerId);
    static void SetOpponent(const MatchMakingItem& item);
    static Task<std::optional<CombatResultResponse>> UploadCombat(const BattleNetworkResult& json);
    static Task<CombatResultResponse> TestCombat(bool win);
    static void SetLastCombatResult();
    static Task<bool> ClaimSeason(int fighterIdx);

    // Equipment, upgrades and purchases.
    static Task<std::optional<FighterData>> EquipWeapons(int fighterIdx, std::vector<LeveledItem> weapons);
    static Task<std::optional<FighterData>> EquipSpirit(int fighterIdx, std::optional<LeveledItem> spirit);
    static Task<std::optional<FighterData>> EquipWardrobe(int fighterIdx, NullableString skinId);
    static Task<> UpgradeStat(int fighterIdx, Stat stat);
    static Task<bool> UpgradeWeapon(int fighterIdx, std::string weaponId);
    static Task<bool> UpgradeSpirit(int fighterIdx, std::string spiritId);
    static Task<> BuyHard(BuyableItem buyableItem);
    static Task<> PlayAds(BuyableItem buyableItem);

    // REST functions.
    static Task<std::string> Back4AppCall(std::string function, std::optional<nlohmann::ordered_json> parameters,
                                          bool showSpin);
    template <class T>
    static Task<std::optional<T>> Back4AppCallTyped(std::string function,
                                                    std::optional<nlohmann::ordered_json> parameters, bool showSpin);
    static Task<> WarmUpBack4App(int timeoutMs);
    static Task<std::optional<StaticsResponse>> GetStatics();
    static Task<std::optional<std::vector<LeaderboardEntry>>> GetBucket(std::string bucket);
    static Task<std::optional<RankingsResponse>> GetFightersRanking(int fighterIdx);

    // Server clock and the league week.
    static inline DateTime serverTime = WallClock::Now();
    static inline TimeSpan serverTimeOffset{0};
    static Task<std::string> GetServerTime();
    static DateTime GetCurrentServerTime();
    static TimeSpan GetTimeUntilEndOfTheWeek();
    static bool IsLeagueActive();
    static Task<> CheckLeague(CombatResultResponse& response);

    // Leaderboards and stored battles.
    struct LeaderboardICachedItem {
        std::string Id;
        DateTime Expiration;
        std::vector<LeaderboardEntry> Entries;
        bool IsValid() const { return Expiration > WallClock::Now(); }
    };
    static inline std::vector<LeaderboardICachedItem> leaderboardCache;
    static constexpr std::chrono::minutes kLeaderboardLife{15};
    static Task<> GetLeaderboard(const LeagueDesc& league);
    static void FlushLeaderboard(const LeagueDesc& league);
    static Task<std::optional<std::string>> ReadRemoteBattle(std::string battleId);

    // Records of the lootbox definitions and their weighted draw; no operation fills them yet.
    using LootBoxesDef = vashtel::LootBoxesDef;
    using DropRaritiesDef = vashtel::DropRaritiesDef;
    using RankingMetadata = vashtel::RankingMetadata;
    using ProbabilityArray = vashtel::ProbabilityArray;

    // Module start-up.
    static Task<> InitializeModule();
    static Task<> DoInitialization();
    static Task<> WaitUntilInitializationComplete();

    // Seconds since the app started, as the start-up lines give them.
    static double SecondsSinceStart();

private:
    static void Fail(const std::string& operation, const std::exception& error);
    static void AnswerError(const std::string& code);
    static bool TakeDojoAnswer(const DojoDataResponse& answer);
    static std::shared_ptr<VashtelServicesBindings> Module();
};

}  // namespace vashtel
