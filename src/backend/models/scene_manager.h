#pragma once

#include "platform/core/task.h"

#include <functional>
#include <string>
#include <string_view>

namespace vashtel {

// The game's scenes; each scene's name is its member's name.
enum class Scenes : int {
    SC_Splash,
    SC_OnboardingCombat,
    SC_Creation,
    SC_Lobby,
    SC_Combat,
    SC_Recruitment,
    SC_Combat_Replay
};

std::string_view SceneName(Scenes scene);

// Changes scenes by their member, refusing to reload the one that is active, except for the restart,
// which always starts the game again from the splash scene.
class SceneManager {
public:
    static void LoadGameScene(Scenes scene);
    static void LoadGameScene(std::string_view sceneName);
    static void LoadGameSceneAsync(Scenes scene);
    static void LoadGameSceneAsync(std::string_view sceneName);
    // The change with a pause of transitionTime before and after it, for a cover to fade over; it
    // replaces the active scene too, and calls callbackFinish (when given) once the second pause is over.
    static Task<> LoadGameSceneAsync(std::string sceneName, std::function<void()> callbackFinish);
    static inline int transitionTime = 1000;  // milliseconds
    // Loads the splash scene even when it is the active one, so that an error box's restart works there.
    static void Restart();
    // Throws std::out_of_range for a scene that is not a member.
    static Scenes CurrentSceneName();
};

}  // namespace vashtel

namespace vashtel {

// Small text checks of the app shell.
struct Utilities {
    // One at sign, no white space and a dot in the domain, which is tested in its ASCII form.
    static bool IsValidEmail(std::string_view email);
};

}  // namespace vashtel
