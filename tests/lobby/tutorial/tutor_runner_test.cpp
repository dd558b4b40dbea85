/*
 * Runs TutorRunner against a fake view, with time moved by hand through the scheduler. The runner
 * asks the view for named targets and tells it to show holes, hands and text panels; FakeView
 * stores all that as plain fields for the tests to read. Tests start a sequence with Play, let
 * frames pass, then click, press or signal, and look at the view and at completed. Frames must
 * pass between an action and its check, since the runner goes on with the scheduler.
 */
#include "lobby/tutorial/tutor_runner.h"

#include "log_lines.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/device/localization.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace vashtel {
namespace {

// Targets with optional buttons, and the veil's pieces as plain state.
class FakeView : public TutorView {
public:
    struct Target {
        Rect rect;
        bool button = true;
        bool interactable = true;
        bool shown = true;
        vashtel::Signal<> clicked;
    };
    std::map<std::string, Target> targets;
    std::optional<Rect> hole;
    bool passThrough = true;
    std::optional<Vec2> hand;
    struct Panel {
        bool shown = false;
        bool typing = false;
        std::string text;
        Rect rect;
        bool mirrored = false;
    };
    Panel panels[2];
    Rect screen{0, 0, 1920, 1080};

    // Adding a name again replaces its rectangle and button flag but keeps its other state and
    // listeners. The returned reference stays valid as more targets are added, because map nodes
    // do not move.
    Target& Add(const std::string& name, Rect rect, bool button = true) {
        Target& target = targets[name];
        target.rect = rect;
        target.button = button;
        return target;
    }
    Panel& Of(TutorPanel panel) { return panels[int(panel)]; }

    // The one query about a target that accepts an unknown name; the others use at(), which
    // throws, so the runner has to ask this first.
    std::optional<Rect> TargetRect(const std::string& name) const override {
        auto it = targets.find(name);
        if (it == targets.end()) return std::nullopt;
        return it->second.rect;
    }
    bool HasButton(const std::string& name) const override { return targets.at(name).button; }
    bool TargetShown(const std::string& name) const override { return targets.at(name).shown; }
    Connection ListenToButton(const std::string& name, std::function<void()> onClick) override {
        return targets.at(name).clicked.Connect(std::move(onClick));
    }
    void SetButtonInteractable(const std::string& name, bool on) override { targets.at(name).interactable = on; }
    void ShowHole(const Rect& rect, bool through) override {
        hole = rect;
        passThrough = through;
    }
    void SetPassThrough(bool through) override { passThrough = through; }
    void HideHole() override { hole.reset(); }
    std::optional<Rect> HoleRect() const override { return hole; }
    void ShowHand(Vec2 centre, float) override { hand = centre; }
    void HideHand() override { hand.reset(); }
    // Typing starts with the panel and does not end with time here, only through FinishTyping, so
    // a test decides when the text is complete.
    void ShowPanel(TutorPanel panel, const Rect& rect, bool mirrored, const std::string& text) override {
        panels[int(panel)] = {true, true, text, rect, mirrored};
    }
    Rect ScreenRect() const override { return screen; }
    // Leaves the text, rectangle and typing flag as they were.
    void HidePanel(TutorPanel panel) override { panels[int(panel)].shown = false; }
    bool PanelShown(TutorPanel panel) const override { return panels[int(panel)].shown; }
    bool Typing(TutorPanel panel) const override { return panels[int(panel)].typing; }
    void FinishTyping(TutorPanel panel) override { panels[int(panel)].typing = false; }
};

void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) Scheduler::Advance(1 / 60.0, 1 / 60.0);
}
// The two extra frames make up for the cut to whole frames: 0.75 s gives 45 + 2 = 47 frames.
void Seconds(double seconds) { Frames(int(seconds * 60) + 2); }

class TutorRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The table's key has the prefix "Tutorial/", while the steps name just "Hello"; the
        // runner adds the prefix.
        Localization::LoadTable("en", R"({"name": "English", "texts": {"Tutorial/Hello": "Hello, fighter"}})",
                                "en.json");
        Localization::SetLanguage("en");
        CollectLogLines(problems);
    }
    void TearDown() override {
        Log::SetListener({});
        Localization::Clear();
    }

    // Declared before the runner, which refers to it, so that the runner is destroyed first.
    FakeView view;
    std::unique_ptr<TutorRunner> runner = std::make_unique<TutorRunner>(view);
    std::vector<std::string> problems;
    int completed = 0;

    // completed counts how often the runner reports the sequence as done, so a test can also catch
    // a second report.
    Task<> Play(std::vector<TutorStep> steps) {
        return runner->Play(TutorSequence{std::move(steps)}, [this] { ++completed; });
    }
};

