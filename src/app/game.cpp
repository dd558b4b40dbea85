#include "app/game.h"

#include "app/game_services.h"
#include "backend/catalogs/catalogs.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/startup/equipment_sync.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/binding/content_binding.h"
#include "foundation/widgets/button_face.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/device/folders.h"
#include "platform/device/localization.h"
#include "platform/device/window.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_device.h"
#include "platform/scene/content.h"
#include "platform/scene/engine.h"
#include "platform/ui/event_system.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace vashtel {
namespace {

// How long a frame of the driver waits for the backend at most, and how long the quit runs frames.
constexpr double kBackendWaitSeconds = 15;
constexpr double kQuitFramesSeconds = 2.5;

std::optional<Key> InterfaceKey(const KeyInput& input) {
    // Shift with an arrow widens the selection; the select-all chord takes the whole text.
    switch (input.key) {
        case InputKey::Backspace: return Key::Backspace;
        case InputKey::Delete: return Key::Delete;
        case InputKey::Enter: return Key::Enter;
        case InputKey::Escape: return Key::Escape;
        case InputKey::Left: return input.shift ? Key::SelectLeft : Key::Left;
        case InputKey::Right: return input.shift ? Key::SelectRight : Key::Right;
        case InputKey::A: return input.command ? std::optional(Key::SelectAll) : std::nullopt;
        case InputKey::Home: return Key::Home;
        case InputKey::End: return Key::End;
        case InputKey::Tab: return Key::Tab;
        default: return std::nullopt;
    }
}

void Resize(Vec2 pixels) {
    Screen::SetSize(pixels);
    Graphics::SetViewport(pixels);
}

// What the player waits for ends with the first frame shown after a scene's building, not with the
// building itself: that frame also reads the pages the scene draws with.
struct SceneOnScreen {
    Connection loaded;
    std::string pending;
};
SceneOnScreen& OnScreen() {
    static SceneOnScreen state;
    return state;
}

}  // namespace

Game::Game(GameOptions options) : options_(std::move(options)) {}

Game::~Game() { Stop(); }

void Game::Start() {
    if (options_.overlay) Content::SetOverlay(*options_.overlay);
    Folders folders = options_.folder ? Folders::Under(*options_.folder) : Folders::ForUser();

    RegisterGameTypes();
    ConnectLayers();
    ContentBinding::Install();
    ButtonFace::InstallClickSounds();
    EventSystem::Install();
    UISystem::Install();
    Graphics::Install();
    Graphics::LoadContent();

    Localization::LoadFolder(Content::Path("text"));
    // The icons, weapons and spirits that every screen names by id.
    LoadCatalogs(Content::Path("catalogs"));
    if (!options_.language.empty()) Localization::SetLanguage(options_.language);

    if (!options_.headless) {
        window_ =
            std::make_unique<Window>(WindowOptions{.width = int(options_.size.x), .height = int(options_.size.y)});
        device_ = GraphicsDevice::Create(window_->Native());
        // A fight plays without a touch, so the screen must not go to sleep during it.
        window_->SetKeepAwake(true);
        Resize(window_->PixelSize());
        // The start of what the player waits through; the start-up lines count from the program's start.
        Log::Info("[INIT] Window open: {:.2f}s", CloudFunctions::SecondsSinceStart());
        OnScreen().loaded = Engine::SceneLoaded.Connect([](Scene& scene) { OnScreen().pending = scene.Name(); });
    } else {
        if (options_.pictures) device_ = GraphicsDevice::CreateHeadless(int(options_.size.x), int(options_.size.y));
        Resize(options_.size);
    }
    Graphics::SetDevice(device_.get());
    StartAudio();

    BackendHost::Options backend = options_.backend;
    if (backend.tables.empty()) backend.tables = Content::Path("tables");
    services_ = std::make_unique<GameServices>(
        GameServices::Options{
            .backend = backend, .switchableNetwork = options_.switchableNetwork, .httpFilter = options_.httpFilter},
        folders);
    ConnectServices(*services_);
    // Above every scene: the equipment sync and the return to the splash after a long absence. The
    // splash runs the start-up itself, so this one does not.
    Object& sync = Engine::PersistentScene().CreateObject("Backend");
    sync.SetActive(false);
    sync.AddComponent<CloudFunctionsBehaviour>().doInitialization = false;
    sync.SetActive(true);

    Engine::LoadScene(options_.firstScene);
    started_ = true;
}

