/*
 * Runs GameAnalyticsManager with a recording HTTP client and a scheduler that the tests step by
 * hand. An event passes through the collector and the connection and ends as part of a JSON batch
 * in http.sent, where the tests read it back. They start the services, set a session token and
 * then pause or quit before they look at the batches.
 */
#include "backend/analytics/game_analytics.h"

#include "platform/core/scheduler.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// An HTTP client that keeps the analytics batches it is given and answers them.
struct Batches : HttpClient {
    std::vector<nlohmann::json> sent;
    Task<HttpResponse> Send(HttpRequest request) override {
        sent.push_back(nlohmann::json::parse(request.body));
        co_return HttpResponse{200, "{}", {}};
    }
};

struct AnalyticsTest : ::testing::Test {
    // TearDown runs before the members are destroyed, so the process-wide scheduler stops while
    // the objects its work may refer to still exist.
    void TearDown() override { Scheduler::Shutdown(); }
    // Declaration order matters here: connection is built from http and collector from connection,
    // so each has to exist before its user and outlive it.
    Batches http;
    HostedConnection connection{http, "http://backend.test/"};
    ServicesCore core;
    AnalyticsCollector collector{connection};
    MobileAnalytics mobile;
    SocialService social;

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& batch : http.sent)
            for (const auto& event : batch["events"]) names.push_back(event["name"]);
        return names;
    }
    void StartServices() {
        // The task is held in a local so that it lives through both scheduler steps that bring the
        // services up.
        auto starting = core.Initialize({});
        Scheduler::Advance(0.02, 0.02);
        Scheduler::Advance(0.02, 0.02);
    }
};

TEST_F(AnalyticsTest, EventsSentBeforeTheServicesStartArriveFirstInOrder) {
    GameAnalyticsManager analytics(core, collector, mobile, social);
    analytics.QuickMatch();
    analytics.HouseLevelUp(6);
    analytics.HouseLevel6();
    EXPECT_EQ(analytics.PendingCount(), 3u);
    StartServices();
    ASSERT_TRUE(analytics.IsReady());
    analytics.LvlUpTovrin(5);
    connection.SetSessionToken("session");
    analytics.OnPause(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"QuickMatch", "LvlUpHouse", "HouseLevel6", "LvlUpTovrin"}));
    // Index 1 is the second event queued before the start, so its parameters came through the wait
    // intact.
    EXPECT_EQ(http.sent[0]["events"][1]["params"], nlohmann::json({{"levelHouse", 6}}));
    EXPECT_EQ(mobile.Events(), std::vector<std::string>{"app_open"});
}

TEST_F(AnalyticsTest, ASecondServiceStaysInertAndTheFirstKeepsItsQueue) {
    GameAnalyticsManager first(core, collector, mobile, social);
    first.FriendlyMatch();
    {
        // The inner scope destroys second before the checks, so its destructor too must leave the
        // registered instance and its queued event alone.
        GameAnalyticsManager second(core, collector, mobile, social);
        EXPECT_FALSE(second.IsInstance());
    }
    EXPECT_EQ(GameAnalyticsManager::Instance(), &first);
    EXPECT_EQ(first.PendingCount(), 1u);
}

TEST_F(AnalyticsTest, TheCombatSummaryKeepsItsKeysInOrder) {
    GameAnalyticsManager analytics(core, collector, mobile, social);
    StartServices();
    GameAnalyticsManager::CombatSummary summary;
    summary.equippedWeapon1 = "w1";
    summary.equippedWeapon2 = "w2";
    summary.levelTovrin = 4;
    analytics.Combat(summary);
    connection.SetSessionToken("session");
    analytics.OnQuit();
    auto params = http.sent.at(0)["events"][0]["params"];
    std::vector<std::string> keys;
    for (const auto& [key, value] : params.items()) keys.push_back(key);
    EXPECT_EQ(keys.front(), "ability1");
    EXPECT_EQ(keys.back(), "victory");
    // A weapon slot that the summary leaves unset is still sent, as an empty string.
    EXPECT_EQ(params["equippedWeapon3"], "");
    EXPECT_EQ(GameAnalyticsManager::MiniDump({{"a", 1}, {"b", "x"}}), "a:1, b:x");
}

TEST(Social, ActivatesOnceStarted) {
    SocialService social;
    SocialManager manager(social);
    manager.Awake();
    EXPECT_EQ(social.Activations(), 1);
    manager.Awake();
    EXPECT_EQ(social.Activations(), 2);
}

}  // namespace
}  // namespace vashtel
