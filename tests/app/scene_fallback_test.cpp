/*
 * Loads scenes through the game's scene builder with its fallback and checks what ends up in the
 * active scene. One test asks for a scene without content and expects the cover, one restart box
 * and one logged error; the other loads an existing scene and expects no fallback.
 */
#include "app/game.h"
#include "backend/gateway/gateway_hooks.h"
#include "foundation/binding/content_binding.h"
#include "log_lines.h"
#include "platform/core/log.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// Scenes that others are still building must not stop the game: loading one that is missing ends in
// the restart box over the cover, never in a crash or an empty window.
class SceneFallback : public ::testing::Test {
protected:
    // Types, bindings and graphics content are set up once for the suite; the builder, log
    // listener and hook are renewed for each test.
    static void SetUpTestSuite() {
        RegisterGameTypes();
        ContentBinding::Install();
        Graphics::LoadContent();
    }
    void SetUp() override {
        Engine::SetSceneBuilder(BuildSceneOrRestartBox);
        CollectLogLines(errors, LogLevel::Error);
        GatewayHooks::showRestartBox = [this](const std::string& text) { boxes.push_back(text); };
    }
    void TearDown() override {
        // The hook captures this fixture, which is destroyed after each test, so it must be gone
        // before then.
        GatewayHooks::showRestartBox = nullptr;
        Log::SetListener(nullptr);
        Engine::SetSceneBuilder(nullptr);
        Engine::Shutdown();
    }
    static void Frames(int count) {
        // The 1.0 keeps the division in floating point; 1 / 60 in integers would give frames of
        // zero length.
        for (int i = 0; i < count; ++i) Engine::Frame(1.0 / 60);
    }
    std::vector<std::string> errors;
    std::vector<std::string> boxes;
};

TEST_F(SceneFallback, AMissingSceneShowsTheRestartBoxOverTheCover) {
    Engine::LoadScene("SC_Recruitment_Missing");
    Frames(3);
    EXPECT_EQ(Engine::ActiveScene().Name(), "SC_Recruitment_Missing");
    EXPECT_NE(Engine::ActiveScene().Root().FindDeep("SceneFailed"), nullptr);
    EXPECT_NE(Engine::ActiveScene().Root().FindDeep("MessageBox"), nullptr);
    ASSERT_EQ(boxes.size(), 1u) << "one box, once the scene's own message box is awake";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("SC_Recruitment_Missing"), std::string::npos);
}

TEST_F(SceneFallback, AnExistingSceneBuildsAsItsContentSays) {
    Engine::LoadScene("SC_Splash");
    Frames(2);
    EXPECT_NE(Engine::ActiveScene().Root().FindDeep("Guest"), nullptr);
    EXPECT_EQ(Engine::ActiveScene().Root().FindDeep("SceneFailed"), nullptr);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace vashtel
