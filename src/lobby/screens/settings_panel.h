#pragma once

#include "foundation/binding/control.h"

#include <string>

namespace vashtel {

// The player's preferences on the settings screen: music and effects volume, applied at once, and
// the language, which steps through the languages the game speaks.
class UIMainSettingsController : public BaseControlModelNoDataModel {
public:
    float MusicVolume() const { return music_; }
    void SetMusicVolume(float volume);
    float SfxVolume() const { return sfx_; }
    void SetSfxVolume(float volume);
    std::string CurrentLanguage() const;

    void OnChangeLanguage();
    void OnClose();

    static void Describe(Type<UIMainSettingsController>& type);

private:
    // Kept for the whole run, so that reopening the screen shows what was set.
    static inline float music_ = 0.8f;
    static inline float sfx_ = 0.8f;
};

}  // namespace vashtel
