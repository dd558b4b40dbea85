#pragma once

#include "foundation/audio/audio_manager.h"
#include "foundation/navigation/show_behaviour.h"

#include <string>

namespace vashtel::ui {

// The calls every lobby panel makes on the screen tree and the sound service, each a no-op while
// there is none (between scenes, in tests without a scene).
inline void Show(const std::string& path, bool stacked = false) {
    if (auto* root = RootShowBehaviour::Instance()) root->Show(path, stacked);
}
inline void Hide(const std::string& path) {
    if (auto* root = RootShowBehaviour::Instance()) root->Hide(path);
}
inline bool IsActive(const std::string& path) {
    auto* root = RootShowBehaviour::Instance();
    return root && root->IsActive(path);
}
inline void Play(SoundType sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace vashtel::ui
