/*
 * Checks that a fight record survives being read from JSON, held in typed members and written out
 * again. One sample text is parsed into a BattleNetworkResult, inspected, then written in a
 * compact and an indented form, which are parsed again and compared. The other tests read a text
 * with most members left out and build a record in code through Create. Read and Create both leave
 * their record in the static lastBattle, so the tests share that state and check it right after
 * the call that sets it.
 */
#include "backend/records/combat_record.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// A short fight: a pre-fight skill, a turn with a dodged hit, a blocked hit that is countered and a
// critical hit, a spirit turn, and a last turn decided by the defender's early hit.
const char* kBattle = R"({
  "gameMode": 2, "player1Id": "p-1", "fighter1Id": "f-1", "player2Id": null, "fighter2Id": "f-2", "winner": "f-2",
  "result": {
    "f1": {"Id": "f-1", "Name": "Brakka", "Level": 12},
    "f2": {"Id": "f-2", "Name": "Vell", "Level": 11},
    "s": [{"id": "AstralPower", "fid": "f-2", "val": {"i": 4, "f": 0.5, "b": false, "s": null}}],
    "t": [
      {"tNum": 1, "att": {"id": "f-1", "curHp": 140}, "def": {"id": "f-2", "curHp": 120}, "newWep": true,
       "sAtk": false, "ski": [], "eHit": null,
       "hits": [
         {"ski": [], "multiHit": false, "dodg": true, "bloc": false, "crit": false, "disa": false, "brok": false,
          "dmg": 0, "cou": null},
         {"ski": [{"id": "KeenEye", "fid": "f-1", "val": null}], "multiHit": true, "dodg": false, "bloc": true,
          "crit": false, "disa": true, "brok": false, "dmg": 4,
          "cou": {"ski": [], "dmg": 9, "crit": true, "brok": false}},
         {"ski": [], "multiHit": true, "dodg": false, "bloc": false, "crit": true, "disa": false, "brok": true,
          "dmg": 21, "cou": null}]},
      {"tNum": 2, "att": {"id": "f-2", "curHp": 95}, "def": {"id": "f-1", "curHp": 131}, "newWep": false,
       "sAtk": true, "ski": [], "eHit": null,
       "hits": [{"ski": [], "multiHit": false, "dodg": false, "bloc": false, "crit": false, "disa": false,
                 "brok": false, "dmg": 17, "cou": null}]},
      {"tNum": 3, "att": {"id": "f-1", "curHp": 114}, "def": {"id": "f-2", "curHp": 95}, "newWep": false,
       "sAtk": false, "ski": [{"id": "Berserker", "fid": "f-1", "val": null}],
       "eHit": {"ski": [], "dmg": 114, "brok": false}, "hits": []}
    ]
  }
})";

