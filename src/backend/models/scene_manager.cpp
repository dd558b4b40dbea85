/*
 * Switches the engine between scenes by name, and at the end checks e-mail addresses. The
 * overloads that take a member look its name up in kNames and pass it to those that take text,
 * which leave an active scene alone. CurrentSceneName reads the same array backwards, from the
 * active scene's name to its position.
 */
#include "backend/models/scene_manager.h"

#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

#include <array>
#include <stdexcept>

namespace vashtel {

namespace {
// Indexed by the enum's value, so the order must follow Scenes: SC_Lobby is 3 and sits in the
// fourth place.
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

// The name is taken by value because the coroutine still needs it after the first wait, when a
// caller's string may be gone.
Task<> SceneManager::LoadGameSceneAsync(std::string sceneName, std::function<void()> callbackFinish) {
    // Dividing by 1000.0 keeps fractions of a second: 250 waits 0.25, where integer division would
    // give 0.
    co_await WaitRealtime(transitionTime / 1000.0);
    co_await Engine::LoadSceneAsync(std::move(sceneName));
    co_await WaitRealtime(transitionTime / 1000.0);
    if (callbackFinish) callbackFinish();
}

void SceneManager::Restart() { Engine::LoadScene(std::string(SceneName(Scenes::SC_Splash))); }

Scenes SceneManager::CurrentSceneName() {
    const std::string& name = Engine::ActiveScene().Name();
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Scenes>(i);
    throw std::out_of_range("La escena '" + name + "' no está mapeada en Scenes.");
}

}  // namespace vashtel

#include <idn2.h>

#include <regex>

namespace vashtel {

bool Utilities::IsValidEmail(std::string_view email) {
    if (email.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) return false;
    auto at = email.find('@');
    if (at == std::string_view::npos) return false;
    std::string domain(email.substr(at + 1));
    char* ascii = nullptr;
    if (domain.empty() || idn2_to_ascii_8z(domain.c_str(), &ascii, IDN2_NONTRANSITIONAL) != IDN2_OK) return false;
    std::string normalised = std::string(email.substr(0, at + 1)) + ascii;
    idn2_free(ascii);
    static const std::regex pattern(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)", std::regex::icase);
    return std::regex_match(normalised, pattern);
}

}  // namespace vashtel
