#pragma once

#include "backend/records/fighter_data.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vashtel {

// The values a skill passes along with a use; one object per fighter's skill, so that every use that
// names it shows its final values when the record is written out.
struct SkillPayload {
    int i = 0;
    float f = 0;
    bool b = false;
    NullableString s;

    static constexpr auto Fields() {
        return std::tuple{Field("i", &SkillPayload::i), Field("f", &SkillPayload::f), Field("b", &SkillPayload::b),
                          Field("s", &SkillPayload::s)};
    }
};

// One use of a skill: which skill, by whom, and what it passed.
struct SerializedSkill {
    std::string id;
    NullableString fid;
    std::shared_ptr<SkillPayload> val;

    static constexpr auto Fields() {
        return std::tuple{Field("id", &SerializedSkill::id), Field("fid", &SerializedSkill::fid),
                          Field("val", &SerializedSkill::val)};
    }
};

using SkillUses = std::vector<SerializedSkill>;

// A fighter as a turn begins: its id and its health before any blow of that turn.
struct SerializedCharacter {
    NullableString id;
    int curHp = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("id", &SerializedCharacter::id), Field("curHp", &SerializedCharacter::curHp)};
    }
};

// The defender's answer to one hit, dealt to the attacker.
struct SerializedCounterHit {
    SkillUses ski;
    int dmg = 0;
    bool crit = false;
    bool brok = false;

    static constexpr auto Fields() {
        return std::tuple{Field("ski", &SerializedCounterHit::ski), Field("dmg", &SerializedCounterHit::dmg),
                          Field("crit", &SerializedCounterHit::crit), Field("brok", &SerializedCounterHit::brok)};
    }
};

// The defender's blow struck before the attacker's hits of a turn.
struct SerializedEarlyHit {
    SkillUses ski;
    int dmg = 0;
    bool brok = false;

    static constexpr auto Fields() {
        return std::tuple{Field("ski", &SerializedEarlyHit::ski), Field("dmg", &SerializedEarlyHit::dmg),
                          Field("brok", &SerializedEarlyHit::brok)};
    }
};

// One of the attacker's hits with how the defender met it.
struct SerializedHit {
    SkillUses ski;
    bool multiHit = false;
    bool dodg = false;
    bool bloc = false;
    bool crit = false;
    bool disa = false;
    bool brok = false;
    int dmg = 0;
    std::optional<SerializedCounterHit> cou;

    static constexpr auto Fields() {
        return std::tuple{Field("ski", &SerializedHit::ski),   Field("multiHit", &SerializedHit::multiHit),
                          Field("dodg", &SerializedHit::dodg), Field("bloc", &SerializedHit::bloc),
                          Field("crit", &SerializedHit::crit), Field("disa", &SerializedHit::disa),
                          Field("brok", &SerializedHit::brok), Field("dmg", &SerializedHit::dmg),
                          Field("cou", &SerializedHit::cou)};
    }
};

// One turn: who attacks whom and everything that happened in it.
struct SerializedTurn {
    int tNum = 0;
    SerializedCharacter att;
    SerializedCharacter def;
    bool newWep = false;
    bool sAtk = false;
    SkillUses ski;
    std::optional<SerializedEarlyHit> eHit;
    std::vector<SerializedHit> hits;

    static constexpr auto Fields() {
        return std::tuple{Field("tNum", &SerializedTurn::tNum), Field("att", &SerializedTurn::att),
                          Field("def", &SerializedTurn::def),   Field("newWep", &SerializedTurn::newWep),
                          Field("sAtk", &SerializedTurn::sAtk), Field("ski", &SerializedTurn::ski),
                          Field("eHit", &SerializedTurn::eHit), Field("hits", &SerializedTurn::hits)};
    }
};

// A whole fight: the two fighters it was computed from, the skills used before the first turn and
// the turns. The fighters are shared with the fight, so the record shows them as they are when written.
struct SerializedCombat {
    std::shared_ptr<FighterData> f1;
    std::shared_ptr<FighterData> f2;
    SkillUses s;
    std::vector<SerializedTurn> t;

    static constexpr auto Fields() {
        return std::tuple{Field("f1", &SerializedCombat::f1), Field("f2", &SerializedCombat::f2),
                          Field("s", &SerializedCombat::s), Field("t", &SerializedCombat::t)};
    }
};

// The envelope of a fight as it is uploaded, stored and played back.
struct BattleNetworkResult {
    vashtel::GameMode GameMode = vashtel::GameMode::QuickMatch;
    NullableString Player1Id;
    NullableString Fighter1Id;
    NullableString Player2Id;
    NullableString Fighter2Id;
    NullableString Winner;
    std::shared_ptr<SerializedCombat> Result;
    // Set by the battle history after reading a stored fight; never part of the JSON.
    bool isReplay = false;

    // The fight built or read last, which playback shows unless it is handed another.
    static inline std::shared_ptr<BattleNetworkResult> lastBattle;

    // Builds an envelope and keeps it as the last battle.
    static std::shared_ptr<BattleNetworkResult> Create(vashtel::GameMode gameMode, NullableString player1Id,
                                                       NullableString fighter1Id, NullableString player2Id,
                                                       NullableString fighter2Id, NullableString winner,
                                                       std::shared_ptr<SerializedCombat> result);
    // Reads a record of either form and keeps it as the last battle; a missing key reads as null or 0.
    static std::shared_ptr<BattleNetworkResult> Read(const nlohmann::json& json);
    static std::shared_ptr<BattleNetworkResult> Parse(std::string_view text);

    // The upload form, without whitespace, and the form of the log, one member per line.
    std::string Compact() const;
    std::string Indented() const;

    static constexpr auto Fields() {
        return std::tuple{
            Field("gameMode", &BattleNetworkResult::GameMode),     Field("player1Id", &BattleNetworkResult::Player1Id),
            Field("fighter1Id", &BattleNetworkResult::Fighter1Id), Field("player2Id", &BattleNetworkResult::Player2Id),
            Field("fighter2Id", &BattleNetworkResult::Fighter2Id), Field("winner", &BattleNetworkResult::Winner),
            Field("result", &BattleNetworkResult::Result)};
    }
};

}  // namespace vashtel
