#pragma once

#include "backend/tables/statics.h"
#include "foundation/binding/data_model.h"
#include "lobby/screens/game_modes.h"

#include <string>

namespace vashtel {

// What the main screen shows of the player's house and current fighter, and the chosen mode. Every
// control of the lobby listens to this one record, so a change refreshes all their views at once.
struct LobbyModel : BaseSingeltonizableData {
    std::string houseName = "House Emberleaf";
    int houseLevel = 12;
    int houseXp = 640;
    int houseNextXp = 1000;

    std::string fighterName = "Rennick";
    int fighterLevel = 18;
    int fighterXp = 2160;
    int fighterNextXp = 3000;
    int ranking = 1284;
    bool hasLeague = true;

    int energy = 24;
    int tickets = 4;
    int gems = 365;
    int energyAds = 0;
    int energyBought = 0;
    int ticketAds = 0;
    int ticketsBought = 0;
    bool adReady = true;
    bool leagueOpen = true;
    GameMode mode = GameMode::QuickMatch;

    // The last match: whether it was won and what it brought.
    bool lastWon = false;
    int lastFighterXp = 0;
    int lastHouseXp = 0;
    bool lastLevelUp = false;

    Statics statics;

    // The economy's numbers come from the game's own statics table.
    LobbyModel();

    PlayResources Resources() const { return {.leagueOpen = leagueOpen, .energy = energy, .tickets = tickets}; }
    bool Playable() const { return CanPlay(mode, Resources(), statics); }
};

// The shared instance.
inline LobbyModel& Lobby() { return SingletonDataModel<LobbyModel>::Instance(); }

}  // namespace vashtel
