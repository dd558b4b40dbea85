/*
 * Tests rewarded ads by moving the scheduler's clock by hand over a simulated mediation. Creating
 * a manager starts a load, a shown ad finishes its task once closed, and the reward callback
 * records what the player received. Timing is part of each expectation, so the durations passed to
 * RunFor matter.
 */
#include "backend/ads/ads_manager.h"

#include "platform/core/scheduler.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// Advances in steps of 0.1, so 0.6 seconds is six steps and timers fire in between as they would
// over frames.
void RunFor(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) Scheduler::Advance(0.1, 0.1);
}

struct AdsTest : ::testing::Test {
    // The scheduler is shared by the process; work still waiting in it must not reach the next
    // test.
    void TearDown() override { Scheduler::Shutdown(); }
    AdMediation mediation;
    std::vector<std::string> rewards;
    // Stores each call as name and amount, so one comparison checks both the content and the
    // number of rewards.
    AdsManager::OnRewardedCallback Record() {
        return [this](const std::string& name, int amount) { rewards.push_back(fmt::format("{}:{}", name, amount)); };
    }
};

TEST_F(AdsTest, AnAdWatchedToTheEndGrantsItsRewardAndTheNextOneLoads) {
    AdsManager ads(mediation, "508112937", "", "unit", "device");
    RunFor(0.6);
    ASSERT_TRUE(ads.IsAdReady());
    auto watching = ads.ShowRewarded(Record());
    RunFor(5.2);
    EXPECT_FALSE(watching.IsDone()) << "the ad stays until the player closes it";
    mediation.CloseAd();
    RunFor(0.2);
    EXPECT_TRUE(watching.IsDone());
    EXPECT_EQ(rewards, std::vector<std::string>{"Reward:1"});
    RunFor(0.6);
    EXPECT_TRUE(ads.IsAdReady()) << "closing starts the next load";
}

TEST_F(AdsTest, ClosingEarlyGrantsNothing) {
    AdsManager ads(mediation, "508112937", "", "unit", "device");
    RunFor(0.6);
    auto watching = ads.ShowRewarded(Record());
    RunFor(2.0);
    mediation.CloseAd();
    RunFor(0.2);
    EXPECT_TRUE(watching.IsDone());
    EXPECT_TRUE(rewards.empty());
}

TEST_F(AdsTest, WithoutAnAdTheCallbackHearsUnavailableAtOnce) {
    AdsManager ads(mediation, "", "", "unit", "device");
    auto watching = ads.ShowRewarded(Record());
    // No time has passed since the call, so the callback ran inside it.
    EXPECT_TRUE(watching.IsDone());
    EXPECT_EQ(rewards, std::vector<std::string>{"UNAVAILABLE:0"});
}

TEST_F(AdsTest, AFailedLoadIsTriedAgainFiveSecondsLaterAndNeverTwiceAtOnce) {
    // Has to come before the manager is created, because that already starts the first load.
    mediation.FailNextLoad();
    AdsManager ads(mediation, "508112937", "", "unit", "device");
    ads.Preload();
    EXPECT_TRUE(ads.IsLoadingAd());
    RunFor(0.6);
    EXPECT_FALSE(ads.IsAdReady());
    // About 5.2 seconds have passed in all, but the failure came partway through the first 0.6, so
    // its five seconds are not over yet. Another 0.5 passes that mark.
    RunFor(4.6);
    EXPECT_FALSE(ads.IsLoadingAd()) << "no retry before five seconds have passed";
    RunFor(0.5);
    EXPECT_TRUE(ads.IsLoadingAd()) << "the retry comes five seconds after the failure";
    RunFor(0.6);
    EXPECT_TRUE(ads.IsAdReady());
}

}  // namespace
}  // namespace vashtel
