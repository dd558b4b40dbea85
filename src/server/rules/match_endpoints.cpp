/*
 * Answers the requests that find opponents, settle fights and claim league seasons. The
 * matchmaking calls turn stored fighters into candidate records. UploadCombat and TestCombat both
 * pass their record through CheckCombat and then Settle, which charges the mode's cost, applies
 * league points, grants rewards and writes the battle logs, in that order. League work is left to
 * the leagues functions, and the player's state is shared through ctx.player, whose fighters are
 * changed in place.
 */
#include "server/crypto.h"
#include "server/rules/combat_check.h"
#include "server/rules/daily.h"
#include "server/rules/endpoints.h"
#include "server/rules/leagues.h"
#include "server/rules/lootboxes.h"
#include "server/rules/progression.h"

#include <fmt/format.h>

#include <cmath>

namespace vashtel::server::endpoints {

namespace {

// Applies to each player's log separately, since Settle appends to both sides.
constexpr std::size_t kBattleLogRows = 30;

// The ranking is 0 here and the score is the stored one, or 0 without an entry this week.
// MatchMakingLeague replaces both from the standing, which matters for computer-run fighters
// because their scores are computed there.
Json Candidate(Context& ctx, const PlayerState& owner, const Json& fighter) {
    int score = 0, ranking = 0;
    auto entry = ctx.world.LeagueEntryOf(fighter["Id"], leagues::WeekOf(ctx.Now()));
    if (entry) score = entry->score;
    return {{"playerId", owner.playerId}, {"fighter", fighter},
            {"dojo", owner.dojo},         {"score", score},
            {"ranking", ranking},         {"power", fighter.value("Power", 0)}};
}

// hasData is true even for an empty list.
Json Response(Json items) { return {{"hasData", true}, {"items", std::move(items)}}; }

// The player and computer-run fighters nearest the level, the window widening until enough are found.
Json FightersAround(Context& ctx, int level, int count) {
    // Each wider search replaces the earlier result instead of adding to it. After the widest
    // window, 256 levels either side, whatever was found is used.
    std::vector<FighterRef> found;
    for (int window = 2; static_cast<int>(found.size()) < count && window <= 256; window *= 2)
        found = ctx.world.FightersNear(level - window, level + window, ctx.player.playerId, count);
    Json items = Json::array();
    for (const auto& ref : found) {
        auto owner = ctx.world.LoadPlayer(ref.playerId);
        // Entries skipped here are not replaced, so callers can get fewer than count, or none.
        if (!owner || ref.idx >= static_cast<int>(owner->fighters.size()) || owner->dojo.is_null()) continue;
        items.push_back(Candidate(ctx, *owner, owner->fighters[ref.idx]));
    }
    return items;
}

// Written from the uploading player's side. The opponent's log gets the same row, so "local" there
// still means the player named by playerId.
Json LogRow(Context& ctx, const std::string& battleId, const CheckedCombat& combat, const Json& fighter,
            const Json& league) {
    return {{"dateUTC", FormatTime(ctx.Now())},
            {"gameMode", combat.mode},
            {"battleId", battleId},
            {"playerId", ctx.player.playerId},
            {"isWinner", combat.won},
            {"localName", fighter.value("Name", "")},
            {"localCharacterData", fighter["CharacterData"]},
            {"localEloPoints", league.is_object() ? league.value("playerPoints", 0) : 0},
            {"opponentName", combat.opponentFighter.value("Name", "")},
            {"opponentCharacterData", combat.opponentFighter.value("CharacterData", Json::object())},
            {"opponentEloPoints", league.is_object() ? league.value("opponetPoints", 0) : 0},
            {"phrase", 0}};
}

// Rows are kept oldest first, as they happened; the history lists them the other way round. The
// oldest go once the log is full.
void AppendLog(Json& log, Json row) {
    // Adding to a full log makes 31 rows and drops the first. The loop, rather than a single
    // erase, also cuts down a log that was longer than the limit.
    log.push_back(std::move(row));
    while (log.size() > kBattleLogRows) log.erase(log.begin());
}

// Spends what the mode costs, grants what the fight earns and keeps the battle for both sides.
Json Settle(Context& ctx, const CheckedCombat& combat, const std::string& text, bool free) {
    // Both this and the fighter below are references into the player's state, so the grants
    // further down show up in the answer without reloading.
    Json& dojo = RequireDojo(ctx);
    Json& fighter = ctx.player.fighters[combat.fighterSlot];
    const Json& statics = ctx.Statics();
    const Json& tuning = ctx.Tuning();
    // Has to run before energy and tickets are read, so that the checks below see the values after
    // any reset.
    daily::CheckReset(fighter, statics, ctx.Now());
    Json league = nullptr;
    // A free quick match matches neither branch and costs nothing, and neither does a friendly
    // match.
    if (combat.mode == records::kQuickMatch && !free) {
        int energy = daily::CurrentEnergy(fighter, statics, ctx.Now());
        int cost = statics.value("EnergyPerBattle", 5);
        if (energy < cost) throw RuleError("NotEnoughEnergy");
        daily::SetEnergy(fighter, statics, ctx.Now(), energy - cost);
    } else if (combat.mode == records::kLeagueMatch) {
        // The refusals in this branch come before the ticket is taken and the points are applied,
        // so a refused fight costs no ticket.
        if (!leagues::IsActive(ctx.Now())) throw RuleError("LeagueClosed");
        auto entry = leagues::EnsureEntry(ctx, fighter);
        if (!entry) throw RuleError("NoLeague", "the fighter plays no league yet");
        auto theirs = ctx.world.LeagueEntryOf(combat.opponentFighter.value("Id", ""), entry->week);
        // Both fighters must share a bucket this week, because the points only make sense within
        // one standing.
        if (!theirs || theirs->bucket != entry->bucket)
            throw RuleError("BadOpponent", "the opponent plays another bucket");
        Json& day = fighter["DailyRewards"];
        if (day.value("leagueTickets", 0) < 1) throw RuleError("NoTickets");
        day["leagueTickets"] = day.value("leagueTickets", 0) - 1;
        league = leagues::ApplyFight(ctx, fighter, combat.opponentPlayer, combat.opponentFighter, combat.won);
    }

    Json rewards = Json::array();
    Json lootbox = nullptr;
    if (combat.mode != records::kFriendlyMatch) {
        // Read once before XP is granted, so a level gained by this fight does not raise its own
        // coins or XP.
        int level = fighter.value("Level", 1);
        const Json& xp = tuning["FightXP"];
        // With the default values, level 5 wins 4 + 2 * 4 = 12 XP and loses with 12 * 0.6 = 7.2,
        // rounded to 7. At level 1 a win gives 4, and a loss would give 2 but is raised to the
        // minimum of 4.
        int win = xp.value("WinBase", 4) + xp.value("WinPerLevel", 2) * (level - 1);
        int gained = combat.won ? win
                                : std::max(xp.value("LossMinimum", 4),
                                           static_cast<int>(std::lround(win * xp.value("LossShare", 0.6))));
        const Json& coins = tuning["FightCoins"];
        // Coins count the full level, not the level less one: with the defaults, level 5 gets 20 +
        // 25 = 45 for a win and 8 + 10 = 18 for a loss.
        int coinsGained = combat.won ? coins.value("WinBase", 20) + coins.value("WinPerLevel", 5) * level
                                     : coins.value("LossBase", 8) + coins.value("LossPerLevel", 2) * level;
        rewards.push_back(progression::GrantAmount(ctx, fighter, records::kCoins, coinsGained));
        progression::GrantReputation(ctx, tuning["FightReputation"].value(combat.won ? "Win" : "Loss", 0), rewards);
        progression::GrantXp(ctx, fighter, gained, rewards, lootbox);
        // The answer has room for one opened box, so a chest is drawn only if GrantXp has not
        // already filled lootbox. The random number is not drawn at all after a loss.
        if (lootbox.is_null() && combat.won && ctx.random.Unit() < tuning.value("FightChestChance", 0.0)) {
            constexpr int kCombatChest = 4;
            lootbox = lootboxes::Open(ctx, fighter, kCombatChest);
            rewards.push_back(lootboxes::Line(kCombatChest));
        }
    }

    std::string battleId = "b-" + NewToken().substr(0, 24);
    // Keeps the record text exactly as it was checked, under the id that the log rows carry.
    ctx.world.StoreBattle(battleId, ctx.player.playerId, combat.opponentPlayer, text);
    Json row = LogRow(ctx, battleId, combat, fighter, league);
    AppendLog(ctx.player.battleLog, row);
    // Computer-run opponents get no log row. A real opponent is a separate player record and has
    // to be saved here, or its row would be lost.
    if (!combat.opponentPlayer.empty() && combat.opponentPlayer.rfind("bot-", 0) != 0) {
        if (auto opponent = ctx.world.LoadPlayer(combat.opponentPlayer)) {
            AppendLog(opponent->battleLog, row);
            ctx.world.SavePlayer(*opponent);
        }
    }
    // Comes after the grants, which may change what power is computed from, and before the fighter
    // is copied into the answer.
    fighter["Power"] = progression::Power(ctx.tables, fighter);
    return {{"hasData", false},       {"isWinner", combat.won}, {"rewards", rewards}, {"lootbox", lootbox},
            {"leagueResult", league}, {"fighter", fighter},     {"dojo", dojo}};
}

}  // namespace

// Searches around the level of the selected fighter. The upper limit on Count also bounds how many
// owners are loaded for one request.
Json MatchMaking(Context& ctx, const Json& args) {
    int count = IntArgument(args, "Count");
    if (count < 1 || count > 10) throw RuleError("BadArgument", "Count must be 1 to 10");
    const Json& fighter = RequireFighter(ctx, ctx.player.selected);
    return Response(FightersAround(ctx, fighter.value("Level", 1), count));
}

Json MatchMakingDojos(Context& ctx, const Json& args) {
    std::string name = StringArgument(args, "name");
    int number = IntArgument(args, "number");
    if (number < 1 || number > 50) throw RuleError("BadArgument", "number must be 1 to 50");
    if (name.size() > 64) throw RuleError("BadArgument", "name is too long");
    Json items = Json::array();
    for (const auto& house : ctx.world.HousesNamed(name, ctx.player.playerId, number)) {
        auto owner = ctx.world.LoadPlayer(house.playerId);
        if (!owner || owner->fighters.empty()) continue;
        // Shows the house's selected fighter, or its first when the selection points past the end
        // of the list. The empty check above makes index 0 valid.
        items.push_back(Candidate(
            ctx, *owner,
            owner->fighters[owner->selected < static_cast<int>(owner->fighters.size()) ? owner->selected : 0]));
    }
    return Response(items);
}

Json MatchMakingLeague(Context& ctx, const Json&) {
    Json& fighter = RequireFighter(ctx, ctx.player.selected);
    // May place the fighter in a bucket first. The opponents offered come from that same bucket,
    // as Settle demands for a league fight.
    auto entry = leagues::EnsureEntry(ctx, fighter);
    if (!entry) throw RuleError("NoLeague", "the fighter plays no league yet");
    auto rows = leagues::Standing(ctx, entry->bucket, entry->week, ctx.Now());
    int mine = 0;
    for (const auto& row : rows)
        if (row.entry.fighterId == entry->fighterId) mine = row.position;
    // The four nearest in the standing, skipping the player's own fighters.
    std::vector<const leagues::Row*> nearest;
    // These pointers refer into rows, which must not change or be sorted again while they are in
    // use.
    for (const auto& row : rows)
        if (row.entry.playerId != ctx.player.playerId) nearest.push_back(&row);
    // Distance counts in both directions: from position 10, places 9 and 11 are equally near, and
    // the order between such pairs is not fixed.
    std::sort(nearest.begin(), nearest.end(), [mine](const leagues::Row* a, const leagues::Row* b) {
        return std::abs(a->position - mine) < std::abs(b->position - mine);
    });
    Json items = Json::array();
    for (const auto* row : nearest) {
        // Counts finished items, not rows tried, so a row whose owner or fighter is gone is made
        // up for by the next nearest.
        if (items.size() >= 4) break;
        auto owner = ctx.world.LoadPlayer(row->entry.playerId);
        if (!owner || row->entry.fighterIdx >= static_cast<int>(owner->fighters.size())) continue;
        Json item = Candidate(ctx, *owner, owner->fighters[row->entry.fighterIdx]);
        item["score"] = row->entry.score;
        // Standing positions start at 0; the ranking sent starts at 1.
        item["ranking"] = row->position + 1;
        items.push_back(item);
    }
    return Response(items);
}

Json GetFightersByPlayerId(Context& ctx, const Json& args) {
    std::string id = StringArgument(args, "playerId");
    if (id == ctx.player.playerId) throw RuleError("OwnHouse", "a house does not fight itself");
    auto owner = ctx.world.LoadPlayer(id);
    if (!owner || owner->dojo.is_null()) throw RuleError("NoSuchPlayer");
    Json fighters = Json::array();
    // The fighter is taken by value, so adding the house to it does not alter the loaded record.
    for (auto fighter : owner->fighters) {
        fighter["Dojo"] = owner->dojo;
        fighters.push_back(fighter);
    }
    return {{"playerId", id}, {"fighters", fighters}};
}

Json UploadCombat(Context& ctx, const Json& args) {
    std::string text = StringArgument(args, "json");
    RequireDojo(ctx);
    // Nothing is spent or granted until the check has returned. Settle works from the checked
    // result and only stores the raw text.
    CheckedCombat combat = CheckCombat(ctx, text);
    return Settle(ctx, combat, text, false);
}

// Builds a one-turn fight with the wanted outcome and sends it down the same path as an upload.
// Rewards and logs are real; only the energy cost is waived.
Json TestCombat(Context& ctx, const Json& args) {
    bool win = BoolArgument(args, "win");
    Json& fighter = RequireFighter(ctx, ctx.player.selected);
    Json candidates = FightersAround(ctx, fighter.value("Level", 1), 1);
    if (candidates.empty()) throw RuleError("BadOpponent", "no opponent to make a combat against");
    const Json& opponent = candidates[0]["fighter"];
    std::string one = fighter["Id"], two = opponent["Id"];
    int hp = fighter["Stats"][0], theirs = opponent["Stats"][0];
    // The winner attacks, and its single hit deals the loser's full health. With 60 health against
    // 45, a win is a hit of 45 by the player's fighter, and a loss is a hit of 60 by the opponent.
    Json turn = {{"tNum", 1},
                 {"att", {{"id", win ? one : two}, {"curHp", win ? hp : theirs}}},
                 {"def", {{"id", win ? two : one}, {"curHp", win ? theirs : hp}}},
                 {"newWep", false},
                 {"sAtk", false},
                 {"ski", Json::array()},
                 {"eHit", nullptr},
                 {"hits", Json::array({{{"ski", Json::array()},
                                        {"multiHit", false},
                                        {"dodg", false},
                                        {"bloc", false},
                                        {"crit", false},
                                        {"disa", false},
                                        {"brok", false},
                                        {"dmg", win ? theirs : hp},
                                        {"cou", nullptr}}})}};
    // The player stays player1 and f1 whichever side wins; only the winner field and the turn
    // change.
    Json record = {{"gameMode", records::kQuickMatch},
                   {"player1Id", ctx.player.playerId},
                   {"fighter1Id", one},
                   {"player2Id", candidates[0]["playerId"]},
                   {"fighter2Id", two},
                   {"winner", win ? one : two},
                   {"result", {{"f1", fighter}, {"f2", opponent}, {"s", Json::array()}, {"t", Json::array({turn})}}}};
    std::string text = record.dump();
    CheckedCombat combat = CheckCombat(ctx, text);
    return Settle(ctx, combat, text, true);
}

Json ClaimSeason(Context& ctx, const Json& args) {
    int idx = IntArgument(args, "fighterIdx");
    RequireDojo(ctx);
    // Uses the fighter named in the request, not the selected one. It is held by reference so that
    // the season's rewards reach the player's own state.
    Json& fighter = RequireFighter(ctx, idx);
    return leagues::ClaimSeason(ctx, fighter);
}

}  // namespace vashtel::server::endpoints
