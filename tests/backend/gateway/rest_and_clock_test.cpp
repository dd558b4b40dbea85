/*
 * Checks the REST calls of CloudFunctions and the clock that places the game in the league week. A
 * REST call that gets no usable result gives an empty optional and does not fail its task, and
 * only a lost answer is tried again. The clock adds an offset measured from the server to the
 * device's time, and both the end of the week and the opening of the leagues are worked out from
 * that sum.
 */
#include "backend/gateway/cloud_functions.h"

#include "fake_backend.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using testing::Drive;
using testing::FakeBackend;
using testing::FakeHttp;

struct RestTest : ::testing::Test {
    FakeBackend backend;
    std::vector<std::string> busy;
    void SetUp() override {
        CloudFunctions::OnCallModule = [this](bool show, bool spin) {
            busy.push_back(fmt::format("{}:{}", show, spin));
        };
    }
};

TEST_F(RestTest, ThreeLostAttemptsShowTheBlockerOnceAndGiveNull) {
    backend.http.routes["functions/GetBucket"] = [](const HttpRequest&) -> HttpResponse { FakeHttp::Unreachable(); };
    double start = Scheduler::RealTime();
    auto task = CloudFunctions::GetBucket("L1T0_3");
    Drive(task);
    ASSERT_TRUE(task.IsDone());
    // Three lost attempts end in an empty value and leave the error flag unset, so a caller has to
    // test the optional to notice them.
    EXPECT_FALSE(task.Result().has_value());
    EXPECT_EQ(backend.http.To("functions/GetBucket").size(), 3u);
    EXPECT_NEAR(Scheduler::RealTime() - start, 2.0, 0.11);
    EXPECT_EQ(busy, (std::vector<std::string>{"true:true", "false:true"}));
    EXPECT_FALSE(CloudFunctions::IsError);
}

TEST_F(RestTest, RequestsCarryTheKeysAndTheEnvironmentLast) {
    CloudFunctions::env = "qwl";
    // The caller's env is replaced by the static one. The ordered JSON keeps an existing key in
    // its place, so env stays ahead of a; without arguments the body holds env alone.
    auto task = CloudFunctions::Back4AppCall("Echo", nlohmann::ordered_json{{"env", "old"}, {"a", 1}}, false);
    auto bare = CloudFunctions::Back4AppCall("Echo", std::nullopt, false);
    auto requests = backend.http.To("functions/Echo");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]->url, "http://rest.test/functions/Echo");
    EXPECT_EQ(requests[0]->body, R"({"env":"qwl","a":1})");
    EXPECT_EQ(requests[1]->body, R"({"env":"qwl"})");
    HttpHeaders expected = {{"Content-Type", "application/json"},
                            {"X-Parse-Application-Id", "app-id"},
                            {"X-Parse-REST-API-Key", "rest-key"}};
    // The whole list is compared, so the order counts and an extra header would fail the test.
    EXPECT_EQ(requests[0]->headers, expected);
}

TEST_F(RestTest, AnswersWithoutAResultGiveNullWithoutARetry) {
    // All four answers arrive but hold nothing to use: an error status, a body that is not JSON, a
    // null result, and data that is text in place of rows. Each gets one request, and the task is
    // done without any waiting.
    for (auto answer : {FakeHttp::Json({{"code", 141}, {"error", "boom"}}, 400), FakeHttp::Text("<html>"),
                        FakeHttp::Json({{"result", nullptr}}), FakeHttp::Json({{"result", {{"data", "rows"}}}})}) {
        // Emptied each round so that the count below belongs to this answer alone.
        backend.http.sent.clear();
        backend.http.routes["functions/GetFightersRanking"] = [answer](const HttpRequest&) { return answer; };
        auto task = CloudFunctions::GetFightersRanking(-1);
        ASSERT_TRUE(task.IsDone());
        EXPECT_FALSE(task.Result().has_value()) << answer.body;
        EXPECT_EQ(backend.http.sent.size(), 1u);
    }
}

TEST_F(RestTest, AWarmUpSendsProductionWithoutAnEnvironmentAndNeverFails) {
    CloudFunctions::env = "";
    backend.http.routes["functions/GetStatics"] = [](const HttpRequest&) -> HttpResponse { FakeHttp::Unreachable(); };
    // The argument is in milliseconds and becomes a request timeout of 12 seconds. The task is
    // done at once although the backend cannot be reached, and the busy indicator is never raised.
    auto task = CloudFunctions::WarmUpBack4App(12000);
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.HasFailed());
    auto body = nlohmann::json::parse(backend.http.sent.back().body);
    EXPECT_EQ(body["env"], "prd");
    EXPECT_EQ(body["warmup"], true);
    EXPECT_EQ(backend.http.sent.back().timeout, 12.0);
    EXPECT_TRUE(busy.empty());
}

// The server clock on a device clock that the test sets.
struct ClockTest : ::testing::Test {
    FakeBackend backend;
    DateTime device = MakeDateTime(2026, 3, 1, 23, 59, 30);  // a Sunday
    void SetUp() override {
        // The source reads the fixture's field, so a test sets the time by assigning device; it
        // must be removed before the fixture goes.
        WallClock::SetSource([this] { return device; });
    }
    void TearDown() override { WallClock::SetSource(nullptr); }
};

