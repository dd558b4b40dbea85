#pragma once

#include "app/backend_host.h"
#include "platform/core/value.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vashtel {

class AudioOutput;
class HttpClient;
class Scene;
class GraphicsDevice;
class Mixer;
class Window;

// How one run of the game is set up. The game itself takes no options; the driver and the tests do.
struct GameOptions {
    // Without a display: no window, and drawing only when pictures are wanted.
    bool headless = false;
    bool pictures = false;
    Vec2 size{1280, 720};
    // The data and cache folders; the player's own when unset.
    std::optional<std::filesystem::path> folder;
    // A content folder searched before the game's own (the tests' fixtures).
    std::optional<std::filesystem::path> overlay;
    std::string language;
    std::string firstScene = "SC_Splash";
    // Where the stand-in backend runs when the build names no address, and on what clock.
    BackendHost::Options backend;
    // A network that the driver switches, instead of the device's own check.
    bool switchableNetwork = false;
    // Each frame first waits, in real time, for the backend's answers: the driver's frames are game
    // time only, so a journey plays the same however fast the machine and the backend are.
    bool waitForBackend = false;
    // Puts a client of its own between the game and its HTTP: the driver's bad network. Unset in the game.
    std::function<std::unique_ptr<HttpClient>(HttpClient&)> httpFilter;
};

class GameServices;

// One run of the game: it sets up every layer, owns the window and the drawing device, turns the
// device's input into the interface's, and runs the frames.
class Game {
public:
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Everything up to the first scene, which loads in the first frame.
    void Start();
    // One frame of the given real duration; false once the game wants to end.
    bool Frame(double seconds);
    // Runs frames until the equipment chosen on the device has reached the server, two seconds at
    // most, so that quitting loses nothing.
    void FinishBeforeQuit();
    // Ends every scene and task, in order.
    void Stop();

    const GameOptions& Options() const { return options_; }
    GraphicsDevice* Device() const { return device_.get(); }
    GameServices& Services() const { return *services_; }

private:
    void PumpInput();
    void StartAudio();

    GameOptions options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GraphicsDevice> device_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<GameServices> services_;
    bool started_ = false;
};

// Registers every type that content may name, from every layer; once per program.
void RegisterGameTypes();
// Connects what the lower layers announce to the layers that act on it.
void ConnectLayers();
// Connects the backend's hooks to the overlays, screens, sounds and the system.
void ConnectBackend();
// Connects the hosted services of one run to the game: the start-up, the account page, the ads and
// the debug console over the game, and the scene loader's answer to a scene that does not load.
void ConnectServices(GameServices& services);
// Builds a scene from its content; a scene that is missing or fails leaves the cover and the restart
// box instead, with the error in the log.
void BuildSceneOrRestartBox(Scene& scene);

}  // namespace vashtel
