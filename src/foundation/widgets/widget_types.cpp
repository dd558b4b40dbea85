/*
 * Enters the widget classes in the type registry under fixed string names, each with the base
 * whose members it builds on, so that content can refer to them by name.
 */
#include "foundation/widgets/widget_types.h"

#include "foundation/widgets/age_slider.h"
#include "foundation/widgets/button_face.h"
#include "foundation/widgets/link_handler.h"
#include "foundation/widgets/localized_text.h"
#include "foundation/widgets/material_looks.h"
#include "foundation/widgets/small_widgets.h"
#include "platform/ui/graphic.h"

namespace vashtel {

// Each base named here is registered above the types that build on it: Component before Graphic,
// Graphic before Image, and Image before NativeSizeImage. The strings are separate from the C++
// names, so renaming a class does not change what content calls it, while changing a string does.
// A new widget needs its own line here to be registered by this function.
void RegisterWidgetTypes() {
    Types::Register<Component>("Component");
    Types::Register<Graphic, Component>("Graphic");
    Types::Register<Image, Graphic>("Image");
    Types::Register<UIHighlightController, Component>("UIHighlightController");
    Types::Register<ButtonGreyscaleFeedback, Component>("ButtonGreyscaleFeedback");
    Types::Register<ToggleScrollbar, Component>("ToggleScrollbar");
    Types::Register<UICombatLogBox, Component>("UICombatLogBox");
    Types::Register<ForceLayoutUpdate, Component>("ForceLayoutUpdate");
    Types::Register<ImageCounter, Component>("ImageCounter");
    Types::Register<InfiniteSpin, Component>("InfiniteSpin");
    Types::Register<BarFill, Component>("BarFill");
    Types::Register<InstanciableObject, Component>("InstanciableObject");
    Types::Register<NativeSizeImage, Image>("NativeSizeImage");
    Types::Register<SafeAreaFitter, Component>("SafeAreaFitter");
    Types::Register<LocalizedText, Component>("LocalizedText");
    Types::Register<SFXSlider, Component>("SFXSlider");
    Types::Register<ButtonFace, Component>("ButtonFace");
    Types::Register<AgeSliderController, Component>("AgeSliderController");
    Types::Register<LinkHandler, Component>("LinkHandler");
}

}  // namespace vashtel
