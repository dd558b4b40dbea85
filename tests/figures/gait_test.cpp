#include "figures/gait.h"

#include "platform/animation/skeleton.h"
#include "platform/animation/skeleton_data.h"
#include "project_root.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vashtel {
namespace {

std::string SkeletonFile(const std::string& species) {
    return ReadProjectFile("content/skeletons/" + species + ".json");
}

Vec2 FootAt(Skeleton& skeleton, const Animation& animation, const char* foot, float time) {
    skeleton.SetBonesToSetupPose();
    animation.Apply(skeleton, time, 1);
    skeleton.UpdateWorldTransform();
    return skeleton.FindBone(foot)->WorldPosition();
}

// On a floor passing at the gait's own speed, each foot stands still for its time on the ground:
// the front foot from the start of the loop, the back foot from its middle, on every species.
TEST(Gait, PlantedFootStaysWhereItLandsOnEverySpecies) {
    for (const char* species :
         {"bull", "gorilla", "crocodile", "human", "robot", "albatross", "nimix", "gecko", "red-panda"}) {
        const std::string text = SkeletonFile(species);
        ASSERT_FALSE(text.empty()) << species;
        const std::shared_ptr<const SkeletonData> data = SkeletonData::Parse(text, species);
        Skeleton skeleton(data);
        for (const char* gait :
             {"walkNoWeapon", "walkWeapon", "walkWeapon2Hands", "runNoWeapon", "runWeapon", "runWeapon2Hands"}) {
            SCOPED_TRACE(std::string(species) + " " + gait);
            const Animation* animation = data->FindAnimation(gait);
            ASSERT_NE(animation, nullptr);
            const float speed = GaitFloorSpeed(*data, gait);
            // A step covers a fair share of the leg, not a shuffle on the spot.
            EXPECT_GT(speed * animation->duration * 0.4f, 40.0f);
            for (auto [foot, start] : {std::pair{"foot-front", 0.0f}, std::pair{"foot-back", 0.5f}}) {
                const float from = animation->duration * start;
                const Vec2 landed = FootAt(skeleton, *animation, foot, from);
                for (float share = 0.05f; share <= 0.38f; share += 0.03f) {
                    const float time = from + animation->duration * share;
                    const Vec2 at = FootAt(skeleton, *animation, foot, time);
                    EXPECT_NEAR(at.x + speed * (time - from), landed.x, 2.0f) << foot << " at " << time;
                    EXPECT_NEAR(at.y, landed.y, 2.0f) << foot << " at " << time;
                }
            }
        }
    }
}

TEST(Gait, AnimationWithoutStepsHasNoFloorSpeed) {
    const std::shared_ptr<const SkeletonData> data = SkeletonData::Parse(SkeletonFile("human"), "human");
    EXPECT_EQ(GaitFloorSpeed(*data, "idleWeapon"), 0.0f);
    EXPECT_EQ(GaitFloorSpeed(*data, "noSuchGait"), 0.0f);
}

}  // namespace
}  // namespace vashtel
