/*
 * Ties the lobby's component classes to the text names by which they can be looked up, in one
 * function that does nothing else. Each call gives the class, the base it is registered under and
 * a name spelled exactly like the class. The function holds no state and returns nothing; its
 * whole effect is on the type registry.
 */
#include "backend/account/account_panels.h"
#include "backend/startup/splash_flow.h"
#include "lobby/screens/lobby_show_behaviour.h"
#include "lobby/screens/main_screen.h"
#include "lobby/screens/main_screen_fighter.h"
#include "lobby/screens/opponent_lists.h"
#include "lobby/screens/prebattle.h"
#include "lobby/screens/refill_panels.h"
#include "lobby/screens/resource_distributor.h"

namespace vashtel {

// Has to run before anything looks up one of these names. A new lobby component needs its own line
// here, and renaming a class means changing the string as well as the template argument.
void RegisterLobbyTypes() {
    // The screen root is the one type here registered under RootShowBehaviour, whose Awake and
    // Start it extends.
    Types::Register<LobbyShowBehaviour, RootShowBehaviour>("LobbyShowBehaviour");
    Types::Register<MainScreenController, BaseControlModel<>>("MainScreenController");
    Types::Register<MainScreenFighterController, BaseControlModel<>>("MainScreenFighterController");
    // GameModeStatus, the shared part of this controller and MainScreenController, gets no entry
    // of its own; its properties are published through the Describe of these two.
    Types::Register<GameModesController, BaseControlModel<>>("GameModesController");
    Types::Register<UIDojoCurrenciesController, BaseControlModel<>>("UIDojoCurrenciesController");
    Types::Register<UICurrentFighterInfoController, BaseControlModel<>>("UICurrentFighterInfoController");
    Types::Register<UIGameModePanelController, BaseControlModel<>>("UIGameModePanelController");
    Types::Register<UIGamemodeQuickMatchInfoPanelController, BaseControlModel<>>(
        "UIGamemodeQuickMatchInfoPanelController");
    Types::Register<UIGamemodeLeagueInfoPanelController, BaseControlModel<>>("UIGamemodeLeagueInfoPanelController");
    Types::Register<UIGamemodeFriendlyMatchInfoPanelController, BaseControlModel<>>(
        "UIGamemodeFriendlyMatchInfoPanelController");
    Types::Register<GetEnergyController, BaseControlModel<>>("GetEnergyController");
    Types::Register<GetTicketsController, BaseControlModel<>>("GetTicketsController");
    Types::Register<QuickMatchPrebattleController, BaseControlModel<>>("QuickMatchPrebattleController");
    Types::Register<LeagueMatchPrebattleController, BaseControlModel<>>("LeagueMatchPrebattleController");
    Types::Register<FriendlyMatchPrebattleController, BaseControlModel<>>("FriendlyMatchPrebattleController");
    Types::Register<UIAllOpponentsListController, BaseControlModel<>>("UIAllOpponentsListController");
    Types::Register<UIAllOpponentsLeagueListController, BaseControlModel<>>("UIAllOpponentsLeagueListController");
    Types::Register<UIDojosListController, BaseControlModel<>>("UIDojosListController");
    Types::Register<UIFriendlyOpponentsListController, BaseControlModel<>>("UIFriendlyOpponentsListController");
    Types::Register<UIOpponentItemController, BaseControlModel<>>("UIOpponentItemController");
    Types::Register<UIDojoItemController, BaseControlModel<>>("UIDojoItemController");
    // The two resource types are registered directly under Component, not under the control model
    // base that the panels around them use.
    Types::Register<ResourceDistributorController, Component>("ResourceDistributorController");
    Types::Register<ResourceItemController, Component>("ResourceItemController");
    Types::Register<UIMainSettingsController, BaseControlModel<>>("UIMainSettingsController");
    Types::Register<SplashController, BaseControlModel<>>("SplashController");
}

}  // namespace vashtel