TEST_F(TutorRunnerTest, ATapOnATypingTextOnlyCompletesItAndTheNextTapGoesOn) {
    TextStep text;
    text.rect = {0, 0, 400, 200};
    text.waitClick = true;
    text.localizationKey = "Hello";
    text.target = "Play";
    view.Add("Play", {1000, 100, 200, 100});
    Task<> play = Play({text});
    Seconds(0.75);

    auto& bubble = view.Of(TutorPanel::Bubble);
    ASSERT_TRUE(bubble.shown);
    EXPECT_EQ(bubble.text, "Hello, fighter");
    // On the target's left: centre 1100 - (200 + 400) / 2.
    EXPECT_FLOAT_EQ(bubble.rect.x + bubble.rect.width / 2, 800);

    // The text is still typing, so this tap finishes it and the step stays; the second one closes
    // the panel and ends the sequence.
    runner->OnClick();
    Frames(2);
    EXPECT_TRUE(bubble.shown);
    EXPECT_FALSE(bubble.typing);
    EXPECT_EQ(completed, 0);

    runner->OnClick();
    Frames(2);
    EXPECT_FALSE(bubble.shown);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(play.IsDone());
}

// On a 4:3 screen the canvas is 1440 high and, here, a target sits near its right edge: a bubble that
// would leave the screen beside it goes under it instead, inside the screen and clear of the target.
TEST_F(TutorRunnerTest, ABubbleWithNoRoomBesideItsTargetGoesUnderItWithinTheScreen) {
    // With flip the bubble belongs on the right. A target ending at 1750 leaves no room there for
    // 520, so the bubble is centred under it: x = 1550 - 260 = 1290, y = 600 - 170 - 16 = 414,
    // with y growing upward. Near the left edge x would be 250 - 260 = -10 and is held at 0.
    struct Case {
        const char* name;
        Rect screen, target;
        bool flip;
        Rect expected;
        // Added after the bubble is placed. Under the target, 414 - 150 = 264; with +200 it would
        // span 614 to 784 and cover the target at 600 to 720, so it goes over it instead, at 720 +
        // 16 + 200 = 936.
        Vec2 offset{0, 0};
    } cases[] = {
        {"room beside", {0, 0, 1920, 1440}, {1000, 600, 400, 120}, true, {1400, 575, 520, 170}},
        {"none on the right", {0, 0, 1920, 1440}, {1350, 600, 400, 120}, true, {1290, 414, 520, 170}},
        {"none on the left", {0, 0, 1920, 1440}, {100, 600, 300, 120}, false, {0, 414, 520, 170}},
        {"nor below", {0, 0, 1920, 1440}, {1350, 40, 400, 120}, true, {1290, 176, 520, 170}},
        // The step's offset moves the bubble under the target too, here clear of a line below it.
        {"moved under", {0, 0, 1920, 1440}, {1350, 600, 400, 120}, true, {1290, 264, 520, 170}, {0, -150}},
        // An offset that would bring it back onto its target under it puts it over the target instead.
        {"moved onto the target", {0, 0, 1920, 1440}, {1350, 600, 400, 120}, true, {1290, 936, 520, 170}, {0, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.screen = c.screen;
        view.Add("Watch", c.target);
        TextStep text;
        text.rect = {c.offset.x, c.offset.y, 520, 170};
        text.horizontalFlip = c.flip;
        text.localizationKey = "Hello";
        text.target = "Watch";
        Task<> play = Play({text});
        Seconds(0.75);
        const Rect& bubble = view.Of(TutorPanel::Bubble).rect;
        EXPECT_FLOAT_EQ(bubble.x, c.expected.x);
        EXPECT_FLOAT_EQ(bubble.y, c.expected.y);
        EXPECT_LE(bubble.Right(), c.screen.Right());
        // Strict comparisons, so touching edges do not count: in the first case the bubble starts
        // at 1400, just where the target ends.
        const bool overlaps = bubble.x < c.target.Right() && c.target.x < bubble.Right() && bubble.y < c.target.Top() &&
                              c.target.y < bubble.Top();
        EXPECT_FALSE(overlaps);
    }
}

TEST_F(TutorRunnerTest, ASignalGivenBeforeItsStepIsConsumedAndAnotherOneIsKept) {
    vashtel::WaitSignal wait;
    wait.signalName = "MatchMaking.Continue";
    Task<> play = Play({wait, vashtel::WaitSignal{}});
    // Raised before any frame has run, so the runner has to remember it until the step looks for
    // it.
    runner->Signal("MatchMaking.Continue");
    Seconds(0.75);
    // Empty again, so the same signal cannot end a later step too.
    EXPECT_EQ(runner->LastSignal(), "");

    runner->Signal("Weapon.Swap");
    Seconds(1);
    // The second step waits for "continue", so this signal neither ends it nor is used up.
    EXPECT_EQ(runner->LastSignal(), "Weapon.Swap");
    EXPECT_EQ(completed, 0);
    runner->Signal("continue");
    Frames(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(TutorRunnerTest, AButtonStepEndsOnItsPressAndTakesItsListenerAlong) {
    auto& play = view.Add("Play", {1000, 100, 200, 100});
    ButtonStep press;
    press.target = "Play";
    press.handRotation = 0;
    Task<> task = Play({press, WaitStep{}});
    Seconds(0.75);
    ASSERT_TRUE(view.hole);
    EXPECT_TRUE(view.passThrough);
    ASSERT_TRUE(view.hand);
    // Pointing right, the hand sits on the hole's left.
    EXPECT_LT(view.hand->x, 1100);

    play.clicked.Emit();
    Frames(2);
    EXPECT_FALSE(view.hole);
    EXPECT_FALSE(view.hand);
    // A listener left behind would let a later press act on a step that is already over.
    EXPECT_TRUE(play.clicked.IsEmpty());
    Seconds(1.5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TutorRunnerTest, AStepWhoseTargetIsMissingIsSkippedWithAnError) {
    view.Add("Label", {0, 0, 10, 10}, false);
    // Registered with the screens, but its screen shows another button in its place.
    view.Add("Equip", {0, 0, 10, 10}).shown = false;
    ButtonStep gone;
    gone.target = "Gone";
    ButtonStep noButton;
    noButton.target = "Label";
    ButtonStep hidden;
    hidden.target = "Equip";
    AreaStep area;
    area.target = "Label";
    // The first three steps fail for different reasons: no target, no button, not shown. The area
    // uses the same "Label" without an error, since it needs no button. Skipped steps do not stop
    // the sequence, which still completes once.
    Task<> task = Play({gone, noButton, hidden, area});
    Seconds(2.5);
    EXPECT_EQ(completed, 1);
    // One error per skipped step, in the order of the steps.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("Gone"), std::string::npos);
    EXPECT_NE(problems[1].find("Label"), std::string::npos);
    EXPECT_NE(problems[2].find("Equip"), std::string::npos);
    // The area that only shows the way blocks presses.
    ASSERT_TRUE(view.hole);
    EXPECT_FALSE(view.passThrough);
}

TEST_F(TutorRunnerTest, ASequenceCutShortCountsOnlyInItsLastStep) {
    auto& fight = view.Add("Fight", {0, 0, 100, 100});
    ButtonStep press;
    press.target = "Fight";
    {
        // Gone during the first of two steps: not done.
        Task<> task = Play({press, press});
        Seconds(0.75);
        // The new runner is built first, then the assignment destroys the old one in the middle of
        // its step, as leaving the lobby would.
        runner = std::make_unique<TutorRunner>(view);
        Frames(2);
        EXPECT_EQ(completed, 0);
    }
    {
        // The last step's press opens the fight, and the lobby goes before the step could end.
        Task<> task = Play({WaitStep{{}, 0.1f}, press});
        // Long enough to pass the 0.1 s wait and stand at the press, now the last step.
        Seconds(1.5);
        fight.clicked.Emit();
        // No frame runs after the press, so the step has not ended itself; the sequence is counted
        // all the same, once.
        runner = std::make_unique<TutorRunner>(view);
        Frames(2);
        EXPECT_EQ(completed, 1);
    }
}

}  // namespace
}  // namespace vashtel
