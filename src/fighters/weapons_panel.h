#pragma once

#include "backend/models/shared_models.h"
#include "foundation/binding/control.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vashtel {

// One cell of an inventory grid: an item with its picture, rarity frame and level.
struct UIInventoryDataModel : ItemDataModel {
    std::string id, icon, back, front;
    int lvl = 0;
    bool owned = false, equipped = false, notification = false;
};

class UIInventoryCell : public BaseItemControlModel<UIInventoryDataModel> {
public:
    std::string Image() const { return model() ? model()->icon : ""; }
    std::string Back() const { return model() ? model()->back : ""; }
    std::string Front() const { return model() ? model()->front : ""; }
    std::string Level() const { return model() ? std::to_string(model()->lvl) : ""; }
    bool Equipped() const { return model() && model()->equipped; }
    bool Selected() const { return model() && model()->selected(); }
    static void Describe(Type<UIInventoryCell>& type);
};

// The weapons tab: the owned weapons as a grid and the one viewed beside it, with its equip,
// remove and upgrade buttons. Equipping goes through the slot strip, which keeps the cap.
class UIFighterWeaponsPanelController : public BaseListControlModel<SelectedFighterData> {
public:
    std::vector<IDataModel*> GetEnumerator() override;
    void SelectItem(IDataModel* item, bool click) override;
    void Raise() override;

    std::string WeaponID() const { return SelectedFighterData::currentWeaponID; }
    std::string Name() const;
    std::string LevelText() const { return std::to_string(intLevel); }
    std::string RarityText() const;
    std::string OwnedWeapons() const;
    std::string Mastery() const;
    bool Owned() const { return owned_; }
    bool CanEquip() const { return owned_ && !equipped_; }
    bool CanRemove() const { return equipped_; }
    std::string Image() const;

    void OnEquip();
    void OnUnequip();

    static void Describe(Type<UIFighterWeaponsPanelController>& type);

    // The filter and order of the owned list, shared with its filter and sort buttons.
    static inline int currentFilter = -1;
    static inline int currentSort = 0;

    int intLevel = 1;

private:
    std::map<std::string, std::unique_ptr<UIInventoryDataModel>> items_;
    bool owned_ = false, equipped_ = false;
};

}  // namespace vashtel

namespace vashtel {

// The filter button over the owned weapons: each tap steps to the next rarity or family.
class UIItemsFilter : public BaseControlModelNoDataModel {
public:
    std::string FilterName() const;
    void OnFilterClick();
    void OnFilterClickAll();
    static void Describe(Type<UIItemsFilter>& type);
};

// The sort button over the owned weapons: each tap steps to the next order.
class UIItemsSort : public BaseControlModelNoDataModel {
public:
    std::string SortName() const;
    void OnSortClick();
    void OnSortClickRarity();
    static void Describe(Type<UIItemsSort>& type);
};

}  // namespace vashtel
