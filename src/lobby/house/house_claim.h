#pragma once

#include "backend/models/shared_models.h"
#include "foundation/binding/control.h"

#include <memory>
#include <string>
#include <vector>

namespace vashtel {

// The house claim's answer, as the claim panel reads it.
using RewardToOpen = LastClaimDojoResult;

// The claim of the next house level: it claims at once, or first asks which fighter takes a chest,
// and then shows the currency received or hands over to the chest's opening.
class UIMainOpenReward : public BaseControlModel<RewardToOpen> {
public:
    int fighterIndex = -1;
    std::string Amount;
    std::string Icon;

    bool canOpen() const { return fighterIndex != -1; }
    // The fighter picked in the list of the house's fighters.
    void OnChangeFighterItem(ItemDataModel* item);
    Task<> OnOpen();
    void OnClose();

    void Raise() override;
    static void Describe(Type<UIMainOpenReward>& type);

protected:
    void OnEnable() override;

private:
    Task<> Claim();
};

// One of the house's fighters in the claim's choice.
struct UIRewardFighterDataModel : ItemDataModel {
    int slot = 0;
    std::string name;
    int level = 1;
};

// The house's fighters, one of whom receives the chest.
class UIRewardFighterListController : public BaseListControlModel<CurrentFighterData> {
public:
    void RefreshItems() override;
    std::vector<IDataModel*> GetEnumerator() override;
    static void Describe(Type<UIRewardFighterListController>&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::unique_ptr<UIRewardFighterDataModel>> items_;
    std::size_t count_ = 0;
    Connection toPanel_;
};

class UIRewardFighterItemController : public BaseItemControlModel<UIRewardFighterDataModel> {
public:
    std::string Name() const { return model() ? model()->name : ""; }
    std::string Level() const { return model() ? std::to_string(model()->level) : ""; }
    bool Selected() const { return model() && model()->selected(); }
    static void Describe(Type<UIRewardFighterItemController>& type);
};

}  // namespace vashtel
