/*
 * Fills the hooks through which backend code reaches overlays, screens, sound and the system.
 * ConnectBackend only assigns them; the work happens later, when a hook is called. The lambdas
 * hold nothing local to ConnectBackend, so they stay valid after it returns, and those that need a
 * screen root or audio manager look it up at each call.
 */
#include "app/game.h"

#include "backend/account/account_panels.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/models/scene_manager.h"
#include "backend/settings/settings.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/navigation/show_behaviour.h"
#include "foundation/overlays/message_box.h"
#include "foundation/overlays/ui_blocker.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"
#include "platform/device/system_shell.h"
#include "platform/scene/engine.h"

namespace vashtel {

namespace {

// Made on first use and kept for the rest of the run; both link hooks share it.
LinkOpener& Links() {
    static SdlLinkOpener links;
    return links;
}

Clipboard& Board() {
    static SdlClipboard board;
    return board;
}

}  // namespace

// The backend's requests of the layers above it: overlays, screens, sounds, volumes and the system.
void ConnectBackend() {
    GatewayHooks::showBlocker = [](bool showSpin) { UIBlocker::Show(showSpin); };
    GatewayHooks::hideBlocker = [] { UIBlocker::Hide(); };
    GatewayHooks::showAccept = [](const std::string& title, const std::string& body, const std::string& button) {
        MessageBox::ShowAccept(title, body, button);
    };
    GatewayHooks::showAcceptCancel = [](const std::string& title, const std::string& body, const std::string& accept,
                                        const std::string& cancel, const std::function<void(bool)>& answered) {
        // The box takes two callbacks where the hook has one, so accept becomes true and cancel
        // false. Each callback copies answered, because the reference may be gone by the time the
        // player taps.
        MessageBox::ShowAcceptCancel(
            title, body, accept, [answered] { answered(true); }, cancel, [answered] { answered(false); });
    };
    // The restart box starts again at the splash, also when the splash is the scene that failed.
    GatewayHooks::showRestartBox = [](const std::string& text) {
        // The MSG_BadService text is a pattern: the failure's own text is put into it under the
        // current culture before the box is shown.
        MessageBox::ShowRaw(Localization::Get("MSG_Error"),
                            FormatText(Localization::CurrentCulture(), Localization::Get("MSG_BadService"), text),
                            Localization::Get("MSG_BtnReStart"), [] { SceneManager::Restart(); });
    };
    // Restarts without asking, by loading the splash scene directly.
    GatewayHooks::restart = [] { SceneManager::LoadGameScene(Scenes::SC_Splash); };
    GatewayHooks::openLink = [](const std::string& url) { Links().Open(url); };
    GatewayHooks::quit = [] { Engine::RequestQuit(); };

    AccountPanelHooks::show = [](const std::string& path) {
        // Without a screen root the request is dropped, not queued.
        if (auto* root = RootShowBehaviour::Instance()) root->Show(path, true);
    };
    AccountPanelHooks::hide = [](const std::string& path) {
        if (auto* root = RootShowBehaviour::Instance()) root->Hide(path);
    };
    // The kit's button faces play each button's own sound, so the panels' sound hook stays empty and
    // no tap is heard twice.
    AccountPanelHooks::copy = [](const std::string& text) { Board().SetText(text); };
    AccountPanelHooks::openLink = [](const std::string& url) { Links().Open(url); };

    // With no audio manager the volume goes nowhere and is not kept here, so it has to be applied
    // again once a manager exists. The two hooks below work the same way.
    Settings::applyMusicVolume = [](float volume) {
        if (auto* audio = AudioManager::Instance()) audio->SetMusicVolume(volume);
    };
    Settings::applyEffectsVolume = [](float volume) {
        if (auto* audio = AudioManager::Instance()) audio->SetSFXVolume(volume);
    };
    Settings::applyAmbienceVolume = [](float volume) {
        if (auto* audio = AudioManager::Instance()) audio->SetAmbienceVolume(volume);
    };
}

}  // namespace vashtel
