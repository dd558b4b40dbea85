#include "platform/device/window.h"

#include "platform/core/log.h"
#include "platform/device/system_shell.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace vashtel {
namespace {

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion = {type, 0, 0, which, button == SDL_BUTTON_LEFT ? SDL_BUTTON_LMASK : 0u, x, y, 0, 0};
    } else {
        event.button = {type, 0, 0, which, button, 0, 1, 0, x, y};
    }
    return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

TEST(InputTranslator, TurnsMouseAndTouchIntoOnePointerInPixels) {
    using Phase = PointerInput::Phase;
    InputTranslator translator;
    // A high-density window: 500 by 250 points, 1000 by 500 pixels.
    Vec2 points{500, 250}, pixels{1000, 500};
    struct {
        SDL_Event event;
        std::optional<Phase> phase;
        Vec2 position;
    } cases[] = {
        {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Phase::Down, {20, 40}},
        {Mouse(SDL_MOUSEMOTION, 15, 25), Phase::Move, {30, 50}},
        {Mouse(SDL_MOUSEBUTTONUP, 15, 25), Phase::Up, {30, 50}},
        {Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), std::nullopt, {}},
        {Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), std::nullopt, {}},
        {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Phase::Down, {500, 250}},
        {Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), std::nullopt, {}},  // a second finger meanwhile is ignored
        {Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), std::nullopt, {}},
        {Finger(SDL_FINGERMOTION, 7, 0.25f, 1.0f), Phase::Move, {250, 500}},
        {Finger(SDL_FINGERUP, 7, 0.25f, 1.0f), Phase::Up, {250, 500}},
        {Finger(SDL_FINGERDOWN, 8, 0.1f, 0.2f), Phase::Down, {100, 100}},  // and leads once the first has lifted
    };
    for (const auto& c : cases) {
        auto input = translator.Translate(c.event, points, pixels);
        if (!c.phase) {
            EXPECT_FALSE(input) << c.event.type;
            continue;
        }
        ASSERT_TRUE(input && std::holds_alternative<PointerInput>(*input)) << c.event.type;
        const auto& pointer = std::get<PointerInput>(*input);
        EXPECT_EQ(pointer.phase, *c.phase) << c.event.type;
        EXPECT_EQ(pointer.position, c.position) << c.event.type;
        EXPECT_EQ(pointer.pressed, *c.phase != Phase::Up) << c.event.type;
    }
}

TEST(InputTranslator, PassesKeysTextAndWindowEvents) {
    InputTranslator translator;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_v;
    key.key.keysym.mod = KMOD_LCTRL;
    auto paste = translator.Translate(key, {}, {});
    ASSERT_TRUE(paste);
    EXPECT_EQ(std::get<KeyInput>(*paste).key, InputKey::V);
    EXPECT_TRUE(std::get<KeyInput>(*paste).command);

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "ñ");
    EXPECT_EQ(std::get<TextInput>(*translator.Translate(text, {}, {})).text, "ñ");

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(std::get<WindowInput>(*translator.Translate(quit, {}, {})).kind, WindowInput::Kind::Quit);
}

TEST(Window, OpensWithoutADisplayAndReportsResizes) {
    Log::SetConsole(false);
    Window window({.width = 800, .height = 450, .headless = true});
    EXPECT_EQ(window.Size(), Vec2(800, 450));
    EXPECT_GE(window.PixelSize().x, 800);
    EXPECT_NE(SDL_GetWindowFlags(window.Native()) & SDL_WINDOW_OPENGL, 0u);

    InputQueue queue;
    window.PumpEvents(queue);
    queue.Take();
    window.SetSize(1024, 768);
    window.PumpEvents(queue);
    EXPECT_EQ(window.Size(), Vec2(1024, 768));
    auto events = queue.Take();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const InputEvent& event) {
        auto* change = std::get_if<WindowInput>(&event);
        return change && change->kind == WindowInput::Kind::Resized;
    }));

    SdlClipboard clipboard;
    clipboard.SetText("VSH-1234");
    EXPECT_EQ(clipboard.GetText(), "VSH-1234");
}

}  // namespace
}  // namespace vashtel
