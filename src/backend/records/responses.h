#pragma once

#include "backend/records/fighter_data.h"

#include <optional>
#include <string>
#include <vector>

namespace vashtel {

// One granted item or amount.
struct Reward {
    RewardType type = RewardType::XP;
    NullableString id;
    Rarity rarity = Rarity::Common;
    int amount = 0;
    // The item was owned already, so it gets no new-item marker.
    bool repeated = false;

    static constexpr auto Fields() {
        return std::tuple{Field("type", &Reward::type), Field("id", &Reward::id), Field("rarity", &Reward::rarity),
                          Field("amount", &Reward::amount), Field("repeated", &Reward::repeated)};
    }
};

using RewardList = std::optional<std::vector<Reward>>;

// One opponent candidate of a match search.
struct MatchMakingItem {
    NullableString playerId;
    std::optional<FighterData> fighter;
    std::optional<DojoData> dojo;
    int score = 0;
    int ranking = 0;
    int power = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("playerId", &MatchMakingItem::playerId), Field("fighter", &MatchMakingItem::fighter),
                          Field("dojo", &MatchMakingItem::dojo),         Field("score", &MatchMakingItem::score),
                          Field("ranking", &MatchMakingItem::ranking),   Field("power", &MatchMakingItem::power)};
    }
};

// The candidates of a quick or league match search; hasData is the client's mark that an answer came.
struct MatchMakingResponse {
    bool hasData = false;
    std::optional<std::vector<MatchMakingItem>> items;

    static constexpr auto Fields() {
        return std::tuple{Field("hasData", &MatchMakingResponse::hasData), Field("items", &MatchMakingResponse::items)};
    }
};

// The same answer for league matches, kept apart so that both searches can be shown.
struct MatchMakingLeagueResponse : MatchMakingResponse {
    static constexpr auto Fields() {
        return std::tuple{Field("hasData", &MatchMakingLeagueResponse::hasData),
                          Field("items", &MatchMakingLeagueResponse::items)};
    }
};

// Another player's fighters.
struct FightersResponse {
    NullableString playerId;
    std::optional<std::vector<FighterData>> fighters;

    static constexpr auto Fields() {
        return std::tuple{Field("playerId", &FightersResponse::playerId),
                          Field("fighters", &FightersResponse::fighters)};
    }
};

// One stat option offered for a new fighter, with the seed that recreates it on the server.
struct StatsData {
    int seed = 0;
    StatArray Stats{};
    StatArray Tiers{};

    static constexpr auto Fields() {
        return std::tuple{Field("seed", &StatsData::seed), Field("Stats", &StatsData::Stats),
                          Field("Tiers", &StatsData::Tiers)};
    }
};

struct GetFighterStatsResponse {
    std::vector<StatsData> stats;

    static constexpr auto Fields() { return std::tuple{Field("stats", &GetFighterStatsResponse::stats)}; }
};

// A fighter answer; error is empty on success.
struct FighterDataResponse {
    std::string error;
    std::optional<FighterData> fighterData;

    static constexpr auto Fields() {
        return std::tuple{Field("error", &FighterDataResponse::error),
                          Field("fighterData", &FighterDataResponse::fighterData)};
    }
};

struct DojoDataResponse {
    std::string error;
    std::optional<DojoData> dojoData;

    static constexpr auto Fields() {
        return std::tuple{Field("error", &DojoDataResponse::error), Field("dojoData", &DojoDataResponse::dojoData)};
    }
};

// The league outcome of a league combat (the server spells "opponet").
struct LeagueResult {
    int playerPoints = 0;
    int playerPosition = 0;
    int playerScore = 0;
    int playerWins = 0;
    int playerLosses = 0;
    std::string opponetName;
    int opponetPosition = 0;
    int opponetScore = 0;
    int opponetPoints = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("playerPoints", &LeagueResult::playerPoints),
                          Field("playerPosition", &LeagueResult::playerPosition),
                          Field("playerScore", &LeagueResult::playerScore),
                          Field("playerWins", &LeagueResult::playerWins),
                          Field("playerLosses", &LeagueResult::playerLosses),
                          Field("opponetName", &LeagueResult::opponetName),
                          Field("opponetPosition", &LeagueResult::opponetPosition),
                          Field("opponetScore", &LeagueResult::opponetScore),
                          Field("opponetPoints", &LeagueResult::opponetPoints)};
    }
};

