#pragma once

#include "backend/catalogs/catalogs.h"
#include "backend/models/shared_models.h"
#include "fighters/item_stats.h"
#include "foundation/binding/control.h"
#include "platform/core/task.h"

#include <string>

namespace vashtel {

// The details and upgrade screens of the viewed weapon or spirit. Details show its name, picture
// and rarity; the upgrade screen adds its level and the price of the next one, and buys that level
// on the server before it turns to its summary page. A press while an upgrade is under way is
// ignored, so one press buys one level.
template <class Kind, bool Upgrade>
class ItemDetailsPanel : public BaseControlModel<SelectedFighterData> {
public:
    std::string ItemID() const { return Kind::Viewed(); }
    void SetItemID(std::string id) { Kind::Viewed() = std::move(id); }
    std::string Image() const;
    std::string Frame() const;
    // The rarity's back that goes under the frame.
    std::string Back() const;
    std::string Name() const;
    std::string RarityText() const;
    std::string LevelText() const { return levelText; }
    std::string CoinsToUpgrade() const { return std::to_string(coins); }
    std::string MaterialsToUpgrade() const { return std::to_string(materials); }
    bool Upgrading() const { return upgrading; }
    bool NotUpgrading() const { return !upgrading; }

    void OnClose();
    void Raise() override;

    template <class Self>
    static void DescribePanel(Type<Self>& type, const char* idKey);

    const LeveledItem* fighterItem = nullptr;
    const typename Kind::Row* desc = nullptr;
    std::string levelText = "-";
    int coins = 0, materials = 0;
    bool upgrading = false;

protected:
    // Pushes the equipment, buys the level and turns to the summary; false when the server refused.
    Task<bool> BuyLevel();
    static std::string Screen();
};

class UIWeaponDetailsController : public ItemDetailsPanel<WeaponKind, false> {
public:
    std::string FamilyText() const;
    std::string FamilyIcon() const;
    static void Describe(Type<UIWeaponDetailsController>& type);
};

class UIWeaponUpgradeController : public ItemDetailsPanel<WeaponKind, true> {
public:
    std::string FamilyText() const;
    std::string FamilyIcon() const;
    // The weapon's mastery at the next level.
    std::string Power() const;
    // The equipped total as it would be with the viewed weapon one level higher.
    int MasteryAfterUpgrade() const;
    Task<> OnUpgrade();
    Task<> OnUpgradeConfirmed();
    static void Describe(Type<UIWeaponUpgradeController>& type);
};

class UISpiritDetailsController : public ItemDetailsPanel<SpiritKind, false> {
public:
    static void Describe(Type<UISpiritDetailsController>& type);
};

class UISpiritUpgradeController : public ItemDetailsPanel<SpiritKind, true> {
public:
    Task<> OnUpgrade();
    static void Describe(Type<UISpiritUpgradeController>& type);
};

}  // namespace vashtel
