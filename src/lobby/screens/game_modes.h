#pragma once

#include "backend/records/enums.h"

#include <string>

namespace vashtel {

struct Statics;

// What the play button needs to know of the current fighter's day.
struct PlayResources {
    bool leagueOpen = true;
    int energy = 0;
    int tickets = 0;
};

// Friendly matches are free; a league match needs the league open and a ticket; a quick match needs
// the energy of one battle. The client spends nothing: the server's answer carries what is left.
bool CanPlay(GameMode mode, const PlayResources& resources, const Statics& statics);

// The screen that the play button opens for a mode ("QuickMatch", "FriendlyMatch", "LeagueMatch").
std::string ModeScreen(GameMode mode);
// The text key of the mode's name.
std::string ModeNameKey(GameMode mode);

}  // namespace vashtel
