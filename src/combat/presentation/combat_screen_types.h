#pragma once

namespace vashtel {

// Registers the combat scenes' controllers, HUD and screens under their content names.
void RegisterCombatScreenTypes();

}  // namespace vashtel
