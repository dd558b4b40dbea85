#pragma once

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

namespace vashtel {

// A canvas on a 1920 x 1080 screen, and ways to build rectangles, run frames and press.
class Interface : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize({1920, 1080}); }
    void TearDown() override { Engine::Shutdown(); }

    Object& Add(Object& parent, const char* name, const char* anchor, Vec2 position, Vec2 size) {
        Object& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchor(anchor);
        rect.SetAnchoredPosition(position);
        rect.SetSize(size);
        return object;
    }
    // A rectangle that fills its parent.
    Object& Fill(Object& parent, const char* name) {
        Object& object = parent.CreateChild(name);
        object.AddComponent<RectTransform>().SetAnchor("stretch");
        return object;
    }
    static void Refresh() {
        Engine::Frame(1 / 60.0);
        UISystem::Layout();
        DrawList list;
        UISystem::Draw(list);
    }
    // A tap at a canvas point: press, then release at the same place.
    static void Tap(Vec2 point, Vec2 moveBy = {0, 0}) {
        Vec2 pixels = Canvas::CanvasToScreen(point);
        EventSystem::Pointer(EventSystem::Action::Down, pixels);
        if (moveBy != Vec2(0, 0)) {
            EventSystem::Pointer(EventSystem::Action::Move, Canvas::CanvasToScreen(point + moveBy * 0.5f));
            EventSystem::Pointer(EventSystem::Action::Move, Canvas::CanvasToScreen(point + moveBy));
        }
        EventSystem::Pointer(EventSystem::Action::Up, Canvas::CanvasToScreen(point + moveBy));
        EventSystem::Process();
    }
    // One step of the pointer at a canvas point, handled at once.
    static void Pointer(EventSystem::Action action, Vec2 point) {
        EventSystem::Pointer(action, Canvas::CanvasToScreen(point));
        EventSystem::Process();
    }

    Object& canvas_ = []() -> Object& {
        Object& object = Engine::ActiveScene().CreateObject("Canvas");
        object.AddComponent<Canvas>();
        return object;
    }();
};

}  // namespace vashtel
