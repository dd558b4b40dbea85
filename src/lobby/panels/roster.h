#pragma once

#include "backend/models/shared_models.h"
#include "foundation/binding/control.h"
#include "lobby/leagues/class_placement.h"
#include "lobby/leagues/stable_items.h"

#include <string>

namespace vashtel {

// One of the house's four fighter slots: a fighter's id, "Unlocked" for a free slot the house level
// opens, or "Locked".
struct UIRosterDataModel : ItemDataModel {
    std::string id;
    int slot = 0;
};

// The roster's slots as the house level opens them.
class UIRosterListController : public BaseListControlModel<CurrentFighterData> {
public:
    void RefreshItems() override;
    std::vector<IDataModel*> GetEnumerator() override { return items_.Enumerate(); }
    std::string selected() const { return selected_; }
    void selected(std::string id);
    static void Describe(Type<UIRosterListController>& type);

protected:
    // Whether the house level decides which slots are open; the plain selection shows every slot
    // past the fighters as locked.
    virtual bool ByHouseLevel() const { return true; }

private:
    StableItems<UIRosterDataModel> items_;
    std::string selected_;
};

// The same four slots without the house's unlock rule.
class UIRosterSelection : public UIRosterListController {
protected:
    bool ByHouseLevel() const override { return false; }
};

// The roster panel: how many fighters the house has, and where a slot leads when it is chosen.
class UIRosterPanelController : public BaseControlModelNoDataModel {
public:
    std::string amount() const;
    std::string fighterID() const;

    void OnClose();
    void OnRosterSelectionChange(ItemDataModel* item);
    static void Describe(Type<UIRosterPanelController>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Connection list_;
};

class UIRosterItemController : public BaseItemControlModel<UIRosterDataModel> {
public:
    bool IsLocked() const { return model() && model()->id == "Locked"; }
    bool IsUnlocked() const { return model() && model()->id == "Unlocked"; }
    bool IsCreated() const { return model() && !IsLocked() && !IsUnlocked(); }
    bool afordable() const;
    std::string Price() const;
    std::string LevelToUnlock() const;
    std::string Name() const;
    std::string Level() const;
    bool selected() const { return model() && model()->selected(); }
    bool canBeDeleted() const;
    std::string classIcon() const { return classIcon_; }
    // The slot's fighter has items it has not seen yet.
    bool fighterNotification() const;
    // The menu figure of the slot's fighter and where it sits, by its class; an empty slot keeps the
    // last figure it showed.
    std::vector<Vec2> offsets = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    CharacterData characterData;
    Vec2 offset{0, 0};

    void OnSelectItem() override;
    // Asks first, then lets the backend release the fighter of this slot.
    void OnDeleteItem();
    void Raise() override;
    static void Describe(Type<UIRosterItemController>& type);

private:
    const FighterData* Fighter() const;
    std::string classIcon_;
};

}  // namespace vashtel
