#pragma once

#include <string>

namespace vashtel {

// The name of what the player sees now, for its picture: the active scene and the deepest shown
// navigation path in it, "SC_Lobby.Fighter.Weapons"; the scene alone when no node is shown.
std::string ScreenName();

}  // namespace vashtel
