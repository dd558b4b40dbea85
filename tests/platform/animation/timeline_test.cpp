/*
 * Plays a clip on an object through a timeline and checks the transform, the image's colour and
 * the events fired, then checks that malformed clips are refused. The object and image exist
 * before SetUp points content at the fixtures and registers the component types; Make then adds
 * the timeline and records its signals in heard_. Tests move time by engine frames or by stepping
 * the timeline directly.
 */
#include "platform/animation/timeline.h"
#include "platform/scene/content.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "project_root.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

class Timelines : public ::testing::Test {
protected:
    void SetUp() override {
        Content::SetRoot(ProjectRoot() / "tests/fixtures/content");
        Types::Register<Component>("Component");
        Types::Register<Graphic, Component>("Graphic");
        Types::Register<Image, Graphic>("Image");
    }
    void TearDown() override { Engine::Shutdown(); }

    Timeline& Make() {
        auto& timeline = object_.AddComponent<Timeline>();
        timeline.SetClipPath("pulse");
        connections_ += timeline.EventFired.Connect([this](const SkeletonEvent& e) { heard_.push_back(e.string); });
        connections_ += timeline.Completed.Connect([this] { heard_.push_back("complete"); });
        return timeline;
    }

    // Members are built in declaration order, so object_ has to come before image_, which is added
    // to it.
    Object& object_ = Engine::ActiveScene().CreateObject("Badge");
    Image& image_ = object_.AddComponent<Image>();
    std::vector<std::string> heard_;
    Connections connections_;
};

TEST_F(Timelines, PlaysTracksOnTransformAndPropertiesWithEventsOnce) {
    Timeline& timeline = Make();
    // Two frames reach 0.4 s, giving x 40 and alpha 0.4; five more run past the one-second end,
    // where the last values hold.
    for (int i = 0; i < 2; ++i) Engine::Frame(0.2);
    EXPECT_NEAR(object_.Position().x, 40, 1e-3);
    EXPECT_EQ(object_.Local().scale, Vec2(1, 1));  // stepped until its next key
    EXPECT_NEAR(image_.color.a, 0.4f, 1e-5);
    EXPECT_TRUE(heard_.empty());
    for (int i = 0; i < 5; ++i) Engine::Frame(0.2);
    EXPECT_EQ(heard_, (std::vector<std::string>{"gold", "complete"}));
    EXPECT_FALSE(timeline.IsPlaying());
    EXPECT_NEAR(object_.Position().x, 100, 1e-3);
    EXPECT_EQ(object_.Local().scale, Vec2(2, 3));
    EXPECT_NEAR(image_.color.a, 1, 1e-5);
}

TEST_F(Timelines, LoopsRepeatEventsAndJumpsFireNone) {
    Timeline& timeline = Make();
    timeline.loop = true;
    Engine::Frame(0);
    // One step crosses the end twice and stops 0.25 s into the third pass, so x is 25 and two full
    // rounds are heard.
    timeline.Step(2.25f);
    EXPECT_EQ(heard_, (std::vector<std::string>{"gold", "complete", "gold", "complete"}));
    EXPECT_NEAR(object_.Position().x, 25, 1e-3);
    EXPECT_TRUE(timeline.IsPlaying());
    heard_.clear();
    timeline.SetTime(0.75f);
    EXPECT_NEAR(object_.Position().x, 75, 1e-3);
    timeline.Step(0.1f);
    EXPECT_TRUE(heard_.empty());
    // Stopped, it stays where it is.
    timeline.Stop();
    Engine::Frame(0.5);
    EXPECT_NEAR(object_.Position().x, 85, 1e-3);
}

TEST(TimelineClips, MistakesAreContentErrors) {
    // In turn: an unknown bare track name, keys going back in time, a colour mixed with a number,
    // an unknown curve, and an event with only a time.
    for (const char* json :
         {R"({"tracks": {"width": [{"time": 0, "value": 1}]}})",
          R"({"tracks": {"x": [{"time": 1, "value": 1}, {"time": 0, "value": 1}]}})",
          R"({"tracks": {"Image.color": [{"time": 0, "value": "#FFF"}, {"time": 1, "value": 1}]}})",
          R"({"tracks": {"x": [{"time": 0, "value": 1, "curve": "sideways"}]}})", R"({"events": [{"time": 0.5}]})"}) {
        EXPECT_THROW(TimelineClip::Parse(json, "timelines/broken.json"), ContentError) << json;
    }
}

}  // namespace
}  // namespace vashtel
