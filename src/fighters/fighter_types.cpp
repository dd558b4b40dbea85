#include "fighters/fighter_types.h"

#include "fighters/equipped_weapons.h"
#include "fighters/fighter_stats.h"
#include "fighters/item_stats.h"
#include "fighters/stat_roll.h"

namespace vashtel {

void RegisterFighterTypes() {
    Types::Register<UIEquippedWeaponsController, BaseControlModel<>>("UIEquippedWeaponsController");
    Types::Register<UISelectedFighterStatsController, BaseControlModel<>>("UISelectedFighterStatsController");
    Types::Register<UICurrentFighterStatsController, BaseControlModel<>>("UICurrentFighterStatsController");
    Types::Register<UIUpgradeStatsController, BaseControlModel<>>("UIUpgradeStatsController");
    Types::Register<UISelectedWeaponStatsController, BaseControlModel<>>("UISelectedWeaponStatsController");
}

}  // namespace vashtel
