#pragma once

namespace vashtel {

// Registers the house hub, its level track, the level claim and the house level-up for content.
void RegisterHouseTypes();

}  // namespace vashtel
