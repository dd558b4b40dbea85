#include "app/game.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/binding/content_binding.h"
#include "foundation/navigation/show_behaviour.h"
#include "foundation/overlays/overlay_types.h"
#include "foundation/sample/kit_sample.h"
#include "foundation/widgets/widget_types.h"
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

    RegisterBindingTypes();
    RegisterAudioTypes();
    RegisterNavigationTypes();
    RegisterOverlayTypes();
    RegisterWidgetTypes();
    RegisterKitSampleTypes();
}

}  // namespace vashtel
