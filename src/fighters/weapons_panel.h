#pragma once

#include "fighters/inventory.h"
#include "fighters/item_tabs.h"

#include <optional>
#include <string>
#include <utility>

namespace vashtel {

// The weapons tab: the weapon viewed beside the owned list, with its picture, numbers and the
// equip, remove, upgrade, details and compare buttons. Equipping goes through the slot strip,
// which holds the cap.
class UIFighterWeaponsPanelController : public ItemTabPanel<WeaponKind> {
public:
    std::string Name() const;
    std::string FamilyText() const;
    std::string FamilyIcon() const;
    std::string Mastery() const;
    std::string Image() const { return image; }
    bool CanRemove() const { return Equipped && !SelectedFighterData::Instance().EquippedWeapons.empty(); }
    // Read once: the content binds them into the slot strip's keys of the same names, so each
    // request reaches the strip a single time and every later refresh hands it nothing.
    std::string WeaponToEquip() const { return std::exchange(weaponToEquip_, std::nullopt).value_or(""); }
    std::string WeaponToRemove() const { return std::exchange(weaponToRemove_, std::nullopt).value_or(""); }

    // Bound to the weapon lists' selection and to the strip's tap on a worn weapon.
    void OnWeaponSelectionChange(UIInventoryDataModel* item);
    void OnEquip();
    void OnUnequip();
    void OnCompareButton();
    void Raise() override;
    static void Describe(Type<UIFighterWeaponsPanelController>& type);

    const WeaponItem* weaponItem = nullptr;
    std::string image;

protected:
    const char* Screen() const override { return "Fighter.Weapons"; }

private:
    mutable std::optional<std::string> weaponToEquip_, weaponToRemove_;
};

}  // namespace vashtel
