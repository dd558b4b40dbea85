#include "backend/startup/debug_options.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/models/scene_manager.h"
#include "build_settings.h"

namespace vashtel {

void DebugOptions::Register(DebugConsole& console, Preferences& preferences) {
    if constexpr (!build_settings::DebugConsole) return;
    console.Add("Vashtel - Test", "ResetApp", [] { ResetApp(); });
    console.Add("Vashtel - Test", "ClearAccount", [&preferences] { ClearAccount(preferences); });
    console.Add("Vashtel - Ads", "TestSuite", [] {
        if (openTestSuite) openTestSuite();
    });
}

void DebugOptions::ResetApp() {
    CloudFunctions::Services().authentication->SignOut(false);
    // Restart rather than a plain load: pressed on the splash scene, a plain load would leave the
    // player signed out in a start-up that has already signed in.
    SceneManager::Restart();
}

void DebugOptions::ClearAccount(Preferences& preferences) {
    CloudFunctions::Services().authentication->SignOut(true);
    preferences.DeleteAll();
    preferences.Save();
    SceneManager::Restart();
}

}  // namespace vashtel
