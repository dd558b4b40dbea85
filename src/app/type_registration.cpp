/*
 * Fills the type registry with the game's components, under the string names given here and in the
 * register functions of the other modules. One call to RegisterGameTypes does it all: it registers
 * Component first, then the platform's groups, a few single types and the groups of the game's own
 * modules. Code that looks a type up by name needs this call to have happened before.
 */
#include "app/game.h"

#include "backend/account/account_panels.h"
#include "backend/startup/service_overlays.h"
#include "backend/startup/splash_flow.h"
#include "combat/bench/test_combat_manager.h"
#include "combat/presentation/combat_screen_types.h"
#include "combat/presentation/combat_stage.h"
#include "combat/presentation/combat_visualizer.h"
#include "fighters/creation/creation_panels.h"
#include "fighters/fighter_types.h"
#include "figures/banner.h"
#include "figures/menu_figures.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/binding/content_binding.h"
#include "foundation/navigation/show_behaviour.h"
#include "foundation/overlays/overlay_types.h"
#include "foundation/sample/kit_sample.h"
#include "foundation/widgets/widget_types.h"
#include "lobby/house/house_editor.h"
#include "lobby/house/house_types.h"
#include "lobby/leagues/league_types.h"
#include "lobby/onboarding/leon_dialogues.h"
#include "lobby/panels/panel_types.h"
#include "lobby/rewards/reward_types.h"
#include "lobby/screens/main_screen.h"
#include "lobby/tutorial/tutor_controller.h"
#include "platform/animation/bone_follower.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/timeline.h"
#include "platform/behavior/basic_tasks.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_system.h"

namespace vashtel {

void RegisterGameTypes() {
    // Component names no base of its own. It comes first because the types below name it as
    // theirs.
    Types::Register<Component>("Component");
    RegisterGraphicsTypes();
    RegisterBehaviorTypes();
    RegisterPresentationTypes();

    RegisterInterfaceTypes();

    // The second template argument is the base class, which has to match the C++ class. These
    // types are registered singly here, while the modules below bring their own functions.
    Types::Register<SkeletonAnimation, Component>("SkeletonAnimation");
    Types::Register<SkeletonPartRenderer, Component>("SkeletonPartRenderer");
    // Its base is Graphic rather than Component, unlike its neighbours, so it stays behind the
    // graphics and interface groups.
    Types::Register<SkeletonGraphic, Graphic>("SkeletonGraphic");
    Types::Register<BoneFollower, Component>("BoneFollower");
    Types::Register<Timeline, Component>("Timeline");
    Types::Register<CombatStage, Component>("CombatStage");
    Types::Register<TestCombatManager, Component>("TestCombatManager");

    RegisterBindingTypes();
    RegisterAudioTypes();
    RegisterNavigationTypes();
    RegisterOverlayTypes();
    RegisterWidgetTypes();
    RegisterKitSampleTypes();
    RegisterFighterTypes();
    RegisterLobbyTypes();
    RegisterTutorialTypes();
    RegisterCombatScreenTypes();
    RegisterRewardTypes();
    RegisterHouseTypes();
    RegisterStartupTypes();
    // Defined beside the account panels. A new panel there is added in that function, and this
    // list needs a new line only for a new group.
    RegisterAccountTypes();
    RegisterServiceOverlayTypes();
    RegisterFigureTypes();
    RegisterBannerTypes();
    RegisterCreationTypes();
    RegisterHouseEditorTypes();
    RegisterOnboardingTypes();
    RegisterLeagueTypes();
    RegisterLobbyPanelTypes();
}

}  // namespace vashtel
