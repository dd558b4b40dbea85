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
    // Views another item; every panel of the screen follows, as after a tap in a list.
    void SetItemID(std::string id);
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
};

}  // namespace vashtel
