#include "platform/animation/skeleton.h"
#include "skeleton_fixture.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using testing::Arm;

TEST(SkeletonTimeline, SamplesBetweenKeysWithTheirCurves) {
    std::vector<NumberKey> keys(3);
    keys[0] = {.time = 0, .values = {0, 10}};
    keys[1] = {.time = 1, .values = {4, 20}, .curve = KeyCurve::Parse("stepped")};
    keys[2] = {.time = 2, .values = {8, 30}};
    struct Case {
        float time, first, second;
    };
    for (auto [time, first, second] : std::vector<Case>{{-1, 0, 10},        // before the first key: the first
                                                        {0.25f, 1, 12.5f},  // linear
                                                        {1, 4, 20},
                                                        {1.9f, 4, 20},  // stepped holds until the next key
                                                        {2, 8, 30},
                                                        {5, 8, 30}}) {  // after the last: the last
        float v[2];
        Sample(keys, time, 2, v);
        EXPECT_FLOAT_EQ(v[0], first) << time;
        EXPECT_FLOAT_EQ(v[1], second) << time;
    }
    keys[0].curve = KeyCurve::Parse("InQuad");
    float v[2];
    Sample(keys, 0.5f, 2, v);
    EXPECT_FLOAT_EQ(v[0], 1);
    keys[0].curve = KeyCurve::Parse("0 0 0 0; 1 1 0 0");  // a smooth step given as data
    Sample(keys, 0.5f, 2, v);
    EXPECT_FLOAT_EQ(v[0], 2);
}

TEST(SkeletonTimeline, AnimationPosesBonesSlotsAndAttachments) {
    auto data = Arm();
    Skeleton skeleton(data);
    skeleton.SetSkin("Base");
    const Animation& swing = *data->FindAnimation("swing");

    swing.Apply(skeleton, 0.4f, 1);
    skeleton.UpdateWorldTransform();
    EXPECT_VEC2_NEAR(skeleton.FindBone("upper")->WorldPosition(), 0, 100);  // stepped: not moved yet
    EXPECT_NE(skeleton.FindSlot("hand")->attachment, nullptr);

    skeleton.SetToSetupPose();
    swing.Apply(skeleton, 0.5f, 1);
    skeleton.UpdateWorldTransform();
    // Keys add to the setup pose: half of the file's -90 turns the lower bone 45 degrees back up.
    EXPECT_NEAR(skeleton.FindBone("lower")->rotation, -45, 1e-3);
    EXPECT_VEC2_NEAR(skeleton.FindBone("upper")->WorldPosition(), 10, 110);
    // Scale multiplies the setup scale, eased in: 1 + 2 * 0.5^2.
    EXPECT_NEAR(skeleton.FindBone("upper")->scale.x, 1.5f, 1e-5);
    EXPECT_VEC2_NEAR(skeleton.FindBone("lower")->WorldPosition(), 85, 110);
    Color back = skeleton.FindSlot("back")->color;
    EXPECT_NEAR(back.g, 0.5f, 1e-5);
    EXPECT_NEAR(back.a, 0.5f, 1e-5);
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment, nullptr);

    // Blended at a quarter over the setup pose, a bone goes a quarter of the way.
    skeleton.SetToSetupPose();
    swing.Apply(skeleton, 1, 0.25f);
    EXPECT_NEAR(skeleton.FindBone("lower")->rotation, -90 + 90 * 0.25f, 1e-3);
    // Below one half, attachments stay as they are.
    EXPECT_NE(skeleton.FindSlot("hand")->attachment, nullptr);
}

TEST(SkeletonTimeline, DrawOrderChangesAndReturnsToSetup) {
    auto data = Arm();
    Skeleton skeleton(data);
    const Animation& reorder = *data->FindAnimation("reorder");
    reorder.Apply(skeleton, 0.5f, 1);
    EXPECT_EQ(skeleton.DrawOrder(), (std::vector<int>{2, 0, 1, 3}));
    reorder.Apply(skeleton, 1, 1);
    EXPECT_EQ(skeleton.DrawOrder(), (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace vashtel
