#include "server/rules/progression.h"
#include "server/rules/bots.h"
#include "server/rules/lootboxes.h"
#include "server/storage.h"
#include "server_fixture.h"

#include <set>

namespace vashtel::server::testing {
namespace {

using ProgressionTest = ServerTest;

// What the first tutorials expect to find, whether the player wins every fight or loses every one.
TEST_F(ProgressionTest, TheFirstLevelsBringPointsALeagueAndASpiritWinOrLose) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "winning" : "losing");
        NewPlayer(2, 5);
        EXPECT_EQ(Fighter(0)["Weapons"].size(), 2u);
        int points = 0;
        bool league = false, spirit = false;
        for (int fight = 0; Fighter(0)["Level"] < 6 && fight < 60; ++fight) {
            auto answer = QuickMatch(0, win);
            ASSERT_EQ(answer.status, 200) << answer.text;
            clock_.Advance(std::chrono::hours(1));
            int level = answer.json["fighter"]["Level"];
            if (level == 4) points = answer.json["fighter"]["AttributePoints"];
            if (level == 5)
                league =
                    !Rest("GetFightersRanking", {{"playerId", playerId_}, {"fighterIdx", 0}})["result"]["data"].empty();
            if (level == 6)
                for (const auto& owned : answer.json["fighter"]["Spirits"])
                    spirit = spirit || owned["id"] == "sp_goblin";
        }
        EXPECT_EQ(points, 3);
        EXPECT_TRUE(league);
        EXPECT_TRUE(spirit);
    }
}

TEST_F(ProgressionTest, BoxesPayDuplicatesInCurrency) {
    NewPlayer();
    Patch([this](PlayerState& state) {
        Json& fighter = state.fighters[0];
        for (const auto& row : backend_->Tables().Table("Weapons")["data"])
            if (row["Active"] == true && !progression::Owns(fighter["Weapons"], row["ID"]))
                fighter["Weapons"].push_back({{"id", row["ID"]}, {"lvl", 1}});
        for (const auto& row : backend_->Tables().Table("Spirits")["data"])
            fighter["Spirits"].push_back({{"id", row["ID"]}, {"lvl", 1}});
        state.dojo["Level"] = 5;
        state.dojo["ClaimedLevel"] = 4;
    });
    Json before = Dojo();
    auto claim = Call("ClaimDojo", {{"fighterIdx", 0}});
    ASSERT_EQ(claim.status, 200) << claim.text;
    EXPECT_EQ(claim.json["rewards"][0]["type"], 17);
    const Json& box = claim.json["lootbox"];
    ASSERT_GE(box.size(), 2u);
    long long metals = 0, prisms = 0, coins = 0;
    for (std::size_t i = 0; i < box.size(); ++i) {
        const Json& line = box[i];
        int type = line["type"];
        // An owned item still shows as itself, marked, with its payment right after it.
        if (type == 4 || type == 5) {
            EXPECT_TRUE(line["repeated"].get<bool>()) << "an item already owned was given again";
            ASSERT_LT(i + 1, box.size());
            EXPECT_EQ(box[i + 1]["type"], type == 4 ? 25 : 26);
            EXPECT_EQ(box[i + 1]["id"], line["id"]);
        }
        if (type == 25 || type == 26) EXPECT_TRUE(line["repeated"].get<bool>());
        if (type == 2 || type == 25) metals += line["amount"].get<int>();
        if (type == 3 || type == 26) prisms += line["amount"].get<int>();
        if (type == 1 || type == 27) coins += line["amount"].get<int>();
    }
    EXPECT_EQ(claim.json["dojo"]["Metals"], before["Metals"].get<long long>() + metals);
    EXPECT_EQ(claim.json["dojo"]["Prisms"], before["Prisms"].get<long long>() + prisms);
    EXPECT_EQ(claim.json["dojo"]["Coins"], before["Coins"].get<long long>() + coins);
    EXPECT_EQ(Fighter(0)["Weapons"].size(), 40u);
}

