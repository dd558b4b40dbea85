/*
 * Puts the controllers and components of the reward screens into the type registry, pairing each
 * with a parent type and the string name it goes by. One call does all of it, with no condition
 * and no state kept here.
 */
#include "lobby/rewards/reward_types.h"

#include "lobby/rewards/level_up_steps.h"
#include "lobby/rewards/level_up_widgets.h"
#include "lobby/rewards/lootbox_chest.h"
#include "lobby/rewards/lootbox_opening.h"
#include "lobby/rewards/reward_panels.h"

namespace vashtel {

void RegisterRewardTypes() {
    // Parents go in ahead of their children: this type is registered before the four numbered
    // steps that name it as parent. Keep that order when adding a step.
    Types::Register<LevelUpStepController, BaseControlModel<>>("LevelUpStepController");
    Types::Register<LevelUpStep1Controller, LevelUpStepController>("LevelUpStep1Controller");
    Types::Register<LevelUpStep2Controller, LevelUpStepController>("LevelUpStep2Controller");
    Types::Register<LevelUpStep3Controller, LevelUpStepController>("LevelUpStep3Controller");
    Types::Register<LevelUpStep4Controller, LevelUpStepController>("LevelUpStep4Controller");
    Types::Register<UILevelUpRewardController, BaseControlModel<>>("UILevelUpRewardController");
    Types::Register<UILevelUpStatsController, BaseControlModel<>>("UILevelUpStatsController");
    Types::Register<UIStepTrackController, BaseControlModel<>>("UIStepTrackController");
    Types::Register<ProgressiveLevelController, Component>("ProgressiveLevelController");
    Types::Register<UI_StatUpgrade, Component>("UI_StatUpgrade");
    Types::Register<OpenLootboxController, BaseControlModel<>>("OpenLootboxController");
    // The name is a literal separate from the class identifier, so renaming the class alone leaves
    // the registered name as it was.
    Types::Register<ProggresiveBackgroundController, BaseControlModel<>>("ProggresiveBackgroundController");
    Types::Register<LootboxController, Component>("LootboxController");
    Types::Register<ChestVFXManager, Component>("ChestVFXManager");
    // The shared base is registered in its own right, before the five panels that name it. The
    // three controllers after those panels hang from BaseControlModel instead, as they have
    // neither the entrance nor the duplicate price.
    Types::Register<UIRewardPanelBase, BaseControlModel<>>("UIRewardPanelBase");
    Types::Register<UIRewardWeaponPanelController, UIRewardPanelBase>("UIRewardWeaponPanelController");
    Types::Register<UIRewardSpiritsPanelController, UIRewardPanelBase>("UIRewardSpiritsPanelController");
    Types::Register<UIRewardSkillPanelController, UIRewardPanelBase>("UIRewardSkillPanelController");
    Types::Register<UIRewardAttirePanelController, UIRewardPanelBase>("UIRewardAttirePanelController");
    Types::Register<UIRewardResourcesPanelController, UIRewardPanelBase>("UIRewardResourcesPanelController");
    Types::Register<UIRewardSkillsController, BaseControlModel<>>("UIRewardSkillsController");
    Types::Register<UIRewardWeaponStatsController, BaseControlModel<>>("UIRewardWeaponStatsController");
    Types::Register<UIRewardSpiritStatsController, BaseControlModel<>>("UIRewardSpiritStatsController");
}

}  // namespace vashtel
