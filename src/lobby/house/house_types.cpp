/*
 * Ties the names that content uses for the controls of the house screens to their C++ classes,
 * each with the base it is registered under, in a single call to RegisterHouseTypes.
 */
#include "lobby/house/house_types.h"

#include "lobby/house/house_claim.h"
#include "lobby/house/house_hub.h"
#include "lobby/house/house_level_up.h"
#include "lobby/house/house_track_list.h"

namespace vashtel {

void RegisterHouseTypes() {
    Types::Register<DojoHeaderController, BaseControlModel<>>("DojoHeaderController");
    Types::Register<UIHousePanelController, BaseControlModel<>>("UIHousePanelController");
    Types::Register<UIVaultController, BaseControlModel<>>("UIVaultController");
    Types::Register<UIDojoChooseItemController, BaseControlModel<>>("UIDojoChooseItemController");
    Types::Register<UIDojoRewardsListController, BaseControlModel<>>("UIDojoRewardsListController");
    Types::Register<UIDojoRewardItemController, BaseControlModel<>>("UIDojoRewardItemController");
    Types::Register<UIMainOpenReward, BaseControlModel<>>("UIMainOpenReward");
    Types::Register<UIDojoLevelUpController, BaseControlModel<>>("UIDojoLevelUpController");
    // This one goes in as a plain Component, not as a bound control like the entries above it.
    Types::Register<ActivatePanelVFXController, Component>("ActivatePanelVFXController");
}

}  // namespace vashtel
