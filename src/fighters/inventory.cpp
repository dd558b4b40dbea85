/*
 * Supplies what the cells of the inventory and stat lists show and binds it to text keys. Weapon,
 * spirit and skin cells share one class that reads each value through `row()` from the row its
 * list filled, so they hold no copy of the item. Skill cells keep icon, frame and ownership in
 * fields of their own, which `Raise` works out from the skill table and the selected fighter.
 */
#include "fighters/inventory.h"

#include "backend/models/shared_models.h"
#include "backend/tables/table_cache.h"
#include "fighters/bound_key.h"
#include "fighters/item_kinds.h"
#include "fighters/skill_catalog.h"

namespace vashtel {

using namespace fighter_screens;

// A cell without a model reads default fields, so it looks like an unowned item of level 0. The
// fallback is static because a reference to it is returned.
const InventoryFields& UIInventoryItemCell::row() const {
    static const InventoryFields kEmpty;
    const UIInventoryDataModel* item = model();
    return item ? static_cast<const InventoryFields&>(*item) : kEmpty;
}

std::string UIInventoryItemCell::Back() const { return BackOf(row().frame); }

void UIInventoryItemCell::OnSelectItem() {
    Play(SoundType::ButtonClick);
    BaseItemControlModel<UIInventoryDataModel>::OnSelectItem();
}

template <class Self>
void UIInventoryItemCell::DescribeCell(Type<Self>& type, bool withSlot) {
    using C = UIInventoryItemCell;
    DescribeItem(type);
    BoundKey(type, "image", &C::Image);
    BoundKey(type, "frame", &C::Frame);
    BoundKey(type, "back", &C::Back);
    BoundKey(type, "level", &C::Level);
    BoundKey(type, "showLevel", &C::ShowLevel);
    BoundKey(type, "owned", &C::Owned);
    BoundKey(type, "notOwned", &C::NotOwned);
    BoundKey(type, "material", &C::Material);
    BoundKey(type, "color", &C::TintColor);
    BoundKey(type, "equipped", &C::Equipped);
    BoundKey(type, "selected", &C::Selected);
    BoundKey(type, "notification", &C::Notification);
    if (withSlot) BoundKey(type, "equippedSlot", &C::EquippedSlot);
}

// The template's body is in this source file while the header calls it, so a new cell type needs
// its own line here to link.
template void UIInventoryItemCell::DescribeCell(Type<UIWeaponItemController>&, bool);
template void UIInventoryItemCell::DescribeCell(Type<UISpiritItemController>&, bool);
template void UIInventoryItemCell::DescribeCell(Type<UISkinItemController>&, bool);

std::string UISkillItemController::Back() const { return BackOf(Frame); }

void UISkillItemController::OnSelectItem() {
    Play(SoundType::ButtonClick);
    BaseItemControlModel<UIInventoryDataModel>::OnSelectItem();
}

void UISkillItemController::Raise() {
    if (UIInventoryDataModel* row = model()) {
        // A skill without an icon keeps the `Image` the cell already had.
        if (std::string icon = SkillsScriptableData::Instance().IconOf(row->id); !icon.empty()) Image = icon;
        const Skills::Skill* skill = CacheableData<Skills>::Instance().GetById(row->id);
        // A skill the table lacks leaves the cell as it was.
        if (!skill) return;
        Frame = FrameOf(SkillsScriptableData::Instance().frames, static_cast<int>(skill->Rarity));
        // The skill lists leave the row's own `owned` flag unset, so the answer comes from the
        // fighter's learnt skills.
        owned = Contains(SelectedFighterData::Instance().Skills, row->id);
    }
    // Runs last so that the base call finds the fields already updated.
    BaseItemControlModel<UIInventoryDataModel>::Raise();
}

void UISkillItemController::Describe(Type<UISkillItemController>& type) {
    using C = UISkillItemController;
    DescribeItem(type);
    type.Property("selected", &C::Selected)
        .Property("owned", &C::owned)
        .Property("notOwned", &C::NotOwned)
        .Property("Image", &C::Image)
        .Property("Frame", &C::Frame)
        .Property("back", &C::Back)
        .Property("material", &C::Material)
        .Property("color", &C::TintColor)
        .Property("notification", &C::Notification);
}

void UIStatDescriptionItemController::Describe(Type<UIStatDescriptionItemController>& type) {
    using C = UIStatDescriptionItemController;
    DescribeItem(type);
    type.Property("Image", &C::Image)
        .Property("Name", &C::Name)
        .Property("Expanded", &C::Expanded)
        .Property("Description", &C::Description);
}

}  // namespace vashtel
