#include "lobby/screens/lobby_show_behaviour.h"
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

}  // namespace
}  // namespace vashtel
