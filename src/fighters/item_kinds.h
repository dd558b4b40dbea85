#pragma once

#include "backend/records/fighter_data.h"
#include "foundation/audio/sound_type.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vashtel {

// Small lookups that every fighter screen shares: rarity frames, owned entries, sounds and screen
// paths.
namespace fighter_screens {

// The frame of a rarity in a catalog's frames, and the back drawn under it.
std::string FrameOf(const std::map<std::string, std::string>& frames, int rarity);
std::string BackOf(const std::string& front);
// The entry of an item in a list, picked by its id.
const LeveledItem* Owned(const std::vector<LeveledItem>& items, std::string_view id);
bool Contains(const std::vector<std::string>& ids, std::string_view id);
// An icon of a list indexed by number; nothing outside it.
std::string At(const std::vector<std::string>& icons, int index);

void Play(SoundType sound);
// Shows a screen of the scene's tree without the back history, or hides one.
void Show(const std::string& path);
void Hide(const std::string& path);

}  // namespace fighter_screens

}  // namespace vashtel
