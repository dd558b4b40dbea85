#pragma once

#include "foundation/binding/control.h"
#include "platform/core/value.h"

#include <memory>
#include <string>
#include <vector>

namespace vashtel {

// What a row of an inventory list says of its item; a list sets the fields it knows.
struct InventoryFields {
    std::string id;
    bool owned = false;
    int level = 0;
    bool equipped = false;
    int slot = 0;
    int rarity = 0;
    std::string image, frame;
    bool notification = false;
    int family = -1;
    std::string name;
    int block = 0, critical = 0, damage = 0, disarmament = 0, durability = 0, handling = 0, weight = 0;
};

// One row of an inventory list: a weapon, spirit, skill or skin, with its selection flag.
struct UIInventoryDataModel : ItemDataModel, InventoryFields {
    void Reset() { static_cast<InventoryFields&>(*this) = {}; }
};

// One row of a list that explains the stats; its texts are already in the player's language.
struct UIStatDescriptionDataModel : ItemDataModel {
    std::string Name, Expanded, Description, Image;
    void Reset() { Name = Expanded = Description = Image = {}; }
};

// The rows of a list. A row outlives the rebuild that refills it, since the list's cells listen to
// their rows until they are handed the next ones.
template <class Row>
class RowPool {
public:
    void Begin() {
        used_ = 0;
        items.clear();
    }
    Row& Add() {
        if (used_ == rows_.size()) rows_.push_back(std::make_unique<Row>());
        Row& row = *rows_[used_++];
        row.Reset();
        items.push_back(&row);
        return row;
    }
    std::vector<IDataModel*> Enumerate() const { return {items.begin(), items.end()}; }
    Row* Find(const std::string& id) const {
        for (Row* row : items) {
            if (row->id == id) return row;
        }
        return nullptr;
    }

    std::vector<Row*> items;

private:
    std::vector<std::unique_ptr<Row>> rows_;
    std::size_t used_ = 0;
};

// A cell of the weapon, spirit and skin lists: the item in its frame, grey while not owned.
class UIInventoryItemCell : public BaseItemControlModel<UIInventoryDataModel> {
public:
    std::string Image() const { return row().image; }
    std::string Frame() const { return row().frame; }
    std::string Back() const;
    std::string Level() const { return std::to_string(row().level); }
    // Skins have no level, so their cells show none.
    bool ShowLevel() const { return row().owned && row().level > 0; }
    bool Owned() const { return row().owned; }
    bool NotOwned() const { return !row().owned; }
    std::string Material() const { return row().owned ? "" : gray; }
    Color TintColor() const { return row().owned ? Color{1, 1, 1, 1} : grayColor; }
    bool Equipped() const { return row().equipped; }
    std::string EquippedSlot() const { return std::to_string(row().slot); }
    bool Selected() const { return model() && model()->selected(); }
    bool Notification() const { return row().notification; }
    void OnSelectItem() override;

    std::string gray = "gray";
    // An item not found yet shows as an ink silhouette of itself.
    Color grayColor{0.12f, 0.08f, 0.22f, 0.92f};

    template <class Self>
    static void DescribeCell(Type<Self>& type, bool withSlot);

private:
    const InventoryFields& row() const;
};

class UIWeaponItemController : public UIInventoryItemCell {
public:
    static void Describe(Type<UIWeaponItemController>& type) { DescribeCell(type, false); }
};
class UISpiritItemController : public UIInventoryItemCell {
public:
    static void Describe(Type<UISpiritItemController>& type) { DescribeCell(type, true); }
};
class UISkinItemController : public UIInventoryItemCell {
public:
    static void Describe(Type<UISkinItemController>& type) { DescribeCell(type, true); }
};

// A skill cell: it finds its own icon, frame and whether the fighter has learnt the skill.
class UISkillItemController : public BaseItemControlModel<UIInventoryDataModel> {
public:
    bool Selected() const { return model() && model()->selected(); }
    bool Notification() const { return model() && model()->notification; }
    std::string Material() const { return owned ? "" : gray; }
    Color TintColor() const { return owned ? Color{1, 1, 1, 1} : grayColor; }
    bool NotOwned() const { return !owned; }
    std::string Back() const;
    void OnSelectItem() override;
    void Raise() override;
    static void Describe(Type<UISkillItemController>& type);

    std::string gray = "gray";
    Color grayColor{0.45f, 0.43f, 0.55f, 1};
    bool owned = false;
    std::string Image, Frame;
};

// A cell of the stat explanations.
class UIStatDescriptionItemController : public BaseItemControlModel<UIStatDescriptionDataModel> {
public:
    std::string Name() const { return model() ? model()->Name : ""; }
    std::string Expanded() const { return model() ? model()->Expanded : ""; }
    std::string Description() const { return model() ? model()->Description : ""; }
    std::string Image() const { return model() ? model()->Image : ""; }
    static void Describe(Type<UIStatDescriptionItemController>& type);
};

}  // namespace vashtel