TEST(CombatRecord, RoundTripsAFightInBothForms) {
    nlohmann::json json = nlohmann::json::parse(kBattle);
    auto battle = BattleNetworkResult::Read(json);
    EXPECT_EQ(BattleNetworkResult::lastBattle, battle);
    EXPECT_EQ(battle->GameMode, GameMode::LeagueMatch);
    EXPECT_FALSE(battle->Player2Id);
    // Stops the test here on failure, since the lines below follow both Result and f1.
    ASSERT_TRUE(battle->Result && battle->Result->f1);
    EXPECT_EQ(battle->Result->f1->Level, 12);

    const auto& turns = battle->Result->t;
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_FALSE(turns[0].eHit);
    ASSERT_TRUE(turns[0].hits[1].cou);
    EXPECT_TRUE(turns[0].hits[1].cou->crit);
    EXPECT_EQ(turns[2].eHit->dmg, 114);
    EXPECT_TRUE(turns[2].hits.empty());
    // 0.5 has an exact binary form, so plain equality works on the float; 1.25 in the last test is
    // chosen the same way.
    EXPECT_EQ(battle->Result->s[0].val->f, 0.5f);

    nlohmann::json written = nlohmann::json::parse(battle->Compact());
    // Turns and skill uses are compared whole because the sample spells out their members. The
    // fighters are not: the sample gives three members for each, and the writer adds others, such
    // as Idx.
    EXPECT_EQ(written.at("result").at("t"), json.at("result").at("t"));
    EXPECT_EQ(written.at("result").at("s"), json.at("result").at("s"));
    EXPECT_TRUE(written.at("player2Id").is_null());
    EXPECT_FALSE(written.contains("isReplay"));

    // Order has to be checked on the raw text, because nlohmann::json sorts keys by name when it
    // parses: there fighter1Id would come before gameMode whatever was written. Searching
    // backwards from position 0 can match only at the start, which makes the first check a prefix
    // test.
    std::string compact = battle->Compact();
    // Members keep the order of the record's fields, not the order of their names.
    EXPECT_EQ(compact.rfind(R"({"gameMode":2,"player1Id":"p-1","fighter1Id":"f-1","player2Id":null,)", 0), 0u);
    EXPECT_NE(compact.find(R"({"tNum":1,"att":{"id":"f-1","curHp":140},"def":)"), std::string::npos);
    EXPECT_NE(compact.find(R"("f1":{"Id":"f-1","Idx":0,"Name":"Brakka","CharacterData":)"), std::string::npos);
    std::string indented = battle->Indented();
    EXPECT_EQ(compact.find('\n'), std::string::npos);
    EXPECT_NE(indented.find("\n  \"fighter1Id\""), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(compact), nlohmann::json::parse(indented));
    // Going through the indented form and back must give the identical text, which also covers the
    // order of the members.
    EXPECT_EQ(BattleNetworkResult::Parse(indented)->Compact(), compact);
}

TEST(CombatRecord, MissingMembersReadAsNullOrZero) {
    // The single hit is an empty object, so what is read from it can come only from defaults.
    auto battle = BattleNetworkResult::Parse(R"({"result": {"t": [{"tNum": 1, "hits": [{}]}]}})");
    EXPECT_FALSE(battle->Winner);
    EXPECT_FALSE(battle->Result->f1);
    const SerializedTurn& turn = battle->Result->t[0];
    EXPECT_FALSE(turn.eHit);
    EXPECT_FALSE(turn.hits[0].cou);
    EXPECT_EQ(turn.hits[0].dmg, 0);

    // Absence does not survive a write: members missing from the input come out as keys holding
    // null.
    nlohmann::json written = nlohmann::json::parse(battle->Compact());
    EXPECT_TRUE(written.at("player1Id").is_null());
    EXPECT_TRUE(written.at("player2Id").is_null());
    EXPECT_TRUE(written.at("result").at("t")[0].at("eHit").is_null());
}

TEST(CombatRecord, UsesThatShareAPayloadShowItsFinalValues) {
    auto fighter = std::make_shared<FighterData>();
    fighter->Id = "f-1";
    auto combat = std::make_shared<SerializedCombat>();
    combat->f1 = fighter;
    auto payload = std::make_shared<SkillPayload>();
    payload->i = 1;
    // The entry holds the payload's pointer and not its numbers. It is added while i is 1, yet is
    // written with i as 2 and f as 1.25, because the text is made only in Compact(), after both
    // changes.
    combat->s.push_back({"Meditation", fighter->Id, payload});
    payload->i = 2;
    payload->f = 1.25f;
    combat->s.push_back({"Meditation", fighter->Id, payload});
    fighter->Level = 9;  // the record holds the fighter itself, not a copy

    auto battle =
        BattleNetworkResult::Create(GameMode::QuickMatch, std::nullopt, "f-1", std::nullopt, "f-2", "f-1", combat);
    EXPECT_EQ(BattleNetworkResult::lastBattle, battle);
    nlohmann::json written = nlohmann::json::parse(battle->Compact());
    for (const auto& use : written.at("result").at("s")) {
        EXPECT_EQ(use.at("val").at("i"), 2);
        EXPECT_EQ(use.at("val").at("f"), 1.25);
    }
    EXPECT_EQ(written.at("result").at("f1").at("Level"), 9);
    EXPECT_NE(battle->Compact().find("\"f\":1.25"), std::string::npos);
}

}  // namespace
}  // namespace vashtel
