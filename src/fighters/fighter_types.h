#pragma once

namespace vashtel {

// Registers the fighter screens' controls for content.
void RegisterFighterTypes();

}  // namespace vashtel
