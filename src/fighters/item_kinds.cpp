/*
 * Answers small lookups for the fighter screens and forwards sounds and screen changes to their
 * singletons, doing nothing when the singleton is absent.
 */
#include "fighters/item_kinds.h"

#include "backend/catalogs/rarity_frames.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/navigation/show_behaviour.h"

namespace vashtel::fighter_screens {

std::string FrameOf(const std::map<std::string, std::string>& frames, int rarity) {
    return RarityFrame(frames, static_cast<Rarity>(rarity));
}

// Cuts at the last "/front" and drops whatever follows: "a/front_2" gives "a/back". A path without
// it comes back unchanged.
std::string BackOf(const std::string& front) {
    auto slash = front.rfind("/front");
    return slash == std::string::npos ? front : front.substr(0, slash) + "/back";
}

// The result points into `items`, so it lasts only while that vector is unchanged. Entries without
// an id are skipped, and null means not owned.
const LeveledItem* Owned(const std::vector<LeveledItem>& items, std::string_view id) {
    for (const LeveledItem& item : items) {
        if (item.id && *item.id == id) return &item;
    }
    return nullptr;
}

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    for (const std::string& each : ids) {
        if (each == id) return true;
    }
    return false;
}

// Negative indexes are tested before the cast size, so -1 gives an empty string.
std::string At(const std::vector<std::string>& icons, int index) {
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[index] : std::string();
}

void Play(SoundType sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

void Show(const std::string& path) {
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) root->Show(path, false);
}

void Hide(const std::string& path) {
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) root->Hide(path);
}

}  // namespace vashtel::fighter_screens
