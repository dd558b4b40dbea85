#pragma once

#include "platform/core/task.h"
#include "platform/scene/component.h"

namespace vashtel {

class CanvasGroup;

// The full-screen overlay that swallows every touch while the backend is busy, shown with its
// spinner or invisibly. Calls are not counted: one Hide ends any number of Shows.
class UIBlocker : public Component {
public:
    static constexpr double kAutoHide = 2;

    static UIBlocker* Instance() { return instance_.Get(); }
    // Both do nothing while no blocker is registered.
    static void Show(bool showSpin, bool autoHide = false);
    static void Hide();

    bool IsShown() const;
    static void Describe(Type<UIBlocker>&) {}

protected:
    void Awake() override;

private:
    CanvasGroup& Group();
    void StopAutoHide();
    Task<> AutoHide(int generation);

    static inline Handle<UIBlocker> instance_;
    Handle<CanvasGroup> canvasGroup_;
    // Each Show and Hide starts a new generation; an auto-hide of an older one does nothing.
    int autoHideCo_ = 0;
};

}  // namespace vashtel
