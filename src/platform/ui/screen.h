#pragma once

#include "platform/graphics/sprite.h"

namespace vashtel {

// The window as the interface sees it: its size in pixels and the part that no notch or rounded
// corner covers. The device layer keeps it up to date; tests set it.
class Screen {
public:
    static Vec2 Size() { return size_; }
    static void SetSize(Vec2 pixels) { size_ = pixels; }
    // The safe area in pixels from the lower-left corner; the whole screen unless a device says less.
    static Rect SafeArea() { return safeArea_.width > 0 ? safeArea_ : Rect{0, 0, size_.x, size_.y}; }
    static void SetSafeArea(Rect area) { safeArea_ = area; }

private:
    static inline Vec2 size_{1920, 1080};
    static inline Rect safeArea_{};
};

}  // namespace vashtel
