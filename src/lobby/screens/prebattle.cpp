/*
 * Drives the quick, league and friendly screens from the search for opponents to the loading of
 * the combat scene. On enable, a screen listens to its shared answer and to the picks of its card
 * list; a changed answer drops the pick, and a picked card is copied into the selection and passed
 * to CloudFunctions. The play handlers lead to the common StartBattle, which waits for the upload
 * and puts the lobby back if it fails. When the battle reports its finish, the mode's own
 * OnFinished runs first and then the scene changes. Quick and league answers are kept in slots per
 * fighter index.
 */
#include "lobby/screens/prebattle.h"

#include "backend/ads/ads_manager.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/models/scene_manager.h"
#include "backend/records/rest_records.h"
#include "backend/tables/table_cache.h"
#include "foundation/overlays/panels.h"
#include "foundation/overlays/ui_blocker.h"
#include "lobby/screens/game_modes.h"
#include "lobby/screens/lobby_battle.h"
#include "lobby/screens/local_bots.h"
#include "lobby/tutorial/tutor_controller.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"
#include "platform/scene/object.h"

#include <cmath>
#include <utility>

namespace vashtel {
namespace {

// Both searches send this at their end, also after a failure they caught, so the signal does not
// depend on opponents having come.
void SignalTutorial() {
    if (auto* tutor = TutorController::Instance()) tutor->Signal("MatchMaking.Continue");
}

void ShowCover() { UISceneTransition::Instance().Show(); }

void HideCover() {
    if (UISceneTransition::Exists()) UISceneTransition::Instance().Hide();
}

int CurrentIdx() { return SharedFighter().Idx; }

// Characters, not bytes: a name of accented letters counts as the player sees it.
int Utf8Length(const std::string& text) {
    int count = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted: for the bytes C3 A9
    // (é), C3 adds one and A9 adds nothing.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

// Hands the picks of a list below the screen to one of its handlers.
template <class List, class Cell, class Handler>
Connection FollowList(Object& screen, Handler handler) {
    auto* list = screen.GetComponentInChildren<List>(true);
    // A screen without such a list gets an empty connection, and its picks are simply not
    // followed.
    if (!list) return {};
    return list->onValueChange.Connect([handler = std::move(handler)](ItemDataModel* picked) {
        // The cast gives null for a null pick or a cell of another type, and the handler is then
        // not called.
        if (auto* cell = dynamic_cast<Cell*>(picked)) handler(*cell);
    });
}

}  // namespace

// PrebattleController --------------------------------------------------------------------------------

std::string PrebattleController::InfoPath() const { return ModeScreen(Mode()) + ".Info"; }

// The path is built from the mode, so showing and hiding must both take it from InfoPath to meet
// the same popup.
void PrebattleController::OnInfoButton() { ShowScreen(InfoPath()); }

void PrebattleController::OnCloseInfo() { HideScreen(InfoPath()); }

void PrebattleController::OnBack() { ShowScreen("MainScreen"); }

void PrebattleController::ForgetSelection() {
    // With nothing picked there is nothing to redraw, so repeated answers cause no extra refresh.
    if (!selected) return;
    selected.reset();
    Raise();
}

void PrebattleController::OnEnable() {
    selected.reset();
    BaseControlModelNoDataModel::OnEnable();
}

void PrebattleController::OnDisable() { BaseControlModelNoDataModel::OnDisable(); }

void PrebattleController::Pick(UIOpponentDataModel& cell) {
    // An empty card is no choice; the card itself refuses it as well.
    if (!cell.item) return;
    // The candidate is copied, so the pick outlives the cell when the list is rebuilt.
    selected = cell.item;
    CloudFunctions::SetOpponent(*selected);
    Raise();
}

Task<> PrebattleController::StartBattle(bool coverFirst) {
    // The flag is set before the first wait, so a second tap during the upload ends here.
    if (!selected || starting_ || LobbyBattle::IsRunning()) co_return;
    starting_ = true;
    Raise();
    if (coverFirst) ShowCover();
    Handle<PrebattleController> self(this);
    // Connected before the battle is started, so that a finish reported early is not missed. The
    // handle keeps the callback from reaching a screen that is gone.
    finish_ = LobbyBattle::OnBattleFinish.Connect([self] {
        if (self) self->OnBattleFinish();
    });
    Task<bool> fight = LobbyBattle::StartBattle(Mode());
    // Without coverFirst the cover goes up after the call but before its result is awaited, so the
    // lobby is covered during the wait in both cases.
    if (!coverFirst) ShowCover();
    bool uploaded = co_await std::move(fight);
    // After a successful upload the cover stays up and starting_ stays true; the way on is
    // OnBattleFinish.
    if (uploaded) co_return;
    // The error box of the failed call is the way on; the lobby stays usable behind it.
    finish_.Disconnect();
    HideCover();
    starting_ = false;
    Raise();
}

template <class Slots>
Task<> PrebattleController::PlayFromSlot() {
    if (!canPlay()) co_return;
    // Clearing the slot shows its answer again, which would otherwise take the pick away.
    auto pick = std::move(selected);
    // A used answer is dropped when its battle starts, so the next visit finds an empty slot and
    // searches anew.
    Slots::ResetResponse(CurrentIdx());
    // The pick must be back before StartBattle, which returns at once without a selection.
    selected = std::move(pick);
    co_await StartBattle(false);
}

void PrebattleController::OnBattleFinish() {
    // The mode's reports read the current fighter, so they run before the scene is asked to
    // change.
    OnFinished();
    finish_.Disconnect();
    SceneManager::LoadGameSceneAsync(Scenes::SC_Combat);
}

template <class Self>
void PrebattleController::DescribeCommon(Type<Self>& type) {
    // The members belong to the base class while the type describes a derived one; AsMember adapts
    // the pointers.
    type.Property("canPlay", AsMember<Self>(&PrebattleController::canPlay))
        .Method("OnInfoButton", AsMember<Self>(&PrebattleController::OnInfoButton))
        .Method("OnCloseInfo", AsMember<Self>(&PrebattleController::OnCloseInfo))
        .Method("OnBack", AsMember<Self>(&PrebattleController::OnBack));
}

// Quick match ------------------------------------------------------------------------------------------

void QuickMatchPrebattleController::OnEnable() {
    PrebattleController::OnEnable();
    OpponetsListData::Instance().RegisterListener(
        Listener::Of<&PrebattleController::ForgetSelection>(static_cast<PrebattleController&>(*this)));
    Handle<QuickMatchPrebattleController> self(this);
    finishPicks_ =
        FollowList<UIAllOpponentsListController, UIOpponentDataModel>(GetObject(), [self](UIOpponentDataModel& cell) {
            if (self) self->OnOpponentSelectionChange(cell);
        });
    int idx = CurrentIdx();
    // A stored answer is shown again without a new search, so reopening the screen does not
    // lengthen the reroll wait.
    if (OpponetsListData::IsResponse(idx)) {
        // The fighter's last answer comes back, whatever another screen left on show.
        OpponetsListData::SelectResponse(idx);
    } else {
        Spawn(SearchOpponents());
    }
}

void QuickMatchPrebattleController::OnDisable() {
    finishPicks_.Disconnect();
    // Built from the same method and object as in OnEnable, so that it names the same
    // registration.
    OpponetsListData::Instance().UnregisterListener(
        Listener::Of<&PrebattleController::ForgetSelection>(static_cast<PrebattleController&>(*this)));
    PrebattleController::OnDisable();
}

bool QuickMatchPrebattleController::canReroll() const { return !searching_ && timeToNext <= Scheduler::RealTime(); }

std::string QuickMatchPrebattleController::nextRerollTime() const {
    return FormatText(Localization::CurrentCulture(), Localization::Get("UI_Roster_Unlocks") + " {0}s", seconds);
}

Task<> QuickMatchPrebattleController::SearchOpponents() {
    if (searching_) co_return;
    searching_ = true;
    Raise();
    try {
        // Below kServerLevel the opponents are drawn locally and no server call is made for them.
        if (SharedFighter().Level >= kServerLevel) {
            co_await CloudFunctions::WaitUntilInitializationComplete();
            co_await CloudFunctions::MatchMaking(kCandidates);
        } else {
            co_await CreateBots(kCandidates);
        }
    } catch (const std::exception& error) {
        Log::Error("[ZVQ] SearchOpponents: {}", error.what());
    }
    // This comes after the catch, so a failed search costs the wait as well. The counter is raised
    // afterwards: from 0 the first wait is zero, the second one kRerollStep, the third two.
    timeToNext = Scheduler::RealTime() + rerollCounter * kRerollStep;
    ++rerollCounter;
    searching_ = false;

    auto& answer = OpponetsListData::Instance();
    auto* tutor = TutorController::Instance();
    if (answer.items && !answer.items->empty() && tutor && tutor->CurrentTutorial) {
        auto& first = answer.items->front();
        // Tutorial_T1 sets the first candidate to level 1 and Tutorial_T2 to level 2; with another
        // tutorial the 0 leaves it as it came. The Raise below makes the cards show the changed
        // level.
        int level = *tutor->CurrentTutorial == "Tutorial_T1" ? 1 : *tutor->CurrentTutorial == "Tutorial_T2" ? 2 : 0;
        if (level > 0 && first.fighter) {
            first.fighter->Level = level;
            answer.Raise();
        }
    }
    SignalTutorial();
    Raise();
}

void QuickMatchPrebattleController::OnReroll() {
    if (canReroll()) Spawn(SearchOpponents());
}

Task<> QuickMatchPrebattleController::CreateBots(int number) {
    UIBlocker::Show(true);
    co_await WaitRealtime(0.5);
    MatchMakingResponse answer;
    // Caught here so that the lines below still run: the slot then gets an empty answer and the
    // blocker is hidden again.
    try {
        answer = DrawBots(LoadBotPool(), number, Random::Shared());
    } catch (const std::exception& error) {
        Log::Error("[ZVQ] The bots cannot be read: {}", error.what());
    }
    OpponetsListData::SetResponse(CurrentIdx(), answer);
    UIBlocker::Hide();
}

void QuickMatchPrebattleController::ResetReroll() {
    rerollCounter = 0;
    auto& answer = OpponetsListData::Instance();
    // The list is emptied, not removed, so a later rebuild sees an answer with no candidates and
    // clears the cards.
    if (answer.items) answer.items->clear();
}

Task<> QuickMatchPrebattleController::PlayButtonDown() { return PlayFromSlot<OpponetsListData>(); }

void QuickMatchPrebattleController::Update() {
    // 9.5 s left show 10; once the wait is over the count is 0 and the button returns.
    double left = timeToNext - Scheduler::RealTime();
    int shown = left > 0 ? static_cast<int>(std::trunc(left)) + 1 : 0;
    // Update runs often, but the screen is refreshed only when the whole number changes. With
    // exactly 9 s left it also shows 10, as one is added after truncation.
    if (shown == seconds) return;
    seconds = shown;
    Raise();
}

void QuickMatchPrebattleController::OnFinished() {
    GatewayHooks::Analytics("QuickMatch");
    // One battle's cost is taken off the energy read here. With a cost of 1, an energy of 5 gives
    // 4 and is reported, while 6 is not.
    int left = SharedFighter().DailyRewards.energy - CacheableData<Statics>::Instance().EnergyPerBattle;
    if (left <= 4) GatewayHooks::Analytics("SpendEnergy");
}

void QuickMatchPrebattleController::Describe(Type<QuickMatchPrebattleController>& type) {
    using Self = QuickMatchPrebattleController;
    DescribeCommon(type);
    type.Property("canReroll", &Self::canReroll)
        .Property("cantReroll", &Self::cantReroll)
        .Property("nextRerollTime", &Self::nextRerollTime)
        .Method("SearchOpponents", &Self::OnReroll)
        .Method("PlayButtonDown", &Self::PlayButtonDown);
}

// League match -----------------------------------------------------------------------------------------

void LeagueMatchPrebattleController::OnEnable() {
    PrebattleController::OnEnable();
    OpponetsLeagueListData::Instance().RegisterListener(
        Listener::Of<&PrebattleController::ForgetSelection>(static_cast<PrebattleController&>(*this)));
    Handle<LeagueMatchPrebattleController> self(this);
    finishPicks_ = FollowList<UIAllOpponentsLeagueListController, UIOpponentDataModel>(
        GetObject(), [self](UIOpponentDataModel& cell) {
            if (self) self->OnOpponentSelectionChange(cell);
        });
    // Spawned each time the screen opens; SearchOpponents itself decides whether the stored answer
    // will do.
    Spawn(SearchOpponents());
}

void LeagueMatchPrebattleController::OnDisable() {
    finishPicks_.Disconnect();
    OpponetsLeagueListData::Instance().UnregisterListener(
        Listener::Of<&PrebattleController::ForgetSelection>(static_cast<PrebattleController&>(*this)));
    PrebattleController::OnDisable();
}

bool LeagueMatchPrebattleController::showReroll() const { return BuildConfig::current.ads; }

bool LeagueMatchPrebattleController::canReroll() const {
    auto* ads = AdsManager::Instance();
    return ads && ads->IsAdReady();
}

Task<> LeagueMatchPrebattleController::SearchOpponents() {
    co_await CloudFunctions::WaitUntilInitializationComplete();
    // Read after the wait, so the slot is that of the fighter who is current once the services are
    // ready.
    int idx = CurrentIdx();
    if (OpponetsLeagueListData::IsResponse(idx)) {
        OpponetsLeagueListData::SelectResponse(idx);
    } else {
        try {
            co_await CloudFunctions::MatchMakingLeague();
        } catch (const std::exception& error) {
            Log::Error("[ZVQ] SearchOpponents: {}", error.what());
        }
    }
    SignalTutorial();
}

Task<> LeagueMatchPrebattleController::OnPlayAd() {
    auto* ads = AdsManager::Instance();
    if (!ads) co_return;
    Handle<LeagueMatchPrebattleController> self(this);
    // The callback is a plain function and cannot wait, so the reward is spawned as its own task;
    // it takes the name by value and keeps it through its waits.
    co_await ads->ShowRewarded([self](const std::string& name, int amount) {
        if (self) Spawn(self->OnAdReward(name, amount));
    });
}

Task<> LeagueMatchPrebattleController::OnAdReward(std::string name, int amount) {
    Log::Debug("[ZVQ] LeagueMatchPrebattleController Name: {} Amount: {}", name, amount);
    // A video that could not be shown earns no new set.
    if (name == kAdUnavailable) co_return;
    // The slot must be cleared first, or SearchOpponents would find the old answer and show the
    // same opponents.
    OpponetsLeagueListData::ResetResponse(CurrentIdx());
    co_await SearchOpponents();
    GatewayHooks::Analytics("RerollAdsLeague");
}

Task<> LeagueMatchPrebattleController::PlayButtonDown() { return PlayFromSlot<OpponetsLeagueListData>(); }

void LeagueMatchPrebattleController::OnFinished() {
    GatewayHooks::Analytics("LeagueMatch");
    // Only a count of exactly 1 is reported as the last ticket; 0 or 2 sends the match event
    // alone.
    if (SharedFighter().DailyRewards.leagueTickets == 1) GatewayHooks::Analytics("SpendTicket");
    if (SharedFighter().league) CloudFunctions::FlushLeaderboard(*SharedFighter().league);
}

void LeagueMatchPrebattleController::Describe(Type<LeagueMatchPrebattleController>& type) {
    using Self = LeagueMatchPrebattleController;
    DescribeCommon(type);
    type.Property("showReroll", &Self::showReroll)
        .Property("canReroll", &Self::canReroll)
        .Method("OnPlayAd", &Self::OnPlayAd)
        .Method("PlayButtonDown", &Self::PlayButtonDown);
}

// Friendly match ---------------------------------------------------------------------------------------

void FriendlyMatchPrebattleController::OnEnable() {
    auto& shown = OpponetsFriendlyListData::Instance();
    // Houses of an earlier visit are removed before the screen is shown, and the Raise at the end,
    // once the lists are followed, lets them redraw empty.
    if (shown.items) shown.items->clear();
    // Forgetting the last name lets the player search for the same one again after reopening the
    // screen.
    lastSearchName.clear();
    currentSearchName.clear();
    PrebattleController::OnEnable();
    DojoFightersData::Instance().RegisterListener(
        Listener::Of<&PrebattleController::ForgetSelection>(static_cast<PrebattleController&>(*this)));
    Handle<FriendlyMatchPrebattleController> self(this);
    finishPicks_ = FollowList<UIFriendlyOpponentsListController, UIOpponentDataModel>(
        GetObject(), [self](UIOpponentDataModel& cell) {
            if (self) self->OnSelectFighter(cell);
        });
    housePicks_ = FollowList<UIDojosListController, UIDojoDataModel>(GetObject(), [self](UIDojoDataModel& cell) {
        if (self) Spawn(self->OnDojoItemChanged(cell));
    });
    shown.Raise();
}

void FriendlyMatchPrebattleController::OnDisable() {
    finishPicks_.Disconnect();
    housePicks_.Disconnect();
    DojoFightersData::Instance().UnregisterListener(
        Listener::Of<&PrebattleController::ForgetSelection>(static_cast<PrebattleController&>(*this)));
    PrebattleController::OnDisable();
}

void FriendlyMatchPrebattleController::SearchName(const std::string& name) {
    currentSearchName = name;
    // The refresh makes canSearch follow the text as it is typed.
    Raise();
}

bool FriendlyMatchPrebattleController::canSearch() const {
    int length = Utf8Length(currentSearchName);
    // The same name cannot be sent twice in a row; after an answered search the button returns
    // once the text differs.
    return length >= minNameLength && length <= kMaxNameLength && currentSearchName != lastSearchName;
}

bool FriendlyMatchPrebattleController::showWarning() const {
    const auto& shown = OpponetsFriendlyListData::Instance();
    return !shown.items || shown.items->empty();
}

Task<> FriendlyMatchPrebattleController::OnSearch() {
    if (!canSearch()) co_return;
    // The text may change while the server answers, so the name that was sent is the one
    // remembered.
    std::string name = currentSearchName;
    // Only a search that the server answered counts as done; a failed one may be tried again as it is.
    if (co_await CloudFunctions::MatchMakingDojos(name, kHouses)) lastSearchName = name;
    Raise();
}

void FriendlyMatchPrebattleController::OnSearchAgain() { ShowScreen("FriendlyMatch.Search"); }

Task<> FriendlyMatchPrebattleController::OnDojoItemChanged(UIDojoDataModel& cell) {
    // Copied before the wait, because a new search can rebuild the list and destroy the cell
    // meanwhile.
    MatchMakingItem house = cell.item;
    std::string player = house.playerId.value_or("");
    // Fighters fetched once are reused, and a house already in the cache opens without a server
    // call.
    if (!DojoFightersData::Instance().IsCached(player)) co_await CloudFunctions::GetFightersByPlayerId(player);
    // The fighter list reads both statics when it rebuilds, so they must be set before the Raise
    // below.
    DojoFightersData::currentPlayerId = player;
    DojoFightersData::currentDojo = house.dojo.value_or(DojoData{});
    selected.reset();
    ShowScreen("FriendlyMatch.Opponents");
    DojoFightersData::Instance().Raise();
    Raise();
}

void FriendlyMatchPrebattleController::OnSelectFighter(UIOpponentDataModel& cell) { Pick(cell); }

Task<> FriendlyMatchPrebattleController::OnPlay() {
    if (!canPlay()) co_return;
    // There is no slot to clear in this mode, so the cover can go up before the battle is started.
    co_await StartBattle(true);
}

void FriendlyMatchPrebattleController::OnFinished() { GatewayHooks::Analytics("FriendlyMatch"); }

void FriendlyMatchPrebattleController::Describe(Type<FriendlyMatchPrebattleController>& type) {
    using Self = FriendlyMatchPrebattleController;
    DescribeCommon(type);
    // SearchName is bound twice, as the getter and as the setter of one property.
    type.Property("SearchName", &Self::SearchName, &Self::SearchName)
        .Property("canSearch", &Self::canSearch)
        .Property("maxNameLength", &Self::maxNameLength)
        .Property("showWarning", &Self::showWarning)
        .Method("OnSearch", &Self::OnSearch)
        .Method("OnSearchAgain", &Self::OnSearchAgain)
        .Method("OnPlay", &Self::OnPlay);
}

}  // namespace vashtel