// The answer to a combat upload and to the test combat.
struct CombatResultResponse {
    bool hasData = false;
    bool isWinner = false;
    RewardList rewards;
    RewardList lootbox;
    std::optional<LeagueResult> leagueResult;
    std::optional<FighterData> fighter;
    std::optional<DojoData> dojo;

    static constexpr auto Fields() {
        return std::tuple{Field("hasData", &CombatResultResponse::hasData),
                          Field("isWinner", &CombatResultResponse::isWinner),
                          Field("rewards", &CombatResultResponse::rewards),
                          Field("lootbox", &CombatResultResponse::lootbox),
                          Field("leagueResult", &CombatResultResponse::leagueResult),
                          Field("fighter", &CombatResultResponse::fighter),
                          Field("dojo", &CombatResultResponse::dojo)};
    }

    // Takes every JSON field of the source; its fighter comes with the source's league position.
    void Override(const CombatResultResponse& source) {
        CopyFields(*this, source);
        if (fighter && source.fighter) fighter->league = source.fighter->league;
    }
};

// The answer to a stat upgrade: the stat and how much it rose.
struct UpgradeStatResponse {
    bool hasData = false;
    Stat stat = Stat::HP;
    int value = 0;
    std::optional<FighterData> fighter;

    static constexpr auto Fields() {
        return std::tuple{Field("hasData", &UpgradeStatResponse::hasData), Field("stat", &UpgradeStatResponse::stat),
                          Field("value", &UpgradeStatResponse::value), Field("fighter", &UpgradeStatResponse::fighter)};
    }
};

// The answer to a house level reward claim.
struct ClaimDojoResponse {
    RewardList rewards;
    RewardList lootbox;
    std::optional<DojoData> dojo;
    std::optional<FighterData> fighter;

    static constexpr auto Fields() {
        return std::tuple{Field("rewards", &ClaimDojoResponse::rewards), Field("lootbox", &ClaimDojoResponse::lootbox),
                          Field("dojo", &ClaimDojoResponse::dojo), Field("fighter", &ClaimDojoResponse::fighter)};
    }
};

// The answer to a season reward claim; currentRewardIndex is the page the reward screens show.
struct ClaimSeasonResponse {
    bool hasData = false;
    NullableString league;
    int position = 0;
    int win = 0;
    int lose = 0;
    int score = 0;
    int zone = 0;
    RewardList rewards;
    RewardList lootbox;
    std::optional<FighterData> fighter;
    std::optional<DojoData> dojo;
    int currentRewardIndex = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("hasData", &ClaimSeasonResponse::hasData),
                          Field("league", &ClaimSeasonResponse::league),
                          Field("position", &ClaimSeasonResponse::position),
                          Field("win", &ClaimSeasonResponse::win),
                          Field("lose", &ClaimSeasonResponse::lose),
                          Field("score", &ClaimSeasonResponse::score),
                          Field("zone", &ClaimSeasonResponse::zone),
                          Field("rewards", &ClaimSeasonResponse::rewards),
                          Field("lootbox", &ClaimSeasonResponse::lootbox),
                          Field("fighter", &ClaimSeasonResponse::fighter),
                          Field("dojo", &ClaimSeasonResponse::dojo),
                          Field("currentRewardIndex", &ClaimSeasonResponse::currentRewardIndex)};
    }
};

// The answer to a weapon or spirit upgrade.
struct ItemLevelUpResult {
    std::optional<FighterData> fighter;
    std::optional<DojoData> dojo;
    bool retained = false;

    static constexpr auto Fields() {
        return std::tuple{Field("fighter", &ItemLevelUpResult::fighter), Field("dojo", &ItemLevelUpResult::dojo),
                          Field("retained", &ItemLevelUpResult::retained)};
    }
};

// The answer to a gem purchase or an advert reward.
struct BuyResponse {
    std::optional<FighterData> fighter;
    std::optional<DojoData> dojo;

    static constexpr auto Fields() {
        return std::tuple{Field("fighter", &BuyResponse::fighter), Field("dojo", &BuyResponse::dojo)};
    }
};

}  // namespace vashtel
