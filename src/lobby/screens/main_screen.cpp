/*
 * Supplies the main screen's views with texts and flags, and turns their taps into screen changes.
 * The values are worked out on each read from shared records: the settings, the current fighter,
 * the house and the daily resources. The chosen mode lives in the settings, so the controllers
 * agree on it without talking to each other. A change reaches the views through Raise, called by
 * listeners or by the two Update methods that keep countdowns moving. The Describe methods publish
 * the members by name.
 */
#include "lobby/screens/main_screen.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/models/table_lookups.h"
#include "backend/records/rest_records.h"
#include "backend/tables/table_cache.h"
#include "fighters/notifications.h"
#include "foundation/overlays/message_box.h"
#include "lobby/screens/daily_resources.h"
#include "lobby/screens/game_modes.h"
#include "lobby/screens/resource_distributor.h"
#include "lobby/tutorial/tutor_controller.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"

#include <algorithm>

namespace vashtel {
namespace {

// The shortest time between two timed refreshes; both Update methods below use it.
constexpr double kRefreshSeconds = 1.0;
// The players' chat group, opened in the system browser.
constexpr const char* kChatInvite = "https://vashtel.game/chat";

// Read afresh on each call, so a mode changed by one controller is seen at once by the others.
GameMode Mode() { return Settings::Instance().GameMode(); }
const Statics& Table() { return CacheableData<Statics>::Instance(); }

// Looks up the translated pattern by key, then fills in the arguments by the rules of the current
// culture.
std::string Format(const std::string& key, auto... args) {
    return FormatText(Localization::CurrentCulture(), Localization::Get(key), args...);
}

// For example, 3 of 5 gives "3/5".
std::string Fraction(int have, int of) { return std::to_string(have) + "/" + std::to_string(of); }

// Copies the current fighter's entry of the player's list into the fighter screens' record.
void SelectCurrentFighter() {
    // Entries may be null and are skipped. When no entry has the current fighter's Id, the earlier
    // selection stays and no listener is told.
    for (const auto& fighter : FighterData::fighters) {
        if (fighter && fighter->Id == SharedFighter().Id) {
            // The cast limits the assignment to the FighterData part of the shared record, leaving
            // the rest of that object alone. Raise comes after the copy so that listeners read the
            // new fighter.
            static_cast<FighterData&>(SharedSelected()) = *fighter;
            SharedSelected().Raise();
            return;
        }
    }
}

}  // namespace

// GameModeStatus ---------------------------------------------------------------------------------

bool GameModeStatus::openLeague() const { return CloudFunctions::IsLeagueActive(); }
std::string GameModeStatus::gameMode() const { return ModeName(Mode()); }
std::string GameModeStatus::gameModeIcon() const { return ModeIcon(Mode()); }
// The views grey out the play button by this value, and OnPlayButton repeats the same test when
// tapped.
bool GameModeStatus::canPlay() const { return CanPlay(Mode()); }
bool GameModeStatus::leagueMode() const { return Mode() == GameMode::LeagueMatch; }
bool GameModeStatus::quickMode() const { return Mode() == GameMode::QuickMatch; }
bool GameModeStatus::friendlyMode() const { return Mode() == GameMode::FriendlyMatch; }
std::string GameModeStatus::timeToReset() const { return DailyResources::TimeToDayReset(); }
std::string GameModeStatus::nextEnergy() const { return DailyResources::TimeToNextEnergy(); }

std::string GameModeStatus::remaininFights() const {
    // A closed league replaces the ticket count with a notice, whatever tickets are left.
    if (!openLeague()) return Localization::Get("MainScreen_LeagueIsOver");
    return Format("MainScreen_RemaininFights", DailyResources::GetLeagueTickets(), Table().MaxTicketsPerDay);
}

std::string GameModeStatus::remaininEnergy() const {
    return Format("MainScreen_RemaininEnergy", DailyResources::GetEnergy());
}

void GameModeStatus::ShowModeScreen() { ShowScreen(ModeScreen(Mode())); }

void GameModeStatus::OnPlayButton() {
    // The button is greyed out when the day's resources do not allow the mode; a tap that still
    // arrives (a stale view, a script) opens nothing.
    if (CanPlay(Mode())) ShowModeScreen();
}

void GameModeStatus::OnGameModeButton() { ShowScreen("MainScreen.GameMode"); }

// Binds this controller to the shared settings unless a model has been set already.
void GameModeStatus::CheckInstance() {
    if (!model_) model_ = &Settings::Instance();
}

// The status also depends on notifications, the fighter and the season result, so it listens to
// those three besides its own model. OnDisable has to remove exactly the same three; a listener
// added here needs its counterpart there.
void GameModeStatus::OnEnable() {
    NotificationsController::Instance().RegisterListener(RaiseListener());
    SharedFighter().RegisterListener(RaiseListener());
    LastSeasonResult::Instance().RegisterListener(RaiseListener());
    BaseControlModel<Settings>::OnEnable();
}

void GameModeStatus::OnDisable() {
    NotificationsController::Instance().UnregisterListener(RaiseListener());
    SharedFighter().UnregisterListener(RaiseListener());
    LastSeasonResult::Instance().UnregisterListener(RaiseListener());
    BaseControlModel<Settings>::OnDisable();
}

// Each refresh also checks whether the current fighter has a season reward waiting. With pending
// indices 0 and 2 and fighter index 2, the 2 is taken out, its claim starts and 0 stays until that
// fighter becomes current. The claim runs as a separate task, so the views refresh below without
// waiting for the server.
void GameModeStatus::Raise() {
    auto& pending = LastSeasonResult::PendingRewards;
    int idx = SharedFighter().Idx;
    // The index goes before the call, so a refresh during the claim does not claim twice.
    if (auto at = std::find(pending.begin(), pending.end(), idx); at != pending.end()) {
        pending.erase(at);
        Spawn(ClaimPendingSeason(idx));
    }
    BaseControlModel<Settings>::Raise();
}

// The flag hasData tells whether the claim left an answer to show. It is cleared before the
// rewards screen opens, so the same answer is not presented a second time by a later claim that
// brings nothing.
Task<> GameModeStatus::ClaimPendingSeason(int idx) {
    co_await CloudFunctions::ClaimSeason(idx);
    auto& answer = LastSeasonResult::Instance();
    if (!answer.hasData) co_return;
    answer.hasData = false;
    ShowScreen("LeagueRewards");
}

// Publishes the shared status members for a subclass. AsMember turns each pointer into a member of
// Self, which lets MainScreenController and GameModesController use one list instead of repeating
// it.
template <class Self>
void GameModeStatus::DescribeStatus(Type<Self>& type) {
    type.Property("openLeague", AsMember<Self>(&GameModeStatus::openLeague))
        .Property("gameMode", AsMember<Self>(&GameModeStatus::gameMode))
        .Property("gameModeIcon", AsMember<Self>(&GameModeStatus::gameModeIcon))
        .Property("canPlay", AsMember<Self>(&GameModeStatus::canPlay))
        .Property("leagueMode", AsMember<Self>(&GameModeStatus::leagueMode))
        .Property("quickMode", AsMember<Self>(&GameModeStatus::quickMode))
        .Property("friendlyMode", AsMember<Self>(&GameModeStatus::friendlyMode))
        .Property("timeToReset", AsMember<Self>(&GameModeStatus::timeToReset))
        .Property("nextEnergy", AsMember<Self>(&GameModeStatus::nextEnergy))
        .Property("remaininFights", AsMember<Self>(&GameModeStatus::remaininFights))
        .Property("remaininEnergy", AsMember<Self>(&GameModeStatus::remaininEnergy))
        .Method("OnPlayButton", AsMember<Self>(&GameModeStatus::OnPlayButton))
        .Method("OnGameModeButton", AsMember<Self>(&GameModeStatus::OnGameModeButton));
}

// MainScreenController ---------------------------------------------------------------------------

void MainScreenController::Raise() {
    // The current fighter may have changed to one outside the leagues while league mode was
    // chosen. The mode falls back to the quick match before the base refresh, so the views do not
    // read a mode this fighter cannot play.
    if (Mode() == GameMode::LeagueMatch && !SharedFighter().league) Settings::Instance().GameMode(GameMode::QuickMatch);
    GameModeStatus::Raise();
}

bool MainScreenController::fightersNotification() const {
    return NotificationsController::Instance().GetFightersNotification();
}

// Keeps the countdown texts and resource counts current. A refresh at 10.0 seconds sets the next
// one for 11.0, and frames in between do nothing. Friendly mode returns before the clock is
// touched, so after a longer stay there the first frame in another mode refreshes at once.
void MainScreenController::Update() {
    if (Mode() == GameMode::FriendlyMatch) return;
    double now = Scheduler::RealTime();
    if (now < nextUpdate) return;
    nextUpdate = now + kRefreshSeconds;
    // Raises the shared settings, not just this controller, so that everything listening to them
    // refreshes on the same beat.
    Settings::Instance().Raise();
}

void MainScreenController::OnShowRoster() { ShowScreen("Roster", true); }

void MainScreenController::OnConfig() { ShowScreen("Settings"); }

void MainScreenController::OnNews() { ShowScreen("News"); }

void MainScreenController::OnLeague() { ShowScreen("League"); }

void MainScreenController::OnFriends() { ShowScreen("Friends"); }

// The fighter screen shows the shared selection, so the current fighter is copied there before the
// screen opens.
void MainScreenController::OnCurrentRosterSelection() {
    SelectCurrentFighter();
    ShowScreen("Fighter", true);
}

void MainScreenController::OnDiscord() {
    // The hook that opens links may be unset, in which case the tap does nothing.
    if (GatewayHooks::openLink) GatewayHooks::openLink(kChatInvite);
}

void MainScreenController::Describe(Type<MainScreenController>& type) {
    // The inherited status members go in first, followed by what only the main screen offers.
    DescribeStatus(type);
    type.Property("fightersNotification", &MainScreenController::fightersNotification)
        .Method("OnShowRoster", &MainScreenController::OnShowRoster)
        .Method("OnConfig", &MainScreenController::OnConfig)
        .Method("OnNews", &MainScreenController::OnNews)
        .Method("OnLeague", &MainScreenController::OnLeague)
        .Method("OnFriends", &MainScreenController::OnFriends)
        .Method("OnCurrentRosterSelection", &MainScreenController::OnCurrentRosterSelection)
        .Method("OnDiscord", &MainScreenController::OnDiscord);
}

// UIDojoCurrenciesController ------------------------------------------------------------------------

std::string UIDojoCurrenciesController::Coins() const { return FormatText("{0:N0}", SharedDojo().Coins); }
// The N0 pattern groups the digits and drops decimals. Unlike the Format helper above, neither
// amount passes a culture.
std::string UIDojoCurrenciesController::Gems() const { return FormatText("{0:N0}", SharedDojo().Gems); }

void UIDojoCurrenciesController::Describe(Type<UIDojoCurrenciesController>& type) {
    type.Property("Coins", &UIDojoCurrenciesController::Coins).Property("Gems", &UIDojoCurrenciesController::Gems);
}

// GameModesController ----------------------------------------------------------------------------

void GameModesController::OnPlayButton() {
    // There may be no tutorial controller at all, hence the null test before CurrentTutorial is
    // read.
    auto* tutor = TutorController::Instance();
    int points = SharedFighter().AttributePoints;
    Settings& settings = Settings::Instance();
    // The warning about unspent attribute points is skipped during a tutorial, with no points to
    // spend, or once it has been turned off. With 3 points, no tutorial and the warning still on,
    // the message box opens; with 0 points the tap goes straight to the mode's own check.
    if ((tutor && tutor->CurrentTutorial) || points < 1 || !settings.ShowAttributePointsWarning()) {
        if (CanPlay(Mode())) ShowModeScreen();
        return;
    }
    // The body is passed as finished text because it contains the number of points; the title and
    // the button labels are passed as keys.
    MessageBox::ShowAcceptCancelBodyRaw(
        "MSG_Warning", Format("MainScreen_AttributePointsWarning", points), "MainScreen_AssingPoints",
        [] {
            // Accepting leads to the fighter screen, by the same two steps as
            // OnCurrentRosterSelection. Both answers turn the warning off, so it is asked until
            // the player picks either button. The callbacks capture nothing and work on shared
            // records only, so they do not depend on this controller still existing.
            SelectCurrentFighter();
            ShowScreen("Fighter", true);
            Settings::Instance().ShowAttributePointsWarning(false);
        },
        "MainScreen_NotAssingPoints",
        [] {
            ShowModeScreen();
            Settings::Instance().ShowAttributePointsWarning(false);
        });
}

void GameModesController::Describe(Type<GameModesController>& type) { DescribeStatus(type); }

// UICurrentFighterInfoController -----------------------------------------------------------------

std::string UICurrentFighterInfoController::FighterName() const { return SharedFighter().Name.value_or(""); }
// The level and the name are read from the shared fighter on every call, so a change of fighter
// needs only a Raise to show.
std::string UICurrentFighterInfoController::FighterLevel() const { return std::to_string(SharedFighter().Level); }
std::string UICurrentFighterInfoController::FighterRanking() const {
    // A fighter outside the leagues has no score to show.
    const auto& league = SharedFighter().league;
    return league ? std::to_string(league->score) : "-";
}
float UICurrentFighterInfoController::FighterXpProgress() const {
    // Clamped so that the bar stays between empty and full whatever the lookup returns.
    return std::clamp(LevelUpRewards::GetFighterLevelProgress(SharedFighter()), 0.0f, 1.0f);
}
std::string UICurrentFighterInfoController::CurrentXp() const {
    // With 2160 points and a next level at 3000 this reads "2160/3000".
    return Fraction(SharedFighter().XP, LevelUpRewards::GetFighterNextLevelXP(SharedFighter()));
}
int UICurrentFighterInfoController::leagueTickets() const { return DailyResources::GetLeagueTickets(); }
bool UICurrentFighterInfoController::isZeroTickets() const { return leagueTickets() == 0; }
std::string UICurrentFighterInfoController::timeToReset() const { return DailyResources::TimeToDayReset(); }
// Energy can stand above the cap, so this is false at the cap and beyond it.
bool UICurrentFighterInfoController::isNotMaxEnergy() const { return DailyResources::GetEnergy() < Table().MaxEnergy; }
std::string UICurrentFighterInfoController::nextEnergy() const { return DailyResources::TimeToNextEnergy(); }
bool UICurrentFighterInfoController::leagueMode() const { return Mode() == GameMode::LeagueMatch; }
bool UICurrentFighterInfoController::quickMode() const { return Mode() == GameMode::QuickMatch; }
bool UICurrentFighterInfoController::openLeague() const { return CloudFunctions::IsLeagueActive(); }

// Shows the closed notice or the plain count. ticketCount stays separate for views that want the
// numbers even while the league is closed.
std::string UICurrentFighterInfoController::remaininTickets() const {
    if (!openLeague()) return Localization::Get("MainScreen_LeagueIsOver");
    return ticketCount();
}

std::string UICurrentFighterInfoController::ticketCount() const {
    return Fraction(leagueTickets(), Table().MaxTicketsPerDay);
}

// While the league is open the tag counts down to the daily reset. When it is closed,
// remaininTickets takes its own closed branch, so the tag carries the notice and not a count.
std::string UICurrentFighterInfoController::ticketsTag() const {
    return openLeague() ? timeToReset() : remaininTickets();
}

std::string UICurrentFighterInfoController::remaininEnergy() const {
    return Fraction(DailyResources::GetEnergy(), Table().MaxEnergy);
}

// Fills the energy bar: 6 of 24 gives 0.25, and 30 of 24 is cut to 1. A cap of zero or less shows
// a full bar and avoids dividing by zero.
float UICurrentFighterInfoController::normalizedEnergy() const {
    int cap = Table().MaxEnergy;
    return cap > 0 ? std::min(float(DailyResources::GetEnergy()) / float(cap), 1.0f) : 1.0f;
}

// Depends on the build's settings alone, not on how much energy or how many tickets the player
// has.
bool UICurrentFighterInfoController::showGetButton() const {
    return BuildConfig::current.ads || BuildConfig::current.hard;
}

void UICurrentFighterInfoController::OnGetEnergy() { ShowScreen("MainScreen.GetEnergy"); }

void UICurrentFighterInfoController::OnGetTickets() { ShowScreen("MainScreen.GetTickets"); }

void UICurrentFighterInfoController::Update() {
    // The experience bar belongs to the rewards while they are handed out.
    if (Mode() != GameMode::QuickMatch || ResourceDistributorController::IsDistributing()) return;
    // The same one-second beat as the main screen's, but with its own clock, and it raises this
    // controller only. The early return above leaves nextUpdate alone, so once a long hand-out of
    // rewards ends, the next frame refreshes straight away.
    double now = Scheduler::RealTime();
    if (now < nextUpdate) return;
    nextUpdate = now + kRefreshSeconds;
    Raise();
}

void UICurrentFighterInfoController::Describe(Type<UICurrentFighterInfoController>& type) {
    using Self = UICurrentFighterInfoController;
    // The names given here are what a view can bind to; a member left out of this list stays out
    // of its reach.
    type.Property("FighterName", &Self::FighterName)
        .Property("FighterLevel", &Self::FighterLevel)
        .Property("FighterRanking", &Self::FighterRanking)
        .Property("FighterXpProgress", &Self::FighterXpProgress)
        .Property("CurrentXp", &Self::CurrentXp)
        .Property("characterData", &Self::characterData)
        .Property("leagueTickets", &Self::leagueTickets)
        .Property("isNotMaxTickets", &Self::isNotMaxTickets)
        .Property("isZeroTickets", &Self::isZeroTickets)
        .Property("timeToReset", &Self::timeToReset)
        .Property("isNotMaxEnergy", &Self::isNotMaxEnergy)
        .Property("nextEnergy", &Self::nextEnergy)
        .Property("leagueMode", &Self::leagueMode)
        .Property("quickMode", &Self::quickMode)
        .Property("openLeague", &Self::openLeague)
        .Property("remaininTickets", &Self::remaininTickets)
        .Property("ticketCount", &Self::ticketCount)
        .Property("ticketsTag", &Self::ticketsTag)
        .Property("remaininEnergy", &Self::remaininEnergy)
        .Property("normalizedEnergy", &Self::normalizedEnergy)
        .Property("showGetButton", &Self::showGetButton)
        .Method("OnGetEnergy", &Self::OnGetEnergy)
        .Method("OnGetTickets", &Self::OnGetTickets);
}

// UIGameModePanelController ----------------------------------------------------------------------

bool UIGameModePanelController::isLeagueActive() const { return bool(SharedFighter().league); }

// isLeagueActive looks at the fighter's own league record. That differs from openLeague, which
// asks whether the league is running, so a league fighter can choose this mode even while the
// league is closed.
void UIGameModePanelController::OnLeague() {
    // A fighter outside the leagues cannot choose them; the card's button is greyed out as well.
    if (isLeagueActive()) Choose(GameMode::LeagueMatch);
}

// The mode is stored before either Raise, so listeners to the fighter and to the settings read the
// new choice. The panel closes last, when the views behind it have been told.
void UIGameModePanelController::Choose(GameMode mode) {
    Settings::Instance().GameMode(mode);
    SharedFighter().Raise();
    Settings::Instance().Raise();
    HideScreen("MainScreen.GameMode");
}

void UIGameModePanelController::OnClose() { HideScreen("MainScreen.GameMode"); }

// Has the same effect as OnClose, under a second name that views can bind to.
void UIGameModePanelController::OnCloseSound() { HideScreen("MainScreen.GameMode"); }

void UIGameModePanelController::OnQuickBattleInfoClick() {
    // The path comes from the popup's own class, so opening and closing use one definition.
    ShowScreen(UIGamemodeQuickMatchInfoPanelController::Path());
}

void UIGameModePanelController::OnLeagueInfoClick() { ShowScreen(UIGamemodeLeagueInfoPanelController::Path()); }

void UIGameModePanelController::OnFriendlyBattleInfoClick() {
    ShowScreen(UIGamemodeFriendlyMatchInfoPanelController::Path());
}

void UIGameModePanelController::Describe(Type<UIGameModePanelController>& type) {
    using Self = UIGameModePanelController;
    type.Property("isLeagueActive", &Self::isLeagueActive)
        .Property("isLeagueInactive", &Self::isLeagueInactive)
        .Method("OnQuickMatch", &Self::OnQuickMatch)
        .Method("OnFriendlyMatch", &Self::OnFriendlyMatch)
        .Method("OnLeague", &Self::OnLeague)
        .Method("OnClose", &Self::OnClose)
        .Method("OnCloseSound", &Self::OnCloseSound)
        .Method("OnQuickBattleInfoClick", &Self::OnQuickBattleInfoClick)
        .Method("OnLeagueInfoClick", &Self::OnLeagueInfoClick)
        .Method("OnFriendlyBattleInfoClick", &Self::OnFriendlyBattleInfoClick);
}

// The info popups ----------------------------------------------------------------------------------

template <GameMode Mode>
std::string UIGamemodeInfoPanel<Mode>::Path() {
    // Inside this template, Mode is the template argument and hides the file's Mode() function.
    // Each popup therefore has a fixed path that does not follow the mode the player has chosen.
    switch (Mode) {
        case GameMode::QuickMatch: return "MainScreen.GameMode.QuickMatchInfo";
        case GameMode::LeagueMatch: return "MainScreen.GameMode.LeagueInfo";
        case GameMode::FriendlyMatch: return "MainScreen.GameMode.FriendlyMatchInfo";
    }
    // The three modes instantiated below all return above; this line serves any other value of
    // GameMode.
    return "";
}

template <GameMode Mode>
void UIGamemodeInfoPanel<Mode>::OnClose() {
    // Hides the popup by the same path that the panel's info buttons used to show it.
    HideScreen(Path());
}

// The template's bodies are defined in this source file, so these lines generate them for use
// elsewhere. A popup for a further mode needs a line here and a case in Path.
template class UIGamemodeInfoPanel<GameMode::QuickMatch>;
template class UIGamemodeInfoPanel<GameMode::LeagueMatch>;
template class UIGamemodeInfoPanel<GameMode::FriendlyMatch>;

}  // namespace vashtel
