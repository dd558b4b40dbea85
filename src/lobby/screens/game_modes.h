#pragma once

#include "backend/records/enums.h"

#include <string>
#include <string_view>

namespace vashtel {

// Friendly matches are free; a league match needs the league open and a ticket; a quick match needs
// the energy of one battle. The client spends nothing: the server's answer carries what is left.
bool CanPlay(GameMode mode);

// The screen that the play button opens for a mode ("QuickMatch", "FriendlyMatch", "LeagueMatch").
std::string ModeScreen(GameMode mode);

// The mode's name and icon from the icons catalog, by the mode's value.
std::string ModeName(GameMode mode);
std::string ModeIcon(GameMode mode);

// The ad service reports a video it could not show under this name; it earns nothing.
inline constexpr std::string_view kAdUnavailable = "UNAVAILABLE";

// Shows or hides a screen of the current scene by its path; nothing while no root is loaded.
void ShowScreen(const std::string& path, bool stacked = false);
void HideScreen(const std::string& path);

// A base class's member as a member of Self, so that a base's properties describe a subclass.
template <class Self, class Base, class R, class... A>
constexpr auto AsMember(R (Base::*member)(A...) const) -> R (Self::*)(A...) const {
    return member;
}
template <class Self, class Base, class R, class... A>
constexpr auto AsMember(R (Base::*member)(A...)) -> R (Self::*)(A...) {
    return member;
}

// The click of the list cells, which are no kit buttons (those play their own sound).
void PlayClick();

}  // namespace vashtel
