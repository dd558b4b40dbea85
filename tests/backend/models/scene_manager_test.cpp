/*
 * Checks scene changes through the engine's own frames. A load is only requested by the call and
 * takes effect in the next frame, so the tests step the engine before looking at the active scene.
 * Comparing scene addresses shows whether a scene was really rebuilt under the same name.
 */
#include "backend/models/scene_manager.h"

#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

struct SceneManagerTest : ::testing::Test {
    void SetUp() override {
        // Scenes are built empty, so no content is needed to load them by name.
        Engine::SetSceneBuilder([](Scene&) {});
    }
    void TearDown() override {
        Engine::SetSceneBuilder(nullptr);
        Engine::Shutdown();
    }
};

TEST_F(SceneManagerTest, TheActiveSceneIsNotLoadedAgainButTheRestartIs) {
    SceneManager::LoadGameScene(Scenes::SC_Combat_Replay);
    Engine::Frame(0);
    EXPECT_EQ(Engine::ActiveScene().Name(), "SC_Combat_Replay");
    EXPECT_EQ(SceneManager::CurrentSceneName(), Scenes::SC_Combat_Replay);

    SceneManager::LoadGameScene(Scenes::SC_Splash);
    Engine::Frame(0);
    SceneManager::LoadGameScene(Scenes::SC_Splash);
    EXPECT_FALSE(Engine::IsLoadingScene()) << "the active scene is refused";
    Scene* before = &Engine::ActiveScene();
    SceneManager::Restart();
    EXPECT_TRUE(Engine::IsLoadingScene());
    Engine::Frame(0);
    EXPECT_NE(&Engine::ActiveScene(), before) << "the restart reloads the splash scene";

    SceneManager::LoadGameScene("Elsewhere");
    Engine::Frame(0);
    // Any name can be loaded, but only the listed ones translate back to a Scenes value.
    EXPECT_THROW(SceneManager::CurrentSceneName(), std::out_of_range);
}

TEST_F(SceneManagerTest, TheTransitionPausesBeforeAndAfterTheChangeThenCallsBack) {
    SceneManager::LoadGameScene(Scenes::SC_Splash);
    Engine::Frame(0);
    Scene* before = &Engine::ActiveScene();
    int finished = 0;
    auto change = SceneManager::LoadGameSceneAsync("SC_Splash", [&] { ++finished; });
    // After 0.9 seconds the old scene is still there; by 1.2 it is replaced, and by 2.3 the second
    // pause is over and the callback has run once.
    for (int i = 0; i < 9; ++i) Engine::Frame(0.1);
    EXPECT_EQ(&Engine::ActiveScene(), before) << "nothing changes before the first pause is over";
    for (int i = 0; i < 3; ++i) Engine::Frame(0.1);
    EXPECT_NE(&Engine::ActiveScene(), before) << "the active scene is replaced as well";
    EXPECT_EQ(finished, 0);
    for (int i = 0; i < 11; ++i) Engine::Frame(0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(change.IsDone());
}

}  // namespace
}  // namespace vashtel
