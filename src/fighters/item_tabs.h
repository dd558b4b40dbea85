#pragma once

#include "backend/catalogs/catalogs.h"
#include "backend/models/shared_models.h"
#include "backend/tables/progression_tables.h"
#include "fighters/inventory.h"
#include "fighters/item_stats.h"
#include "foundation/binding/control.h"
#include "platform/core/signal.h"
#include "platform/core/value.h"

#include <optional>
#include <string>

namespace vashtel {

// What the weapons and spirits tabs share of their viewed item: whether the fighter owns and wears
// it, the level it is shown at, and the price of its next level against the house's purse.
template <class Kind>
class ItemTabPanel : public BaseControlModel<SelectedFighterData> {
public:
    std::string ItemID() const { return Kind::Viewed(); }
    bool Owned() const { return fighterItem != nullptr; }
    bool NonEquipped() const { return !Equipped; }
    bool CanEquip() const { return !Equipped && Owned(); }
    bool ShowLevelUpButton() const { return showLevelUpButton; }
    bool CanUpgrade() const { return canUpgrade; }
    std::string CoinsToUpgrade() const { return std::to_string(coins); }
    std::string MaterialsToUpgrade() const { return std::to_string(materials); }
    Color CoinColor() const { return coinColor; }
    Color MaterialColor() const { return materialColor; }
    std::string LevelText() const { return levelText; }
    // The share of the way to the last level, and the count of levels as "3/10".
    float LevelShare() const;
    std::string LevelOfMax() const;
    std::string RarityText() const;
    std::string OwnedCount() const;

    void OnInfoButton();
    void OnUpgrade();

    const LeveledItem* fighterItem = nullptr;
    const typename Kind::Row* desc = nullptr;
    int coins = 0, materials = 0;
    int intLevel = 1;
    std::string levelText = "-";
    bool Equipped = false, showLevelUpButton = false, canUpgrade = false;
    Color coinColor{1, 1, 1, 1}, materialColor{1, 1, 1, 1};
    Color EnoughResourcesColor{1, 1, 1, 1};
    Color NotEnoughResourcesColor{0.94f, 0.32f, 0.24f, 1};

    template <class Self>
    static void DescribeTab(Type<Self>& type, const char* idKey, const char* countKey, const char* materialColorKey);

protected:
    void Refresh();
    // Clears the item's new mark, then views it; another view of the same item changes nothing.
    void View(UIInventoryDataModel& item);
    virtual const char* Screen() const = 0;

    Connections selections_;
};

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

// The spirits tab: the spirit viewed beside the owned and not-owned lists, with its boosts and the
// equip, remove, upgrade and details buttons.
class UIFighterSpiritsPanelController : public ItemTabPanel<SpiritKind> {
public:
    std::string Name() const;
    std::string TypeText() const;
    std::string Image() const;
    bool CanRemove() const { return Equipped; }

    void OnSpiritSelectionChange(UIInventoryDataModel& item);
    void OnEquip();
    void OnUnequip();
    void Raise() override;
    static void Describe(Type<UIFighterSpiritsPanelController>& type);

    const SpiritsItem* spiritsItem = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    const char* Screen() const override { return "Fighter.Spirits"; }
};

}  // namespace vashtel
