/*
 * Decides whether a battle record sent by a client can stand, by setting it against stored
 * fighters and replaying its health arithmetic. CheckCombat parses the text, settles mode, caller,
 * ids and winner, looks up the fighters, and then has CheckHealth follow the turns. The order
 * matters, as later steps dereference optionals and rely on ids that earlier ones have checked. A
 * failed check throws RuleError, so a CheckedCombat comes back only when the checks have passed.
 */
#include "server/rules/combat_check.h"

#include "backend/records/combat_record.h"

#include <fmt/format.h>

#include <map>

namespace vashtel::server {

namespace {

constexpr std::size_t kMaxTurns = 1000;

bool UsesSkills(const SerializedTurn& turn) {
    if (!turn.ski.empty()) return true;
    if (turn.eHit && !turn.eHit->ski.empty()) return true;
    for (const auto& hit : turn.hits)
        if (!hit.ski.empty() || (hit.cou && !hit.cou->ski.empty())) return true;
    return false;
}

// Integer division rounds the half down: a stat of 41 gives 41 + 20 + 100 = 161.
int MaxHealth(const FighterData& fighter) {
    int hp = fighter.Stats[0];
    return hp + hp / 2 + 100;
}

// Follows both fighters' health from turn to turn. A skill may heal or hurt outside the blows, so after a
// turn that used one the next stated health is taken as it is.
void CheckHealth(const SerializedCombat& combat, const std::string& one, const std::string& two,
                 const std::string& winner, int maxOne, int maxTwo) {
    std::map<std::string, long long> health;
    bool skillsBefore = !combat.s.empty();
    for (const auto& turn : combat.t) {
        std::string attacker = turn.att.id.value_or(""), defender = turn.def.id.value_or("");
        // A missing id becomes empty and fails here, since one and two are known to be non-empty;
        // that is why side->id.value() below cannot throw.
        if (attacker == defender || (attacker != one && attacker != two) || (defender != one && defender != two))
            throw RuleError("BadCombat", fmt::format("turn {} names other fighters", turn.tNum));
        for (const auto* side : {&turn.att, &turn.def}) {
            const std::string& id = side->id.value();
            if (side->curHp <= 0) throw RuleError("BadCombat", "a fighter fights on after its death");
            auto known = health.find(id);
            // On a fighter's first appearance there is no running total yet, so only the maximum
            // bounds its health from above.
            if (known == health.end()) {
                if (side->curHp > (id == one ? maxOne : maxTwo))
                    throw RuleError("BadCombat", "a health above the maximum");
            } else if (known->second != side->curHp && !skillsBefore) {
                throw RuleError("BadCombat",
                                fmt::format("turn {}: a health does not follow from the blows", turn.tNum));
            }
            // The stated health replaces the total, which matters after a skill, when the two may
            // differ.
            health[id] = side->curHp;
        }
        auto blow = [](int damage) {
            if (damage < 0) throw RuleError("BadCombat", "a negative damage");
            return static_cast<long long>(damage);
        };
        // eHit and the counters strike the attacker, the other blows the defender. From 161, blows
        // of 30 and 20 leave 111, and the defender's next stated health must be 111 unless this
        // turn used a skill.
        if (turn.eHit) health[attacker] -= blow(turn.eHit->dmg);
        for (const auto& hit : turn.hits) {
            health[defender] -= blow(hit.dmg);
            if (hit.cou) health[attacker] -= blow(hit.cou->dmg);
        }
        skillsBefore = UsesSkills(turn);
    }
    std::string loser = winner == one ? two : one;
    if (!health.contains(loser) || !health.contains(winner)) throw RuleError("BadCombat", "a fighter never fought");
    // After a skill in the last turn the totals no longer prove who stands, so both end checks
    // give way.
    if (health[loser] > 0 && !skillsBefore) throw RuleError("BadCombat", "the loser is still standing");
    if (health[winner] <= 0 && !skillsBefore) throw RuleError("BadCombat", "the winner has fallen");
}

FighterData Stored(const Json& json) {
    FighterData fighter;
    FromJson(json, fighter);
    return fighter;
}

}  // namespace

CheckedCombat CheckCombat(Context& ctx, const std::string& text) {
    // Read member by member, not through the record's own reader, which keeps what it reads as the
    // client's last battle.
    BattleNetworkResult record;
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw RuleError("BadCombat", "the record is not JSON");
    // Wrong member types surface as JSON exceptions; turned into RuleError they count as a refusal
    // like the others.
    try {
        FromJson(json, record);
    } catch (const Json::exception& error) {
        throw RuleError("BadCombat", error.what());
    }
    CheckedCombat checked;
    checked.mode = static_cast<int>(record.GameMode);
    if (checked.mode < 0 || checked.mode > 2) throw RuleError("BadCombat", "gameMode must be 0 to 2");
    if (record.Player1Id.value_or("") != ctx.player.playerId)
        throw RuleError("NotYourFighter", "player1Id is not the caller");
    std::string one = record.Fighter1Id.value_or(""), two = record.Fighter2Id.value_or("");
    std::string winner = record.Winner.value_or("");
    const auto& combat = record.Result;
    // The null checks come first in the chain, as the turn tests and the code below dereference
    // combat, f1 and f2.
    if (!combat || !combat->f1 || !combat->f2 || combat->t.empty() || combat->t.size() > kMaxTurns)
        throw RuleError("BadCombat", "the record lacks its fighters or turns");
    if (combat->f1->Id.value_or("") != one || combat->f2->Id.value_or("") != two || one.empty() || two.empty() ||
        one == two)
        throw RuleError("BadCombat", "the fighter ids do not match");
    if (winner != one && winner != two) throw RuleError("BadCombat", "the winner fought no part");

    int slot = -1;
    for (std::size_t i = 0; i < ctx.player.fighters.size(); ++i)
        if (ctx.player.fighters[i]["Id"] == one) slot = static_cast<int>(i);
    if (slot < 0) throw RuleError("NotYourFighter", "fighter1Id is not one of the caller's fighters");
    FighterData own = Stored(ctx.player.fighters[slot]);
    if (combat->f1->Stats != own.Stats || combat->f1->Level != own.Level)
        throw RuleError("NotYourFighter", "the first fighter's stats or level differ from the stored ones");
    // Weapons are matched by id against all that the stored fighter owns, not just those it has
    // equipped.
    for (const auto& item : combat->f1->EquippedWeapons) {
        bool owned = false;
        for (const auto& mine : own.Weapons) owned = owned || mine.id == item.id;
        if (!owned) throw RuleError("NotYourFighter", "the first fighter carries a weapon it does not own");
    }

    std::string opponentPlayer = record.Player2Id.value_or("");
    if (opponentPlayer == ctx.player.playerId) throw RuleError("OwnHouse", "a house does not fight itself");
    FighterData opponent;
    // With no player id there is no stored fighter to compare with, so the opponent is taken from
    // the record itself. That is allowed only in a quick match, for an id ending in _bot and while
    // the caller's fighter is below level 4.
    if (opponentPlayer.empty()) {
        // Computer-run opponents of the client's own serve only the first quick matches.
        if (checked.mode != records::kQuickMatch || !two.ends_with("_bot") || own.Level >= 4)
            throw RuleError("BadOpponent", "the opponent is not a known fighter");
        opponent = *combat->f2;
        checked.opponentFighter = json["result"]["f2"];
    } else {
        auto owner = ctx.world.LoadPlayer(opponentPlayer);
        if (!owner) throw RuleError("BadOpponent", "the opponent's player does not exist");
        for (const auto& fighter : owner->fighters)
            if (fighter["Id"] == two) checked.opponentFighter = fighter;
        // Still null when the loop found no fighter with that id.
        if (checked.opponentFighter.is_null()) throw RuleError("BadOpponent", "the opponent's fighter does not exist");
        opponent = Stored(checked.opponentFighter);
        if (combat->f2->Stats != opponent.Stats || combat->f2->Level != opponent.Level)
            throw RuleError("BadOpponent", "the opponent's stats or level differ from the stored ones");
    }
    CheckHealth(*combat, one, two, winner, MaxHealth(own), MaxHealth(opponent));
    // Moved only now, because the branch for computer-run opponents still copies f2 out of json.
    checked.record = std::move(json);
    checked.fighterSlot = slot;
    checked.opponentPlayer = opponentPlayer;
    checked.won = winner == one;
    return checked;
}

}  // namespace vashtel::server
