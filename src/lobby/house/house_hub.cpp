/*
 * Feeds the lobby's house views from house records and moves between screens by path. The header
 * and the summary cell both go through HouseSummary, so the same record reads alike in each. Their
 * Raise first rebuilds the fields kept as copies and then runs the base Raise. The house panel
 * also listens to the show behaviours' model and takes its tab from whichever path is active, so
 * clicks made here and shortcuts made elsewhere end in the same state.
 */
#include "lobby/house/house_hub.h"

#include "backend/models/table_lookups.h"
#include "figures/banner.h"
#include "foundation/navigation/show_behaviour.h"
#include "lobby/rewards/reward_effects.h"
#include "lobby/rewards/reward_names.h"

namespace vashtel {
namespace {

void Show(const std::string& path) {
    if (auto* root = RootShowBehaviour::Instance()) root->Show(path, false);
}

void Hide(const std::string& path) {
    if (auto* root = RootShowBehaviour::Instance()) root->Hide(path);
}

}  // namespace

// XP of 150 with a next threshold of 400 reads "150/400".
std::string HouseSummary::Xp(const DojoData& house) {
    return std::to_string(house.XP) + "/" + std::to_string(DojoLevelUpRewards::GetDojoNextLevelXP(house));
}

float HouseSummary::Progress(const DojoData& house) { return DojoLevelUpRewards::GetDojoLevelProgress(house); }

std::vector<float> HouseSummary::Banner(const DojoData& house) {
    return std::vector<float>(house.Banner.begin(), house.Banner.end());
}

// The namespace must be spelled out: a plain BannerText would find this member, which takes no
// argument.
std::string DojoHeaderController::BannerText() const { return vashtel::BannerText(currentBanner); }

std::string DojoHeaderController::RewardSprite() const {
    return LevelRewardIcon(nextLevel.RewardType, nextLevel.Lootbox);
}

// The reward follows the claimed level, not the reached one: a house at level 5 that has claimed 3
// shows the reward of level 4. Both fields are copies, so they are refreshed before the base
// Raise.
void DojoHeaderController::Raise() {
    currentBanner = HouseSummary::Banner(SharedDojo());
    nextLevel = DojoLevelUpRewards::GetLevel(SharedDojo().ClaimedLevel + 1);
    BaseControlModel<CurrentDojoData>::Raise();
}

void DojoHeaderController::OnClickBanner() {
    Show("House");
    Show("House.Edit");
}

void DojoHeaderController::OnClickProgress() {
    Show("House");
    Show("House.Progression");
}

void DojoHeaderController::OnClickBattleLog() {
    Show("House");
    Show("House.BattleLog");
}

void DojoHeaderController::Describe(Type<DojoHeaderController>& type) {
    using C = DojoHeaderController;
    // currentBanner is bound to the text made by BannerText, not to the vector of the same name.
    type.Property("DojoName", &C::DojoName)
        .Property("DojoBanner", &C::DojoName)
        .Property("DojoLevel", &C::DojoLevel)
        .Property("DojoXpProgress", &C::DojoXpProgress)
        .Property("CurrentXp", &C::CurrentXp)
        .Property("isReward", &C::isReward)
        .Property("RewardSprite", &C::RewardSprite)
        .Property("currentBanner", &C::BannerText)
        .Method("OnClickBanner", &C::OnClickBanner)
        .Method("OnClickProgress", &C::OnClickProgress)
        .Method("OnClickBattleLog", &C::OnClickBattleLog);
}

void UIHousePanelController::OnEnable() {
    BaseShowBehaviour::ShowBehaviourDataModel::Instance().RegisterListener(RaiseListener());
    BaseControlModel<CurrentDojoData>::OnEnable();
}

// Mirrors OnEnable: the listener registered there has to be taken off here, or it would stay
// registered while the panel is disabled.
void UIHousePanelController::OnDisable() {
    BaseShowBehaviour::ShowBehaviourDataModel::Instance().UnregisterListener(RaiseListener());
    BaseControlModel<CurrentDojoData>::OnDisable();
}

// The checks are not exclusive, so the last active tab wins: Edit and Progression together give 2.
// With no root, or none of the three active, state keeps its former value.
void UIHousePanelController::Raise() {
    if (auto* root = RootShowBehaviour::Instance()) {
        if (root->IsActive("House.Edit")) state = 0;
        if (root->IsActive("House.BattleLog")) state = 1;
        if (root->IsActive("House.Progression")) state = 2;
    }
    BaseControlModel<CurrentDojoData>::Raise();
}

void UIHousePanelController::GoBack() { Show("MainScreen"); }

// Raise reads the active tab again, so the value set here counts only when there is no root or no
// tab reports active.
void UIHousePanelController::GoEditBanner() {
    Show("House.Edit");
    state = 0;
    Raise();
}

void UIHousePanelController::GoBattleLog() {
    Show("House.BattleLog");
    state = 1;
    Raise();
}

void UIHousePanelController::GoProgression() {
    Show("House.Progression");
    state = 2;
    Raise();
}

void UIHousePanelController::OnRewardChangeSelection(ItemDataModel*) { Show("OpenReward"); }

void UIHousePanelController::OnVault() { Show("Vault"); }

void UIHousePanelController::OnConfig() { Show("Settings"); }

void UIHousePanelController::Describe(Type<UIHousePanelController>& type) {
    using C = UIHousePanelController;
    type.Property("BannerSelected", &C::BannerSelected)
        .Property("BattleLogSelected", &C::BattleLogSelected)
        .Property("ProgressionSelected", &C::ProgressionSelected)
        .Property("DojoName", &C::DojoName)
        .Method("GoBack", &C::GoBack)
        .Method("GoEditBanner", &C::GoEditBanner)
        .Method("GoBattleLog", &C::GoBattleLog)
        .Method("GoProgression", &C::GoProgression)
        .Method("OnVault", &C::OnVault)
        .Method("OnConfig", &C::OnConfig);
}

void UIVaultController::OnBack() { Hide("Vault"); }

void UIVaultController::Describe(Type<UIVaultController>& type) {
    using C = UIVaultController;
    type.Property("Coins", &C::Coins)
        .Property("Gems", &C::Gems)
        .Property("Metals", &C::Metals)
        .Property("Prisms", &C::Prisms)
        .Method("OnBack", &C::OnBack);
}

std::string UIDojoChooseItemController::BannerText() const { return vashtel::BannerText(currentBanner); }

// The record is copied into house_ and the model is that member, so the caller's house need not
// outlive the call.
void UIDojoChooseItemController::changeModel(const DojoData& house) {
    house_.Record() = house;
    SetModel(&house_);
}

// The cast gives null for an empty handle or another kind of record, and the cell then keeps its
// house. Raise has to follow the change because currentBanner is rebuilt there.
void UIDojoChooseItemController::ChangeModel(const Handle<IDataModel>& record) {
    if (const auto* house = dynamic_cast<const DojoData*>(record.Get())) {
        changeModel(*house);
        Raise();
    }
}

void UIDojoChooseItemController::Raise() {
    currentBanner = HouseSummary::Banner(house_);
    BaseControlModel<Observed<DojoData>>::Raise();
}

void UIDojoChooseItemController::Describe(Type<UIDojoChooseItemController>& type) {
    using C = UIDojoChooseItemController;
    // changeModel is a property with a setter: writing a record to it switches the house, and
    // reading it gives the cell's own copy.
    type.Property("DojoName", &C::DojoName)
        .Property("DojoBanner", &C::DojoName)
        .Property("DojoLevel", &C::DojoLevel)
        .Property("DojoCoins", &C::DojoCoins)
        .Property("DojoGems", &C::DojoGems)
        .Property("DojoXpProgress", &C::DojoXpProgress)
        .Property("CurrentXp", &C::CurrentXp)
        .Property("currentBanner", &C::BannerText)
        .Property("changeModel", &C::ShownModel, &C::ChangeModel);
}

}  // namespace vashtel
