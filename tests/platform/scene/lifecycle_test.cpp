/*
 * Pins down the order in which the engine calls a component's steps, and how timers, destruction
 * and scene changes fit into it. A recording component appends "object.step" lines to one shared
 * journal, and the tests compare the whole journal where the order matters or count lines where it
 * does not. Frames advance by a fixed 1/60 s, so each time expected here can be worked out from
 * the number of frames. Two hooks on the recorder let a test act in the middle of a callback.
 */
#include "platform/core/scheduler.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// Shutting the engine down in TearDown still writes steps of objects left over, so SetUp clears
// the journal before each test.
std::vector<std::string> journal;

// Writes each step it goes through into the journal, with its object's name.
class Recorder : public Component {
public:
    std::function<void(Recorder&)> onUpdate, onDisable;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // The step is noted before the hook runs, so whatever the hook sets off appears after it
        // in the journal.
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override {
        Note("OnDisable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* step) { journal.push_back(GetObject().Name() + "." + step); }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        Types::Register<Recorder, Component>("Recorder");
        journal.clear();
    }
    void TearDown() override { Engine::Shutdown(); }
    static void Frame() { Engine::Frame(1 / 60.0); }
};

using Steps = std::vector<std::string>;

TEST_F(Lifecycle, StepsRunInOrderAcrossFramesAndDestruction) {
    Object& a = Engine::ActiveScene().CreateObject("A");
    a.AddComponent<Recorder>();
    EXPECT_EQ(journal, (Steps{"A.Awake", "A.OnEnable"}));
    Frame();
    Frame();
    a.Destroy();
    EXPECT_FALSE(Handle<Object>(&a));  // handles read empty at once
    Frame();
    // Start comes once, in the first frame. The third frame holds no Update, only the two closing
    // steps: Destroy empties handles at once but leaves the teardown to the frame.
    EXPECT_EQ(journal, (Steps{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update",
                              "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectsWakeWhenFirstActivatedAndOnlyOnce) {
    Object& parent = Engine::ActiveScene().CreateObject("P");
    // The parent is switched off before the child exists, so the recorder is added to an object
    // that is already inactive and must not wake.
    parent.SetActive(false);
    Object& child = parent.CreateChild("C");
    child.AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    // No frame follows the activation, so there is no Start: waking and enabling happen inside
    // SetActive itself.
    EXPECT_EQ(journal, (Steps{"C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable"}));
}

TEST_F(Lifecycle, ComponentsAddedDuringAFrameStartOnTheNext) {
    Object& a = Engine::ActiveScene().CreateObject("A");
    auto& recorder = a.AddComponent<Recorder>();
    Frame();
    recorder.onUpdate = [](Recorder& self) {
        self.onUpdate = nullptr;
        self.GetObject().GetScene()->CreateObject("B").AddComponent<Recorder>();
    };
    journal.clear();
    Frame();
    // B wakes inside AddComponent, but without its Start it gets no LateUpdate in the frame that
    // made it.
    EXPECT_EQ(journal, (Steps{"A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate"}));
    journal.clear();
    Frame();
    // Pending Starts run before the frame's first Update, so B starts ahead of A's Update although
    // A is older.
    EXPECT_EQ(journal, (Steps{"B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyingDuringACallbackIsHarmless) {
    Object& a = Engine::ActiveScene().CreateObject("A");
    Object& b = Engine::ActiveScene().CreateObject("B");
    // A was made first and updates first, so B is gone before its own turn. A destroys itself too,
    // which keeps the hook from running again with a reference to a freed B.
    a.AddComponent<Recorder>().onUpdate = [&b](Recorder& self) {
        b.Destroy();
        self.GetObject().Destroy();
    };
    b.AddComponent<Recorder>();
    Frame();
    Frame();
    EXPECT_EQ(Engine::ActiveScene().Root().Children().size(), 0u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.Update"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.OnDestroy"), 1);
}

TEST_F(Lifecycle, RoutinesStopWhenTheirComponentIsDeactivated) {
    Object& a = Engine::ActiveScene().CreateObject("A");
    auto& recorder = a.AddComponent<Recorder>();
    int ticks = 0;
    // The lambda captures nothing on purpose. It is a temporary that dies with this statement, and
    // captures would die with it, while parameters are kept in the coroutine's own frame. The
    // references passed in must outlive the routine.
    recorder.StartRoutine([](Recorder&, int& ticks) -> Task<> {
        for (;;) {
            co_await Wait(0.1);
            ++ticks;
        }
    }(recorder, ticks));
    for (int i = 0; i < 30; ++i) Frame();
    // A wait ends only on a frame and may run past its 0.1 s, so 30 frames, or 0.5 s, hold four
    // ticks here and not five.
    EXPECT_EQ(ticks, 4);
    a.SetActive(false);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(ticks, 4);
}

TEST_F(Lifecycle, TimeScaleMovesGameTimeOnly) {
    Engine::SetTimeScale(2);
    bool game = false, real = false;
    Spawn([](bool& game) -> Task<> {
        co_await Wait(1);
        game = true;
    }(game));
    Spawn([](bool& real) -> Task<> {
        co_await WaitRealtime(1);
        real = true;
    }(real));
    // 31 frames are about 0.52 s of real time and 1.03 s of game time at double speed. With 30 the
    // game time would be exactly 1 s, where rounding could decide the result.
    for (int i = 0; i < 31; ++i) Frame();
    EXPECT_TRUE(game);
    EXPECT_FALSE(real);
    // The scale belongs to the whole engine, so it is put back for whatever runs next.
    Engine::SetTimeScale(1);
}

TEST_F(Lifecycle, KeptObjectsSurviveASceneChange) {
    Object& kept = Engine::ActiveScene().CreateObject("Kept");
    kept.AddComponent<Recorder>();
    Engine::ActiveScene().CreateObject("Gone").AddComponent<Recorder>();
    Engine::KeepAcrossScenes(kept);
    Engine::SetSceneBuilder([](Scene& scene) { scene.CreateObject("Fresh"); });
    bool loaded = false;
    Spawn([](bool& loaded) -> Task<> {
        co_await Engine::LoadSceneAsync("Next");
        loaded = true;
    }(loaded));
    Frame();
    // One frame is enough to change the scene and also resume the routine that waited for it.
    EXPECT_TRUE(loaded);
    EXPECT_EQ(Engine::ActiveScene().Name(), "Next");
    EXPECT_NE(Engine::ActiveScene().Find("Fresh"), nullptr);
    // A kept object moves to the persistent scene and is found there, not in the new active one.
    EXPECT_NE(Engine::PersistentScene().Find("Kept"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Gone.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Kept.OnDestroy"), 0);
    Engine::SetSceneBuilder(nullptr);
}

// A screen that takes its own flying icons down when it closes does so at the game's end too; the
// icons go with their scene, once, and the next game's first frame has nothing of them to free.
TEST_F(Lifecycle, AnObjectDestroyedWhileEverythingEndsGoesOnlyWithItsScene) {
    Object& screen = Engine::ActiveScene().CreateObject("Screen");
    Object& icon = Engine::ActiveScene().CreateObject("Icon");
    icon.AddComponent<Recorder>();
    // The handle is copied into the hook and tested before use, since the icon may already be gone
    // when the screen is disabled; a plain reference could not tell.
    Handle<Object> flying(&icon);
    screen.AddComponent<Recorder>().onDisable = [flying](Recorder&) {
        if (flying) flying->Destroy();
    };
    Frame();
    Engine::Shutdown();
    // Asking for the active scene after a shutdown begins a new game. The journal is not cleared
    // in between, so the counts below cover both games.
    Engine::ActiveScene().CreateObject("Next").AddComponent<Recorder>();
    Frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Icon.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Next.Start"), 1);
}

}  // namespace
}  // namespace vashtel
