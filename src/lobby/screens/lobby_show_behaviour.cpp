#include "lobby/screens/lobby_show_behaviour.h"

#include "backend/catalogs/catalogs.h"
#include "backend/models/shared_models.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/overlays/panels.h"
#include "platform/scene/content.h"
#include "platform/scene/object.h"

namespace vashtel {

bool LobbyShowBehaviour::FighterRoseALevel() {
    const auto& result = LastCombatResult::Instance();
    return result.hasData && result.fighter && result.fighter->Level > SharedFighter().Level;
}

bool LobbyShowBehaviour::HasChild(const std::string& wanted) const {
    for (const auto& child : GetObject().Children()) {
        auto* node = child->GetComponent<BaseShowBehaviour>();
        if (node && node->command == wanted) return true;
    }
    return false;
}

bool LobbyShowBehaviour::HasScreen(const std::string& command) {
    auto* root = RootShowBehaviour::Instance();
    if (!root) return false;
    for (const auto& child : root->GetObject().Children()) {
        auto* node = child->GetComponent<BaseShowBehaviour>();
        if (node && node->command == command) return true;
    }
    return false;
}

void LobbyShowBehaviour::Awake() {
    // The lobby's screens show the catalogs' icons and names; they are read once, on the first visit.
    if (CharacterManager::Instance().Data().gameModeKeys.empty()) LoadCatalogs(Content::Path("catalogs"));
    // The screen to return to is the editor's default, even when the level-up steps open first.
    screenStack().clear();
    lastScreen() = defaultElement;
    // A scene without the level-up steps keeps its default rather than opening on nothing.
    if (FighterRoseALevel() && HasChild(kLevelUp)) defaultElement = kLevelUp;
    clearOnWake = false;
    RootShowBehaviour::Awake();
}

void LobbyShowBehaviour::Start() {
    RootShowBehaviour::Start();
    // The cover of the scene change that led here comes down once the lobby stands.
    if (UISceneTransition::Exists()) UISceneTransition::Instance().Hide();
    if (auto* audio = AudioManager::Instance()) audio->PlayLobbyMusic();
}

}  // namespace vashtel
