#pragma once

namespace vashtel {

// Registers the message box, the blocker, panels, popups and transitions for content.
void RegisterOverlayTypes();

}  // namespace vashtel
