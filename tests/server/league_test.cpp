/*
 * Plays the weekly leagues through server calls and checks enrolment, scoring, closing hours,
 * season results and the filling of buckets. Most tests make a fighter of level 5, then read the
 * ranking or fight, move the clock and look at the outcome. Passing Monday is followed by a
 * ranking read, which closes the old week and enters the fighter in the new one, before its prize
 * is examined or claimed. The helpers work on the fixture's current player and clock, so making a
 * new player redirects the later calls. Where play would give an uncertain result, a test edits
 * the stored league entry instead.
 */
#include "backend/records/rest_records.h"
#include "server_fixture.h"

namespace vashtel::server::testing {
namespace {

class LeagueTest : public ServerTest {
protected:
    // A player whose fighter has just reached the level that opens leagues.
    void LeaguePlayer() {
        NewPlayer();
        Patch([](PlayerState& state) {
            state.fighters[0]["Level"] = 5;
            state.fighters[0]["XP"] = 72;
        });
    }

    // Reading the ranking has effects: it enters a fighter of level 5 in the current week and
    // closes a finished one. Some tests call it for that alone and drop the result.
    Json Ranking() {
        return Rest("GetFightersRanking", {{"playerId", playerId_}, {"fighterIdx", -1}})["result"]["data"];
    }

