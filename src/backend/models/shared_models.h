#pragma once

#include "backend/records/combat_record.h"
#include "backend/records/fighter_data.h"
#include "backend/records/responses.h"
#include "foundation/binding/data_model.h"

#include <array>
#include <string>
#include <vector>

namespace vashtel {

// Records that add no field to a server record: each exists so that its wrapper has a shared
// instance of its own, apart from the player's fighter or house.
struct SelectedData : FighterData {};
struct Comparator1Data : FighterData {};
struct Comparator2Data : FighterData {};
struct CurrentLogData : FighterData {};
struct OpponentLogData : FighterData {};
struct OpponentData : FighterData {};
struct DojoOpponentData : DojoData {};

// The wrappers that screens bind to; every wrapper of one record shows that record's one instance.
class CurrentFighterData : public SingletonDataModel<FighterData> {};
class CurrentDojoData : public SingletonDataModel<DojoData> {};
class SelectedFighterData : public SingletonDataModel<SelectedData> {
public:
    static inline std::string currentWeaponID;
    static inline std::string currentSpiritID;
};
class ComparatorWeapon1Data : public SingletonDataModel<Comparator1Data> {
public:
    static inline std::string currentWeaponID;
};
class ComparatorWeapon2Data : public SingletonDataModel<Comparator2Data> {
public:
    static inline std::string currentWeaponID;
};
class LogFighter1Data : public SingletonDataModel<CurrentLogData> {};
class LogFighter2Data : public SingletonDataModel<OpponentLogData> {};
class OpponentFighterData : public SingletonDataModel<OpponentData> {};
class OpponentDojoData : public SingletonDataModel<DojoOpponentData> {};
class OpponetsFriendlyListData : public SingletonDataModel<MatchMakingResponse> {};

// The shared records that a short name reaches.
inline auto& SharedFighter() { return CurrentFighterData::Instance(); }
inline auto& SharedDojo() { return CurrentDojoData::Instance(); }
inline auto& SharedSelected() { return SelectedFighterData::Instance(); }

// One cache of match answers per fighter slot, so switching fighters shows each one's last search.
template <class Response>
class OpponentSlots : public SingletonDataModel<Response> {
public:
    static constexpr int kSlots = 4;
    static inline std::array<Response, kSlots> slots{};

    static bool IsResponse(int idx) { return Valid(idx) && slots[idx].hasData; }
    static void SetResponse(int idx, const Response& response) {
        Copy(SingletonDataModel<Response>::Instance(), response);
        if (Valid(idx)) slots[idx] = response;
    }
    static void SelectResponse(int idx) {
        auto& shared = SingletonDataModel<Response>::Instance();
        if (IsResponse(idx)) {
            Copy(shared, slots[idx]);
        } else {
            shared.hasData = false;
        }
    }
    static void ResetResponse(int idx) {
        if (!Valid(idx)) return;
        slots[idx].hasData = false;
        if (idx == SharedFighter().Idx) Copy(SingletonDataModel<Response>::Instance(), slots[idx]);
    }
    static void ResetAllResponse() {
        for (auto& slot : slots) slot.hasData = false;
    }

private:
    static bool Valid(int idx) { return idx >= 0 && idx < kSlots; }
    static void Copy(typename SingletonDataModel<Response>::Model& to, const Response& from) {
        static_cast<Response&>(to) = from;
        to.Raise();
    }
};

class OpponetsListData : public OpponentSlots<MatchMakingResponse> {
public:
    static constexpr auto& matchMakingResponses = slots;
};
class OpponetsLeagueListData : public OpponentSlots<MatchMakingLeagueResponse> {
public:
    static constexpr auto& matchMakingLeagueResponse = slots;
};

// The last combat's answer until its rewards have been shown and applied.
class LastCombatResult : public SingletonDataModel<CombatResultResponse> {
public:
    static void Clear();
};

// The last season claim, and the fighter slots whose season reward waits.
class LastSeasonResult : public SingletonDataModel<ClaimSeasonResponse> {
public:
    static inline std::vector<int> PendingRewards;
};

// The last stat upgrade, and the stat chosen for the next one.
class LastUpgradeStatResult : public SingletonDataModel<UpgradeStatResponse> {
public:
    static inline int stat = -1;
    static void Clear();
};

// The last house-level reward claim.
class LastClaimDojoResult : public SingletonDataModel<ClaimDojoResponse> {};

// Other players' fighters as last fetched, at most eleven houses.
struct DojosCachedData : BaseSingeltonizableData {
    struct FigthersDojoData {
        std::string playerId;
        std::vector<FighterData> fighters;
    };
    std::vector<FigthersDojoData> cached;

    bool IsCached(const std::string& playerId) const;
    void Add(const FightersResponse& response);
    const std::vector<FighterData>* GetCurrentFighters() const;
};

class DojoFightersData : public SingletonDataModel<DojosCachedData> {
public:
    static inline std::string currentPlayerId;
    static inline DojoData currentDojo;
};

// One row of the house's battle log; phrase picks the line the history shows with it.
struct BattleLogItem {
    std::string dateUTC;
    GameMode gameMode = GameMode::QuickMatch;
    std::string battleId;
    std::string playerId;
    bool isWinner = false;
    std::string localName;
    CharacterData localCharacterData;
    int localEloPoints = 0;
    std::string opponentName;
    CharacterData opponentCharacterData;
    int opponentEloPoints = 0;
    int phrase = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("dateUTC", &BattleLogItem::dateUTC),
                          Field("gameMode", &BattleLogItem::gameMode),
                          Field("battleId", &BattleLogItem::battleId),
                          Field("playerId", &BattleLogItem::playerId),
                          Field("isWinner", &BattleLogItem::isWinner),
                          Field("localName", &BattleLogItem::localName),
                          Field("localCharacterData", &BattleLogItem::localCharacterData),
                          Field("localEloPoints", &BattleLogItem::localEloPoints),
                          Field("opponentName", &BattleLogItem::opponentName),
                          Field("opponentCharacterData", &BattleLogItem::opponentCharacterData),
                          Field("opponentEloPoints", &BattleLogItem::opponentEloPoints),
                          Field("phrase", &BattleLogItem::phrase)};
    }
};

struct BattleLogData : BaseSingeltonizableData {
    std::vector<BattleLogItem> items;
    // The mode whose battles the history shows; it stays on the device and is not copied.
    GameMode selectedGamemode = GameMode::QuickMatch;

    static constexpr auto Fields() { return std::tuple{Field("items", &BattleLogData::items)}; }

    // Copies the rows of another log through their JSON form, then tells the listeners.
    void Override(const BattleLogData& source);
};

class BattleLogDataModel : public SingletonDataModel<BattleLogData> {};

// A bucket's leaderboard as the league window shows it.
struct RankingData : BaseSingeltonizableData {
    enum class Zone : int { T1, T2, T3, Promote, Stay, Descend };
    struct RankingEntry : ItemDataModel {
        std::string Id;
        int rank = 10;
        int fighterLevel = 0;
        std::string fighterName;
        std::string dojoName;
        int wins = 0;
        int losses = 0;
        int score = 0;
        std::optional<vashtel::CharacterData> characterData;
        Zone zone = Zone::Stay;
    };
    std::vector<RankingEntry> items;
};

class CurrentRankingData : public SingletonDataModel<RankingData> {
public:
    static inline RankingData::RankingEntry currentFighter;
};

}  // namespace vashtel
