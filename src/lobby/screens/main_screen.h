#pragma once

#include "backend/models/shared_models.h"
#include "backend/settings/settings.h"
#include "figures/menu_figures.h"
#include "foundation/binding/control.h"
#include "platform/core/task.h"

#include <string>

namespace vashtel {

// What the main screen and the mode chooser both show of the chosen mode and the day, and their
// play and mode buttons. It follows the settings, the current fighter and the season claims, and
// claims a fighter's waiting season reward when it refreshes.
class GameModeStatus : public BaseControlModel<Settings> {
public:
    bool openLeague() const;
    std::string gameMode() const;
    std::string gameModeIcon() const;
    bool canPlay() const;
    bool leagueMode() const;
    bool quickMode() const;
    bool friendlyMode() const;
    std::string timeToReset() const;
    std::string nextEnergy() const;
    std::string remaininFights() const;
    std::string remaininEnergy() const;

    virtual void OnPlayButton();
    void OnGameModeButton();

    void Raise() override;

    template <class Self>
    static void DescribeStatus(Type<Self>& type);

protected:
    void CheckInstance() override;
    void OnEnable() override;
    void OnDisable() override;
    static void ShowModeScreen();

private:
    Task<> ClaimPendingSeason(int idx);
};

// The main screen: the house header, the chosen mode with the play button, and the ways to the
// other screens. It refreshes once a second, except in friendly mode, so that countdowns run.
class MainScreenController : public GameModeStatus {
public:
    // The roster's mark: some fighter of the house has something new to look at.
    bool fightersNotification() const;

    void OnShowRoster();
    void OnConfig();
    void OnNews();
    void OnLeague();
    void OnFriends();
    void OnCurrentRosterSelection();
    void OnDiscord();

    // A fighter without a league cannot stay in the league mode; the refresh turns it quick.
    void Raise() override;

    static void Describe(Type<MainScreenController>& type);

protected:
    void Update() override;

private:
    double nextUpdate = 0;
};

// The house's coins and gems under the house header. They refresh only when the house changes, so
// the reward counters run undisturbed until the answer is applied.
class UIDojoCurrenciesController : public BaseControlModel<CurrentDojoData> {
public:
    std::string Coins() const;
    std::string Gems() const;
    static void Describe(Type<UIDojoCurrenciesController>& type);
};

// The mode chooser's footer: as the main screen, but its play button first reminds a player with
// unspent attribute points (once, until points arrive again).
class GameModesController : public GameModeStatus {
public:
    void OnPlayButton() override;
    static void Describe(Type<GameModesController>& type);
};

// The current fighter's plate and the day's counters with their refill buttons.
class UICurrentFighterInfoController : public BaseControlModel<CurrentFighterData> {
public:
    std::string FighterName() const;
    std::string FighterLevel() const;
    std::string FighterRanking() const;
    float FighterXpProgress() const;
    std::string CurrentXp() const;
    // The look that the pedestal's figure wears.
    // Nobody stands on the pedestal before the house has its first fighter.
    CharacterData characterData() const {
        if (SharedFighter().Id) return SharedFighter().CharacterData;
        CharacterData nobody;
        nobody.SpecieIdx = -1;
        return nobody;
    }
    int leagueTickets() const;
    bool isNotMaxTickets() const { return isZeroTickets(); }
    bool isZeroTickets() const;
    std::string timeToReset() const;
    bool isNotMaxEnergy() const;
    std::string nextEnergy() const;
    bool leagueMode() const;
    bool quickMode() const;
    bool openLeague() const;
    std::string remaininTickets() const;
    // The day's tickets, whether or not the leagues are open, for the counter.
    std::string ticketCount() const;
    // The line under the tickets: the time to the day's reset, or that the leagues are closed.
    std::string ticketsTag() const;
    std::string remaininEnergy() const;
    float normalizedEnergy() const;
    bool showGetButton() const;

    void OnGetEnergy();
    void OnGetTickets();

    static void Describe(Type<UICurrentFighterInfoController>& type);

protected:
    void Update() override;

private:
    double nextUpdate = 0;
};

// The mode chooser: one card per mode, each with its info popup.
class UIGameModePanelController : public BaseControlModel<CurrentFighterData> {
public:
    bool isLeagueActive() const;
    bool isLeagueInactive() const { return !isLeagueActive(); }

    void OnQuickMatch() { Choose(GameMode::QuickMatch); }
    void OnFriendlyMatch() { Choose(GameMode::FriendlyMatch); }
    void OnLeague();
    void OnClose();
    void OnCloseSound();
    void OnQuickBattleInfoClick();
    void OnLeagueInfoClick();
    void OnFriendlyBattleInfoClick();

    static void Describe(Type<UIGameModePanelController>& type);

private:
    void Choose(GameMode mode);
};

// The info popup of one mode; it closes its own path.
template <GameMode Mode>
class UIGamemodeInfoPanel : public BaseControlModel<SelectedFighterData> {
public:
    static std::string Path();
    void OnClose();
    static void Describe(Type<UIGamemodeInfoPanel>& type) { type.Method("OnClose", &UIGamemodeInfoPanel::OnClose); }
};

using UIGamemodeQuickMatchInfoPanelController = UIGamemodeInfoPanel<GameMode::QuickMatch>;
using UIGamemodeLeagueInfoPanelController = UIGamemodeInfoPanel<GameMode::LeagueMatch>;
using UIGamemodeFriendlyMatchInfoPanelController = UIGamemodeInfoPanel<GameMode::FriendlyMatch>;

void RegisterLobbyTypes();

}  // namespace vashtel
