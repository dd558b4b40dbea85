/*
 * Enters the lobby's screen and panel controllers into the type registry, so that each can be
 * looked up by its class name given as text. There is no state here beyond that registry.
 */
#include "lobby/main_screen.h"
#include "lobby/prebattle.h"
#include "lobby/refill_panels.h"
#include "lobby/settings_panel.h"
#include "lobby/splash.h"

namespace vashtel {

void RegisterLobbyTypes() {
    // The template arguments pair the class with its base, BaseControlModel<>; the text is the
    // name it is registered under.
    Types::Register<MainScreenController, BaseControlModel<>>("MainScreenController");
    Types::Register<UIGameModePanelController, BaseControlModel<>>("UIGameModePanelController");
    Types::Register<UIGamemodeInfoPanelController, BaseControlModel<>>("UIGamemodeInfoPanelController");
    Types::Register<GetEnergyController, BaseControlModel<>>("GetEnergyController");
    Types::Register<GetTicketsController, BaseControlModel<>>("GetTicketsController");
    Types::Register<PrebattleController, BaseControlModel<>>("PrebattleController");
    Types::Register<UIMainSettingsController, BaseControlModel<>>("UIMainSettingsController");
    Types::Register<MatchResultController, BaseControlModel<>>("MatchResultController");
    Types::Register<SplashController, BaseControlModel<>>("SplashController");
}

}  // namespace vashtel
