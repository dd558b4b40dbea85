/*
 * Runs the league window and the strip of fighters inside it. Showing the window picks the current
 * fighter and loads that fighter's leaderboard; a pick in the strip does the same for another
 * fighter. LoadRanking allows one load at a time, stores the fighter's own row in the shared
 * CurrentRankingData::currentFighter and then raises the window. Raise works out the time left and
 * the next reward, hands the own row to its control and refreshes the bindings. The id from
 * ComposeId links window, strip and leaderboard rows.
 */
#include "lobby/leagues/league_window.h"

#include "backend/catalogs/catalogs.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/models/table_lookups.h"
#include "figures/menu_figures.h"
#include "lobby/leagues/league_naming.h"
#include "lobby/leagues/ui_calls.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"
#include "platform/scene/object.h"

namespace vashtel {

namespace {

const FighterData& Current() { return SharedFighter(); }

// A position of zero or below is shown as an empty text, not as a number.
std::string Rank(int position) { return position > 0 ? std::to_string(position) : ""; }

// A class value with no entry in the icon list gives an empty name; with three icons, value 3 is
// already outside.
std::string ClassIconOf(const CharacterData& look) {
    const auto& icons = CharacterManager::Instance().Data().typeIcons;
    int index = static_cast<int>(look.ClassType);
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(index)] : "";
}

// Shows the largest unit that is not zero and the one below it: 2 days, 5 hours and 10 minutes
// pass 2 and 5 to the days text. The tests must run from large to small, since each later text
// drops the units above it.
std::string RemainingText() {
    SpanParts left = SplitSpan(CloudFunctions::GetTimeUntilEndOfTheWeek());
    const Culture& culture = Localization::CurrentCulture();
    if (left.days > 0) return FormatText(culture, Localization::Get("Time_days"), left.days, left.hours);
    if (left.hours > 0) return FormatText(culture, Localization::Get("Time_hours"), left.hours, left.minutes);
    if (left.minutes > 0) return FormatText(culture, Localization::Get("Time_minutes"), left.minutes, left.seconds);
    // The last minute of the week: the seconds alone still count down.
    return FormatText(culture, Localization::Get("Time_minutes"), 0, left.seconds);
}

}  // namespace

// Player "p7" with fighter index 2 gives "p7_2". LoadRanking compares this text with the ids of
// the leaderboard rows, so its form has to stay equal to theirs.
std::string UILeagueWindowController::ComposeId(const FighterData& shown) {
    return CloudFunctions::GetCurrentPlayerId() + "_" + std::to_string(shown.Idx);
}

void UILeagueWindowController::OnEnable() {
    // The fighter list's entry shares its league with the leaderboard's updates; the current fighter's
    // own record may be a copy made before them.
    fighter = Current();
    for (const auto& each : FighterData::fighters) {
        // Asking for an id first keeps two absent ids from counting as equal. A match replaces the
        // copy taken above with a copy of the list's entry.
        if (each && each->Id && each->Id == Current().Id) fighter = *each;
    }
    selected = ComposeId(*fighter);
    // The strip's picks reach this window; the strip is a part of the window's own screen.
    if (auto* strip = GetObject().GetComponentInChildren<UIFightersListController>(true)) {
        Handle<UILeagueWindowController> self(this);
        strip_ = strip->onValueChange.Connect([self](ItemDataModel* item) {
            if (self) self->OnFighterChangeItem(item);
        });
    }
    // The id in selected has to be set by now, because the load finds the fighter's own row by it.
    Spawn(LoadRanking(*fighter));
    // The tabs follow whichever way a view was opened, so the window rebinds on every show.
    BaseShowBehaviour::ShowBehaviourDataModel::Instance().RegisterListener(RaiseListener());
    BaseControlModel<CurrentRankingData>::OnEnable();
}

void UILeagueWindowController::OnDisable() {
    strip_.Disconnect();
    BaseShowBehaviour::ShowBehaviourDataModel::Instance().UnregisterListener(RaiseListener());
    BaseControlModel<CurrentRankingData>::OnDisable();
}

