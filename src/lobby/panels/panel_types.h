#pragma once

namespace vashtel {

// Names the roster, news, friends and battle history panels for content.
void RegisterLobbyPanelTypes();

}  // namespace vashtel
