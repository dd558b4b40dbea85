#include "lobby/main_screen.h"
#include "lobby/splash.h"

namespace vashtel {

void RegisterLobbyTypes() {
    Types::Register<MainScreenController, BaseControlModel<>>("MainScreenController");
    Types::Register<UIGameModePanelController, BaseControlModel<>>("UIGameModePanelController");
    Types::Register<UIGamemodeInfoPanelController, BaseControlModel<>>("UIGamemodeInfoPanelController");
    Types::Register<SplashController, BaseControlModel<>>("SplashController");
}

}  // namespace vashtel
