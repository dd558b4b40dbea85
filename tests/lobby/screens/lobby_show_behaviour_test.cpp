#include "lobby/screens/lobby_show_behaviour.h"
#include "backend/models/shared_models.h"
#include "foundation/audio/audio_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// The lobby's root starts the lobby music once, and a second lobby keeps it running.
TEST(LobbyRoot, StartsTheLobbyMusicAndKeepsItAcrossLobbies) {
    Object& services = Engine::PersistentScene().CreateObject("Audio");
    auto& audio = services.AddComponent<AudioManager>();
    Engine::ActiveScene().CreateObject("Root").AddComponent<LobbyShowBehaviour>();
    for (int i = 0; i < 90; ++i) Engine::Frame(1 / 60.0);  // past the one-second fade in
    ASSERT_NE(audio.MusicSource()->Clip(), nullptr);
    EXPECT_EQ(std::filesystem::path(audio.MusicSource()->Clip()->Name()).stem(), "LobbyMusic");
    EXPECT_TRUE(audio.MusicSource()->IsPlaying());

    Engine::ActiveScene().CreateObject("Again").AddComponent<LobbyShowBehaviour>();
    Engine::Frame(1 / 60.0);
    EXPECT_EQ(audio.QueuedMusic(), 0u);
    Engine::Shutdown();
}

// A root with the main screen and, when asked, the level-up steps, woken after a combat whose
// answer carries the fighter at the given level.
std::string FirstScreen(int levelAfter, bool hasData, bool withLevelUp) {
    SharedFighter().Level = 3;
    auto& result = LastCombatResult::Instance();
    result.hasData = hasData;
    result.fighter.emplace().Level = levelAfter;
    Object& object = Engine::ActiveScene().CreateObject("Root");
    object.SetActive(false);
    for (const char* command : {"MainScreen", "LevelUp"}) {
        if (!withLevelUp && std::string(command) == "LevelUp") continue;
        object.CreateChild(command).AddComponent<ScreenShowBehaviour>().command = command;
    }
    auto& root = object.AddComponent<LobbyShowBehaviour>();
    root.defaultElement = "MainScreen";
    BaseShowBehaviour::screenStack().push_back("Fighter");
    object.SetActive(true);
    Engine::Frame(1 / 60.0);
    EXPECT_TRUE(BaseShowBehaviour::screenStack().empty());
    EXPECT_EQ(BaseShowBehaviour::lastScreen(), std::optional<std::string>("MainScreen"));
    std::string first = root.defaultElement;
    Engine::Shutdown();
    return first;
}

TEST(LobbyRoot, OpensOnTheLevelUpStepsOnlyAfterALevelGained) {
    EXPECT_EQ(FirstScreen(5, true, true), "LevelUp") << "two levels open the steps once";
    EXPECT_EQ(FirstScreen(3, true, true), "MainScreen");
    EXPECT_EQ(FirstScreen(4, false, true), "MainScreen") << "no combat since start";
    EXPECT_EQ(FirstScreen(4, true, false), "MainScreen") << "a scene without the steps keeps its default";
    // The answer would outlive the test and open the next test's lobby on the steps.
    LastCombatResult::Instance().hasData = false;
    LastCombatResult::Instance().fighter.reset();
}

}  // namespace
}  // namespace vashtel
