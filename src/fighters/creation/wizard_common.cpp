/*
 * Gives the wizard's steps guarded access to the scene root and the audio manager, and turns
 * species and class values into skeleton and translated names.
 */
#include "fighters/creation/wizard_common.h"

#include "backend/tables/table_cache.h"
#include "figures/menu_figures.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/navigation/show_behaviour.h"
#include "platform/device/localization.h"

#include <fmt/format.h>

namespace vashtel {

void CreationStep::Show(const std::string& path) {
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) root->Show(path, false);
}

bool CreationStep::IsActive(const std::string& path) {
    RootShowBehaviour* root = RootShowBehaviour::Instance();
    return root && root->IsActive(path);
}

void CreationStep::Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundType::ButtonClick);
}

// Scans the species table for the row with this index; an index without a row gives an empty name.
std::string SkeletonName(int specieIdx) {
    for (const auto& row : CacheableData<Species>::Instance().data) {
        if (row.Idx == specieIdx) return SpeciesSkeleton(row.FileName);
    }
    return {};
}

std::string ClassName(ClassType type) {
    std::string_view name = EnumName(type);
    // A value without an enum name stops here, before a key with nothing after its prefix is
    // looked up.
    if (name.empty()) return {};
    return Localization::Get(fmt::format("UI_Class_{}", name));
}

std::string SpeciesName(int specieIdx) {
    if (specieIdx < 0) return {};
    return Localization::Get(fmt::format("Species_Character_{}", specieIdx));
}

}  // namespace vashtel
