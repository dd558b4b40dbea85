#pragma once

#include "platform/animation/skeleton_data.h"
#include "platform/scene/content.h"
#include "platform/scene/resources.h"
#include "project_root.h"

#include <glm/vec2.hpp>

#include <cstdlib>
#include <filesystem>

namespace vashtel::testing {

// The arm fixture: a chain of root, upper, lower and hand bones with four slots, a few skins and the
// animations that the tests play.
inline std::shared_ptr<const SkeletonData> Arm() {
    Content::SetRoot(ProjectRoot() / "tests/fixtures/content");
    return Resources::Load<SkeletonData>("arm");
}

}  // namespace vashtel::testing

#define EXPECT_VEC2_NEAR(actual, expectedX, expectedY)       \
    do {                                                     \
        glm::vec2 value_ = (actual);                         \
        EXPECT_NEAR(value_.x, (expectedX), 1e-3) << #actual; \
        EXPECT_NEAR(value_.y, (expectedY), 1e-3) << #actual; \
    } while (false)
