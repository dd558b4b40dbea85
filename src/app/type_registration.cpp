#include "app/game.h"

#include "combat/bench/test_combat_manager.h"
#include "combat/presentation/combat_stage.h"
#include "combat/presentation/combat_visualizer.h"
#include "foundation/binding/view_controller.h"
#include "platform/animation/bone_follower.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/timeline.h"
#include "platform/behavior/basic_tasks.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"

namespace vashtel {

void RegisterGameTypes() {
    Types::Register<Component>("Component");
    RegisterGraphicsTypes();
    RegisterBehaviorTypes();
    RegisterPresentationTypes();

    Types::Register<RectTransform, Component>("RectTransform");
    Types::Register<Canvas, Component>("Canvas");
    Types::Register<CanvasGroup, Component>("CanvasGroup");
    Types::Register<SafeArea, Component>("SafeArea");
    Types::Register<Mask, Component>("Mask");
    Types::Register<Graphic, Component>("Graphic");
    Types::Register<Image, Graphic>("Image");
    Types::Register<Selectable, Component>("Selectable");
    Types::Register<Button, Selectable>("Button");
    Types::Register<LayoutElement, Component>("LayoutElement");
    Types::Register<LayoutGroup, Component>("LayoutGroup");
    Types::Register<Row, LayoutGroup>("Row");
    Types::Register<Column, LayoutGroup>("Column");
    Types::Register<Grid, LayoutGroup>("Grid");
    Types::Register<ContentFit, Component>("ContentFit");

    Types::Register<SkeletonAnimation, Component>("SkeletonAnimation");
    Types::Register<SkeletonPartRenderer, Component>("SkeletonPartRenderer");
    Types::Register<SkeletonGraphic, Graphic>("SkeletonGraphic");
    Types::Register<BoneFollower, Component>("BoneFollower");
    Types::Register<Timeline, Component>("Timeline");
    Types::Register<CombatStage, Component>("CombatStage");
    Types::Register<TestCombatManager, Component>("TestCombatManager");

    Types::Register<BaseControlModel<>, Component>("BaseControlModel");
    Types::Register<ViewController, Component>("ViewController");
}

}  // namespace vashtel
