#pragma once

#include "foundation/binding/control.h"
#include "lobby/screens/lobby_model.h"

#include <string>

namespace vashtel {

// The main screen: the house header, the current fighter's plate, the day's energy and tickets, the
// chosen mode and the play button, and the buttons to the other screens.
class MainScreenController : public BaseControlModel<LobbyModel> {
public:
    std::string HouseName() const;
    std::string HouseLevel() const;
    std::string HouseXp() const;
    float HouseProgress() const;
    std::string FighterName() const;
    std::string FighterLevel() const;
    std::string FighterRanking() const;
    std::string CurrentXp() const;
    float FighterXpProgress() const;
    std::string remaininEnergy() const;
    std::string remaininTickets() const;
    std::string gameMode() const;
    std::string gameModeIcon() const;
    bool canPlay() const;
    bool quickMode() const;
    bool leagueMode() const;
    bool friendlyMode() const;
    bool openLeague() const;

    void OnPlayButton();
    void OnGameModeButton();
    void OnGetEnergy();
    void OnGetTickets();
    void OnConfig();
    void OnLeague();
    void OnNews();
    void OnFriends();
    void OnShowRoster();

    // A fighter without a league cannot stay in the league mode; the next refresh turns it quick.
    void Raise() override;

    static void Describe(Type<MainScreenController>& type);
};

// The mode chooser: one card per mode, each with its info popup.
class UIGameModePanelController : public BaseControlModel<LobbyModel> {
public:
    bool isLeagueActive() const;
    bool isLeagueInactive() const { return !isLeagueActive(); }

    void OnQuickMatch() { Choose(GameMode::QuickMatch); }
    void OnFriendlyMatch() { Choose(GameMode::FriendlyMatch); }
    void OnLeague();
    void OnClose();
    void OnQuickBattleInfoClick();
    void OnLeagueInfoClick();
    void OnFriendlyBattleInfoClick();

    static void Describe(Type<UIGameModePanelController>& type);

private:
    void Choose(GameMode mode);
};

// An info popup of one mode; it closes its own path.
class UIGamemodeInfoPanelController : public BaseControlModelNoDataModel {
public:
    std::string path;
    void OnClose();
    static void Describe(Type<UIGamemodeInfoPanelController>& type);
};

void RegisterLobbyTypes();

}  // namespace vashtel
