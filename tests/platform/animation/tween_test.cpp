/*
 * Checks easing functions and keyed curves by direct evaluation, then runs tweens and sequences on
 * scene objects through engine frames. The fixture gives each test a new object, Seconds advances
 * the engine in fixed steps, and TearDown shuts the engine down. Most tests look at a value midway
 * and then run slightly past the end, where the final value must be exact.
 */
#include "platform/animation/sequence.h"
#include "platform/animation/transform_tweens.h"
#include "platform/scene/engine.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

class Tweening : public ::testing::Test {
protected:
    void TearDown() override { Engine::Shutdown(); }
    static void Seconds(double seconds, double step = 0.1) {
        // The small tolerance absorbs rounding: ten additions of 0.1 fall just short of 1, which
        // would otherwise run an eleventh frame. A span that is not a multiple of the step rounds
        // up to a whole frame.
        for (double t = 0; t < seconds - 1e-9; t += step) Engine::Frame(step);
    }
    Object& object_ = Engine::ActiveScene().CreateObject("Mover");
};

TEST(Ease, EndsAreFixedAndShapesAreRight) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // OutBounce first touches 1 at 1 / 2.75, and OutBack passes 1 before settling, so values above
    // 1 are valid midway.
    for (auto [ease, t, expected] : std::vector<Case>{{Ease::Linear, 0.25f, 0.25f},
                                                      {Ease::InQuad, 0.5f, 0.25f},
                                                      {Ease::OutQuad, 0.5f, 0.75f},
                                                      {Ease::InOutCubic, 0.25f, 0.0625f},
                                                      {Ease::OutCubic, 0.5f, 0.875f},
                                                      {Ease::OutBounce, 1 / 2.75f, 1.0f},
                                                      {Ease::OutBack, 0.5f, 1.0876975f}}) {
        EXPECT_NEAR(Evaluate(ease, t), expected, 1e-5) << int(ease);
    }
    // Walks the enum's numeric values, so an ease placed after InOutBounce would not be covered
    // here.
    for (int e = 0; e <= int(Ease::InOutBounce); ++e) {
        EXPECT_EQ(Evaluate(Ease(e), 0), 0);
        EXPECT_EQ(Evaluate(Ease(e), 1), 1);
    }
    EXPECT_EQ(ParseEase("out-back"), Ease::OutBack);
    EXPECT_EQ(ParseEase("InOutQuad"), Ease::InOutQuad);
    EXPECT_FALSE(ParseEase("sideways"));
}

TEST(CurveData, HermiteThroughItsKeys) {
    // A key is a time and a value, optionally followed by two slopes; three numbers are refused.
    // Past the last key its value holds.
    Curve curve = Curve::Parse("0 0 0 0; 0.5 1; 1 0");
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);  // flat slopes make a smooth step
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 0);
    EXPECT_FLOAT_EQ(Curve::Linear().Evaluate(0.3f), 0.3f);
    EXPECT_THROW(Curve::Parse("0 0 1"), std::invalid_argument);
}

TEST_F(Tweening, MovesWithDelayEaseAndCompletion) {
    bool completed = false;
    // The delay comes before the one-second move, so at 1.0 s the tween is half way, at x 50, and
    // it ends at 1.5 s.
    MoveTo(object_, {100, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5).OnComplete([&] { completed = true; });
    Seconds(1.0);
    EXPECT_NEAR(object_.Position().x, 50, 1e-3);
    Seconds(0.6);
    EXPECT_TRUE(completed);
    EXPECT_EQ(object_.Position(), Vec2(100, 0));
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(Tweening, YoyoLoopsComeBackAndUnscaledIgnoresTheTimeScale) {
    // Two yoyo loops of 0.5 s go out and back, so the scale peaks at 0.5 s and ends where it
    // began.
    ScaleTo(object_, {2, 2}, 0.5).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear).SetUnscaled();
    Engine::SetTimeScale(0);
    Seconds(0.5);
    EXPECT_NEAR(object_.Local().scale.x, 2, 1e-4);
    Seconds(0.6);
    EXPECT_EQ(object_.Local().scale, Vec2(1, 1));
    Engine::SetTimeScale(1);
}

TEST_F(Tweening, SequencesPlaceTweensAndCallbacks) {
    std::vector<std::string> events;
    Sequence& sequence = MakeSequence();
    // Join starts with the tween appended before it, so the turn runs from 0 to 0.5 s beside the x
    // move. The callback falls at 1 s, the interval lasts until 1.5 s and the y move until 2.5 s.
    sequence.Append(MoveXTo(object_, 10, 1).SetEase(Ease::Linear))
        .Join(RotateTo(object_, 90, 0.5).SetEase(Ease::Linear))
        .AppendCallback([&] { events.push_back("middle"); })
        .AppendInterval(0.5)
        .Append(MoveYTo(object_, 20, 1).SetEase(Ease::Linear));
    sequence.OnComplete([&] { events.push_back("done"); });
    EXPECT_DOUBLE_EQ(sequence.Duration(), 2.5);
    Seconds(0.5);
    EXPECT_NEAR(object_.Position().x, 5, 1e-3);
    EXPECT_NEAR(object_.Local().rotation, 90, 1e-3);
    Seconds(1.0);
    EXPECT_EQ(events, std::vector<std::string>{"middle"});
    EXPECT_NEAR(object_.Position().y, 0, 1e-3);
    Seconds(1.1);
    EXPECT_EQ(events, (std::vector<std::string>{"middle", "done"}));
    EXPECT_EQ(object_.Position(), Vec2(10, 20));
}

TEST_F(Tweening, KillingByTargetAndDestroyedTargetsAreSafe) {
    Object& other = Engine::ActiveScene().CreateObject("Other");
    MoveTo(object_, {100, 100}, 1);
    Sequence& sequence = MakeSequence();
    sequence.Append(MoveTo(other, {5, 5}, 1));
    // The wait must still finish although the sequence's target is destroyed before its tween
    // ends.
    Task<> waiting = sequence.Wait();
    Seconds(0.2);
    EXPECT_EQ(Tweens::Kill(object_), 1);
    Vec2 stopped = object_.Position();
    other.Destroy();
    Seconds(2.0);
    EXPECT_EQ(object_.Position(), stopped);
    EXPECT_TRUE(waiting.IsDone());
}

TEST_F(Tweening, PunchShakeAndJumpEndWhereTheyShould) {
    object_.SetPosition({3, 4});
    // The two effects overlap on different parts of the transform; after 0.6 s both are over and
    // must leave no remainder.
    Punch(object_, TransformPart::Scale, {0.5f, 0.5f}, 0.4);
    Shake(object_, TransformPart::Position, {20, 20}, 0.5);
    Seconds(0.2);
    EXPECT_NE(object_.Position(), Vec2(3, 4));
    Seconds(0.4);
    EXPECT_EQ(object_.Local().scale, Vec2(1, 1));
    EXPECT_EQ(object_.Position(), Vec2(3, 4));

    JumpTo(object_, {103, 4}, 50, 1, 1).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(object_.Position().y, 4 + 50, 1e-3);  // the top of the arc
    Seconds(0.6);
    EXPECT_EQ(object_.Position(), Vec2(103, 4));
}

}  // namespace
}  // namespace vashtel
