/*
 * Ties the overlay component classes to the names under which the type registry knows them.
 */
#include "foundation/overlays/overlay_types.h"
#include "foundation/overlays/message_box.h"
#include "foundation/overlays/panels.h"
#include "foundation/overlays/ui_blocker.h"

namespace vashtel {

void RegisterOverlayTypes() {
    // Component goes first because the registrations after it name it as their base.
    Types::Register<Component>("Component");
    Types::Register<MessageBox, Component>("MessageBox");
    Types::Register<UIBlocker, Component>("UIBlocker");
    Types::Register<UITransitionManager, Component>("UITransitionManager");
    Types::Register<UICanvas, Component>("UICanvas");
    Types::Register<UIPopup, Component>("UIPopup");
    Types::Register<UISceneTransition, Component>("UISceneTransition");
    Types::Register<PopupFrame, Component>("PopupFrame");
}

}  // namespace vashtel
