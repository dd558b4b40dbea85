#include "lobby/screens/game_modes.h"

#include "backend/tables/statics.h"

namespace vashtel {

bool CanPlay(GameMode mode, const PlayResources& resources, const Statics& statics) {
    switch (mode) {
        case GameMode::FriendlyMatch: return true;
        case GameMode::LeagueMatch: return resources.leagueOpen && resources.tickets > 0;
        case GameMode::QuickMatch: return resources.energy >= statics.EnergyPerBattle;
    }
    return false;
}

std::string ModeScreen(GameMode mode) {
    switch (mode) {
        case GameMode::QuickMatch: return "QuickMatch";
        case GameMode::FriendlyMatch: return "FriendlyMatch";
        case GameMode::LeagueMatch: return "LeagueMatch";
    }
    return "";
}

std::string ModeNameKey(GameMode mode) { return "GameMode_" + ModeScreen(mode); }

}  // namespace vashtel
