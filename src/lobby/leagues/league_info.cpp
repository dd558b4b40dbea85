/*
 * Feeds the league badge and the league rules panel. The badge reads the shared fighter's league
 * each time a getter runs, while the panel keeps copies of the three tier records of the league it
 * shows. A pick among the league buttons travels over the list's change signal to ShowLeague,
 * which replaces the copies and raises the panel so that its bindings read them again. Texts and
 * icons come from the shared league naming functions.
 */
#include "lobby/leagues/league_info.h"

#include "lobby/leagues/league_naming.h"
#include "lobby/leagues/ui_calls.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"
#include "platform/scene/object.h"

namespace vashtel {

namespace {

const LeagueDesc* CurrentLeague() { return SharedFighter().league.get(); }

// Copies the record, so the panel holds no pointer into the table. A league or tier that is not
// found becomes an empty optional, which the getters turn into empty texts.
std::optional<Leagues::Tier> Lookup(int leagueIdx, int tierIdx) {
    const Leagues::Tier* found = league::TierRecord(leagueIdx, tierIdx);
    return found ? std::optional<Leagues::Tier>(*found) : std::nullopt;
}

// Shares are stored as fractions, so 0.25 is written as 25 with the sign after it. The current
// culture decides how the number is formatted.
std::string Percent(float share) { return FormatText(Localization::CurrentCulture(), "{0}%", share * 100.0f); }

}  // namespace

bool UILeagueInfoController::isLeagueActive() const { return CurrentLeague() != nullptr; }

// With no league the index falls back to 0, so the badge shows the first emblem instead of a
// blank; tier() does the same.
std::string UILeagueInfoController::league() const {
    return league::LeagueIcon(CurrentLeague() ? CurrentLeague()->leagueId : 0);
}

std::string UILeagueInfoController::tier() const {
    return league::TierIcon(CurrentLeague() ? CurrentLeague()->tierId : 0);
}

std::string UILeagueInfoController::ranking() const {
    return CurrentLeague() ? std::to_string(CurrentLeague()->position) : "50";
}

void UILeagueInfoController::Describe(Type<UILeagueInfoController>& type) {
    using C = UILeagueInfoController;
    type.Property("isLeagueActive", &C::isLeagueActive)
        .Property("isLeagueInactive", &C::isLeagueInactive)
        .Property("league", &C::league)
        .Property("tier", &C::tier)
        .Property("ranking", &C::ranking);
}

// The league and its tier records are filled in before the base enable, so bindings that it
// refreshes already read them, and no Raise is needed here as it is in ShowLeague. The handle
// keeps a late signal from reaching a panel that is gone.
void UILeaguePanelInfoController::OnEnable() {
    if (auto* buttons = GetObject().GetComponentInChildren<UILeaguesListController>(true)) {
        Handle<UILeaguePanelInfoController> self(this);
        buttons_ = buttons->onValueChange.Connect([self](ItemDataModel* item) {
            if (self) self->OnLeagueItemChanged(item);
        });
    }
    // Without a league the panel starts on the first one.
    const LeagueDesc* desc = CurrentLeague();
    currentLeagueIdx = desc ? desc->leagueId : 0;
    currentBronze = Lookup(currentLeagueIdx, 0);
    currentSilver = Lookup(currentLeagueIdx, 1);
    currentGold = Lookup(currentLeagueIdx, 2);
    BaseControlModel<CurrentRankingData>::OnEnable();
}

void UILeaguePanelInfoController::OnDisable() {
    buttons_.Disconnect();
    BaseControlModel<CurrentRankingData>::OnDisable();
}

// A cleared selection arrives as null or a foreign item fails the cast; in both cases the panel
// stays on the league it shows.
void UILeaguePanelInfoController::OnLeagueItemChanged(ItemDataModel* item) {
    if (auto* button = dynamic_cast<UILigueButtonDataModel*>(item)) ShowLeague(button->idx);
}

void UILeaguePanelInfoController::ShowLeague(int leagueIdx) {
    currentLeagueIdx = leagueIdx;
    currentBronze = Lookup(leagueIdx, 0);
    currentSilver = Lookup(leagueIdx, 1);
    currentGold = Lookup(leagueIdx, 2);
    Raise();
}

// Any value other than 0 and 1 means gold. The result refers to a member, so it changes with the
// next ShowLeague.
const std::optional<Leagues::Tier>& UILeaguePanelInfoController::TierOf(int tier) const {
    return tier == 0 ? currentBronze : tier == 1 ? currentSilver : currentGold;
}

std::string UILeaguePanelInfoController::ranking() const {
    return CurrentLeague() ? std::to_string(CurrentLeague()->position) : "";
}

std::string UILeaguePanelInfoController::promoteNumber() const {
    return currentSilver ? Percent(currentSilver->Promote) : "";
}

std::string UILeaguePanelInfoController::descendNumber() const {
    return currentSilver ? Percent(currentSilver->Descent) : "";
}

// RewardOf answers for columns 0 to 3, and Describe creates just those, so the result is used
// without a check. A further column needs its own case in RewardOf first. The template body lives
// in this source file, so a use from another one would not link without an explicit instantiation.
template <int Column, int Tier>
std::string UILeaguePanelInfoController::RewardIcon() const {
    const auto& record = TierOf(Tier);
    if (!record) return "";
    auto reward = league::RewardOf(*record, Column);
    return league::RewardIcon(reward->type, reward->lootbox);
}

template <int Column, int Tier>
std::string UILeaguePanelInfoController::RewardAmount() const {
    const auto& record = TierOf(Tier);
    return record ? league::AmountText(league::RewardOf(*record, Column)->amount) : "";
}

void UILeaguePanelInfoController::Describe(Type<UILeaguePanelInfoController>& type) {
    using C = UILeaguePanelInfoController;
    type.Property("ranking", &C::ranking)
        .Property("promoteNumber", &C::promoteNumber)
        .Property("descendNumber", &C::descendNumber)
        .Property("currentLeagueIdx", &C::currentLeagueIdx);
    // Registers 24 properties, an icon and an amount for each of four columns in three tiers.
    // Column 0 with tier 0, for example, becomes "top1RewardBronze" and "top1AmountBronze". The
    // order of kColumns has to match the zones of RewardOf, or names and rewards part ways. The
    // column travels as a type because the getters need it as a compile-time constant.
    [&]<int... Column>(std::integer_sequence<int, Column...>) {
        static const char* const kColumns[] = {"top1", "top2", "top3", "promote"};
        auto both = [&]<int K>(std::integral_constant<int, K>) {
            type.Property(std::string(kColumns[K]) + "RewardBronze", &C::RewardIcon<K, 0>)
                .Property(std::string(kColumns[K]) + "RewardSilver", &C::RewardIcon<K, 1>)
                .Property(std::string(kColumns[K]) + "RewardGold", &C::RewardIcon<K, 2>)
                .Property(std::string(kColumns[K]) + "AmountBronze", &C::RewardAmount<K, 0>)
                .Property(std::string(kColumns[K]) + "AmountSilver", &C::RewardAmount<K, 1>)
                .Property(std::string(kColumns[K]) + "AmountGold", &C::RewardAmount<K, 2>);
        };
        (both(std::integral_constant<int, Column>{}), ...);
    }(std::make_integer_sequence<int, 4>{});
}

// The index given to each button, 0 to 9, is the league id that the panel looks up and that the
// button uses for its name and emblem.
void UILeaguesListController::RefreshItems() {
    items_.Clear();
    for (int idx = 0; idx < league::kLeagues; ++idx) items_.Add().idx = idx;
    ClearSelection(items_);
}

std::string UILigueButtonController::league() const { return model() ? league::LeagueIcon(model()->idx) : ""; }

std::string UILigueButtonController::leagueName() const { return model() ? league::LeagueName(model()->idx) : ""; }

void UILigueButtonController::OnSelectItem() {
    ui::Play(SoundType::ButtonClick);
    BaseItemControlModel<UILigueButtonDataModel>::OnSelectItem();
}

void UILigueButtonController::Describe(Type<UILigueButtonController>& type) {
    using C = UILigueButtonController;
    DescribeItem(type);
    type.Property("league", &C::league).Property("leagueName", &C::leagueName).Property("selected", &C::selected);
}

}  // namespace vashtel
