/*
 * Checks two actions for testers that restart the game: ResetApp signs out but keeps the session,
 * and ClearAccount also drops the session and wipes the preferences. The fixture starts each test
 * signed in on the splash scene, over a fake backend. The new scene is looked for after the next
 * Engine::Frame.
 */
#include "backend/startup/debug_options.h"

#include "backend/models/scene_manager.h"
#include "fake_backend.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using testing::Drive;
using testing::FakeBackend;

// The testers' actions on the splash scene itself, where a plain scene load would be refused.
struct DebugOptionsTest : ::testing::Test {
    FakeBackend backend;
    // Declared after backend because its path lies in the backend's folder.
    Preferences preferences{backend.folder / "preferences.json"};

    void SetUp() override {
        Engine::SetSceneBuilder([](Scene&) {});
        SceneManager::LoadGameScene(Scenes::SC_Splash);
        Engine::Frame(0);
        auto signIn = CloudFunctions::AnonymouslySignIn();
        // Runs the sign-in task before its result is checked; both tests need a signed-in player
        // to sign out.
        Drive(signIn);
        ASSERT_TRUE(CloudFunctions::IsSignedIn());
    }
    void TearDown() override {
        Engine::SetSceneBuilder(nullptr);
        Engine::Shutdown();
    }
};

TEST_F(DebugOptionsTest, ResetAppSignsOutKeepingTheSessionAndStartsTheSplashAgain) {
    Scene* before = &Engine::ActiveScene();
    DebugOptions::ResetApp();
    EXPECT_FALSE(CloudFunctions::IsSignedIn());
    EXPECT_TRUE(backend.authentication->SessionTokenExists()) << "the next start resumes the same player";
    Engine::Frame(0);
    // The scene has the same name before and after, so only a different address shows that it was
    // built again. The old pointer is compared but not followed, as its scene may be gone.
    EXPECT_NE(&Engine::ActiveScene(), before);
    EXPECT_EQ(Engine::ActiveScene().Name(), "SC_Splash");
}

TEST_F(DebugOptionsTest, ClearAccountForgetsTheSessionAndEveryPreference) {
    preferences.SetString("Settings", "{}");
    preferences.SetString("TutorialData", "Tutorial_T1|");
    preferences.SetInt("VideoSeen_intro", 1);
    Scene* before = &Engine::ActiveScene();
    DebugOptions::ClearAccount(preferences);
    EXPECT_FALSE(CloudFunctions::IsSignedIn());
    EXPECT_FALSE(backend.authentication->SessionTokenExists());
    for (const char* key : {"Settings", "TutorialData", "VideoSeen_intro"})
        EXPECT_FALSE(preferences.HasKey(key)) << key;
    // Opens the same file through a new object, which sees what is on disk and not what the first
    // one holds in memory.
    EXPECT_FALSE(Preferences(preferences.File()).HasKey("TutorialData")) << "the wipe is saved";
    Engine::Frame(0);
    EXPECT_NE(&Engine::ActiveScene(), before);
}

}  // namespace
}  // namespace vashtel
