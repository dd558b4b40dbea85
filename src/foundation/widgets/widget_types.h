#pragma once

namespace vashtel {

// Registers the small widgets for content.
void RegisterWidgetTypes();

}  // namespace vashtel
