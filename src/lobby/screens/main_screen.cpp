#include "lobby/screens/main_screen.h"

#include "foundation/navigation/show_behaviour.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"

#include <algorithm>

namespace vashtel {
namespace {

void Show(const std::string& path, bool stacked) {
    if (auto* root = RootShowBehaviour::Instance()) root->Show(path, stacked);
}

void Hide(const std::string& path) {
    if (auto* root = RootShowBehaviour::Instance()) root->Hide(path);
}

std::string Fraction(int have, int of) { return std::to_string(have) + "/" + std::to_string(of); }

float Progress(int have, int of) { return of > 0 ? std::clamp(float(have) / float(of), 0.0f, 1.0f) : 0.0f; }

}  // namespace

std::string MainScreenController::HouseName() const { return Lobby().houseName; }
std::string MainScreenController::HouseLevel() const { return std::to_string(Lobby().houseLevel); }
std::string MainScreenController::HouseXp() const { return Fraction(Lobby().houseXp, Lobby().houseNextXp); }
float MainScreenController::HouseProgress() const { return Progress(Lobby().houseXp, Lobby().houseNextXp); }
std::string MainScreenController::FighterName() const { return Lobby().fighterName; }
std::string MainScreenController::FighterLevel() const { return std::to_string(Lobby().fighterLevel); }

std::string MainScreenController::FighterRanking() const {
    // A fighter outside the leagues has no score to show.
    return Lobby().hasLeague ? std::to_string(Lobby().ranking) : "-";
}

std::string MainScreenController::CurrentXp() const { return Fraction(Lobby().fighterXp, Lobby().fighterNextXp); }
float MainScreenController::FighterXpProgress() const { return Progress(Lobby().fighterXp, Lobby().fighterNextXp); }
std::string MainScreenController::remaininEnergy() const { return Fraction(Lobby().energy, Lobby().statics.MaxEnergy); }

std::string MainScreenController::remaininTickets() const {
    if (!Lobby().leagueOpen) return Localization::Get("MainScreen_LeagueIsOver");
    return Fraction(Lobby().tickets, Lobby().statics.MaxTicketsPerDay);
}

std::string MainScreenController::gameMode() const { return Localization::Get(ModeNameKey(Lobby().mode)); }
std::string MainScreenController::gameModeIcon() const {
    switch (Lobby().mode) {
        case GameMode::FriendlyMatch: return "ui/mode/icon/friendly";
        case GameMode::LeagueMatch: return "ui/mode/icon/league";
        default: return "ui/mode/icon/quick";
    }
}

bool MainScreenController::canPlay() const { return Lobby().Playable(); }
bool MainScreenController::quickMode() const { return Lobby().mode == GameMode::QuickMatch; }
bool MainScreenController::leagueMode() const { return Lobby().mode == GameMode::LeagueMatch; }
bool MainScreenController::friendlyMode() const { return Lobby().mode == GameMode::FriendlyMatch; }
bool MainScreenController::openLeague() const { return Lobby().leagueOpen; }

void MainScreenController::Raise() {
    if (Lobby().mode == GameMode::LeagueMatch && !Lobby().hasLeague) Lobby().mode = GameMode::QuickMatch;
    BaseControlModel<LobbyModel>::Raise();
}

void MainScreenController::OnPlayButton() {
    if (canPlay()) Show(ModeScreen(Lobby().mode), false);
}

void MainScreenController::OnGameModeButton() { Show("MainScreen.GameMode", false); }
void MainScreenController::OnGetEnergy() { Show("MainScreen.GetEnergy", false); }
void MainScreenController::OnGetTickets() { Show("MainScreen.GetTickets", false); }
void MainScreenController::OnConfig() { Show("Settings", false); }
void MainScreenController::OnLeague() { Show("League", false); }
void MainScreenController::OnNews() { Show("News", false); }
void MainScreenController::OnFriends() { Show("Friends", false); }
void MainScreenController::OnShowRoster() { Show("Roster", true); }

void MainScreenController::Describe(Type<MainScreenController>& type) {
    type.Property("HouseName", &MainScreenController::HouseName)
        .Property("HouseLevel", &MainScreenController::HouseLevel)
        .Property("HouseXp", &MainScreenController::HouseXp)
        .Property("HouseProgress", &MainScreenController::HouseProgress)
        .Property("FighterName", &MainScreenController::FighterName)
        .Property("FighterLevel", &MainScreenController::FighterLevel)
        .Property("FighterRanking", &MainScreenController::FighterRanking)
        .Property("CurrentXp", &MainScreenController::CurrentXp)
        .Property("FighterXpProgress", &MainScreenController::FighterXpProgress)
        .Property("remaininEnergy", &MainScreenController::remaininEnergy)
        .Property("remaininTickets", &MainScreenController::remaininTickets)
        .Property("gameMode", &MainScreenController::gameMode)
        .Property("gameModeIcon", &MainScreenController::gameModeIcon)
        .Property("canPlay", &MainScreenController::canPlay)
        .Property("quickMode", &MainScreenController::quickMode)
        .Property("leagueMode", &MainScreenController::leagueMode)
        .Property("friendlyMode", &MainScreenController::friendlyMode)
        .Property("openLeague", &MainScreenController::openLeague)
        .Method("OnPlayButton", &MainScreenController::OnPlayButton)
        .Method("OnGameModeButton", &MainScreenController::OnGameModeButton)
        .Method("OnGetEnergy", &MainScreenController::OnGetEnergy)
        .Method("OnGetTickets", &MainScreenController::OnGetTickets)
        .Method("OnConfig", &MainScreenController::OnConfig)
        .Method("OnLeague", &MainScreenController::OnLeague)
        .Method("OnNews", &MainScreenController::OnNews)
        .Method("OnFriends", &MainScreenController::OnFriends)
        .Method("OnShowRoster", &MainScreenController::OnShowRoster);
}

bool UIGameModePanelController::isLeagueActive() const { return Lobby().hasLeague; }

void UIGameModePanelController::OnLeague() {
    if (isLeagueActive()) Choose(GameMode::LeagueMatch);
}

void UIGameModePanelController::Choose(GameMode mode) {
    Lobby().mode = mode;
    Hide("MainScreen.GameMode");
    Lobby().Raise();
}

void UIGameModePanelController::OnClose() { Hide("MainScreen.GameMode"); }
void UIGameModePanelController::OnQuickBattleInfoClick() { Show("MainScreen.GameMode.QuickMatchInfo", false); }
void UIGameModePanelController::OnLeagueInfoClick() { Show("MainScreen.GameMode.LeagueInfo", false); }
void UIGameModePanelController::OnFriendlyBattleInfoClick() { Show("MainScreen.GameMode.FriendlyMatchInfo", false); }

void UIGameModePanelController::Describe(Type<UIGameModePanelController>& type) {
    type.Property("isLeagueActive", &UIGameModePanelController::isLeagueActive)
        .Property("isLeagueInactive", &UIGameModePanelController::isLeagueInactive)
        .Method("OnQuickMatch", &UIGameModePanelController::OnQuickMatch)
        .Method("OnFriendlyMatch", &UIGameModePanelController::OnFriendlyMatch)
        .Method("OnLeague", &UIGameModePanelController::OnLeague)
        .Method("OnClose", &UIGameModePanelController::OnClose)
        .Method("OnQuickBattleInfoClick", &UIGameModePanelController::OnQuickBattleInfoClick)
        .Method("OnLeagueInfoClick", &UIGameModePanelController::OnLeagueInfoClick)
        .Method("OnFriendlyBattleInfoClick", &UIGameModePanelController::OnFriendlyBattleInfoClick);
}

void UIGamemodeInfoPanelController::OnClose() { Hide(path); }

void UIGamemodeInfoPanelController::Describe(Type<UIGamemodeInfoPanelController>& type) {
    type.Property("path", &UIGamemodeInfoPanelController::path)
        .Method("OnClose", &UIGamemodeInfoPanelController::OnClose);
}

}  // namespace vashtel
