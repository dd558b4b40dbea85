/*
 * Runs the frame and owns the two scenes, the running components and the objects waiting to be
 * freed, all in one shared EngineState. Components enter and leave through StartRunning and
 * StopRunning, and destroyed objects arrive through Condemn; these only edit lists that Frame
 * works off. Freeing and scene changes happen at one point, after LateUpdate and before Layout, so
 * the component loops never run while objects are being freed there.
 */
#include "platform/scene/engine.h"

#include "platform/core/completion.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/scene/content_loader.h"

#include <array>
#include <optional>

namespace vashtel {
namespace {

struct EngineState {
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("Persistent");
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Empty");
    // Plain pointers in the order of their calls, where null marks a hole. A running component's
    // runSlot_ is its index here.
    std::vector<Component*> running;
    std::vector<Handle<Component>> pendingStart;
    // One signal for each FrameStep, indexed by the step's value, so the size must grow with the
    // enum.
    std::array<Signal<>, 6> steps;
    std::vector<Object*> condemnedObjects;
    Engine::SceneBuilder builder = ContentLoader::BuildScene;
    std::optional<std::string> nextScene;
    std::vector<Completion<>> sceneWaiters;
    bool quitRequested = false;
};

EngineState& State() {
    static EngineState state;
    return state;
}

bool HasDestroyedAncestor(const Object& object) {
    for (const Object* up = object.Parent(); up; up = up->Parent()) {
        if (up->IsDestroyed()) return true;
    }
    return false;
}

}  // namespace

Signal<Scene&> Engine::SceneLoaded;
Signal<bool> Engine::Paused;
Signal<> Engine::Quitting;

void Engine::Frame(double realSeconds) {
    EngineState& state = State();
    unscaledDelta_ = realSeconds;
    delta_ = realSeconds * timeScale_;

    RunStep(FrameStep::Input);
    Scheduler::Advance(delta_, unscaledDelta_);

    // Moved out so that a component enabled from a Start lands in a fresh list and waits a frame.
    // A component turned off and on before its first Start is listed twice; the started_ test
    // still gives it one Start.
    auto starting = std::move(state.pendingStart);
    state.pendingStart.clear();
    for (auto& handle : starting) {
        if (Component* component = handle.Get(); component && component->running_ && !component->started_) {
            component->started_ = true;
            component->Start();
        }
    }
    // Components enabled during this loop wait for the next frame; disabled ones leave holes.
    for (std::size_t i = 0, count = state.running.size(); i < count; ++i) {
        if (Component* component = state.running[i]; component && component->started_ && component->IsAlive()) {
            component->Update();
        }
    }
    RunStep(FrameStep::Update);
    RunStep(FrameStep::Animate);
    for (std::size_t i = 0, count = state.running.size(); i < count; ++i) {
        if (Component* component = state.running[i]; component && component->started_ && component->IsAlive()) {
            component->LateUpdate();
        }
    }
    RunStep(FrameStep::LateUpdate);

    // Close the holes left by disabled components.
    std::size_t kept = 0;
    // Order is kept and slots are renumbered: A, null, B becomes A in slot 0 and B in slot 1, with
    // the size cut to 2.
    for (Component* component : state.running) {
        if (!component) continue;
        component->runSlot_ = kept;
        state.running[kept++] = component;
    }
    state.running.resize(kept);

    FlushDestroyed();
    // Comes after the flush, so no object of the old scene is still on the condemned list when
    // that scene is freed, and before Layout, so the new scene is laid out and drawn this frame.
    SwitchScene();
    RunStep(FrameStep::Layout);
    RunStep(FrameStep::Draw);
}

Connection Engine::AddStep(FrameStep step, std::function<void()> system) {
    return State().steps[static_cast<std::size_t>(step)].Connect(std::move(system));
}

void Engine::RunStep(FrameStep step) { State().steps[static_cast<std::size_t>(step)].Emit(); }

Scene& Engine::ActiveScene() { return *State().active; }
Scene& Engine::PersistentScene() { return *State().persistent; }

// Only the name is stored, so the last call before the switch wins.
void Engine::LoadScene(std::string name) { State().nextScene = std::move(name); }

Task<> Engine::LoadSceneAsync(std::string name) {
    LoadScene(std::move(name));
    Completion<> loaded;
    State().sceneWaiters.push_back(loaded);
    co_await loaded.Wait();
}

bool Engine::IsLoadingScene() { return State().nextScene.has_value(); }
void Engine::SetSceneBuilder(SceneBuilder builder) {
    State().builder = builder ? std::move(builder) : ContentLoader::BuildScene;
}

void Engine::KeepAcrossScenes(Object& object) {
    EngineState& state = State();
    if (object.GetScene() == state.persistent.get()) return;
    // Climbs to the child of the scene's root: for Bar in Root > Hud > Bar, it stops at Hud.
    Object* top = &object;
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
    if (top != &object) Log::Warning("Only a root object survives a scene change; keeping {} whole", top->Name());
    std::unique_ptr<Object> detached = top->Detach();
    Object& root = state.persistent->Root();
    // Linked by hand because AddChild would run PropagateEnable on objects that may already be
    // awake.
    detached->parent_ = &root;
    root.children_.push_back(std::move(detached));
    top->SetScene(state.persistent.get());
}

void Engine::RequestQuit() {
    if (!State().quitRequested) {
        // Set before the signal, so a handler that asks to quit again does not emit it a second
        // time.
        State().quitRequested = true;
        Quitting.Emit();
    }
}

bool Engine::QuitRequested() { return State().quitRequested; }

void Engine::Shutdown() {
    EngineState& state = State();
    FlushDestroyed();
    // As at a scene change, every object is gone before the last callbacks run: one that a callback
    // destroys goes with its scene rather than waiting, freed, for a later frame to free it again.
    for (Scene* scene : {state.active.get(), state.persistent.get()}) scene->Root().MarkDestroyed();
    for (Scene* scene : {state.active.get(), state.persistent.get()}) scene->Root().RunDestroyCallbacks();
    // Empty scenes take over rather than null, because ActiveScene and PersistentScene return
    // references.
    state.active = std::make_unique<Scene>("Empty");
    state.persistent = std::make_unique<Scene>("Persistent");
    state.running.clear();
    state.pendingStart.clear();
    Scheduler::Shutdown();
}

void Engine::StartRunning(Component& component) {
    EngineState& state = State();
    component.runSlot_ = state.running.size();
    state.running.push_back(&component);
    if (!component.started_) state.pendingStart.emplace_back(&component);
}

void Engine::StopRunning(Component& component) {
    EngineState& state = State();
    // The slot may be out of date, so it must still hold this component. It is set to null, not
    // erased, because Frame may be looping over the list by index.
    if (component.runSlot_ < state.running.size() && state.running[component.runSlot_] == &component) {
        state.running[component.runSlot_] = nullptr;
    }
}

void Engine::Condemn(Object& object) {
    // An object under a destroyed ancestor is freed along with it, so queueing it too would free
    // it twice. A child destroyed before its parent is already earlier in the list and goes first.
    if (!HasDestroyedAncestor(object)) State().condemnedObjects.push_back(&object);
}

void Engine::MarkComponentDead(Component& component) { component.MarkDead(); }

const TypeInfo* Engine::TypeOf(const Component& component) { return Types::OfObject(component); }

void Engine::FlushDestroyed() {
    EngineState& state = State();
    // Destroy callbacks may condemn more; keep going until nothing is left.
    while (!state.condemnedObjects.empty()) {
        // Moved out so that callbacks can condemn more objects without disturbing the loop below.
        auto objects = std::move(state.condemnedObjects);
        state.condemnedObjects.clear();
        for (Object* object : objects) {
            object->RunDestroyCallbacks();
            std::unique_ptr<Object> freed = object->Detach();
        }
    }
}

void Engine::SwitchScene() {
    EngineState& state = State();
    if (!state.nextScene) return;
    std::string name = std::move(*state.nextScene);
    // Cleared before any callback or the builder runs, so a LoadScene call from one of them is
    // kept for the next frame's switch.
    state.nextScene.reset();

    state.active->Root().MarkDestroyed();
    state.active->Root().RunDestroyCallbacks();
    state.active = std::make_unique<Scene>(name);
    // The old scene's callbacks may have destroyed objects in the persistent scene; they are freed
    // before the build starts.
    FlushDestroyed();
    try {
        state.builder(*state.active);
    } catch (const std::exception& failure) {
        // The scene stays active with whatever was built before the failure, and SceneLoaded and
        // the waiters are still told.
        Log::Error("Scene {} failed to load: {}", name, failure.what());
    }
    SceneLoaded.Emit(*state.active);
    auto waiters = std::move(state.sceneWaiters);
    state.sceneWaiters.clear();
    for (auto& waiter : waiters) waiter.Set();
}

}  // namespace vashtel
