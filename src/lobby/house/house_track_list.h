#pragma once

#include "backend/models/shared_models.h"
#include "foundation/binding/control.h"
#include "lobby/house/house_track.h"

#include <memory>
#include <vector>

namespace vashtel {

// One row of the house level track as its cell shows it.
struct UIDojoRewardDataModel : ItemDataModel {
    bool isLocked = true;
    bool isReady = false;
    bool isWaiting = false;
    bool isClaimed = false;
    std::string level;
    float progress = 0;
    DojoLevelUpRewards::Level item;
};

// The house level track: a row per level from 2 up, rebuilt whenever the house changes. Only the
// row that is next to claim can be chosen; choosing it opens the claim.
class UIDojoRewardsListController : public BaseListControlModel<CurrentDojoData> {
public:
    void RefreshItems() override;
    std::vector<IDataModel*> GetEnumerator() override;
    void SelectItem(IDataModel* item, bool click) override;

    static void Describe(Type<UIDojoRewardsListController>&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::unique_ptr<UIDojoRewardDataModel>> items_;
    std::size_t count_ = 0;
    Connection toPanel_;
};

// One level's cell: its reward, its state and its stretch of the bar.
class UIDojoRewardItemController : public BaseItemControlModel<UIDojoRewardDataModel> {
public:
    bool isLocked() const { return Row(&UIDojoRewardDataModel::isLocked); }
    bool isReady() const { return Row(&UIDojoRewardDataModel::isReady); }
    bool isWaiting() const { return Row(&UIDojoRewardDataModel::isWaiting); }
    bool isClaimed() const { return Row(&UIDojoRewardDataModel::isClaimed); }
    std::string level() const { return model() ? model()->level : ""; }
    float sliderProgress() const { return model() ? model()->progress : 0; }
    std::string rewardTitle() const;
    std::string rewardInfo() const;
    std::string rewardSprite() const;
    bool selected() const { return model() && model()->selected(); }

    void OnSelectItem() override;
    static void Describe(Type<UIDojoRewardItemController>& type);

private:
    bool Row(bool UIDojoRewardDataModel::* flag) const { return model() && model()->*flag; }
};

}  // namespace vashtel
