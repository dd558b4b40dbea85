/*
 * Builds the cells of the house level track and passes a claimable choice on to the house panel. A
 * refresh takes the rows from BuildHouseTrack and copies them into row models that the list owns,
 * and the cells read those models through bound getters. SelectItem lets a row through only when
 * it is ready. Changes of selection reach the panel over a connection that is held while the list
 * is enabled.
 */
#include "lobby/house/house_track_list.h"

#include "backend/tables/table_cache.h"
#include "lobby/house/house_hub.h"
#include "lobby/rewards/reward_effects.h"
#include "lobby/rewards/reward_names.h"
#include "platform/device/localization.h"
#include "platform/scene/object.h"

namespace vashtel {

// Connecting before the base enable lets a selection change raised during it reach the panel. The
// handle tells the callback when the panel has gone. With no panel above the list, nothing is
// connected.
void UIDojoRewardsListController::OnEnable() {
    if (auto* panel = GetObject().GetComponentInParent<UIHousePanelController>()) {
        Handle<UIHousePanelController> owner(panel);
        toPanel_ = onValueChange.Connect([owner](ItemDataModel* item) {
            if (auto* alive = owner.Get()) alive->OnRewardChangeSelection(item);
        });
    }
    BaseListControlModel<CurrentDojoData>::OnEnable();
}

void UIDojoRewardsListController::OnDisable() {
    BaseListControlModel<CurrentDojoData>::OnDisable();
    toPanel_.Disconnect();
}

void UIDojoRewardsListController::RefreshItems() {
    const DojoData& house = SharedDojo();
    auto rows = BuildHouseTrack(CacheableData<DojoLevelUpRewards>::Instance(), house);
    // Rows stay put between refreshes and outlive a shorter track, since the cells keep pointing at them.
    count_ = rows.size();
    if (items_.size() < count_) items_.resize(count_);
    for (std::size_t i = 0; i < count_; ++i) {
        // Each model sits behind its own pointer, so growing the vector moves only the pointers
        // and a model keeps its address.
        if (!items_[i]) items_[i] = std::make_unique<UIDojoRewardDataModel>();
        UIDojoRewardDataModel& item = *items_[i];
        const HouseTrackRow& row = rows[i];
        item.item = row.reward;
        item.level = std::to_string(row.level);
        item.isLocked = row.state == HouseRowState::Locked;
        item.isReady = row.state == HouseRowState::Ready;
        item.isWaiting = row.state == HouseRowState::Waiting;
        item.isClaimed = row.state == HouseRowState::Claimed;
        item.progress = row.progress;
    }
    if (auto focus = HouseTrackFocus(rows, house)) ShowItem(items_[*focus].get());
    // The selection is cleared quietly; no claim opens.
    for (std::size_t i = 0; i < count_; ++i)
        if (items_[i]->selected()) items_[i]->selected(false);
}

// Yields the rows in use: after a track of 30 rows shrinks to 20, items_ still holds 30 models but
// only the first 20 are listed.
std::vector<IDataModel*> UIDojoRewardsListController::GetEnumerator() {
    std::vector<IDataModel*> all;
    all.reserve(count_);
    for (std::size_t i = 0; i < count_; ++i) all.push_back(items_[i].get());
    return all;
}

void UIDojoRewardsListController::SelectItem(IDataModel* item, bool click) {
    auto* row = dynamic_cast<UIDojoRewardDataModel*>(item);
    // Leaving before the base call keeps the selection as it was. Null or an item of another type
    // is not stopped here and goes on to the base.
    if (row && !row->isReady) return;
    BaseListControlModel<CurrentDojoData>::SelectItem(item, click);
}

std::string UIDojoRewardItemController::rewardTitle() const {
    if (!model()) return "";
    return Localization::Get("UI_" + std::string(EnumName(static_cast<RewardType>(model()->item.RewardType))));
}

// A lootbox shows the name of its kind and no amount. Other rewards show a number from 2 up: 250
// gives "250", 1 gives an empty text.
std::string UIDojoRewardItemController::rewardInfo() const {
    if (!model()) return "";
    const auto& reward = model()->item;
    if (reward.RewardType == static_cast<int>(RewardType::Lootbox))
        return Localization::Get("Lootbox_" + std::string(EnumName(static_cast<Lootbox>(reward.Lootbox))));
    return reward.Amount < 2 ? "" : std::to_string(reward.Amount);
}

std::string UIDojoRewardItemController::rewardSprite() const {
    return model() ? LevelRewardIcon(model()->item.RewardType, model()->item.Lootbox) : "";
}

void UIDojoRewardItemController::OnSelectItem() {
    PlaySound(SoundType::ButtonClick);
    BaseItemControlModel<UIDojoRewardDataModel>::OnSelectItem();
}

void UIDojoRewardItemController::Describe(Type<UIDojoRewardItemController>& type) {
    using C = UIDojoRewardItemController;
    type.Property("isLocked", &C::isLocked)
        .Property("isReady", &C::isReady)
        .Property("isWaiting", &C::isWaiting)
        .Property("isClaimed", &C::isClaimed)
        .Property("level", &C::level)
        .Property("sliderProgress", &C::sliderProgress)
        .Property("rewardTitle", &C::rewardTitle)
        .Property("rewardInfo", &C::rewardInfo)
        .Property("rewardSprite", &C::rewardSprite)
        .Property("selected", &C::selected)
        .Method("OnSelectItem", static_cast<void (C::*)()>(&C::OnSelectItem));
}

}  // namespace vashtel
