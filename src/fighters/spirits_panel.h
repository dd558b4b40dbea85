#pragma once

#include "fighters/inventory.h"
#include "fighters/item_tabs.h"

#include <optional>
#include <string>

namespace vashtel {

// The spirits tab: the spirit viewed beside the owned and not-owned lists, with its boosts and the
// equip, remove, upgrade and details buttons.
class UIFighterSpiritsPanelController : public ItemTabPanel<SpiritKind> {
public:
    std::string Name() const;
    std::string TypeText() const;
    std::string Image() const;
    bool CanRemove() const { return Equipped; }

    // Bound to the spirit lists' selection.
    void OnSpiritSelectionChange(UIInventoryDataModel* item);
    void OnEquip();
    void OnUnequip();
    void Raise() override;
    static void Describe(Type<UIFighterSpiritsPanelController>& type);

    const SpiritsItem* spiritsItem = nullptr;

protected:
    const char* Screen() const override { return "Fighter.Spirits"; }
};

}  // namespace vashtel
