#pragma once

#include "backend/catalogs/catalogs.h"
#include "backend/models/shared_models.h"
#include "backend/tables/weapons.h"
#include "fighters/inventory.h"
#include "fighters/item_stats.h"
#include "foundation/binding/control.h"
#include "foundation/binding/list_selection.h"
#include "platform/core/value.h"

#include <optional>
#include <string>

namespace vashtel {

// The two weapons of the comparator side by side: each side's weapon, the level the player
// browses it at, and every value coloured better, worse or equal against the other side. Each side's
// numbers are shown by a stat panel under it, which the content hands the side's weapon and level
// (`weapon1ID` and `W1WeaponLevelInt` into its `weaponID` and `LevelInt`) at every raise.
class UIWeaponsComparatorPanelController : public BaseControlModel<SelectedFighterData> {
public:
    // One side of the comparator.
    struct Side {
        const LeveledItem* fighterWeapon = nullptr;
        const Weapons::Weapon* weaponDesc = nullptr;
        const Weapons::Weapon::Level* weaponLevel = nullptr;
        const WeaponItem* weaponItem = nullptr;
        int intLevel = 0;
    };
    using Level = Weapons::Weapon::Level;

    std::string OwnedWeapons() const;
    template <int S>
    std::string WeaponID() const {
        return IdOf(S);
    }
    template <int S>
    void SetWeaponID(std::string id) {
        IdOf(S) = std::move(id);
    }
    template <int S>
    std::string Name() const;
    template <int S>
    std::string LevelText() const {
        return std::to_string(sides_[S].intLevel + 1);
    }
    template <int S>
    std::string RarityText() const;
    template <int S>
    std::string FamilyText() const;
    template <int S>
    std::string FamilyIcon() const;
    template <int S>
    std::string MasteryText() const {
        return std::to_string(MasteryOf(S));
    }
    template <int S>
    int WeaponLevelInt() const {
        return sides_[S].intLevel;
    }
    template <int S>
    bool LeftArrowUsable() const {
        return sides_[S].weaponDesc && static_cast<int>(sides_[S].weaponDesc->Rarity) < sides_[S].intLevel;
    }
    template <int S>
    bool RightArrowUsable() const {
        return sides_[S].intLevel < 9;
    }
    bool Owned() const { return sides_[0].fighterWeapon != nullptr; }
    bool NonEquipped() const { return !Equipped; }
    // Higher is better for these values; the weight and the mastery are better when lower.
    template <int S, int Level::* Field, bool LowerIsBetter = false>
    Color TextColor() const {
        const Side &self = sides_[S], &other = sides_[1 - S];
        std::optional<int> a, b;
        if (self.weaponLevel) a = (*self.weaponLevel).*Field;
        if (other.weaponLevel) b = (*other.weaponLevel).*Field;
        return LowerIsBetter ? Compare(b, a) : Compare(a, b);
    }
    template <int S>
    Color MasteryTextColor() const {
        return Compare(MasteryOf(1 - S), MasteryOf(S));
    }

    // Bound to each side's lists' selection.
    void OnP1WeaponSelectionChange(UIInventoryDataModel* item) {
        if (item) OnSelectionChange(0, item->id);
    }
    void OnP2WeaponSelectionChange(UIInventoryDataModel* item) {
        if (item) OnSelectionChange(1, item->id);
    }
    template <int S>
    void OnLeftButtonClick() {
        Browse(S, -1);
    }
    template <int S>
    void OnRightButtonClick() {
        Browse(S, +1);
    }
    void OnHideButton();

    static void Describe(Type<UIWeaponsComparatorPanelController>& type);

    Color betterColor{0.48f, 0.91f, 0.72f, 1};
    Color worseColor{1, 0.55f, 0.43f, 1};
    Color defaultColor{1, 1, 1, 1};
    bool Equipped = false;

protected:
    void OnEnable() override;

private:
    static std::string& IdOf(int side);
    void Load(int side);
    void OnSelectionChange(int side, const std::string& id);
    void Browse(int side, int step);
    int MasteryOf(int side) const;
    Color Compare(std::optional<int> a, std::optional<int> b) const;

    Side sides_[2];
};

}  // namespace vashtel
