#include "backend/models/scene_manager.h"

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

#include <array>
#include <stdexcept>

namespace vashtel {

namespace {
constexpr std::array<std::string_view, 7> kNames = {"SC_Splash", "SC_OnboardingCombat", "SC_Creation",     "SC_Lobby",
                                                    "SC_Combat", "SC_Recruitment",      "SC_Combat_Replay"};

bool IsActive(std::string_view name) { return Engine::ActiveScene().Name() == name; }
}  // namespace

std::string_view SceneName(Scenes scene) { return kNames.at(static_cast<std::size_t>(scene)); }

void SceneManager::LoadGameScene(Scenes scene) { LoadGameScene(SceneName(scene)); }
void SceneManager::LoadGameSceneAsync(Scenes scene) { LoadGameSceneAsync(SceneName(scene)); }

void SceneManager::LoadGameScene(std::string_view sceneName) {
    if (IsActive(sceneName)) {
        Log::Warning("La escena {} ya está cargada.", sceneName);
        return;
    }
    Engine::LoadScene(std::string(sceneName));
}

void SceneManager::LoadGameSceneAsync(std::string_view sceneName) {
    if (IsActive(sceneName)) {
        Log::Warning("La escena {} ya está cargada.", sceneName);
        return;
    }
    [[maybe_unused]] Task<> loading = Engine::LoadSceneAsync(std::string(sceneName));
}

void SceneManager::Restart() { Engine::LoadScene(std::string(SceneName(Scenes::SC_Splash))); }

Scenes SceneManager::CurrentSceneName() {
    const std::string& name = Engine::ActiveScene().Name();
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Scenes>(i);
    throw std::out_of_range("La escena '" + name + "' no está mapeada en Scenes.");
}

}  // namespace vashtel
