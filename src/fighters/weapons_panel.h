#pragma once

#include "fighters/inventory.h"
#include "fighters/item_tabs.h"

#include <optional>
#include <string>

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
    // Read once: each request reaches the slot strip a single time.
    std::string WeaponToEquip();
    std::string WeaponToRemove();

    void OnWeaponSelectionChange(UIInventoryDataModel& item);
    void OnEquip();
    void OnUnequip();
    void OnCompareButton();
    void Raise() override;
    static void Describe(Type<UIFighterWeaponsPanelController>& type);

    const WeaponItem* weaponItem = nullptr;
    std::string image;

protected:
    void OnEnable() override;
    void OnDisable() override;
    const char* Screen() const override { return "Fighter.Weapons"; }

private:
    std::optional<std::string> weaponToEquip_, weaponToRemove_;
};

}  // namespace vashtel
