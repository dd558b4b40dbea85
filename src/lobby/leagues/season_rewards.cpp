/*
 * Shows the result of an ended season in up to three steps, reading the last claim result and the
 * player's current fighter. Step 1 compares the ended league with the present one and builds the
 * final row, then goes on to step 2 if there is a reward and to the main screen if not. Step 2
 * opens the page for the first reward's type, and step 3 shows the fighter in its league before
 * returning to the main screen. The reward list and its cells read the same claim, and the cells
 * look up icons and frames in the item catalogs and tables.
 */
#include "lobby/leagues/season_rewards.h"

#include "backend/catalogs/catalogs.h"
#include "backend/catalogs/rarity_frames.h"
#include "backend/models/table_lookups.h"
#include "lobby/leagues/league_naming.h"
#include "lobby/leagues/ranking_lists.h"
#include "lobby/leagues/ui_calls.h"
#include "lobby/rewards/lootbox_model.h"
#include "platform/scene/object.h"

namespace vashtel {

namespace {

const ClaimSeasonResponse& Claim() { return LastSeasonResult::Instance(); }
const FighterData& Current() { return SharedFighter(); }
// Null while the fighter has no league, so callers test it before reading any member.
const LeagueDesc* CurrentLeague() { return Current().league.get(); }

// A missing list and an empty one both give null, so callers need a single test. The pointer
// reaches into the claim's own list and must not be kept once the claim changes.
const Reward* FirstReward() {
    const auto& rewards = Claim().rewards;
    return rewards && !rewards->empty() ? &rewards->front() : nullptr;
}

}  // namespace

// The step is told by which screen object is active, not by a counter, so these names must stay
// the same as the ones the OnNextStep methods show.
bool UILeagueStepTrackController::IsStep1() const { return ui::IsActive("LeagueRewards.Step1"); }
bool UILeagueStepTrackController::IsStep2() const { return ui::IsActive("LeagueRewards.Step2"); }
bool UILeagueStepTrackController::IsStep3() const { return ui::IsActive("LeagueRewards.Step3"); }

void UILeagueStepTrackController::Describe(Type<UILeagueStepTrackController>& type) {
    using C = UILeagueStepTrackController;
    type.Property("IsStep1", &C::IsStep1).Property("IsStep2", &C::IsStep2).Property("IsStep3", &C::IsStep3);
}

// The league codes are compared as text, character by character. An ended "L1T2" against a present
// "L2T0" differs first at '1' and '2', which gives -1, a promotion. A claim without a league
// compares as empty text and so orders before any code.
int RewardsStep1Controller::Order() const {
    if (!CurrentLeague()) return kNoLeague;
    int order = Claim().league.value_or("").compare(CurrentLeague()->League);
    // compare may return any negative or positive number, while isPromote and isDescending test
    // for exactly -1 and 1, so the result is reduced to its sign.
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

bool RewardsStep1Controller::isNotEnoughFighters() const { return Claim().zone < 4; }
// The prev getters read previusLeague, which holds the ended league only after Raise has run. The
// current ones read the fighter on each call and give an empty string while it has no league.
std::string RewardsStep1Controller::prevLeague() const { return league::LeagueIcon(previusLeague.leagueId); }
std::string RewardsStep1Controller::prevTier() const { return league::TierIcon(previusLeague.tierId); }

std::string RewardsStep1Controller::currentLeague() const {
    return CurrentLeague() ? league::LeagueIcon(CurrentLeague()->leagueId) : "";
}

std::string RewardsStep1Controller::currentTier() const {
    return CurrentLeague() ? league::TierIcon(CurrentLeague()->tierId) : "";
}

std::string RewardsStep1Controller::leagueName() const {
    return CurrentLeague() ? league::DisplayName(CurrentLeague()->leagueId, CurrentLeague()->tierId) : "";
}

std::string RewardsStep1Controller::prevLeagueName() const {
    return league::DisplayName(previusLeague.leagueId, previusLeague.tierId);
}

bool RewardsStep1Controller::isRewards() const { return FirstReward() != nullptr; }

// Everything the view reads from members is filled before the base Raise at the end, so that
// listeners find the new values. Keep that call last when adding a field.
void RewardsStep1Controller::Raise() {
    // An ended league "L1T2" becomes "L1T2_0" here, and a claim that names no league is treated as
    // "L0T0_0".
    std::string ended = Claim().league.value_or("L0T0") + "_0";
    previusLeague = LeagueDesc(&ended, 0, 2);
    // An id without an underscore never matches a local fighter in UIRankingItemController, so the
    // final row shows the level and names set here instead of looking them up.
    rankingEntry.Id = "0";
    rankingEntry.fighterLevel = Current().Level;
    rankingEntry.fighterName = Current().Name.value_or("");
    rankingEntry.dojoName = SharedDojo().Name.value_or("");
    // The claim counts positions from zero: position 0 is shown as rank 1.
    rankingEntry.rank = Claim().position + 1;
    rankingEntry.wins = Claim().win;
    rankingEntry.losses = Claim().lose;
    rankingEntry.score = Claim().score;
    rankingEntry.characterData = Current().CharacterData;
    // The number is carried over unchanged and must use the numbering the row tests, where 0 to 2
    // are the first three places, 3 promotes, 4 stays and 5 descends.
    rankingEntry.zone = static_cast<RankingData::Zone>(Claim().zone);
    // The final row is shown by the ranking row named "FinalRow" inside this step.
    if (Object* holder = GetObject().FindDeep("FinalRow")) {
        // The row receives the address of this controller's member, not a copy, so the entry is
        // completed first and has to live as long as the row shows it.
        if (auto* row = holder->GetComponent<UIRankingItemController>()) row->SetModel(&rankingEntry);
    }
    BaseControlModel<LastSeasonResult>::Raise();
}

void RewardsStep1Controller::OnNextStep() {
    ui::Play(SoundType::ButtonClick);
    // With no reward, steps 2 and 3 are both skipped, since step 3 is reached only through step 2.
    ui::Show(isRewards() ? "LeagueRewards.Step2" : "MainScreen");
}

void RewardsStep1Controller::Describe(Type<RewardsStep1Controller>& type) {
    using C = RewardsStep1Controller;
    type.Property("isPromote", &C::isPromote)
        .Property("isRemain", &C::isRemain)
        .Property("isDescending", &C::isDescending)
        .Property("isNotEnoughFighters", &C::isNotEnoughFighters)
        .Property("prevLeague", &C::prevLeague)
        .Property("prevTier", &C::prevTier)
        .Property("currentLeague", &C::currentLeague)
        .Property("currentTier", &C::currentTier)
        .Property("leagueName", &C::leagueName)
        .Property("prevLeagueName", &C::prevLeagueName)
        .Property("isRewards", &C::isRewards)
        .Property("hasLeague", &C::hasLeague)
        .Property("noRewards", &C::noRewards)
        .Method("OnNextStep", &C::OnNextStep);
}

// Only the first reward sets the amount and picks the page, however many the claim holds. Without
// a reward the amount keeps its last value, "0" at the start, and no page is shown.
void RewardsStep2Controller::Raise() {
    if (const Reward* first = FirstReward()) {
        amount = league::GroupedNumber(first->amount);
        switch (first->type) {
            case RewardType::Coins: ui::Show("LeagueRewards.Step2.Coins"); break;
            case RewardType::Metals: ui::Show("LeagueRewards.Step2.Metals"); break;
            case RewardType::Prisms: ui::Show("LeagueRewards.Step2.Prisms"); break;
            case RewardType::Gems: ui::Show("LeagueRewards.Step2.Gems"); break;
            case RewardType::Lootbox: {
                // The lootbox opening reads the last result, so the season's chest goes there first.
                LastLootbox::Instance().Override(Claim().rewards, Claim().lootbox, Claim().fighter, Claim().dojo);
                ui::Show("LeagueRewards.Step2.Lootbox");
                break;
            }
            // Other types have no page of their own here; the amount is still set and the base
            // Raise still runs.
            default: break;
        }
    }
    BaseControlModel<LastSeasonResult>::Raise();
}

void RewardsStep2Controller::OnNextStep() {
    ui::Play(SoundType::ButtonClick);
    ui::Show("LeagueRewards.Step3");
}

void RewardsStep2Controller::Describe(Type<RewardsStep2Controller>& type) {
    type.Property("amount", &RewardsStep2Controller::amount).Method("OnNextStep", &RewardsStep2Controller::OnNextStep);
}

std::string RewardsStep3Controller::currentLeague() const {
    return CurrentLeague() ? league::LeagueIcon(CurrentLeague()->leagueId) : "";
}

std::string RewardsStep3Controller::currentTier() const {
    return CurrentLeague() ? league::TierIcon(CurrentLeague()->tierId) : "";
}

std::string RewardsStep3Controller::leagueName() const {
    return CurrentLeague() ? league::DisplayName(CurrentLeague()->leagueId, CurrentLeague()->tierId) : "";
}

std::string RewardsStep3Controller::level() const { return std::to_string(Current().Level); }
std::string RewardsStep3Controller::name() const { return Current().Name.value_or(""); }

// ClassType serves as an index into the icon list, so a class outside the list gives an empty
// string instead of reading past its end.
std::string RewardsStep3Controller::classIcon() const {
    const auto& icons = CharacterManager::Instance().Data().typeIcons;
    int index = static_cast<int>(Current().CharacterData.ClassType);
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(index)] : "";
}

void RewardsStep3Controller::OnNextStep() {
    ui::Play(SoundType::ButtonClick);
    ui::Show("MainScreen");
}

void RewardsStep3Controller::Describe(Type<RewardsStep3Controller>& type) {
    using C = RewardsStep3Controller;
    type.Property("currentLeague", &C::currentLeague)
        .Property("currentTier", &C::currentTier)
        .Property("leagueName", &C::leagueName)
        .Property("level", &C::level)
        .Property("name", &C::name)
        .Property("classIcon", &C::classIcon)
        .Property("characterData", &C::characterData)
        .Property("hasLeague", &C::hasLeague)
        .Method("OnNextStep", &C::OnNextStep);
}

// If the first reward is a lootbox, its contents take the place of the reward list: a chest
// holding three items fills three cells. If coins come first, the rewards themselves are listed,
// and a lootbox later among them is one plain cell.
void UILeagueRewardsListController::RefreshItems() {
    items_.Clear();
    const Reward* first = FirstReward();
    const RewardList& shown = first && first->type == RewardType::Lootbox ? Claim().lootbox : Claim().rewards;
    // When the chosen list is absent, the items stay cleared, so nothing from an earlier result
    // remains.
    if (shown) {
        for (const Reward& reward : *shown) items_.Add().item = reward;
    }
    ClearSelection(items_);
}

// Weapons and spirits have an icon per item, found by id, and an id the catalog does not know
// gives an empty string. Other types share one icon per type and ignore the id.
std::string UILeagueRewardItemController::icon() const {
    if (!model()) return "";
    const Reward& reward = model()->item;
    std::string id = reward.id.value_or("");
    switch (reward.type) {
        case RewardType::Weapon: {
            const WeaponItem* weapon = WeaponManager::Instance().Data().GetWeaponById(id);
            return weapon ? weapon->weaponIcon : "";
        }
        case RewardType::Spirit: {
            const SpiritsItem* spirit = SpiritsManager::Instance().Data().GetSpiritById(id);
            return spirit ? spirit->spiritIcon : "";
        }
        default: return league::TypeIcon(static_cast<int>(reward.type));
    }
}

// The rarity comes from the item's table row, while the frame images come from the catalogs.
// Skills and attires borrow the weapon frames, and spirits use their own set. An empty result is
// also what hasFrame goes by, so an unknown id hides the frame.
std::string UILeagueRewardItemController::frame() const {
    if (!model()) return "";
    const Reward& reward = model()->item;
    std::string id = reward.id.value_or("");
    const auto& frames = WeaponManager::Instance().Data().frames;
    switch (reward.type) {
        case RewardType::Weapon: {
            const auto* row = CacheableData<Weapons>::Instance().GetById(id);
            return row ? RarityFrame(frames, row->Rarity) : "";
        }
        case RewardType::Spirit: {
            const auto* row = CacheableData<Spirits>::Instance().GetById(id);
            return row ? RarityFrame(SpiritsManager::Instance().Data().frames, row->Rarity) : "";
        }
        case RewardType::SkillClass:
        case RewardType::SkillGral: {
            const auto* row = CacheableData<Skills>::Instance().GetById(id);
            return row ? RarityFrame(frames, row->Rarity) : "";
        }
        case RewardType::AttireBasic:
        case RewardType::AttirePremium: {
            const auto* row = Attires::GetById(id);
            return row ? RarityFrame(frames, row->Rarity) : "";
        }
        default: return "";
    }
}

bool UILeagueRewardItemController::hasAmount() const {
    // A single item shows no count: amount 1 gives false and amount 5 gives true. A lootbox never
    // shows one, whatever its amount.
    return model() && model()->item.type != RewardType::Lootbox && model()->item.amount > 1;
}

// Builds the text even for an amount of 1 or a lootbox, so a view has to check hasAmount before
// showing it.
std::string UILeagueRewardItemController::amount() const {
    return model() ? "x" + league::GroupedNumber(model()->item.amount) : "";
}

void UILeagueRewardItemController::Describe(Type<UILeagueRewardItemController>& type) {
    using C = UILeagueRewardItemController;
    DescribeItem(type);
    type.Property("icon", &C::icon)
        .Property("frame", &C::frame)
        .Property("hasFrame", &C::hasFrame)
        .Property("isRepeated", &C::isRepeated)
        .Property("hasAmount", &C::hasAmount)
        .Property("amount", &C::amount);
}

}  // namespace vashtel
