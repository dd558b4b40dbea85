/*
 * Exercises the save, load, game-data and analytics routes and the debug calls. What a client
 * saves lands in the default access class, while the house that Dojo() returns is the backend's
 * own copy, so the same key can hold two different values. The session token decides whose data is
 * read.
 */
#include "server/crypto.h"
#include "server_fixture.h"

namespace vashtel::server::testing {
namespace {

using CloudSaveTest = ServerTest;

TEST_F(CloudSaveTest, TheClientWritesOnlyItsDefaultClass) {
    NewPlayer();
    Json house = Dojo();
    ASSERT_EQ(Post("/cloud-save/save", {{"items", {{"Dojo", {{"Gems", 999999}}}, {"Note", "mine"}}}}, token_).status,
              200);
    // Saving under the key Dojo succeeds but leaves the real house alone; the 999999 Gems come
    // back only from the default class.
    EXPECT_EQ(Dojo(), house);
    auto own = Post("/cloud-save/load", {{"keys", {"Dojo", "Note", "Missing"}}, {"access", "default"}}, token_);
    EXPECT_EQ(own.json["items"]["Note"], "mine");
    EXPECT_EQ(own.json["items"]["Dojo"]["Gems"], 999999);
    // An unknown key is left out of the answer instead of coming back as null or failing the load.
    EXPECT_FALSE(own.json["items"].contains("Missing"));
    EXPECT_EQ(Post("/cloud-save/load", {{"keys", {"Dojo"}}, {"access", "server"}}, token_).status, 400);
    EXPECT_EQ(Post("/cloud-save/load", {{"keys", {"Dojo"}}}, "").status, 401);

    // Another player's data is out of reach, whatever the keys.
    std::string mine = playerId_;
    NewPlayer();
    EXPECT_NE(Dojo()["Name"], house["Name"]);
    EXPECT_EQ(Post("/cloud-save/load", {{"keys", {"Note"}}, {"access", "default"}}, token_).json["items"],
              Json::object());
}

TEST_F(CloudSaveTest, CacheableServesEveryTableWithItsHash) {
    Guest();
    auto hashes = Post("/cloud-save/game-data", {{"item", "Cacheable"}, {"keys", {"Hashes"}}}, token_);
    ASSERT_EQ(hashes.status, 200);
    const Json& list = hashes.json["items"]["Hashes"]["data"];
    ASSERT_EQ(list.size(), 12u);
    std::vector<std::string> names;
    // The names are taken from the hash list, so the request covers exactly the tables it
    // announces.
    for (const auto& entry : list) names.push_back(entry["key"]);
    auto tables = Post("/cloud-save/game-data", {{"item", "Cacheable"}, {"keys", names}}, token_);
    for (const auto& entry : list) {
        std::string name = entry["key"];
        EXPECT_TRUE(tables.json["items"].contains(name)) << name;
        // The hash covers the table's text as the backend holds it. Hashing the parsed JSON
        // written out again could give other bytes.
        EXPECT_EQ(entry["value"], Sha256Hex(backend_->Tables().Texts().at(name))) << name;
    }
    EXPECT_EQ(tables.json["items"]["Statics"]["MaxEnergy"], 30);
    EXPECT_EQ(Post("/cloud-save/game-data", {{"item", "Other"}, {"keys", {"Hashes"}}}, token_).status, 404);
}

TEST_F(CloudSaveTest, AnalyticsEventsNeedASession) {
    Guest();
    // The second event has no params and is still accepted; below, an event without a name is
    // refused.
    Json events = {{"events", {{{"name", "QuickMatch"}, {"params", {{"level", 1}}}}, {{"name", "combat"}}}}};
    EXPECT_EQ(Post("/analytics/events", events, token_).status, 200);
    EXPECT_EQ(Post("/analytics/events", events).status, 401);
    EXPECT_EQ(Post("/analytics/events", {{"events", {{{"params", 1}}}}}, token_).status, 400);
}

TEST_F(CloudSaveTest, DebugEndpointsAnswerWhereTheConsoleIs) {
    NewPlayer();
    std::string token = token_;
    Stop();
    Start(true);
    // The session outlives the restart, so the old token goes on as the same player.
    token_ = token;
    auto test = Call("TestCombat", {{"win", true}});
    ASSERT_EQ(test.status, 200) << test.text;
    EXPECT_EQ(test.json["isWinner"], true);
    EXPECT_EQ(test.json["fighter"]["XP"], 4);
    EXPECT_EQ(test.json["fighter"]["DailyRewards"]["energy"], 30);  // made up, so free
    ASSERT_EQ(Call("ResetAccount", Json::object()).status, 200);
    // An empty result means that none of the three keys is stored any more. The session stays, as
    // the same token makes a new house next.
    EXPECT_TRUE(Protected({"Dojo", "Fighter0", "Selected"}).empty());
    ASSERT_EQ(Call("CreateDojo", {{"banner", {1, 2, 3, 4, 5, 6}}, {"language", "es"}}).status, 200);
    ASSERT_EQ(Call("DeletePlayerData", Json::object()).status, 200);
    EXPECT_TRUE(Protected({"Dojo"}).empty());
}

}  // namespace
}  // namespace vashtel::server::testing
