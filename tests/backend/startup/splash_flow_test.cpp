/*
 * Runs the splash from Start() over a fake backend and a simulated clock and checks where it ends:
 * at the two buttons, in the onboarding, in the lobby or at a restart box. The fixture replaces
 * the controller's static hooks with ones that record boxes and scene loads, and the tests read
 * those lists. Time moves only when RunFor advances it, so the network and the saved session have
 * to be set up before Start().
 */
#include "backend/startup/splash_flow.h"

#include "backend/gateway/gateway_hooks.h"
#include "fake_backend.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using testing::FakeBackend;

// Frames of a quarter second, which add up exactly, so the checks fall on the frames.
void RunFor(double seconds) {
    for (double t = 0; t < seconds; t += 0.25) Scheduler::Advance(0.25, 0.25);
}

// The splash over the fake backend, with its box, its scene loads and the network under test control.
struct SplashTest : ::testing::Test {
    FakeBackend backend;
    FixedReachability network;
    std::vector<std::function<void()>> boxes;
    std::vector<std::string> scenes;
    // The scene holds the component and the fixture keeps only a reference, which must not be used
    // after Engine::Shutdown().
    SplashController& splash = Engine::ActiveScene().CreateObject("Splash").AddComponent<SplashController>();

    void SetUp() override {
        backend.gameData["Hashes"] = {{"data", {{{"key", "Statics"}, {"value", "s1"}}}}};
        backend.gameData["Statics"] = {{"MinVersion", "1.0"}};
        SplashController::reachability = &network;
        // The box does not close by itself. Its callback is stored, and a test plays the dismissal
        // by calling it.
        SplashController::showNoInternet = [this](std::function<void()> dismissed) { boxes.push_back(dismissed); };
        SplashController::loadScene = [this](std::string_view scene) { scenes.emplace_back(scene); };
    }
    void TearDown() override {
        // The hooks are static but point at or capture this fixture, so they have to be cleared
        // before it is destroyed.
        SplashController::reachability = nullptr;
        SplashController::showNoInternet = nullptr;
        SplashController::loadScene = nullptr;
        Engine::Shutdown();
    }
};

TEST_F(SplashTest, WithoutNetworkTheBoxOpensAfterMoreThanFiveSecondsAndAgainAfterEachDismissal) {
    network.reachable = false;
    splash.Start();
    RunFor(5.0);
    EXPECT_TRUE(boxes.empty()) << "exactly five seconds is not enough";
    // One more frame brings the wait to 5.25 seconds, the first frame past the limit.
    RunFor(0.25);
    ASSERT_EQ(boxes.size(), 1u);
    // A returning network alone does not move the flow on: GetStatics stays uncalled for a whole
    // second until the box is dismissed.
    network.reachable = true;
    RunFor(1.0);
    EXPECT_TRUE(backend.http.To("GetStatics").empty()) << "the flow waits for the box";
    boxes[0]();
    RunFor(1.0);
    EXPECT_TRUE(splash.IsShowed) << "a player without a saved session sees the two buttons";
    EXPECT_EQ(backend.http.To("functions/GetStatics").size(), 2u) << "the warm-up and the start-up call";
}

TEST_F(SplashTest, AGuestGoesToTheOnboardingAndASecondPressIsIgnored) {
    network.reachable = true;
    splash.Start();
    RunFor(0.5);
    ASSERT_TRUE(splash.IsShowed);
    // No frame runs between the three presses, so the later two arrive before the first can have
    // used any time. One guest sign-in, a closed account page and a single scene load show that
    // they had no effect.
    auto first = splash.ContinueAsGuest();
    auto second = splash.ContinueAsGuest();
    auto third = splash.UseExistingAccount();
    RunFor(1.0);
    EXPECT_EQ(backend.guests, 1);
    EXPECT_FALSE(backend.account->IsPageOpen());
    EXPECT_EQ(scenes, std::vector<std::string>{"SC_OnboardingCombat"});
}

TEST_F(SplashTest, AGuestMeetsTheAgeAndTermsWhenTheSceneHasThem) {
    int shown = 0;
    // The expression counts the call and is true from the first one on, which tells the controller
    // that the scene has the registration steps.
    SplashController::showRegistration = [&] { return ++shown > 0; };
    network.reachable = true;
    splash.Start();
    RunFor(0.5);
    auto guest = splash.ContinueAsGuest();
    RunFor(1.0);
    // The hook captures the local counter by reference, so it must be gone before the test
    // returns.
    SplashController::showRegistration = nullptr;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(backend.guests, 1) << "signed in before the steps, so their accept may go on to the fight";
    EXPECT_TRUE(scenes.empty()) << "the terms' accept loads the first fight, not the splash";
}

