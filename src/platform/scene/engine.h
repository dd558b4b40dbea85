#pragma once

#include "platform/core/signal.h"
#include "platform/core/task.h"
#include "platform/scene/scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vashtel {

// The steps of a frame, in order. Higher layers hook their systems in at their step.
enum class FrameStep {
    Input,       // pointer and keys reach the interface
    Update,      // components' Update (after tasks and routines resume)
    Animate,     // tweens and skeletons
    LateUpdate,  // components' LateUpdate
    Layout,      // layout of what changed
    Draw,        // the draw list; the only step that touches the graphics device
};

// The runtime that owns the scenes and runs the frame: the one loop of the program.
class Engine {
public:
    // One frame of the given real duration; game time moves by it times the time scale.
    static void Frame(double realSeconds);

    // Time of the current frame.
    static double DeltaTime() { return delta_; }
    static double UnscaledDeltaTime() { return unscaledDelta_; }
    static double TimeScale() { return timeScale_; }
    static void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Hooks a system into a step; systems of one step run in the order they were added.
    static Connection AddStep(FrameStep step, std::function<void()> system);

    // Scenes. A change takes effect at the end of the frame; the async form waits for it.
    static Scene& ActiveScene();
    static Scene& PersistentScene();
    static void LoadScene(std::string name);
    static Task<> LoadSceneAsync(std::string name);
    static bool IsLoadingScene();
    // Builds a scene's objects; by default from its content file, and null puts that back.
    using SceneBuilder = std::function<void(Scene&)>;
    static void SetSceneBuilder(SceneBuilder builder);
    // Keeps an object, and its subtree, across scene changes.
    static void KeepAcrossScenes(Object& object);

    static Signal<Scene&> SceneLoaded;
    // The app went to the background (true) or came back (false).
    static Signal<bool> Paused;
    static Signal<> Quitting;
    static void RequestQuit();
    static bool QuitRequested();

    // Ends every scene and task, running every OnDestroy; used at exit.
    static void Shutdown();

    // Internal to the scene layer.
    static void StartRunning(Component& component);
    static void StopRunning(Component& component);
    static void Condemn(Object& object);
    static void MarkComponentDead(Component& component);
    static const TypeInfo* TypeOf(const Component& component);

private:
    static void RunStep(FrameStep step);
    static void FlushDestroyed();
    static void SwitchScene();

    static inline double delta_ = 0;
    static inline double unscaledDelta_ = 0;
    static inline double timeScale_ = 1;
};

}  // namespace vashtel
