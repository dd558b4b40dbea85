/*
 * Loads the shared settings at start; SetStore must have run before.
 */
#include "backend/settings/settings_manager.h"

#include "backend/settings/settings.h"

namespace vashtel {

void SettingsManager::Start() { Settings::Instance().Load(); }

}  // namespace vashtel
