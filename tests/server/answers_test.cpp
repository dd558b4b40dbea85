/*
 * Sends module calls through the server fixture and parses each answer into the record type the
 * client uses for it. One guest session runs through the whole test, so the order of calls
 * matters: the house is made first, then a fighter, and the later calls work on fighter slot 0. A
 * status other than 200 or an exception while parsing becomes an assertion failure that carries
 * the answer's text.
 */
#include "backend/records/responses.h"
#include "server_fixture.h"

namespace vashtel::server::testing {
namespace {

using AnswersTest = ServerTest;

template <class T>
::testing::AssertionResult Reads(const Answer& answer) {
    // Checked before parsing, so a refused call is reported by its own text and not as a field
    // that failed to read.
    if (answer.status != 200) return ::testing::AssertionFailure() << answer.text;
    try {
        T record;
        // A record passes when this returns without throwing; the values it read are not compared.
        FromJson(answer.json, record);
    } catch (const std::exception& error) {
        return ::testing::AssertionFailure() << error.what() << " in " << answer.text;
    }
    return ::testing::AssertionSuccess();
}

// Every record answer of the module reads into the client's record of that answer, the empty cases too.
TEST_F(AnswersTest, EveryRecordAnswerReadsAsTheClientsRecord) {
    Guest();
    EXPECT_TRUE(Reads<GetFighterStatsResponse>(Call("GetFighterStats", {{"ClassType", 0}, {"NumStats", 4}})));
    EXPECT_TRUE(Reads<DojoDataResponse>(Call("CreateDojo", {{"banner", {1, 2, 3, 4, 5, 6}}, {"language", "en"}})));
    // The same call again, now that the house exists, must still give a full record.
    EXPECT_TRUE(Reads<DojoDataResponse>(Call("CreateDojo", {{"banner", {1, 2, 3, 4, 5, 6}}, {"language", "en"}})));
    Json fighter = AddFighter(0, 1, "Toro");
    EXPECT_TRUE(Reads<DojoDataResponse>(Call("ChangeDojo", {{"Name", "Red Hall"}, {"Banner", {1, 1, 1, 1, 1, 1}}})));
    EXPECT_TRUE(Reads<MatchMakingResponse>(Call("MatchMaking", {{"Count", 4}})));
    auto houses = Call("MatchMakingDojos", {{"name", "a"}, {"number", 3}});
    EXPECT_TRUE(Reads<MatchMakingResponse>(houses));
    EXPECT_TRUE(
        Reads<FightersResponse>(Call("GetFightersByPlayerId", {{"playerId", houses.json["items"][0]["playerId"]}})));
    EXPECT_TRUE(Reads<CombatResultResponse>(QuickMatch(0, true)));
    EXPECT_TRUE(Reads<ClaimSeasonResponse>(Call("ClaimSeason", {{"fighterIdx", 0}})));
    EXPECT_TRUE(Reads<BuyResponse>(Call("BuyHard", {{"buyableItem", 2}})));
    EXPECT_TRUE(Reads<BuyResponse>(Call("PlayAds", {{"buyableItem", 2}})));
    EXPECT_TRUE(Reads<FighterData>(Call("EquipWeapons", {{"fighterIdx", 0}, {"weaponsIds", Json::array()}})));
    EXPECT_TRUE(Reads<FighterData>(Call("EquipSpirit", {{"fighterIdx", 0}, {"spiritId", nullptr}})));
    EXPECT_TRUE(Reads<FighterData>(Call("EquipWardrobe", {{"fighterIdx", 0}, {"skinId", "Base"}})));
    // Gives the next calls something to spend or claim: a point for UpgradeStat, Metals for
    // UpgradeWeapon and a second house level for ClaimDojo.
    Patch([](PlayerState& state) {
        state.fighters[0]["AttributePoints"] = 1;
        state.fighters[0]["Level"] = 5;
        state.dojo["Metals"] = 100;
        state.dojo["Level"] = 2;
    });
    EXPECT_TRUE(Reads<UpgradeStatResponse>(Call("UpgradeStat", {{"fighterIdx", 0}, {"stat", 2}})));
    EXPECT_TRUE(Reads<ItemLevelUpResult>(
        Call("UpgradeWeapon", {{"fighterIdx", 0}, {"weaponId", fighter["Weapons"][0]["id"]}})));
    EXPECT_TRUE(Reads<ClaimDojoResponse>(Call("ClaimDojo", {{"fighterIdx", 0}})));
    EXPECT_TRUE(Reads<MatchMakingLeagueResponse>(Call("MatchMakingLeague", Json::object())));
    // This answer is plain text and not a record, so only its length is checked.
    EXPECT_EQ(Call("GetFighterRandomName", {{"language", "es"}}).text.size() >= 3, true);
}

}  // namespace
}  // namespace vashtel::server::testing
