/*
 * Enters the component types of the combat, replay and onboarding scenes into the type registry,
 * pairing each class with its base and with the text name that content uses for it. The entries
 * are grouped by role: shared bases first, then scene controllers, HUD and stage parts, log panels
 * and result panels. CombatStage itself is not in this list.
 */
#include "combat/presentation/combat_screen_types.h"

#include "combat/presentation/character_ui.h"
#include "combat/presentation/combat_controls.h"
#include "combat/presentation/combat_log_popup.h"
#include "combat/presentation/combat_opening.h"
#include "combat/presentation/combat_scene_controller.h"
#include "combat/presentation/counter_rotation.h"
#include "combat/presentation/fighter_figure.h"
#include "combat/presentation/hud_icons.h"
#include "combat/presentation/log_panels.h"
#include "combat/presentation/result_panels.h"
#include "combat/presentation/stage_backdrop.h"
#include "combat/presentation/stored_battle_loader.h"
#include "fighters/fighter_stats.h"

namespace vashtel {

// The names are plain strings that the compiler does not check against the classes, so renaming a
// class must leave its string alone unless the content changes with it. Bases registered here come
// before the types built on them.
void RegisterCombatScreenTypes() {
    Types::Register<Component>("Component");
    // The empty angle brackets pick the default template arguments; a control built on other
    // arguments would have a different C++ base.
    Types::Register<BaseControlModel<>, Component>("BaseControlModel");
    Types::Register<GameManager, Component>("GameManager");
    // Its base is GameManager, matching the C++ class, whose own Describe adds no properties.
    Types::Register<ReplayCombatManager, GameManager>("ReplayCombatManager");
    // Built directly on Component, so GameManager::Instance() never returns it; it keeps a handle
    // of its own.
    Types::Register<OnboardingCombatManager, Component>("OnboardingCombatManager");
    Types::Register<CharacterUI, Component>("CharacterUI");
    Types::Register<UIWeaponsStates, Component>("UIWeaponsStates");
    Types::Register<UISpiritCombat, Component>("UISpiritCombat");
    Types::Register<UISkillCombat, Component>("UISkillCombat");
    Types::Register<FighterFigure, Component>("FighterFigure");
    Types::Register<UICombat, Component>("UICombat");
    Types::Register<UICombatOpening, BaseControlModel<>>("UICombatOpening");
    Types::Register<UICombatButtons, BaseControlModel<>>("UICombatButtons");
    // UIPopup is the one base named in this function that has no entry here.
    Types::Register<UICombatLogPopUp, UIPopup>("UICombatLogPopUp");
    Types::Register<CombatEnvironmentController, Component>("CombatEnvironmentController");
    // CombatStage reaches this one through Instance() for dramatic effects and skips them when it
    // is null.
    Types::Register<CombatBackgroundManager, Component>("CombatBackgroundManager");
    Types::Register<CounterRotation, Component>("CounterRotation");
    Types::Register<StoredBattleLoader, Component>("StoredBattleLoader");
    // The F1 and F2 variants are separate classes, so each needs its own entry.
    Types::Register<UILogF1StatsController, BaseControlModel<>>("UILogF1StatsController");
    Types::Register<UILogF2StatsController, BaseControlModel<>>("UILogF2StatsController");
    Types::Register<UILogF1WeaponsController, BaseControlModel<>>("UILogF1WeaponsController");
    Types::Register<UILogF2WeaponsController, BaseControlModel<>>("UILogF2WeaponsController");
    Types::Register<UIF1UnlockedSkillListController, BaseControlModel<>>("UIF1UnlockedSkillListController");
    Types::Register<UIF2UnlockedSkillListController, BaseControlModel<>>("UIF2UnlockedSkillListController");
    Types::Register<UILogSkillItemController, BaseControlModel<>>("UILogSkillItemController");
    Types::Register<UILogF1SkillsPanelController, BaseControlModel<>>("UILogF1SkillsPanelController");
    Types::Register<UILogF2SkillsPanelController, BaseControlModel<>>("UILogF2SkillsPanelController");
    Types::Register<UIFinalRewardedPanelController, BaseControlModel<>>("UIFinalRewardedPanelController");
    Types::Register<UIFinalUnrewardedPanelController, BaseControlModel<>>("UIFinalUnrewardedPanelController");
    Types::Register<UIFinalPlayerLeaguePanelController, BaseControlModel<>>("UIFinalPlayerLeaguePanelController");
    Types::Register<UIFinalOpponentLeaguePanelController, BaseControlModel<>>("UIFinalOpponentLeaguePanelController");
}

}  // namespace vashtel