// Takes the fighter by value, since the coroutine can outlive the caller's object. A call during a
// load only leaves its fighter in pending_ for the running loop. If B and then C are picked while
// A loads, C overwrites B, so C is loaded after A and B is never fetched.
Task<> UILeagueWindowController::LoadRanking(FighterData shown) {
    if (isLoadingRanking) {
        pending_ = std::move(shown);
        co_return;
    }
    isLoadingRanking = true;
    std::optional<FighterData> next = std::move(shown);
    while (next) {
        fighter = std::move(*next);
        next.reset();
        // A fighter without a league has no board to ask for. A request that throws a standard
        // exception is logged and the method carries on, so a waiting pick is still served and the
        // loading flag is still cleared.
        if (fighter->league) {
            try {
                co_await CloudFunctions::GetLeaderboard(*fighter->league);
            } catch (const std::exception& error) {
                Log::Error("[ZVQ] The leaderboard did not load: {}", error.what());
            }
            // The strip's cells show league, rank and score, which the load may have changed, so
            // the strip is raised as well as the window.
            LeagueFightersData* strip = &SingletonDataModel<LeagueFightersData>::Instance();
            strip->Raise();
        }
        // Someone picked another fighter while this one loaded: that one is the one to show.
        if (pending_) next = std::exchange(pending_, std::nullopt);
    }
    // Clearing first means that a fighter with no row leaves an empty id here instead of the
    // previous fighter's numbers. currentFighter() takes the empty id as the sign to use the
    // fighter's own record.
    CurrentRankingData::currentFighter = {};
    for (const auto& row : CurrentRankingData::Instance().items) {
        if (row.Id != selected) continue;
        CurrentRankingData::currentFighter.Id = row.Id;
        CurrentRankingData::currentFighter.rank = row.rank;
        CurrentRankingData::currentFighter.fighterLevel = row.fighterLevel;
        CurrentRankingData::currentFighter.fighterName = row.fighterName;
        CurrentRankingData::currentFighter.dojoName = row.dojoName;
        CurrentRankingData::currentFighter.wins = row.wins;
        CurrentRankingData::currentFighter.losses = row.losses;
        CurrentRankingData::currentFighter.score = row.score;
        CurrentRankingData::currentFighter.characterData = row.characterData;
        CurrentRankingData::currentFighter.zone = row.zone;
        break;
    }
    // The flag drops before Raise, so bindings refreshed by it read the load as finished.
    isLoadingRanking = false;
    Raise();
}

// The sound comes before the checks, so a pick that changes nothing is heard too. An empty slot or
// the fighter already shown starts no load. As on enable, selected is set ahead of the load that
// searches by it.
void UILeagueWindowController::OnFighterChangeItem(ItemDataModel* item) {
    ui::Play(SoundType::ButtonClick);
    auto* cell = dynamic_cast<UIFightersDataModel*>(item);
    if (!cell || cell->id == selected || !cell->item) return;
    selected = cell->id;
    Spawn(LoadRanking(*cell->item));
}

// The derived values are set before the base call, so the bindings it refreshes read the new ones.
// For a fighter in a league the reward is the one of the present zone: zone 1 shows the column of
// place 2. A missing tier record or a zone that earns nothing leaves isNextReward false.
void UILeagueWindowController::Raise() {
    if (fighter && fighter->league) {
        remainingTime = RemainingText();
        const LeagueDesc& desc = *fighter->league;
        isNextReward = false;
        if (const Leagues::Tier* record = league::TierRecord(desc.leagueId, desc.tierId)) {
            if (auto reward = league::RewardOf(*record, desc.zone)) {
                nextReward = league::RewardIcon(reward->type, reward->lootbox);
                nextRewardAmount = league::AmountText(reward->amount);
                isNextReward = true;
            }
        }
    }
    ShowRow();
    BaseControlModel<CurrentRankingData>::Raise();
}

// The fighter's own row sits in the window as a ranking row named "CurrentFighter".
void UILeagueWindowController::ShowRow() {
    RankingData::RankingEntry row = currentFighter();
    shownRow_.Id = row.Id;
    shownRow_.rank = row.rank;
    shownRow_.fighterLevel = row.fighterLevel;
    shownRow_.fighterName = row.fighterName;
    shownRow_.dojoName = row.dojoName;
    shownRow_.wins = row.wins;
    shownRow_.losses = row.losses;
    shownRow_.score = row.score;
    shownRow_.characterData = row.characterData;
    shownRow_.zone = row.zone;
    Object* holder = GetObject().FindDeep("CurrentFighter");
    auto* control = holder ? holder->GetComponent<BaseControlModel<>>() : nullptr;
    // shownRow_ is a member, so the address given to the control stays valid after this method
    // returns. The comparison with this keeps the window from taking the row as its own model.
    if (control && control != this) control->SetModel(&shownRow_);
}

