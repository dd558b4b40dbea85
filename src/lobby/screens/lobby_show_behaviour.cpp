#include "lobby/screens/lobby_show_behaviour.h"

#include "backend/catalogs/catalogs.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/models/shared_models.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/overlays/panels.h"
#include "platform/core/log.h"
#include "platform/scene/content.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace vashtel {

bool LobbyShowBehaviour::FighterRoseALevel() {
    const auto& result = LastCombatResult::Instance();
    return result.hasData && result.fighter && result.fighter->Level > SharedFighter().Level;
}

namespace {

bool HasChildScreen(Object& root, const std::string& command) {
    for (const auto& child : root.Children()) {
        auto* node = child->GetComponent<BaseShowBehaviour>();
        if (node && node->command == command) return true;
    }
    return false;
}

}  // namespace

bool LobbyShowBehaviour::HasScreen(const std::string& command) {
    auto* root = RootShowBehaviour::Instance();
    return root && HasChildScreen(root->GetObject(), command);
}

void LobbyShowBehaviour::Awake() {
    // The lobby's screens show the catalogs' icons and names; they are read once, on the first visit.
    if (CharacterManager::Instance().Data().gameModeKeys.empty()) LoadCatalogs(Content::Path("catalogs"));
    // The screen to return to is the editor's default, even when the level-up steps open first.
    screenStack().clear();
    lastScreen() = defaultElement;
    // A scene without the level-up steps keeps its default rather than opening on nothing.
    if (FighterRoseALevel() && HasChildScreen(GetObject(), kLevelUp)) defaultElement = kLevelUp;
    clearOnWake = false;
    RootShowBehaviour::Awake();
}

void LobbyShowBehaviour::Start() {
    RootShowBehaviour::Start();
    // The cover of the scene change that led here comes down once the lobby stands.
    if (UISceneTransition::Exists()) UISceneTransition::Instance().Hide();
    if (auto* audio = AudioManager::Instance()) audio->PlayLobbyMusic();
}

Task<> LobbyShowBehaviour::FakeCombat() {
    try {
        co_await CloudFunctions::TestCombat(true);
    } catch (const std::exception& error) {
        Log::Error("[ZVQ] FakeCombat: {}", error.what());
        co_return;
    }
    // Straight to the lobby, without the cover of a scene change: this is a developer's shortcut.
    Engine::LoadScene("SC_Lobby");
}

}  // namespace vashtel
