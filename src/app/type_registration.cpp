#include "app/game.h"

#include "foundation/binding/view_controller.h"
#include "platform/behavior/basic_tasks.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_system.h"

namespace vashtel {

void RegisterGameTypes() {
    Types::Register<Component>("Component");
    RegisterGraphicsTypes();
    RegisterBehaviorTypes();

    RegisterInterfaceTypes();

    Types::Register<BaseControlModel<>, Component>("BaseControlModel");
    Types::Register<ViewController, Component>("ViewController");
}

}  // namespace vashtel
