#include "server/rules/combat_check.h"

#include <fmt/format.h>

#include <map>

namespace vashtel::server {

namespace {

constexpr int kMaxTurns = 1000;

std::string Text(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int Damage(const Json& hit) {
    auto it = hit.find("dmg");
    if (it == hit.end() || !it->is_number_integer() || it->get<int>() < 0)
        throw RuleError("BadCombat", "a damage is missing or negative");
    return it->get<int>();
}

bool HasSkills(const Json& object) {
    auto it = object.find("ski");
    return it != object.end() && it->is_array() && !it->empty();
}

// Whether anything in a turn came from a skill, which may heal or hurt outside the hits.
bool TurnUsesSkills(const Json& turn) {
    if (HasSkills(turn)) return true;
    if (turn.contains("eHit") && turn["eHit"].is_object() && HasSkills(turn["eHit"])) return true;
    for (const auto& hit : turn.value("hits", Json::array())) {
        if (HasSkills(hit)) return true;
        if (hit.contains("cou") && hit["cou"].is_object() && HasSkills(hit["cou"])) return true;
    }
    return false;
}

bool SameStats(const Json& a, const Json& b) { return a.is_array() && b.is_array() && a == b; }

void CheckHealth(const Json& combat, const std::string& one, const std::string& two, const std::string& winner,
                 int maxOne, int maxTwo) {
    const Json& turns = combat["t"];
    std::map<std::string, long long> health;
    bool skillsBefore = HasSkills(combat);
    for (const auto& turn : turns) {
        if (!turn.is_object() || !turn["att"].is_object() || !turn["def"].is_object())
            throw RuleError("BadCombat", "a turn lacks its fighters");
        std::string attacker = Text(turn["att"], "id"), defender = Text(turn["def"], "id");
        if (attacker == defender || (attacker != one && attacker != two) || (defender != one && defender != two))
            throw RuleError("BadCombat", "a turn names other fighters");
        for (const auto& [id, side] : {std::pair{attacker, turn["att"]}, {defender, turn["def"]}}) {
            if (!side["curHp"].is_number_integer()) throw RuleError("BadCombat", "a turn lacks a health");
            long long stated = side["curHp"].get<long long>();
            if (stated <= 0) throw RuleError("BadCombat", "a fighter fights on after its death");
            auto known = health.find(id);
            if (known == health.end()) {
                if (stated > (id == one ? maxOne : maxTwo)) throw RuleError("BadCombat", "a health above the maximum");
            } else if (known->second != stated && !skillsBefore) {
                throw RuleError("BadCombat", "a health does not follow from the blows before it");
            }
            health[id] = stated;
        }
        if (turn.contains("eHit") && turn["eHit"].is_object()) health[attacker] -= Damage(turn["eHit"]);
        for (const auto& hit : turn.value("hits", Json::array())) {
            if (!hit.is_object()) throw RuleError("BadCombat", "a hit is not a record");
            health[defender] -= Damage(hit);
            if (hit.contains("cou") && hit["cou"].is_object()) health[attacker] -= Damage(hit["cou"]);
        }
        skillsBefore = TurnUsesSkills(turn);
    }
    std::string loser = winner == one ? two : one;
    if (!health.contains(loser) || !health.contains(winner)) throw RuleError("BadCombat", "a fighter never fought");
    // A skill may deal the last blow outside the hits, so a last turn with skills need not end at zero.
    if (health[loser] > 0 && !skillsBefore) throw RuleError("BadCombat", "the loser is still standing");
    if (health[winner] <= 0 && !skillsBefore) throw RuleError("BadCombat", "the winner has fallen");
}

int MaxHealth(const Json& fighter) {
    long long hp = fighter["Stats"].is_array() && !fighter["Stats"].empty() ? fighter["Stats"][0].get<long long>() : 0;
    return static_cast<int>(hp + hp / 2 + 100);
}

}  // namespace

CheckedCombat CheckCombat(Context& ctx, const std::string& text) {
    CheckedCombat checked;
    Json record = Json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) throw RuleError("BadCombat", "the record is not JSON");
    if (!record["gameMode"].is_number_integer() || record["gameMode"] < 0 || record["gameMode"] > 2)
        throw RuleError("BadCombat", "gameMode must be 0 to 2");
    checked.mode = record["gameMode"];
    if (Text(record, "player1Id") != ctx.player.playerId)
        throw RuleError("NotYourFighter", "player1Id is not the caller");
    std::string one = Text(record, "fighter1Id"), two = Text(record, "fighter2Id"), winner = Text(record, "winner");
    const Json& combat = record["result"];
    if (!combat.is_object() || !combat["f1"].is_object() || !combat["f2"].is_object() || !combat["t"].is_array() ||
        combat["t"].empty() || combat["t"].size() > kMaxTurns)
        throw RuleError("BadCombat", "the record lacks its fighters or turns");
    const Json& f1 = combat["f1"];
    const Json& f2 = combat["f2"];
    if (Text(f1, "Id") != one || Text(f2, "Id") != two || one.empty() || two.empty() || one == two)
        throw RuleError("BadCombat", "the fighter ids do not match");
    if (winner != one && winner != two) throw RuleError("BadCombat", "the winner fought no part");

    int slot = -1;
    for (std::size_t i = 0; i < ctx.player.fighters.size(); ++i)
        if (ctx.player.fighters[i]["Id"] == one) slot = static_cast<int>(i);
    if (slot < 0) throw RuleError("NotYourFighter", "fighter1Id is not one of the caller's fighters");
    const Json& own = ctx.player.fighters[slot];
    if (!SameStats(f1["Stats"], own["Stats"]) || f1.value("Level", 0) != own.value("Level", 1))
        throw RuleError("NotYourFighter", "the first fighter's stats or level differ from the stored ones");
    for (const auto& item : f1.value("EquippedWeapons", Json::array())) {
        bool owned = false;
        for (const auto& mine : own["Weapons"])
            if (item.is_object() && mine["id"] == item["id"]) owned = true;
        if (!owned) throw RuleError("NotYourFighter", "the first fighter carries a weapon it does not own");
    }

    std::string opponentPlayer = Text(record, "player2Id");
    if (opponentPlayer == ctx.player.playerId) throw RuleError("OwnHouse", "a house does not fight itself");
    if (opponentPlayer.empty()) {
        // Computer-run opponents of the client's own serve only the first quick matches.
        if (checked.mode != records::kQuickMatch || !two.ends_with("_bot") || own.value("Level", 1) >= 4)
            throw RuleError("BadOpponent", "the opponent is not a known fighter");
        checked.opponentFighter = f2;
    } else {
        auto opponent = ctx.world.LoadPlayer(opponentPlayer);
        if (!opponent) throw RuleError("BadOpponent", "the opponent's player does not exist");
        const Json* stored = nullptr;
        for (const auto& fighter : opponent->fighters)
            if (fighter["Id"] == two) stored = &fighter;
        if (!stored) throw RuleError("BadOpponent", "the opponent's fighter does not exist");
        if (!SameStats(f2["Stats"], (*stored)["Stats"]) || f2.value("Level", 0) != stored->value("Level", 1))
            throw RuleError("BadOpponent", "the opponent's stats or level differ from the stored ones");
        checked.opponentFighter = *stored;
    }
    CheckHealth(combat, one, two, winner, MaxHealth(own), MaxHealth(checked.opponentFighter));
    checked.record = std::move(record);
    checked.fighterSlot = slot;
    checked.opponentPlayer = opponentPlayer;
    checked.won = winner == one;
    return checked;
}

}  // namespace vashtel::server