TEST_F(SplashTest, ASavedSessionIsResumedWithoutTheButtons) {
    // The stored token is what separates this player from the ones above, who get the buttons.
    // With a saved fighter and a selected index, the flow goes straight to the lobby.
    backend.credentials->Set("session.default", "token-guest");
    backend.save["Fighter0"] = ToJson(FighterData{});
    backend.save["Selected"] = 0;
    network.reachable = true;
    splash.Start();
    RunFor(1.0);
    EXPECT_FALSE(splash.IsShowed);
    EXPECT_EQ(scenes, std::vector<std::string>{"SC_Lobby"});
}

TEST_F(SplashTest, AFailedServicesStartShowsTheRestartBox) {
    std::vector<std::string> restarts;
    GatewayHooks::showRestartBox = [&](std::string text) { restarts.push_back(text); };
    // An empty object in place of the normal reply makes the services start fail. The player must
    // then get one box, and neither buttons nor a scene.
    backend.http.routes["functions/GetStatics"] = [](const HttpRequest&) { return testing::FakeHttp::Text("{}"); };
    network.reachable = true;
    splash.Start();
    RunFor(1.0);
    // Cleared before the ASSERT, because a failed ASSERT returns at once and would leave the
    // static hook referring to a dead local.
    GatewayHooks::showRestartBox = nullptr;
    ASSERT_EQ(restarts.size(), 1u);
    EXPECT_FALSE(splash.IsShowed);
    EXPECT_TRUE(scenes.empty());
}

TEST_F(SplashTest, AStoredRecordOfTheWrongShapeEndsInOneRestartBox) {
    std::vector<std::string> restarts;
    GatewayHooks::showRestartBox = [&](std::string text) { restarts.push_back(text); };
    backend.credentials->Set("session.default", "token-guest");
    // A string stands where a fighter object is expected, so reading the save fails after the
    // session has been resumed.
    backend.save["Fighter0"] = "not a fighter";
    backend.save["Selected"] = 0;
    network.reachable = true;
    splash.Start();
    RunFor(1.0);
    GatewayHooks::showRestartBox = nullptr;
    EXPECT_EQ(restarts.size(), 1u);
    EXPECT_TRUE(scenes.empty());
    // The failure must also end the flow; a splash that stayed busy would be stuck behind its box.
    EXPECT_FALSE(splash.IsBusy());
}

TEST_F(SplashTest, AModuleErrorDuringTheStartShowsOnlyItsOwnBox) {
    std::vector<std::string> restarts;
    GatewayHooks::showRestartBox = [&](std::string text) { restarts.push_back(text); };
    backend.credentials->Set("session.default", "token-guest");
    backend.Module("GetServerTime", [](const HttpRequest&) {
        // The box shows the text between the tags, so the message arrives as plain "Maintenance".
        // Comparing the whole list also proves that no general restart box is added to it.
        return testing::FakeHttp::Json({{"reason", "ScriptError"}, {"message", "<zvq>Maintenance</zvq>"}}, 422);
    });
    network.reachable = true;
    splash.Start();
    RunFor(1.0);
    GatewayHooks::showRestartBox = nullptr;
    EXPECT_EQ(restarts, std::vector<std::string>{"Maintenance"});
}

TEST(RegisterSteps, TheAgePickerAndTheTermsButton) {
    UIRegisterAge age;
    EXPECT_EQ(age.ageToString(), "-");
    EXPECT_FALSE(age.interactiveButton());
    age.ageScrollbar(0);
    EXPECT_EQ(age.ageToString(), "3");
    age.ageScrollbar(1);
    EXPECT_EQ(age.ageToString(), "60+");
    // Moving back to the start shows "-" again, but the button stays enabled: having moved the
    // scrollbar unlocks it, not the age now shown.
    age.ageScrollbar(UIRegisterAge::kStart);
    EXPECT_EQ(age.ageToString(), "-");
    EXPECT_TRUE(age.interactiveButton());

    UIRegisterTermsandConds terms;
    EXPECT_FALSE(terms.interactiveButton());
    // Only position 0 unlocks the button; 0.2 is not close enough.
    terms.termsScrollbar(0.2f);
    EXPECT_FALSE(terms.interactiveButton());
    terms.termsScrollbar(0);
    EXPECT_TRUE(terms.interactiveButton());
}

}  // namespace
}  // namespace vashtel