TEST_F(ClockTest, TheWeekEndsAtMondayMidnightAndLeaguesOpenAtTwo) {
    // The first case is 30 seconds before Monday. At midnight the count starts again at 168 hours
    // and the leagues close until 02:00: 01:59:59 is 7199 seconds into the week and still closed,
    // one second later they open. Saturday noon leaves 36 hours.
    struct Case {
        DateTime now;
        TimeSpan left;
        bool open;
    } cases[] = {
        {MakeDateTime(2026, 3, 1, 23, 59, 30), std::chrono::seconds(30), true},
        {MakeDateTime(2026, 3, 2, 0, 0, 0), std::chrono::hours(24 * 7), false},
        {MakeDateTime(2026, 3, 2, 1, 59, 59), std::chrono::hours(24 * 7) - std::chrono::seconds(7199), false},
        {MakeDateTime(2026, 3, 2, 2, 0, 0), std::chrono::hours(24 * 7 - 2), true},
        {MakeDateTime(2026, 3, 7, 12, 0, 0), std::chrono::hours(36), true},
    };
    for (const auto& c : cases) {
        device = c.now;
        EXPECT_EQ(CloudFunctions::GetTimeUntilEndOfTheWeek(), c.left) << ToIso8601(c.now);
        EXPECT_EQ(CloudFunctions::IsLeagueActive(), c.open) << ToIso8601(c.now);
    }
}

TEST_F(ClockTest, AFastDeviceClockFollowsTheServerOnceMeasured) {
    // The device runs three hours fast: it shows Monday 01:00 while the server is at Sunday 22:00.
    device = MakeDateTime(2026, 3, 2, 1, 0, 0);
    // By the device's own time it is in the two closed hours of Monday, so the league looks shut
    // until the offset is known.
    EXPECT_FALSE(CloudFunctions::IsLeagueActive());
    backend.ModuleAnswer("GetServerTime", "2026-03-01T22:00:00.000Z");
    CloudFunctions::module = std::make_shared<VashtelServicesBindings>(*backend.moduleCalls);
    auto task = CloudFunctions::GetServerTime();
    ASSERT_TRUE(task.IsDone());
    // Sunday 22:00 less Monday 01:00 is minus three hours. Added to the device's time it gives
    // Sunday 22:00 again, so the league is open and two hours are left.
    EXPECT_EQ(CloudFunctions::serverTimeOffset, -std::chrono::hours(3));
    EXPECT_TRUE(CloudFunctions::IsLeagueActive());
    EXPECT_EQ(CloudFunctions::GetTimeUntilEndOfTheWeek(), std::chrono::hours(2));

    // Text that is not a time fails the task, and the offset measured before stays in use.
    backend.ModuleAnswer("GetServerTime", "yesterday");
    auto broken = CloudFunctions::GetServerTime();
    EXPECT_TRUE(broken.HasFailed());
    EXPECT_EQ(CloudFunctions::serverTimeOffset, -std::chrono::hours(3));
}

TEST_F(ClockTest, TheLeagueCheckTakesTheFightersRowOrKeepsWhatItHad) {
    CombatResultResponse response;
    response.fighter = FighterData{};
    response.fighter->Idx = 1;
    // The test keeps its own pointer to this object, so the check below can tell that the fighter
    // still has the very same league.
    auto kept = std::make_shared<LeagueDesc>();
    kept->score = 99;
    response.fighter->league = kept;

    backend.http.routes["functions/GetFightersRanking"] = [](const HttpRequest&) { return FakeHttp::Text("broken"); };
    // CheckLeague writes its finding into the response it is given, so the response has to live
    // until the task is done.
    auto missing = CloudFunctions::CheckLeague(response);
    ASSERT_TRUE(missing.IsDone());
    EXPECT_EQ(response.fighter->league, kept);

    backend.http.routes["functions/GetFightersRanking"] = [](const HttpRequest&) {
        return FakeHttp::Json(
            {{"result",
              {{"data",
                {{{"fighterIdx", 0}, {"bucket", "L9T9_9"}, {"position", 5}, {"score", 1}},
                 {{"fighterIdx", 1}, {"bucket", "L2T1_7"}, {"position", 0}, {"score", 40}, {"zone", 3}}}}}}});
    };
    auto found = CloudFunctions::CheckLeague(response);
    ASSERT_TRUE(found.IsDone());
    // The row is picked by fighterIdx and not by its place in the list: the first row belongs to
    // fighter 0 and is passed over. Position 0 from the server becomes 1 here.
    EXPECT_EQ(response.fighter->league->Bucket, "L2T1_7");
    EXPECT_EQ(response.fighter->league->position, 1);
    EXPECT_EQ(response.fighter->league->score, 40);
    EXPECT_EQ(nlohmann::json::parse(backend.http.sent.back().body)["fighterIdx"], 1);
}

}  // namespace
}  // namespace vashtel
