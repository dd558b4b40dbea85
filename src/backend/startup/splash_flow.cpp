/*
 * Runs the start-up from the first network check to the loading of the next scene. NetworkWait
 * leads into Continue, which either resumes a stored session or shows the buttons for
 * ContinueAsGuest and UseExistingAccount. Each path signs in, checks Failed, runs StartModule and
 * only then picks a scene. busy_ is the shared guard: it is set while a path runs, cleared when
 * one fails or the buttons appear, and left set after success so further presses do nothing. The
 * registration screens at the end share the guest path's destination.
 */
#include "backend/startup/splash_flow.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/models/scene_manager.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"

namespace vashtel {

void SplashController::Start() { [[maybe_unused]] Task<> waiting = NetworkWait(); }

// Polls until the device is online and no box is open. The old opponent responses are reset first,
// before any wait.
Task<> SplashController::NetworkWait() {
    OpponetsListData::ResetAllResponse();
    OpponetsLeagueListData::ResetAllResponse();
    bWaiting = false;
    totalTime = 0;
    // A network that returns while the box is open does not end the loop; the player has to
    // dismiss the box first, which clears bWaiting.
    while (!(haveInternet() && !bWaiting)) {
        totalTime += static_cast<float>(kCheckSeconds);
        co_await WaitRealtime(kCheckSeconds);
        // The comparison is strict: twenty checks of 0.25 s make exactly 5.0 and show nothing, so
        // the box comes after the twenty-first, at 5.25 s.
        if (!bWaiting && totalTime > kBoxAfterSeconds) {
            totalTime = 0;
            // Set before the box is shown, so a dismissal that runs at once is not overwritten. It
            // also keeps a second box from opening over the first.
            bWaiting = true;
            if (showNoInternet) {
                showNoInternet([this] {
                    bWaiting = false;
                    totalTime = 0;
                });
            }
        }
    }
    // Not awaited, so the warm-up does not hold back the rest of the flow.
    [[maybe_unused]] Task<> warmUp = CloudFunctions::WarmUpBack4App(12000);
    busy_ = true;
    co_await Continue();
}

// Call it right after a services or sign-in step, since it reads the shared error flag. On true
// the caller must stop; busy_ is already released so a button can be pressed again.
bool SplashController::Failed() {
    // A failed services start or sign-in shows the restart box instead of going on.
    if (!CloudFunctions::IsError) return false;
    if (GatewayHooks::showRestartBox) GatewayHooks::showRestartBox(CloudFunctions::ErrorMessage);
    busy_ = false;
    return true;
}

void SplashController::Load(std::string_view scene) {
    if (loadScene) {
        loadScene(scene);
    } else {
        SceneManager::LoadGameScene(scene);
    }
}

Task<bool> SplashController::StartModule() {
    Log::Info("[INIT] Inicio InitializeModule: {:.2f}s", CloudFunctions::SecondsSinceStart());
    std::optional<std::string> failure;
    // Remembers the box count before the call; an unchanged count after a failure means that no
    // box has been shown for it.
    int boxes = CloudFunctions::restartBoxesShown;
    try {
        co_await CloudFunctions::InitializeModule();
    } catch (const std::exception& error) {
        // Copies the text, because the exception may be gone once the handler ends.
        failure = error.what();
    }
    if (failure) {
        // A failing module call has shown its restart box already; any other failure (an answer of
        // the wrong shape, say) shows one here, so the player is never left on a still splash.
        Log::Error("[INIT] InitializeModule: {}", *failure);
        if (CloudFunctions::restartBoxesShown == boxes && GatewayHooks::showRestartBox)
            GatewayHooks::showRestartBox(*failure);
        busy_ = false;
        co_return false;
    }
    Log::Info("[INIT] InitializeModule listo: {:.2f}s", CloudFunctions::SecondsSinceStart());
    co_return true;
}

Task<> SplashController::Continue() {
    Log::Info("[INIT] Splash.Continue inicio: {:.2f}s", CloudFunctions::SecondsSinceStart());
    co_await CloudFunctions::InitializeServices();
    if (Failed()) co_return;
    // Without a stored session there is nothing to resume. busy_ is released here, otherwise both
    // buttons would return at once.
    if (!CloudFunctions::Services().authentication->SessionTokenExists()) {
        IsShowed = true;
        busy_ = false;
        Raise();
        co_return;
    }
    Log::Info("[INIT] Inicio Auth Anónimo (session token existe): {:.2f}s", CloudFunctions::SecondsSinceStart());
    co_await CloudFunctions::AnonymouslySignIn();
    Log::Info("[INIT] Auth listo: {:.2f}s", CloudFunctions::SecondsSinceStart());
    if (Failed()) co_return;
    if (!co_await StartModule()) co_return;
    // Read only after StartModule has succeeded. A player with no fighters goes to creation, any
    // other to the lobby.
    Load(SceneName(FighterData::fighters.empty() ? Scenes::SC_Creation : Scenes::SC_Lobby));
}

Task<> SplashController::ContinueAsGuest() {
    if (busy_) co_return;
    busy_ = true;
    if (playClick) playClick();
    Log::Info("[INIT] Inicio Auth Anónimo (guest): {:.2f}s", CloudFunctions::SecondsSinceStart());
    co_await CloudFunctions::AnonymouslySignIn();
    Log::Info("[INIT] Auth listo: {:.2f}s", CloudFunctions::SecondsSinceStart());
    if (Failed()) co_return;
    if (!co_await StartModule()) co_return;
    // When the registration screens are shown the guest path ends here, and accepting the terms
    // loads the same combat scene.
    if (showRegistration && showRegistration()) co_return;
    Load(SceneName(Scenes::SC_OnboardingCombat));
}

Task<> SplashController::UseExistingAccount() {
    if (busy_) co_return;
    busy_ = true;
    if (playClick) playClick();
    Log::Info("[INIT] Inicio Auth cuenta: {:.2f}s", CloudFunctions::SecondsSinceStart());
    co_await CloudFunctions::AccountSignIn();
    Log::Info("[INIT] Auth cuenta listo: {:.2f}s", CloudFunctions::SecondsSinceStart());
    if (Failed()) co_return;
    if (!co_await StartModule()) co_return;
    Load(SceneName(FighterData::fighters.empty() ? Scenes::SC_Creation : Scenes::SC_Lobby));
}

void SplashController::Describe(Type<SplashController>& type) {
    type.Property("IsShowed", &SplashController::IsShowed)
        .Method("ContinueAsGuest", &SplashController::ContinueAsGuest)
        .Method("UseExistingAccount", &SplashController::UseExistingAccount);
}

// Any write counts as a choice and enables the button, even one that leaves the bar where it was.
void UIRegisterAge::ageScrollbar(float value) {
    ageScrollbar_ = value;
    valueChanged = true;
    Raise();
}

std::string UIRegisterAge::ageToString() const {
    // An exact float comparison works because the bar starts from this same constant. After a
    // move, 0.5 gives 28 + 3 = "31" and 1.0 gives "60+".
    if (ageScrollbar_ == kStart) return "-";
    return std::to_string(age()) + (age() >= ageMax ? "+" : "");
}

void UIRegisterAge::OnOKButton() {
    alphaPanel = 0;
    showPanel = false;
    Raise();
}

void UIRegisterTermsandConds::OnAcceptButton() { SceneManager::LoadGameScene(Scenes::SC_OnboardingCombat); }

}  // namespace vashtel
