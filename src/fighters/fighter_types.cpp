/*
 * Enters the fighter screens' components and controls in the `Types` registry, each under a string
 * that matches its C++ class name. `RegisterFighterTypes` adds five types one at a time with
 * `Component` as their base, then hands three groups to `RegisterControls`, which adds each type
 * with `BaseControlModel<>` as its base. A group passes its types as template arguments and its
 * names as an array, and the two are matched by position alone. Nothing is kept here besides what
 * goes into the registry, so finding one of these types by name depends on this function having
 * run.
 */
#include "fighters/fighter_types.h"

#include "fighters/character_stat.h"
#include "fighters/drag_rotator.h"
#include "fighters/draggable_slot.h"
#include "fighters/equipped_weapons.h"
#include "fighters/fighter_panels.h"
#include "fighters/fighter_sample.h"
#include "fighters/fighter_stats.h"
#include "fighters/figure_room.h"
#include "fighters/inventory.h"
#include "fighters/item_lists.h"
#include "fighters/item_stats.h"
#include "fighters/item_upgrades.h"
#include "fighters/spirits_panel.h"
#include "fighters/stat_roll.h"
#include "fighters/weapon_comparator.h"
#include "fighters/weapon_lists.h"
#include "fighters/weapons_panel.h"

namespace vashtel {

namespace {
// The types are given explicitly and the array bound is taken from their count. A surplus name
// therefore fails to compile, but a short list still compiles, because the language fills the
// missing places with null pointers. Swapped names compile too and would register a class under
// another's name, so keep both lists the same length and in the same order.
template <class... Controls>
void RegisterControls(const char* const (&names)[sizeof...(Controls)]) {
    // A fold over the comma operator runs from left to right, so `i` steps in the order of the
    // types. In the first group `UISelectedFighterStatsController` takes `names[0]` and
    // `FighterDataController`, the fourteenth, takes `names[13]`.
    std::size_t i = 0;
    (Types::Register<Controls, BaseControlModel<>>(names[i++]), ...);
}
}  // namespace

// To add a control, put its type and its string at the same position in one of the groups.
// Renaming a class does not change its string, and content that refers to the old string has to
// change along with it.
void RegisterFighterTypes() {
    // These go in one by one because `RegisterControls` fixes the base to `BaseControlModel<>`,
    // while these are registered with plain `Component`.
    Types::Register<FighterSample, Component>("FighterSample");
    Types::Register<DraggableSlotController, Component>("DraggableSlotController");
    Types::Register<DragRotator2D, Component>("DragRotator2D");
    // `FigureRoom` works from its object's rectangle and derives straight from `Component`, so it
    // cannot go through the control helper.
    Types::Register<FigureRoom, Component>("FigureRoom");
    Types::Register<UICharacterStat, Component>("UICharacterStat");
    // Stat panels of fighters, spirits and weapons.
    RegisterControls<UISelectedFighterStatsController, UICurrentFighterStatsController, UISelectedSpiritStatsController,
                     UICurrentSpiritStatsController, UISpiritPreviousStatsController, UISpiritAfterStatsController,
                     UISpiritInfoStatsController, UICurrentWeaponStatsController, UISelectedWeaponStatsController,
                     UIWeaponPreviousStatsController, UIWeaponAfterStatsController, UIWeaponInfoStatsController,
                     UIWeaponComparatorStatsController, FighterDataController>(
        {"UISelectedFighterStatsController", "UICurrentFighterStatsController", "UISelectedSpiritStatsController",
         "UICurrentSpiritStatsController", "UISpiritPreviousStatsController", "UISpiritAfterStatsController",
         "UISpiritInfoStatsController", "UICurrentWeaponStatsController", "UISelectedWeaponStatsController",
         "UIWeaponPreviousStatsController", "UIWeaponAfterStatsController", "UIWeaponInfoStatsController",
         "UIWeaponComparatorStatsController", "FighterDataController"});
    // Lists and their cells.
    RegisterControls<
        UIOwnedWeaponListController, UINotOwnedWeaponListController, UIOwnedComparator1WeaponListController,
        UIOwnedComparator2WeaponListController, UINotOwnedComparator1WeaponListController,
        UINotOwnedComparator2WeaponListController, UIAllSkillListController, UIUnlockedSkillListController,
        UIOwnedSpiritsListController, UINotOwnedSpiritsListController, UIOwnedSkinsListController,
        UINotOwnedSkinsListController, UIFighterStatsDescriptionListController, UISpiritStatsDescriptionListController,
        UIWeaponStatsDescriptionListController, UIWeaponItemController, UISpiritItemController, UISkinItemController,
        UISkillItemController, UIStatDescriptionItemController, UIItemsFilter, UIItemsSort>(
        {"UIOwnedWeaponListController",
         "UINotOwnedWeaponListController",
         "UIOwnedComparator1WeaponListController",
         "UIOwnedComparator2WeaponListController",
         "UINotOwnedComparator1WeaponListController",
         "UINotOwnedComparator2WeaponListController",
         "UIAllSkillListController",
         "UIUnlockedSkillListController",
         "UIOwnedSpiritsListController",
         "UINotOwnedSpiritsListController",
         "UIOwnedSkinsListController",
         "UINotOwnedSkinsListController",
         "UIFighterStatsDescriptionListController",
         "UISpiritStatsDescriptionListController",
         "UIWeaponStatsDescriptionListController",
         "UIWeaponItemController",
         "UISpiritItemController",
         "UISkinItemController",
         "UISkillItemController",
         "UIStatDescriptionItemController",
         "UIItemsFilter",
         "UIItemsSort"});
    // The screen, its tabs and their screens.
    RegisterControls<UIFighterScreenOpener, UIFighterMainPanelController, UIFighterPanelLeftButtonsController,
                     UISelectedFighterInfoController, UIFighterDetailsPanelController, UIFighterUpgradeStatsController,
                     UIFighterSkillsPanelController, UIFighterWardrobePanelController, UIFighterDetailsStatsController,
                     UICreationDetailsStatsController, UIFighterWeaponsPanelController, UIFighterSpiritsPanelController,
                     UIEquippedWeaponsController, UIWeaponsComparatorPanelController, UIWeaponDetailsController,
                     UIWeaponUpgradeController, UISpiritDetailsController, UISpiritUpgradeController,
                     UIUpgradeStatsController>(
        {"UIFighterScreenOpener", "UIFighterMainPanelController", "UIFighterPanelLeftButtonsController",
         "UISelectedFighterInfoController", "UIFighterDetailsPanelController", "UIFighterUpgradeStatsController",
         "UIFighterSkillsPanelController", "UIFighterWardrobePanelController", "UIFighterDetailsStatsController",
         "UICreationDetailsStatsController", "UIFighterWeaponsPanelController", "UIFighterSpiritsPanelController",
         "UIEquippedWeaponsController", "UIWeaponsComparatorPanelController", "UIWeaponDetailsController",
         "UIWeaponUpgradeController", "UISpiritDetailsController", "UISpiritUpgradeController",
         "UIUpgradeStatsController"});
}

}  // namespace vashtel
