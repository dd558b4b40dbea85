/*
 * Puts the one registered blocker over the interface and takes it away through static calls, so
 * callers need not hold it. Awake leaves it registered but inactive; Show activates it, and Hide,
 * called directly or by the timer, deactivates it.
 */
#include "foundation/overlays/ui_blocker.h"

#include "foundation/overlays/overlay.h"
#include "platform/core/scheduler.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace vashtel {

void UIBlocker::Awake() {
    if (UIBlocker* other = instance_.Get(); other && other != this) {
        GetObject().Destroy();
        return;
    }
    instance_ = this;
    SetOverlayOrder(GetObject(), OverlayOrder::Blocker);
    Group().alpha = 0;
    GetObject().SetActive(false);
}

CanvasGroup& UIBlocker::Group() {
    if (!canvasGroup_) {
        canvasGroup_ = GetObject().GetComponent<CanvasGroup>();
        if (!canvasGroup_) canvasGroup_ = &GetObject().AddComponent<CanvasGroup>();
    }
    return *canvasGroup_;
}

void UIBlocker::StopAutoHide() { ++autoHideCo_; }

void UIBlocker::Show(bool showSpin, bool autoHide) {
    UIBlocker* blocker = instance_.Get();
    if (!blocker) return;
    blocker->StopAutoHide();
    blocker->GetObject().SetActive(true);
    // Invisible, it still catches every touch.
    blocker->Group().alpha = showSpin ? 1 : 0;
    blocker->Group().blocksRaycasts = true;
    if (autoHide) {
        Spawn(blocker->AutoHide(blocker->autoHideCo_));
    }
}

void UIBlocker::Hide() {
    UIBlocker* blocker = instance_.Get();
    if (!blocker) return;
    blocker->StopAutoHide();
    blocker->GetObject().SetActive(false);
    blocker->Group().alpha = 0;
}

// A running wait is not cancelled, only outdated. If a Show with auto-hide takes generation 1 and
// another Show a second later makes it 2, the first wait ends at 2 s, finds 1 instead of 2 and
// leaves the blocker up.
Task<> UIBlocker::AutoHide(int generation) {
    co_await Wait(kAutoHide);
    if (generation == autoHideCo_) Hide();
}

bool UIBlocker::IsShown() const { return GetObject().IsActiveSelf(); }

}  // namespace vashtel
