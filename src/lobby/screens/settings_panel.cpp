/*
 * Backs the settings screen: it clamps and applies the two volumes, steps to the next language and
 * closes the screen. Each change is stored or handed on before Raise is called, so whoever reads a
 * property in answer to it gets the new value.
 */
#include "lobby/screens/settings_panel.h"

#include "backend/settings/settings.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/navigation/show_behaviour.h"
#include "platform/device/localization.h"

#include <algorithm>

namespace vashtel {

void UIMainSettingsController::SetMusicVolume(float volume) {
    // The clamped value is kept even when there is no AudioManager: 1.3 is stored as 1 and -0.2 as
    // 0.
    music_ = std::clamp(volume, 0.0f, 1.0f);
    if (auto* audio = AudioManager::Instance()) audio->SetMusicVolume(music_);
    Raise();
}

void UIMainSettingsController::SetSfxVolume(float volume) {
    sfx_ = std::clamp(volume, 0.0f, 1.0f);
    if (auto* audio = AudioManager::Instance()) audio->SetSFXVolume(sfx_);
    Raise();
}

std::string UIMainSettingsController::CurrentLanguage() const { return Localization::Language(); }

void UIMainSettingsController::OnChangeLanguage() {
    std::vector<std::string> names = Localization::Languages();
    // Guards names[next] below, since an empty list has no element 0 to fall back on.
    if (names.empty()) return;
    auto at = std::ranges::find(names, Localization::Language());
    // Wraps round: from index 2 of three languages, (2 + 1) % 3 gives 0. A current language
    // missing from the list also leads to 0.
    std::size_t next = at == names.end() ? 0 : (std::size_t(at - names.begin()) + 1) % names.size();
    Localization::SetLanguage(names[next]);
    // Texts that the lobby composes in code follow the language too.
    Settings::Instance().Raise();
    Raise();
}

void UIMainSettingsController::OnClose() {
    if (auto* root = RootShowBehaviour::Instance()) root->Hide("Settings");
}

void UIMainSettingsController::Describe(Type<UIMainSettingsController>& type) {
    using Self = UIMainSettingsController;
    type.Property("MusicVolume", &Self::MusicVolume, &Self::SetMusicVolume)
        .Property("SfxVolume", &Self::SfxVolume, &Self::SetSfxVolume)
        .Property("CurrentLanguage", &Self::CurrentLanguage)
        .Method("OnChangeLanguage", &Self::OnChangeLanguage)
        .Method("OnClose", &Self::OnClose);
}

}  // namespace vashtel
