#pragma once

#include "platform/core/handle.h"

#include <string>

namespace vashtel {

class CanvasGroup;
class Component;
class Object;
class Tween;

// The drawing order of the app's overlays, above every screen. The message box lies above them
// all, so a question asked while a scene changes or the backend is busy can still be answered.
enum class OverlayOrder : int {
    Popup = 100,
    Blocker = 200,
    SceneTransition = 300,
    MessageBox = 400,
};

// Puts its order on the canvas of the object, when it has one.
void SetOverlayOrder(Object& object, OverlayOrder order);

// Writes a text into whatever text component the object carries, through its description, so
// the overlays work with any label of the interface.
void SetText(Object* object, const std::string& text);
std::string GetText(Object* object);

// Fades a canvas group's opacity on game time.
Tween& FadeGroup(CanvasGroup& group, float to, double duration);

}  // namespace vashtel
