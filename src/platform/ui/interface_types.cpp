/*
 * Registers the interface's component types, each under the name given as text and, apart from
 * Component itself, with the base type it extends. Every base stands above the types that name it:
 * Graphic before Image, Selectable before Button, LayoutGroup before Row.
 */
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cutout_mask.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"

namespace vashtel {

// A new interface type needs a line here, placed after the line of its base.
void RegisterInterfaceTypes() {
    Types::Register<Component>("Component");
    Types::Register<RectTransform, Component>("RectTransform");
    Types::Register<Canvas, Component>("Canvas");
    Types::Register<CanvasGroup, Component>("CanvasGroup");
    Types::Register<SafeArea, Component>("SafeArea");
    Types::Register<Mask, Component>("Mask");

    Types::Register<Graphic, Component>("Graphic");
    Types::Register<Image, Graphic>("Image");
    Types::Register<Label, Graphic>("Label");
    Types::Register<CutoutMask, Graphic>("CutoutMask");

    Types::Register<Selectable, Component>("Selectable");
    Types::Register<Button, Selectable>("Button");
    Types::Register<Toggle, Selectable>("Toggle");
    Types::Register<ToggleGroup, Component>("ToggleGroup");
    Types::Register<Slider, Component>("Slider");
    Types::Register<Scrollbar, Component>("Scrollbar");
    Types::Register<ScrollView, Component>("ScrollView");
    Types::Register<TextField, Component>("TextField");

    Types::Register<LayoutElement, Component>("LayoutElement");
    Types::Register<LayoutGroup, Component>("LayoutGroup");
    // Row and Column name LayoutGroup as their base, because LinearLayout between them is not
    // registered. Their own Describe adds nothing; spacing, padding and alignment are described by
    // LayoutGroup.
    Types::Register<Row, LayoutGroup>("Row");
    Types::Register<Column, LayoutGroup>("Column");
    Types::Register<Grid, LayoutGroup>("Grid");
    Types::Register<ContentFit, Component>("ContentFit");
}

}  // namespace vashtel