    // Each match asks for opponents afresh and uploads a finished record against the first one. A
    // refusal therefore shows in the returned upload answer, not in the matchmaking. The opponent
    // is a reference into the matchmaking answer, which must stay alive until the record is built.
    Answer LeagueMatch(bool win) {
        auto found = Call("MatchMakingLeague", Json::object());
        const Json& opponent = found.json["items"][0];
        Json record = Combat(2, playerId_, Fighter(0), opponent["playerId"], opponent["fighter"], win);
        return Call("UploadCombat", {{"json", record.dump()}});
    }
};

// No headers, one header alone, and both with a wrong second value must all give 401. The later
// calls pass no headers of their own and rely on what the helper sends.
TEST_F(LeagueTest, RestFunctionsCheckBothHeaders) {
    for (const auto& headers : std::vector<httplib::Headers>{
             {},
             {{"X-Parse-Application-Id", "Hv0JcEp3RlC1cOi9CfV8eRf6RxN2vBy5PbZ5lQx8"}},
             {{"X-Parse-Application-Id", "Hv0JcEp3RlC1cOi9CfV8eRf6RxN2vBy5PbZ5lQx8"}, {"X-Parse-REST-API-Key", "x"}}}) {
        EXPECT_EQ(Post("/functions/GetStatics", Json::object(), {}, headers).status, 401);
    }
    Json statics = Rest("GetStatics", {{"version", "0.1.0"}, {"random", 1.5}, {"env", "prd"}, {"warmup", true}});
    EXPECT_EQ(statics["result"]["data"]["env"], "prd");
    EXPECT_EQ(statics["result"]["data"]["ads"], true);
    EXPECT_EQ(Rest("NoSuchFunction", Json::object())["error"], "no such function");
}

TEST_F(LeagueTest, AFighterJoinsAFullBucketAtLevelFive) {
    NewPlayer();
    // At level 1 the list is empty, not an error. Raising the level alone is enough for the next
    // read to return a row.
    EXPECT_TRUE(Ranking().empty());
    Patch([](PlayerState& state) { state.fighters[0]["Level"] = 5; });
    Json rows = Ranking();
    ASSERT_EQ(rows.size(), 1u);
    RankingsResponse::RankingData row;
    FromJson(rows[0], row);
    EXPECT_EQ(row.fighterIdx, 0);
    EXPECT_EQ(row.rewards, false);
    EXPECT_EQ(row.bucket->rfind("L0T0_", 0), 0u);
    // The row's bucket text goes on after a '|', while GetBucket takes the part before it. The
    // last check of this test compares that same leading part.
    std::string bucket = row.bucket->substr(0, row.bucket->find('|'));

    Json board = Rest("GetBucket", {{"bucket", bucket}})["result"];
    EXPECT_GT(board.size(), 24u);
    bool mine = false;
    for (const auto& entry : board) {
        LeaderboardEntry parsed;
        FromJson(entry, parsed);
        // Eight separators mean nine fields in the meta text. A changed count would shift the
        // fields for a reader that splits it by position.
        EXPECT_EQ(std::count(parsed.meta->begin(), parsed.meta->end(), '|'), 8) << *parsed.meta;
        mine = mine || parsed.playerId == playerId_;
    }
    EXPECT_TRUE(mine);
    // The computer-run fighters' scores grow through the week.
    clock_.Advance(std::chrono::days(4));
    Json later = Rest("GetBucket", {{"bucket", bucket}})["result"];
    int before = 0, after = 0;
    for (const auto& entry : board) before += entry["score"].get<int>();
    for (const auto& entry : later) after += entry["score"].get<int>();
    EXPECT_GT(after, before);
    // A second fighter of another player lands in the same bucket.
    std::string first = playerId_;
    LeaguePlayer();
    EXPECT_EQ(Ranking()[0]["bucket"].get<std::string>().substr(0, bucket.size()), bucket);
}

TEST_F(LeagueTest, LeagueMatchesSpendTicketsAndMovePoints) {
    LeaguePlayer();
    auto found = Call("MatchMakingLeague", Json::object());
    ASSERT_EQ(found.json["items"].size(), 4u);
    auto won = LeagueMatch(true);
    ASSERT_EQ(won.status, 200) << won.text;
    // The scores run 20, 8, 0: a win gives 20 and a loss takes 12, but the second loss finds 8
    // left. The reported points are the change really applied, so that loss shows -8 and not -12.
    EXPECT_EQ(won.json["leagueResult"]["playerPoints"], 20);
    EXPECT_EQ(won.json["fighter"]["DailyRewards"]["leagueTickets"], 5);
    auto lost = LeagueMatch(false);
    EXPECT_EQ(lost.json["leagueResult"]["playerScore"], 8);
    auto lostAgain = LeagueMatch(false);
    EXPECT_EQ(lostAgain.json["leagueResult"]["playerScore"], 0);  // never below zero
    EXPECT_EQ(lostAgain.json["leagueResult"]["playerPoints"], -8);
    Patch([](PlayerState& state) { state.fighters[0]["DailyRewards"]["leagueTickets"] = 0; });
    EXPECT_EQ(LeagueMatch(true).Code(), "NoTickets");
}

TEST_F(LeagueTest, LeaguesCloseForTheFirstTwoHoursOfTheWeek) {
    clock_.Set(Monday() - std::chrono::hours(11));  // Monday 01:00
    LeaguePlayer();
    auto found = Call("MatchMakingLeague", Json::object());
    // Matchmaking still answers during the closed hours; the upload is what gets refused. The same
    // record is accepted at exactly 02:00, so the refusal does not use it up and the closing hour
    // itself counts as open.
    const Json& opponent = found.json["items"][0];
    Json record = Combat(2, playerId_, Fighter(0), opponent["playerId"], opponent["fighter"], true);
    EXPECT_EQ(Call("UploadCombat", {{"json", record.dump()}}).Code(), "LeagueClosed");
    clock_.Advance(std::chrono::hours(1));
    EXPECT_EQ(Call("UploadCombat", {{"json", record.dump()}}).status, 200);
}

TEST_F(LeagueTest, TheSeasonEndsWithAZoneAPrizeAndANewTier) {
    LeaguePlayer();
    // Six wins a day all week long put the fighter far ahead of every computer-run rival.
    for (int day = 0; day < 6; ++day) {
        // Six fights match the six tickets a new day brings, so a seventh would be refused. Six
        // days give the 36 wins checked below and end on Sunday, while the season is still
        // running.
        for (int fight = 0; fight < 6; ++fight) ASSERT_EQ(LeagueMatch(true).status, 200);
        clock_.Advance(std::chrono::days(1));
    }
    EXPECT_EQ(Call("ClaimSeason", {{"fighterIdx", 0}}).json["hasData"], false);
    clock_.Advance(std::chrono::days(1));  // the next Monday
    Json row = Ranking()[0];
    EXPECT_EQ(row["rewards"], true);
    EXPECT_EQ(row["league"], "L0T1");
    // The gems are read before the claim so that the prize of 20 can be told apart from the
    // balance. The claim reports the finished season, L0T0 with place 0 as the first, although the
    // ranking already shows the new tier. Claiming again finds no data and the rewards flag goes
    // out.
    int gems = Dojo()["Gems"];
    auto claim = Call("ClaimSeason", {{"fighterIdx", 0}});
    ASSERT_EQ(claim.status, 200);
    EXPECT_EQ(claim.json["hasData"], true);
    EXPECT_EQ(claim.json["league"], "L0T0");
    EXPECT_EQ(claim.json["position"], 0);
    EXPECT_EQ(claim.json["zone"], 0);
    EXPECT_EQ(claim.json["win"], 36);
    EXPECT_EQ(claim.json["dojo"]["Gems"], gems + 20);
    EXPECT_EQ(Call("ClaimSeason", {{"fighterIdx", 0}}).json["hasData"], false);
    EXPECT_EQ(Ranking()[0]["rewards"], false);
}

TEST_F(LeagueTest, ASeasonChestNamesItsBoxAndHoldsItsContents) {
    LeaguePlayer();
    // Enters the fighter in this week; without an entry there would be no season to close seven
    // days later.
    Ranking();
    clock_.Advance(std::chrono::days(7));
    Ranking();  // closes the week
    // Second place of the lowest tier pays a chest; the reward line must say which one.
    auto pending = backend_->Store().PendingSeason(Fighter(0)["Id"]);
    ASSERT_TRUE(pending);
    // Places count from 0, so 1 is second. The result is written over the closed but unclaimed
    // entry because the real place depends on the rivals' scores.
    pending->finalPosition = 1;
    pending->finalZone = 1;
    backend_->Store().SaveLeagueEntry(*pending);
    auto claim = Call("ClaimSeason", {{"fighterIdx", 0}});
    ASSERT_EQ(claim.status, 200);
    ASSERT_EQ(claim.json["rewards"].size(), 1u);
    const Json& line = claim.json["rewards"][0];
    EXPECT_EQ(line["type"], 17);
    EXPECT_EQ(line["amount"], 4);
    EXPECT_FALSE(claim.json["lootbox"].empty());
}

TEST_F(LeagueTest, AFighterThatLosesEverythingDescends) {
    clock_.Set(Monday() + std::chrono::days(7));
    LeaguePlayer();
    // The fighter plays one tier up, as if promoted the week before, and never wins.
    Ranking();
    auto entry = backend_->Store().LatestLeagueEntry(Fighter(0)["Id"]);
    ASSERT_TRUE(entry);
    // Steps count tiers across leagues, three to a league: step 1 is L0T1 and step 4 is L1T1,
    // since 4 = 3 x 1 + 1. With no wins the fighter falls from step 1 back to L0T0, and zone 5
    // marks the descent.
    entry->step = 1;
    backend_->Store().SaveLeagueEntry(*entry);
    clock_.Advance(std::chrono::days(7));
    Json row = Ranking()[0];
    EXPECT_EQ(row["league"], "L0T0");
    EXPECT_EQ(Call("ClaimSeason", {{"fighterIdx", 0}}).json["zone"], 5);
}

TEST_F(LeagueTest, AFullBucketOpensTheNextAndBotsStayOutOfRankings) {
    Storage& store = backend_->Store();
    std::string first = store.OpenBucket(3000, 4, 40);
    EXPECT_EQ(first, "L1T1_3000.1");
    for (int i = 0; i < 40; ++i) {
        LeagueEntry entry;
        entry.fighterId = "f-" + std::to_string(i);
        entry.playerId = "p-" + std::to_string(i);
        entry.week = 3000;
        entry.step = 4;
        // Asking for a bucket takes no place in it; saving the entry does. The fortieth request
        // sees 39 saved entries and still gets the first bucket, and the next request after that
        // save opens number 2. Step 5 counts its own buckets from 1.
        entry.bucket = store.OpenBucket(3000, 4, 40);
        EXPECT_EQ(entry.bucket, first);
        store.SaveLeagueEntry(entry);
    }
    EXPECT_EQ(store.OpenBucket(3000, 4, 40), "L1T1_3000.2");
    EXPECT_EQ(store.OpenBucket(3000, 5, 40), "L1T2_3000.1");

    auto bots = store.FightersNear(20, 40, "", 1);
    ASSERT_EQ(bots.size(), 1u);
    ASSERT_TRUE(bots[0].isBot);
    EXPECT_TRUE(
        Rest("GetFightersRanking", {{"playerId", bots[0].playerId}, {"fighterIdx", -1}})["result"]["data"].empty());
}

}  // namespace
}  // namespace vashtel::server::testing
