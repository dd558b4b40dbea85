#include "platform/animation/skeleton_animation_state.h"
#include "platform/animation/skeleton.h"
#include "platform/core/log.h"
#include "skeleton_fixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace vashtel {
namespace {

using testing::Arm;

// An animation state over the arm fixture that writes down what it reports, one line each.
class Playing : public ::testing::Test {
protected:
    Playing() {
        connections_ += state_.Started.Connect([this](TrackEntry& e) { heard_.push_back("start " + e.Name()); });
        connections_ += state_.Completed.Connect([this](TrackEntry& e) { heard_.push_back("complete " + e.Name()); });
        connections_ += state_.Ended.Connect([this](TrackEntry& e) { heard_.push_back("end " + e.Name()); });
        connections_ += state_.EventFired.Connect([this](TrackEntry&, const SkeletonEvent& event) {
            heard_.push_back(fmt::format("{} {} {}", event.name, event.string, event.time));
        });
    }
    void Run(float seconds, float step) {
        for (int i = 0; i < int(seconds / step + 0.5f); ++i) state_.Update(step);
    }
    std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

    std::shared_ptr<const SkeletonData> data_ = Arm();
    AnimationState state_{data_};
    std::vector<std::string> heard_;
    Connections connections_;
};

TEST_F(Playing, EventsFireOnceInOrderWhateverTheFrames) {
    std::vector<std::string> expected{"hit from the data 0.25", "hit again 0.25", "end done 0.75", "complete swing"};
    for (float step : {1 / 60.0f, 0.25f, 0.3f, 5.0f}) {
        state_.SetAnimation(0, "swing", false);
        Heard();
        Run(step >= 1 ? step : 2, step);
        EXPECT_EQ(Heard(), expected) << step;
        // A one-shot animation holds its last pose and reports nothing more.
        state_.Update(1);
        EXPECT_TRUE(Heard().empty());
        EXPECT_FLOAT_EQ(state_.GetCurrent(0)->AnimationTime(), 1);
    }
}

TEST_F(Playing, LoopsReportEachPassAcrossFrameBoundaries) {
    TrackEntry* idle = state_.SetAnimation(0, "idle", true);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"start idle"}));
    state_.Update(0.3f);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"step  0"}));
    // One long frame over two loop ends: each pass's events, then its completion, in time order.
    state_.Update(0.7f);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"blink  0.4", "complete idle", "step  0", "blink  0.4",
                                                 "complete idle", "step  0"}));
    EXPECT_FLOAT_EQ(idle->TrackTime(), 1);
    EXPECT_NEAR(idle->AnimationTime(), 0, 1e-5);
    // The step at the start of the third pass was heard at its boundary, not again after it.
    state_.Update(0.45f);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"blink  0.4"}));
    // Jumping the time fires none of the events on the way.
    idle->SetTrackTime(3.45f);
    state_.Update(0.01f);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(Playing, SameTimeEventsAreBothDeliveredAndAFilterKeepsTheFirst) {
    EventTimeFilter filter;
    std::vector<std::string> passed;
    connections_ += state_.EventFired.Connect([&](TrackEntry&, const SkeletonEvent& event) {
        if (filter.Accept(event)) passed.push_back(event.string);
    });
    connections_ += state_.Completed.Connect([&](TrackEntry&) { filter.Reset(); });
    state_.SetAnimation(0, "swing", false);
    state_.Update(2);
    EXPECT_EQ(passed, (std::vector<std::string>{"from the data", "done"}));
    // After the completion the same key time passes again.
    state_.SetAnimation(0, "swing", false);
    state_.Update(0.3f);
    EXPECT_EQ(passed, (std::vector<std::string>{"from the data", "done", "from the data"}));
}

TEST_F(Playing, QueuedEntriesWaitForTheEndOrTheirDelay) {
    state_.SetAnimation(0, "swing", false);
    TrackEntry* idle = state_.AddAnimation(0, "idle", true, 0);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(state_.GetCurrent(0)->Next(), idle);
    Heard();
    state_.Update(0.9f);
    EXPECT_EQ(state_.GetCurrent(0)->Name(), "swing");
    Heard();
    // The idle starts as the swing ends, and takes the rest of the frame.
    state_.Update(0.2f);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"complete swing", "end swing", "start idle", "step  0"}));
    EXPECT_EQ(state_.GetCurrent(0), idle);
    EXPECT_NEAR(idle->TrackTime(), 0.1f, 1e-5);

    // A delay above 0 counts from the start of the entry before.
    state_.SetAnimation(1, "swing", false);
    state_.AddAnimation(1, "wave", false, 0.4f);
    state_.Update(0.39f);
    EXPECT_EQ(state_.GetCurrent(1)->Name(), "swing");
    state_.Update(0.02f);
    EXPECT_EQ(state_.GetCurrent(1)->Name(), "wave");

    // On an empty track the delay is a wait before the first entry starts.
    state_.ClearTracks();
    TrackEntry* later = state_.AddAnimation(2, "idle", true, 0.5f);
    Heard();
    state_.Update(0.4f);
    EXPECT_FLOAT_EQ(later->Delay(), 0.1f);
    EXPECT_TRUE(Heard().empty());
    state_.Update(0.2f);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"start idle", "step  0"}));
    EXPECT_NEAR(later->TrackTime(), 0.1f, 1e-5);
}

