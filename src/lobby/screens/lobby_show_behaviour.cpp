#include "lobby/screens/lobby_show_behaviour.h"

#include "foundation/audio/audio_manager.h"

namespace vashtel {

void LobbyShowBehaviour::Start() {
    RootShowBehaviour::Start();
    if (auto* audio = AudioManager::Instance()) audio->PlayLobbyMusic();
}

}  // namespace vashtel
