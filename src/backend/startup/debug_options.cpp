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
    SceneManager::LoadGameScene(Scenes::SC_Splash);
}

void DebugOptions::ClearAccount(Preferences& preferences) {
    CloudFunctions::Services().authentication->SignOut(true);
    preferences.DeleteAll();
    preferences.Save();
    SceneManager::LoadGameScene(Scenes::SC_Splash);
}

}  // namespace vashtel