TEST_F(Playing, SettingAndClearingEndEntriesAndDropTheirQueue) {
    state_.SetAnimation(1, "swing", false);
    state_.AddAnimation(1, "idle", true);
    Heard();
    state_.SetAnimation(1, "wave", false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"end swing", "start wave"}));
    EXPECT_EQ(state_.GetCurrent(1)->Next(), nullptr);
    // An entry's own listener hears it end; a handle to it reads empty afterwards.
    Handle<TrackEntry> wave(state_.GetCurrent(1));
    bool ended = false;
    auto connection = wave->Ended.Connect([&](TrackEntry&) { ended = true; });
    state_.ClearTrack(1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(wave);
    EXPECT_EQ(state_.GetCurrent(1), nullptr);
    EXPECT_EQ(state_.GetCurrent(0), nullptr);
    EXPECT_EQ(state_.GetCurrent(7), nullptr);

    // A listener may change the track it hears about: the block recoil clears itself when done.
    TrackEntry* recoil = state_.SetAnimation(0, "swing", false);
    auto clear = recoil->Completed.Connect([&](TrackEntry&) { state_.ClearTrack(0); });
    state_.Update(1.5f);
    EXPECT_EQ(state_.GetCurrent(0), nullptr);

    std::vector<std::string> warnings;
    Log::SetListener([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    });
    EXPECT_EQ(state_.SetAnimation(0, "moonwalk", true), nullptr);
    EXPECT_EQ(state_.AddAnimation(0, "moonwalk", true), nullptr);
    Log::SetListener(nullptr);
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(Playing, CrossFadeBlendsTheOldPoseIntoTheNew) {
    Skeleton skeleton(data_);
    state_.SetMix("idle", "wave", 0.4f);
    state_.SetAnimation(0, "idle", true);
    state_.Update(0.1f);
    TrackEntry* wave = state_.SetAnimation(0, "wave", false);
    EXPECT_FLOAT_EQ(wave->MixDuration(), 0.4f);
    EXPECT_FLOAT_EQ(wave->MixWeight(), 0);
    Heard();
    struct Case {
        float step, weight, rotation;
    };
    // The idle keeps the lower bone at rest (-90), the wave lifts it to 0.
    for (auto [step, weight, rotation] : std::vector<Case>{{0.1f, 0.25f, -67.5f}, {0.1f, 0.5f, -45}}) {
        state_.Update(step);
        state_.Apply(skeleton);
        EXPECT_NEAR(wave->MixWeight(), weight, 1e-5);
        EXPECT_NEAR(skeleton.FindBone("lower")->rotation, rotation, 1e-3);
    }
    EXPECT_NE(wave->MixingFrom(), nullptr);
    // The faded-out loop reports no more events and ends once the fade is over.
    state_.Update(0.25f);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"end idle"}));
    EXPECT_EQ(wave->MixingFrom(), nullptr);
    state_.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("lower")->rotation, 0, 1e-3);
    // Without a mix of their own, pairs take the default, here none: the change is at once.
    EXPECT_FLOAT_EQ(state_.SetAnimation(0, "idle", true)->MixDuration(), 0);
}

TEST_F(Playing, HigherTracksPoseOverLowerOnesAndTimeScales) {
    Skeleton skeleton(data_);
    state_.SetAnimation(0, "wave", true);
    TrackEntry* swing = state_.SetAnimation(1, "swing", false);
    swing->alpha = 0.5f;
    state_.timeScale = 2;
    swing->timeScale = 0.5f;
    state_.Update(0.5f);
    EXPECT_FLOAT_EQ(swing->TrackTime(), 0.5f);
    EXPECT_FLOAT_EQ(state_.GetCurrent(0)->TrackTime(), 1);
    state_.Apply(skeleton);
    // The wave sets 0; the swing at half time wants -45 and weighs one half.
    EXPECT_NEAR(skeleton.FindBone("lower")->rotation, -22.5f, 1e-3);
    // Clearing the tracks leaves the bones in their setup pose at the next apply.
    state_.ClearTracks();
    state_.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("lower")->rotation, -90, 1e-3);
}

}  // namespace
}  // namespace vashtel