// The sound service lives for the whole run, above every scene. Without a window (the driver, the
// tests) no device is opened and the output moves the sound on with the frames, in silence.
void Game::StartAudio() {
    mixer_ = Mixer::WithGameGroups();
    audio_ = std::make_unique<AudioOutput>(*mixer_, !options_.headless);
    Object& holder = Engine::PersistentScene().CreateObject("Audio");
    holder.SetActive(false);  // the mixer must be in place before the service wakes
    holder.AddComponent<AudioManager>().audioMixer = mixer_.get();
    holder.SetActive(true);
}

bool Game::Frame(double seconds) {
    PumpInput();
    if (options_.waitForBackend) services_->Settle(kBackendWaitSeconds);
    services_->Frame(seconds);
    Engine::Frame(seconds);
    if (audio_) audio_->Advance(seconds);
    if (window_ && device_) {
        device_->Present();
        if (std::string& shown = OnScreen().pending; !shown.empty()) {
            Log::Info("[INIT] Scene {} on screen: {:.2f}s", shown, CloudFunctions::SecondsSinceStart());
            shown.clear();
        }
    }
    return !Engine::QuitRequested();
}

void Game::FinishBeforeQuit() {
    if (!started_) return;
    Task<> flush = CloudFunctionsBehaviour::FlushBeforeQuit();
    // The sync ends itself after two seconds; the frames stop a little later in any case.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kQuitFramesSeconds);
    auto last = std::chrono::steady_clock::now();
    while (!flush.IsDone() && std::chrono::steady_clock::now() < until) {
        auto now = std::chrono::steady_clock::now();
        double seconds = std::clamp(std::chrono::duration<double>(now - last).count(), 0.001, 0.1);
        last = now;
        services_->Frame(seconds);
        Engine::Frame(seconds);
        if (!options_.waitForBackend) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void Game::PumpInput() {
    if (!window_) return;
    InputQueue queue;
    window_->PumpEvents(queue);
    for (const InputEvent& event : queue.Take()) {
        if (const auto* pointer = std::get_if<PointerInput>(&event)) {
            using Phase = PointerInput::Phase;
            auto action = pointer->phase == Phase::Down   ? EventSystem::Action::Down
                          : pointer->phase == Phase::Move ? EventSystem::Action::Move
                                                          : EventSystem::Action::Up;
            EventSystem::Pointer(action, pointer->position);
        } else if (const auto* wheel = std::get_if<WheelInput>(&event)) {
            EventSystem::Wheel(wheel->position, wheel->delta.y);
        } else if (const auto* key = std::get_if<KeyInput>(&event)) {
            if (auto mapped = InterfaceKey(*key); mapped && key->down) EventSystem::PressKey(*mapped);
        } else if (const auto* text = std::get_if<TextInput>(&event)) {
            EventSystem::TypeText(text->text);
        } else if (const auto* change = std::get_if<WindowInput>(&event)) {
            switch (change->kind) {
                case WindowInput::Kind::Resized: Resize(window_->PixelSize()); break;
                case WindowInput::Kind::Background: Engine::Paused.Emit(true); break;
                case WindowInput::Kind::Foreground: Engine::Paused.Emit(false); break;
                case WindowInput::Kind::Quit: Engine::RequestQuit(); break;
            }
        }
    }
}

void Game::Stop() {
    if (!started_) return;
    started_ = false;
    Engine::Shutdown();
    // Dropping the services fails the requests still under way, and the tasks that awaited them run on
    // into their next wait; that wait is cancelled here too, so that no task is left suspended.
    services_.reset();
    Scheduler::Shutdown();
    audio_.reset();
    mixer_.reset();
    Graphics::SetDevice(nullptr);
    device_.reset();
    window_.reset();
}

}  // namespace vashtel