// Each of the first five level-ups brings a chest one rarity above the last, announced by a line
// whose amount is the chest's number; its first item has the chest's rarity.
TEST_F(ProgressionTest, TheFirstFiveLevelsEachBringAChestOfTheNextRarity) {
    NewPlayer();
    std::vector<int> rarities;
    for (int fight = 0; Fighter(0)["Level"] < 6 && fight < 60; ++fight) {
        int before = Fighter(0)["Level"];
        auto answer = QuickMatch(0, true);
        ASSERT_EQ(answer.status, 200) << answer.text;
        clock_.Advance(std::chrono::hours(1));
        if (answer.json["fighter"]["Level"] == before) continue;
        const Json* line = nullptr;
        for (const auto& reward : answer.json["rewards"])
            if (reward["type"] == 17) line = &reward;
        ASSERT_NE(line, nullptr) << answer.json["rewards"].dump();
        int box = (*line)["amount"];
        EXPECT_EQ(box, 6 + static_cast<int>(rarities.size()));
        ASSERT_TRUE(answer.json["lootbox"].is_array() && !answer.json["lootbox"].empty());
        // The level-2 chest holds a new weapon, which the weapon lesson right after it has equipped.
        if (rarities.empty()) {
            EXPECT_EQ(answer.json["lootbox"][0]["type"], 4) << answer.json["lootbox"].dump();
            EXPECT_FALSE(answer.json["lootbox"][0].value("repeated", false));
        }
        rarities.push_back(answer.json["lootbox"][0]["rarity"]);
    }
    EXPECT_EQ(rarities, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ProgressionTest, AHouseChestIsAnnouncedByItsNumber) {
    NewPlayer();
    Patch([](PlayerState& state) {
        state.dojo["Level"] = 5;
        state.dojo["ClaimedLevel"] = 4;
    });
    auto claim = Call("ClaimDojo", {{"fighterIdx", 0}});
    ASSERT_EQ(claim.status, 200) << claim.text;
    EXPECT_EQ(claim.json["rewards"][0]["type"], 17);
    EXPECT_EQ(claim.json["rewards"][0]["amount"], 5);
}

// The boxes opened straight on the rules, for fighters of every class grown as computer-run ones are.
class LootboxDraw : public ::testing::Test {
protected:
    Json Fighter(int classType) { return bots::GrowFighter(ctx_, 5, 0, classType); }

    GameTables tables_ = GameTables::Load((ProjectRoot() / "content/tables").string());
    ManualClock clock_{Monday()};
    SeededRandom random_{11};
    Storage world_{":memory:"};
    PlayerState player_{.dojo = Json::object()};
    Context ctx_{tables_, clock_, random_, world_, player_};
};

// Gift and fight chests hold every kind of item the tables offer, skills and attires among them, and
// their first item always has the box's own rarity, so that the chest opens after its own taps.
TEST_F(LootboxDraw, MixedBoxesHoldEveryKindAtTheBoxsRarity) {
    std::set<int> kinds;
    for (int box : {6, 7, 8, 9, 10, 12, 13}) {
        for (int i = 0; i < 150; ++i) {
            Json fighter = Fighter(i % 4);
            Json lines = lootboxes::Open(ctx_, fighter, box);
            ASSERT_FALSE(lines.empty());
            if (box <= 10) EXPECT_EQ(lines[0]["rarity"], lootboxes::Rarity(box)) << lines.dump();
            kinds.insert(lines[0]["type"].get<int>());
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{2, 3, 4, 5, 6, 7, 11}));
}

// A box gives an item the fighter lacks while its rarity has one, and pays a duplicate only after.
TEST_F(LootboxDraw, ABoxGivesAnItemTheFighterLacksBeforeADuplicate) {
    Json fighter = Fighter(0);
    // The fighter owns every common weapon but one.
    std::string lacking;
    for (const auto& row : tables_.Table("Weapons")["data"]) {
        if (!row.value("Active", true) || row.value("Rarity", 0) != 0) continue;
        std::string id = row["ID"];
        if (progression::Owns(fighter["Weapons"], id)) continue;
        if (lacking.empty())
            lacking = id;
        else
            fighter["Weapons"].push_back({{"id", id}, {"lvl", 1}});
    }
    ASSERT_FALSE(lacking.empty());
    Json lines = lootboxes::Open(ctx_, fighter, 6);
    EXPECT_EQ(lines[0]["id"], lacking);
    EXPECT_FALSE(lines[0].value("repeated", false));
    Json again = lootboxes::Open(ctx_, fighter, 6);
    EXPECT_TRUE(again[0].value("repeated", false));
}

// The tomes hold a skill (the class tome one of the fighter's class) and the stylist's chest an
// attire of the fighter's species, given to the fighter.
TEST_F(LootboxDraw, TomesHoldSkillsAndTheStylistsChestAnAttire) {
    for (int classType = 0; classType < 4; ++classType) {
        SCOPED_TRACE(classType);
        Json fighter = Fighter(classType);
        Json general = lootboxes::Open(ctx_, fighter, 2);
        EXPECT_EQ(general[0]["type"], 7);
        EXPECT_EQ((*tables_.Skill(general[0]["id"].get<std::string>()))["ClassType"], 4);
        Json own = lootboxes::Open(ctx_, fighter, 3);
        EXPECT_EQ(own[0]["type"], 6);
        EXPECT_EQ((*tables_.Skill(own[0]["id"].get<std::string>()))["ClassType"], classType);
        EXPECT_TRUE(progression::Owns(fighter["Skills"], own[0]["id"]));
        Json attire = lootboxes::Open(ctx_, fighter, 11);
        ASSERT_EQ(attire[0]["type"], 11) << attire.dump();
        EXPECT_EQ((*tables_.Attire(attire[0]["id"].get<std::string>()))["Specie"],
                  fighter["CharacterData"]["SpecieIdx"]);
        EXPECT_TRUE(progression::Owns(fighter["Wardrobe"], attire[0]["id"]));
    }
}

}  // namespace
}  // namespace vashtel::server::testing
