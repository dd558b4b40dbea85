#include "fighters/fighter_types.h"

#include "fighters/draggable_slot.h"
#include "fighters/equipped_weapons.h"
#include "fighters/fighter_sample.h"
#include "fighters/fighter_stats.h"
#include "fighters/item_stats.h"
#include "fighters/stat_roll.h"
#include "fighters/weapons_panel.h"

namespace vashtel {

void RegisterFighterTypes() {
    Types::Register<FighterSample, Component>("FighterSample");
    Types::Register<DraggableSlotController, Component>("DraggableSlotController");
    Types::Register<UIEquippedWeaponsController, BaseControlModel<>>("UIEquippedWeaponsController");
    Types::Register<UISelectedFighterStatsController, BaseControlModel<>>("UISelectedFighterStatsController");
    Types::Register<UICurrentFighterStatsController, BaseControlModel<>>("UICurrentFighterStatsController");
    Types::Register<UIUpgradeStatsController, BaseControlModel<>>("UIUpgradeStatsController");
    Types::Register<UIFighterWeaponsPanelController, BaseControlModel<>>("UIFighterWeaponsPanelController");
    Types::Register<UIItemsFilter, BaseControlModel<>>("UIItemsFilter");
    Types::Register<UIItemsSort, BaseControlModel<>>("UIItemsSort");
    Types::Register<UIInventoryCell, BaseControlModel<>>("UIInventoryCell");
    Types::Register<UISelectedWeaponStatsController, BaseControlModel<>>("UISelectedWeaponStatsController");
}

}  // namespace vashtel
