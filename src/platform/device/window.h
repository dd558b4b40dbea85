#pragma once

#include "platform/core/value.h"
#include "platform/device/input_events.h"

#include <cstdint>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace vashtel {

// Turns the system's events into the game's input. The first finger down is the pointer until it
// lifts; other fingers meanwhile are ignored.
class InputTranslator {
public:
    // Nothing for events the game does not read. The mouse reports points and touches fractions of
    // the window; both become pixels.
    std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels);

private:
    std::optional<std::int64_t> finger_;
};

struct WindowOptions {
    std::string title = "Vashtel";
    int width = 1280;
    int height = 720;
    // Runs without a display on SDL's offscreen driver; drawing still gets an OpenGL ES context.
    bool headless = false;
};

// The game's one window: resizable, sharp on high-density screens, and made for an OpenGL ES 3
// context that the graphics layer creates on it. It also turns the system's events into input events.
class Window {
public:
    // Throws std::runtime_error when no window can be made.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Native() const { return window_; }
    // The size in points, as the desktop measures windows.
    Vec2 Size() const;
    // The size in pixels, which drawing and input use; larger than Size on a high-density screen.
    Vec2 PixelSize() const;
    void SetSize(int width, int height);
    // The part of the window that nothing of the system covers, in pixels from the top left. A phone's notch and
    // rounded corners cut into it; a desktop window is whole.
    struct Area {
        Vec2 min{}, max{};
    };
    Area SafeArea() const;
    // Keeps the screen from dimming while the game runs.
    void SetKeepAwake(bool awake);

    // Moves every waiting system event into the queue.
    void PumpEvents(InputQueue& queue);

private:
    SDL_Window* window_ = nullptr;
    InputTranslator translator_;
};

}  // namespace vashtel
