/*
 * Plays ten thousand seeded fights between random fighters and audits every record without
 * trusting its totals. CheckRecord starts from the fighters' own health, applies each heal and
 * blow in order and compares the result with the health the record states. Along the way the test
 * gathers which skills acted and how often their holders won, to judge coverage and balance at the
 * end. With fixed seeds and unchanged code, a failing fight comes back under the same number.
 */
#include "combat/bench/fighter_generator.h"
#include "combat/bench/simulation.h"
#include "combat_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace vashtel {
namespace {

using namespace vashtel::testing;

int StartHealth(const FighterData& fighter) {
    int hp = fighter.Stats[static_cast<int>(Stat::HP)];
    // Health boosts are kept apart from the base stat and have to be added, or the first turn's
    // health would not match the record.
    for (const BoostedStat& boost : fighter.BoostedStats) {
        if (boost.Stat == Stat::HP) hp += boost.Value;
    }
    return hp;
}

// Replays a record's health from its blows and heals and checks every rule a record keeps; returns
// the skills it names.
void CheckRecord(const BattleNetworkResult& battle, std::set<std::string>& skills, bool& cutOff) {
    const SerializedCombat& combat = *battle.Result;
    std::map<std::string, int> hp = {{*combat.f1->Id, StartHealth(*combat.f1)},
                                     {*combat.f2->Id, StartHealth(*combat.f2)}};
    auto note = [&](const SkillUses& uses) {
        for (const auto& use : uses) skills.insert(use.id);
    };
    note(combat.s);
    bool dead = false;
    // The first blow that brings health to 0 or below sets dead, so any later blow in the record
    // fails. An ASSERT in here leaves only the lambda, which is why the caller checks for failures
    // after the replay.
    auto strike = [&](const std::string& id, int dmg) {
        ASSERT_FALSE(dead) << "a blow after the fight ended";
        ASSERT_GE(dmg, 0);
        hp[id] -= dmg;
        dead = hp[id] <= 0;
    };
    for (std::size_t i = 0; i < combat.t.size(); ++i) {
        const SerializedTurn& turn = combat.t[i];
        ASSERT_EQ(turn.tNum, static_cast<int>(i) + 1);
        const std::string& att = *turn.att.id;
        const std::string& def = *turn.def.id;
        ASSERT_NE(att, def);
        // The record states health as it was when the turn began, so these checks must come before
        // the turn's heals and blows are applied.
        ASSERT_EQ(turn.att.curHp, hp[att]) << "turn " << turn.tNum;
        ASSERT_EQ(turn.def.curHp, hp[def]) << "turn " << turn.tNum;
        ASSERT_GT(turn.att.curHp, 0);
        note(turn.ski);
        for (const auto& use : turn.ski) {
            // Beverage is the one skill whose value is added to health here. It counts before the
            // blows, since it can decide whether one of them kills.
            if (use.id == "Beverage") hp[*use.fid] += use.val->i;
        }
        // This kind of turn is a single plain blow: no early hit and none of the hit flags.
        if (turn.sAtk) {
            ASSERT_EQ(turn.hits.size(), 1u);
            ASSERT_FALSE(turn.eHit);
            const SerializedHit& hit = turn.hits[0];
            ASSERT_FALSE(hit.dodg || hit.bloc || hit.crit || hit.disa || hit.brok || hit.multiHit || hit.cou);
            strike(def, hit.dmg);
            continue;
        }
        if (turn.eHit) {
            note(turn.eHit->ski);
            // The early hit lands on the attacker before their own blows. If it kills them, the
            // turn may not contain any hits.
            strike(att, turn.eHit->dmg);
            if (dead) ASSERT_TRUE(turn.hits.empty());
        }
        for (const SerializedHit& hit : turn.hits) {
            note(hit.ski);
            if (hit.dodg) ASSERT_TRUE(hit.dmg == 0 && !hit.crit && !hit.bloc && !hit.cou);
            strike(def, hit.dmg);
            // The counter strikes the attacker back and may not appear on a hit marked multiHit.
            // If it kills, a further hit in the turn fails in strike().
            if (hit.cou) {
                note(hit.cou->ski);
                ASSERT_FALSE(hit.multiHit);
                strike(att, hit.cou->dmg);
            }
        }
    }
    std::string loser = *battle.Winner == *combat.f1->Id ? *combat.f2->Id : *combat.f1->Id;
    cutOff = !dead;
    if (dead) {
        EXPECT_LE(hp[loser], 0);
        EXPECT_GT(hp[*battle.Winner], 0);
    } else {
        EXPECT_EQ(combat.t.size(), 299u);
        // Without a death the fight must have run its full 299 turns, and the winner has at least
        // as much health as the loser; equal health is allowed.
        EXPECT_GE(hp[*battle.Winner], hp[loser]);
    }
}

TEST(Fight, TenThousandSeededFightsAddUpAndUseEverySkill) {
    CombatContent content = CombatContent::Load();
    CombatTables tables = Tables();
    auto host =
        std::make_unique<SerializedCombatBehaviour>(tables, content.skills, BehaviorTree::LoadFile(content.tree));
    host->LogRecords = false;
    // The fights and the generator share the engine source. Adding, removing or reordering a draw
    // anywhere changes every fighter and fight after it.
    SeededRolls equations(21), engine(22), random(23);
    host->SetRandom(equations, engine);
    FighterGenerator generator(random, engine);
    std::vector<std::string> all;
    for (const SkillData& entry : content.skills.Entries()) all.emplace_back(entry.skillID());
    // The picks below use Range(0, 46) with both ends included, so a new skill needs this count
    // and that range changed together.
    ASSERT_EQ(all.size(), 47u);

    std::set<std::string> seen;
    std::map<std::string, int> winsWith, heldBy;
    int cutOff = 0;
    for (int fight = 0; fight < 10000; ++fight) {
        std::shared_ptr<FighterData> fighters[2];
        for (int side = 0; side < 2; ++side) {
            std::vector<std::string> skills;
            for (int k = 0; k < 6; ++k) skills.push_back(all[random.Range(0, 46)]);
            auto fighter = generator.Generate(side == 0 ? "Fighter1_ID" : "Fighter2_ID", random.Range(1, 30),
                                              tables.weapons, skills);
            // Keeps at most 0 to 3 weapons. The min stops resize from lengthening a shorter list
            // with blank items.
            fighter->EquippedWeapons.resize(std::min<std::size_t>(fighter->EquippedWeapons.size(), random.Range(0, 3)));
            if (random.Range(1, 100) <= 60)
                fighter->EquippedSpirit = {tables.spirits.data[random.Range(0, 4)].ID, random.Range(1, 5)};
            fighters[side] = fighter;
        }
        auto battle = host->Fight(fighters[0], fighters[1]);
        bool cut = false;
        CheckRecord(*battle, seen, cut);
        // A failed ASSERT returns only from CheckRecord, so the loop has to stop here to report
        // the fight and its record.
        if (HasFailure()) FAIL() << "fight " << fight << ": " << battle->Compact();
        cutOff += cut;
        for (int side = 0; side < 2; ++side) {
            // A skill may be drawn twice for one fighter; the set makes it count once per fight.
            std::set<std::string> held(fighters[side]->Skills.begin(), fighters[side]->Skills.end());
            for (const auto& id : held) {
                // These counters feed the balance check at the end, which avoids division: a skill
                // held 1200 times must have fewer than 780 wins, below 65 in 100.
                ++heldBy[id];
                if (*battle->Winner == *fighters[side]->Id) ++winsWith[id];
            }
        }
    }
    for (const auto& id : all) EXPECT_TRUE(seen.count(id)) << id << " never acted";
    // No skill decides fights alone: with the shipped tuning each wins between 47 and 57 fights in 100.
    for (const auto& id : all) EXPECT_LT(winsWith[id] * 100, heldBy[id] * 65) << id;
    EXPECT_EQ(cutOff, 0);
}

}  // namespace
}  // namespace vashtel
