#include "lobby/screens/lobby_show_behaviour.h"
#include "lobby/screens/main_screen.h"
#include "lobby/screens/prebattle.h"
#include "lobby/screens/refill_panels.h"
#include "lobby/screens/settings_panel.h"
#include "lobby/screens/splash.h"

namespace vashtel {

void RegisterLobbyTypes() {
    Types::Register<LobbyShowBehaviour, RootShowBehaviour>("LobbyShowBehaviour");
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
