/*
 * Opens the SDL window and turns SDL's events into the game's input. PumpEvents drains the
 * system's queue through the window's InputTranslator, which remembers between events which finger
 * is the pointer, and pushes what comes out to the caller's queue. Mouse positions arrive in
 * points and touches as fractions of the window, and both leave in pixels. The constructor's order
 * matters: hints come before the video system starts, and OpenGL attributes before the window is
 * made.
 */
#include "platform/device/window.h"

#include "platform/core/log.h"

#include <SDL.h>

#include <stdexcept>

namespace vashtel {
namespace {

// Both Enter keys count as one, and a phone's back button arrives as Escape, so the back action
// has a single key to watch.
InputKey KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return InputKey::Backspace;
        case SDLK_DELETE: return InputKey::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return InputKey::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return InputKey::Escape;
        case SDLK_TAB: return InputKey::Tab;
        case SDLK_LEFT: return InputKey::Left;
        case SDLK_RIGHT: return InputKey::Right;
        case SDLK_UP: return InputKey::Up;
        case SDLK_DOWN: return InputKey::Down;
        case SDLK_HOME: return InputKey::Home;
        case SDLK_END: return InputKey::End;
        case SDLK_a: return InputKey::A;
        case SDLK_c: return InputKey::C;
        case SDLK_v: return InputKey::V;
        case SDLK_x: return InputKey::X;
        default: return InputKey::Other;
    }
}

}  // namespace

Window::Window(const WindowOptions& options) {
    // The driver is chosen when the video system starts, so the hint must come first.
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // A touch is the pointer itself; SDL's mouse copies of touches would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The other direction: a mouse must not arrive as a finger too, or one click would press
    // twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    // Loads the graphics library once for the process; see the destructor.
    static bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)loaded;
    // SDL reads these attributes when it creates the window and the context, so setting them later
    // would not change this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // Read before the shutdown, which could replace SDL's last error. The destructor does not
        // run when a constructor throws, so the video system is released here by hand.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open the window: " + error);
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    // Without this SDL need not send the SDL_TEXTINPUT events that become TextInput.
    SDL_StartTextInput();
    Log::Debug("Window {}x{} on the {} driver", options.width, options.height, SDL_GetCurrentVideoDriver());
}

// The video system and the graphics library stay loaded for the rest of the process: the drivers keep
// state that an unload would strand, and a later window starts faster.
Window::~Window() { SDL_DestroyWindow(window_); }

Vec2 Window::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

Vec2 Window::PixelSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {float(w), float(h)};
}

void Window::SetSize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

Window::Area Window::SafeArea() const { return {{0, 0}, PixelSize()}; }

void Window::SetKeepAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Window::PumpEvents(InputQueue& queue) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Both sizes are read for each event, so input that follows a resize is scaled by the new
        // size. Events that translate to nothing are dropped.
        if (auto input = translator_.Translate(event, Size(), PixelSize())) queue.Push(std::move(*input));
    }
}

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event, Vec2 points, Vec2 pixels) {
    using Phase = PointerInput::Phase;
    // Pixels per point: a window of 1280 points and 2560 pixels gives 2, so a mouse at x 100 lands
    // on pixel 200. A size of zero gives 1 and avoids a division by zero.
    Vec2 scale{points.x > 0 ? pixels.x / points.x : 1, points.y > 0 ? pixels.y / points.y : 1};
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return PointerInput{event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                                {event.button.x * scale.x, event.button.y * scale.y},
                                event.type == SDL_MOUSEBUTTONDOWN};
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // A move carries the buttons held at that moment, which tells a drag from a hover.
            return PointerInput{Phase::Move,
                                {event.motion.x * scale.x, event.motion.y * scale.y},
                                (event.motion.state & SDL_BUTTON_LMASK) != 0};
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // If finger 7 goes down and then finger 9, `finger_` stays 7 and all of 9's events are
            // dropped. After 7 lifts, 9 is still ignored, as an empty `finger_` equals no id; the
            // next finger to go down becomes the pointer.
            if (event.type == SDL_FINGERDOWN && !finger_) finger_ = event.tfinger.fingerId;
            if (finger_ != event.tfinger.fingerId) return std::nullopt;
            Phase phase = event.type == SDL_FINGERDOWN ? Phase::Down
                          : event.type == SDL_FINGERUP ? Phase::Up
                                                       : Phase::Move;
            // Released after the check above, so the lift itself is still reported.
            if (phase == Phase::Up) finger_.reset();
            // Fractions are multiplied by the pixel size directly, without `scale`: 0.5 across
            // 2560 pixels is 1280.
            return PointerInput{phase, {event.tfinger.x * pixels.x, event.tfinger.y * pixels.y}, phase != Phase::Up};
        }
        case SDL_MOUSEWHEEL: {
            // With reversed scrolling the system hands over negated amounts; turning them back
            // keeps positive y as up.
            float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            return WheelInput{{event.wheel.preciseX * flip, event.wheel.preciseY * flip},
                              {event.wheel.mouseX * scale.x, event.wheel.mouseY * scale.y}};
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return KeyInput{KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN, event.key.repeat != 0,
                            (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0,
                            (event.key.keysym.mod & KMOD_SHIFT) != 0};
        case SDL_TEXTINPUT: return TextInput{event.text.text};
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // Sent for the player's resizing and for SetSize alike.
                case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowInput{WindowInput::Kind::Resized};
                case SDL_WINDOWEVENT_MINIMIZED: return WindowInput{WindowInput::Kind::Background};
                case SDL_WINDOWEVENT_RESTORED: return WindowInput{WindowInput::Kind::Foreground};
                default: return std::nullopt;
            }
        // Phones announce the change for the whole app, desktops by minimizing the window; both
        // end in the same two kinds.
        case SDL_APP_WILLENTERBACKGROUND: return WindowInput{WindowInput::Kind::Background};
        case SDL_APP_DIDENTERFOREGROUND: return WindowInput{WindowInput::Kind::Foreground};
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return WindowInput{WindowInput::Kind::Quit};
        default: return std::nullopt;
    }
}

}  // namespace vashtel