std::string UILeagueWindowController::league() const {
    return fighter && fighter->league ? league::LeagueIcon(fighter->league->leagueId) : "";
}

std::string UILeagueWindowController::tier() const {
    return fighter && fighter->league ? league::TierIcon(fighter->league->tierId) : "";
}

std::string UILeagueWindowController::ranking() const {
    return fighter && fighter->league ? Rank(fighter->league->position) : "";
}

std::string UILeagueWindowController::leagueName() const {
    return fighter && fighter->league ? league::DisplayName(fighter->league->leagueId, fighter->league->tierId) : "";
}

bool UILeagueWindowController::InfoSelected() const { return ui::IsActive("League.Info"); }

// The limit itself is not enough: 24 rows give false and 25 give true.
bool UILeagueWindowController::enoughPlayers() const { return CurrentRankingData::Instance().items.size() > 24; }

// Prefers the row that LoadRanking found in the leaderboard. When there is none, the row is put
// together from the fighter's record and the house name, with rank, wins, losses, score and zone
// added only if the fighter has a league. With no fighter either, the default row is returned.
RankingData::RankingEntry UILeagueWindowController::currentFighter() const {
    RankingData::RankingEntry row;
    const auto& found = CurrentRankingData::currentFighter;
    if (!found.Id.empty()) {
        row.Id = found.Id;
        row.rank = found.rank;
        row.fighterLevel = found.fighterLevel;
        row.fighterName = found.fighterName;
        row.dojoName = found.dojoName;
        row.wins = found.wins;
        row.losses = found.losses;
        row.score = found.score;
        row.characterData = found.characterData;
        row.zone = found.zone;
        return row;
    }
    if (!fighter) return row;
    row.Id = ComposeId(*fighter);
    row.fighterName = fighter->Name.value_or("");
    row.fighterLevel = fighter->Level;
    row.dojoName = SharedDojo().Name.value_or("");
    row.characterData = fighter->CharacterData;
    if (fighter->league) {
        row.rank = fighter->league->position;
        row.wins = fighter->league->wins;
        row.losses = fighter->league->losses;
        row.score = fighter->league->score;
        row.zone = static_cast<RankingData::Zone>(fighter->league->zone);
    }
    return row;
}

void UILeagueWindowController::OnInfo() {
    ui::Play(SoundType::ButtonClick);
    ui::Show("League.Info");
}

void UILeagueWindowController::OnRanking() {
    ui::Play(SoundType::ButtonClick);
    ui::Show("League.Ranking");
}

void UILeagueWindowController::OnBack() {
    ui::Play(SoundType::ButtonBackClick);
    ui::Show("MainScreen");
}

void UILeagueWindowController::Describe(Type<UILeagueWindowController>& type) {
    using C = UILeagueWindowController;
    type.Property("league", &C::league)
        .Property("tier", &C::tier)
        .Property("ranking", &C::ranking)
        .Property("leagueName", &C::leagueName)
        .Property("remainingTime", &C::remainingTime)
        .Property("isNextReward", &C::isNextReward)
        .Property("nextReward", &C::nextReward)
        .Property("nextRewardAmount", &C::nextRewardAmount)
        .Property("enoughPlayers", &C::enoughPlayers)
        .Property("hasLeague", &C::hasLeague)
        .Property("noLeague", &C::noLeague)
        .Property("RankingSelected", &C::RankingSelected)
        .Property("InfoSelected", &C::InfoSelected)
        .Property("isLoadingRanking", &C::isLoadingRanking)
        .Property("selected", &C::selected)
        .Method("OnInfo", &C::OnInfo)
        .Method("OnRanking", &C::OnRanking)
        .Method("OnBack", &C::OnBack);
}

// Forgetting the choice before the base enable makes the first build after each show pick a cell
// again.
void UIFightersListController::OnEnable() {
    selected.clear();
    BaseListControlModel<LeagueFightersData>::OnEnable();
}

