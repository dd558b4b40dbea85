/*
 * Offers the two ways in and loads the lobby scene once one is chosen; both take the same path
 * through Enter.
 */
#include "lobby/screens/splash.h"

#include "platform/scene/engine.h"

namespace vashtel {

void SplashController::Start() {
    // No saved session yet: the two ways in appear at once.
    shown_ = true;
    Raise();
}

void SplashController::ContinueAsGuest() { Enter(); }
void SplashController::UseExistingAccount() { Enter(); }

void SplashController::Enter() {
    // busy_ is set before the load and not cleared here, so a second press cannot start another.
    if (busy_) return;
    busy_ = true;
    Raise();
    Engine::LoadScene("SC_Lobby");
}

void SplashController::Describe(Type<SplashController>& type) {
    type.Property("IsShowed", &SplashController::IsShowed)
        .Property("Busy", &SplashController::Busy)
        .Method("ContinueAsGuest", &SplashController::ContinueAsGuest)
        .Method("UseExistingAccount", &SplashController::UseExistingAccount);
}

}  // namespace vashtel
