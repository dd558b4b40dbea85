/*
 * Loads the lobby scene from real content and drives it by clicking its buttons. Tests change the
 * shared Lobby() model, call Raise() and run a frame before they look at the widgets, or tap a
 * button and look at the open path and the model. Warnings and errors logged on the way are
 * gathered, and TearDown fails the test if there are any.
 */
#include "lobby/screens/main_screen.h"

#include "app/game.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/binding/content_binding.h"
#include "foundation/navigation/show_behaviour.h"
#include "foundation/overlays/overlay_types.h"
#include "foundation/widgets/widget_types.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// The real lobby scene over the baked content, driven by its buttons.
class MainScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Every screen of the house stands in the lobby scene, so every type of the game is known.
        RegisterGameTypes();
        Graphics::LoadContent();
        Engine::SetSceneBuilder(ContentLoader::BuildScene);
        ContentBinding::Install();
        Log::SetConsole(false);
        // Listens before the scene loads, so a warning during loading fails the test as well. It
        // captures this and is taken out in TearDown before the engine shuts down.
        Log::SetListener([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) problems.emplace_back(line);
        });
        // The model is shared by the tests, so a mode or energy left by the last one would
        // otherwise carry over.
        Lobby() = LobbyModel{};
        Engine::LoadScene("SC_Lobby");
        Frames(3);
    }
    void TearDown() override {
        Log::SetListener(nullptr);
        Engine::Shutdown();
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Frame(0.05);
    }
    // Finds the object by name at any depth, then takes the first button on or under it.
    static Button& ButtonOf(const char* name) {
        Object* found = Engine::ActiveScene().Root().FindDeep(name);
        EXPECT_NE(found, nullptr) << name;
        return *found->GetComponentInChildren<Button>(true);
    }
    // The two frames let the click's effect reach the screen before the test looks.
    static void Tap(const char* name) {
        ButtonOf(name).Click();
        Frames(2);
    }
    static bool Shown(const char* path) { return RootShowBehaviour::Instance()->IsActive(path); }

    std::vector<std::string> problems;
};

TEST_F(MainScreen, PlayIsOfferedOnlyWithTheEnergyOfOneBattle) {
    Lobby().energy = Lobby().statics.EnergyPerBattle;
    Lobby().Raise();
    Frames(1);
    EXPECT_TRUE(ButtonOf("Play").Interactable());
    Lobby().energy -= 1;
    Lobby().Raise();
    Frames(1);
    EXPECT_FALSE(ButtonOf("Play").Interactable());
}

TEST_F(MainScreen, TheModeChooserSetsTheModeAndEachInfoClosesItsOwnPath) {
    Tap("GameMode");
    ASSERT_TRUE(Shown("MainScreen.GameMode"));
    Tap("LeagueInfo");
    EXPECT_TRUE(Shown("MainScreen.GameMode.LeagueInfo"));
    ButtonOf("LeagueInfoPopup").Click();  // the popup's close button is its first button
    Frames(2);
    EXPECT_FALSE(Shown("MainScreen.GameMode.LeagueInfo"));
    EXPECT_TRUE(Shown("MainScreen.GameMode"));

    Tap("League");
    // Choosing a mode both sets it and closes the chooser.
    EXPECT_EQ(Lobby().mode, GameMode::LeagueMatch);
    EXPECT_FALSE(Shown("MainScreen.GameMode"));
}

TEST_F(MainScreen, AFighterWithoutLeagueFallsBackToQuickMatches) {
    Lobby().mode = GameMode::LeagueMatch;
    Lobby().hasLeague = false;
    Lobby().Raise();
    Frames(1);
    EXPECT_EQ(Lobby().mode, GameMode::QuickMatch);
    // The fallback is not a one-time correction: tapping League still leaves the mode at quick
    // matches.
    Tap("GameMode");
    Tap("League");
    EXPECT_EQ(Lobby().mode, GameMode::QuickMatch);
}

}  // namespace
}  // namespace vashtel