// Builds the cells from the first four slots, with the current fighter moved to the front. A slot
// past the end of the list becomes an empty cell, while an existing slot with no fighter or no
// league gives none. For A, the current fighter B and a C without a league, the strip is B, A and
// one empty cell.
void UIFightersListController::RefreshItems() {
    items_.Clear();
    std::vector<std::pair<std::optional<FighterData>, bool>> cells;
    const auto& all = FighterData::fighters;
    std::string currentId = Current().Id.value_or("");
    for (std::size_t slot = 0; slot < 4; ++slot) {
        if (slot >= all.size()) {
            cells.emplace_back(std::nullopt, false);
            continue;
        }
        const auto& fighter = all[slot];
        if (!fighter || !fighter->league) continue;
        bool current = fighter->Id.value_or("") == currentId;
        if (current) {
            cells.insert(cells.begin(), {*fighter, true});
        } else {
            cells.emplace_back(*fighter, false);
        }
    }
    for (auto& [fighter, current] : cells) {
        UIFightersDataModel& cell = items_.Add();
        cell.item = std::move(fighter);
        cell.id = cell.item ? UILeagueWindowController::ComposeId(*cell.item) : "";
        if (cell.selected()) cell.selected(false);
    }
    // Only the first build picks a cell; later rebuilds keep the choice the player made.
    if (!selected.empty()) return;
    // If the front cell has no fighter, selected stays empty and a later rebuild tries again. If
    // it holds the current fighter, its id equals the one the window set on enable, so this pick
    // starts no second load there.
    if (!items_.empty() && items_[0].item) selected = items_[0].id;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].item && items_[i].id == selected) {
            SelectItem(&items_[i], true);
            break;
        }
    }
}

std::string UIFightersItemController::FighterName() const { return Fighter() ? Fighter()->Name.value_or("") : ""; }

std::string UIFightersItemController::FighterLevel() const { return Fighter() ? std::to_string(Fighter()->Level) : ""; }

float UIFightersItemController::FighterXpProgress() const {
    return Fighter() ? LevelUpRewards::GetFighterLevelProgress(*Fighter()) : 0.0f;
}

// Gives the experience held and the amount for the next level, such as "120/300".
std::string UIFightersItemController::CurrentXp() const {
    if (!Fighter()) return "";
    return std::to_string(Fighter()->XP) + "/" + std::to_string(LevelUpRewards::GetFighterNextLevelXP(*Fighter()));
}

std::string UIFightersItemController::classIcon() const {
    return Fighter() ? ClassIconOf(Fighter()->CharacterData) : "";
}

std::string UIFightersItemController::league() const {
    return Fighter() && Fighter()->league ? league::LeagueIcon(Fighter()->league->leagueId) : "";
}

std::string UIFightersItemController::tier() const {
    return Fighter() && Fighter()->league ? league::TierIcon(Fighter()->league->tierId) : "";
}

std::string UIFightersItemController::ranking() const {
    return Fighter() && Fighter()->league ? Rank(Fighter()->league->position) : "";
}

// A negative score is shown as 0, while the league record keeps its real value.
std::string UIFightersItemController::score() const {
    if (!Fighter() || !Fighter()->league) return "";
    return std::to_string(std::max(Fighter()->league->score, 0));
}

void UIFightersItemController::OnSelectItem() {
    ui::Play(SoundType::ButtonClick);
    BaseItemControlModel<UIFightersDataModel>::OnSelectItem();
}

void UIFightersItemController::Describe(Type<UIFightersItemController>& type) {
    using C = UIFightersItemController;
    DescribeItem(type);
    type.Property("isFighter", &C::isFighter)
        .Property("isNotFighter", &C::isNotFighter)
        .Property("FighterName", &C::FighterName)
        .Property("FighterLevel", &C::FighterLevel)
        .Property("FighterXpProgress", &C::FighterXpProgress)
        .Property("CurrentXp", &C::CurrentXp)
        .Property("classIcon", &C::classIcon)
        .Property("league", &C::league)
        .Property("tier", &C::tier)
        .Property("ranking", &C::ranking)
        .Property("score", &C::score)
        .Property("characterData", &C::characterData)
        .Property("offset", &C::offset)
        .Property("selected", &C::selected);
}

}  // namespace vashtel
