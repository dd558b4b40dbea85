#include "platform/graphics/atlas.h"
#include "platform/graphics/sprite_mesh.h"

#include "test_content.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

TEST(Atlas, ReadsSpritesWithTheirPlacePivotAndBorders) {
    auto file = WriteTestAtlas("ui", R"({"premultiplied": true, "padding": 2,
        "pages": [{"file": "ui.png", "size": [64, 32]}],
        "sprites": {
          "ui/button/jade/large": {"page": 0, "rect": [2, 2, 32, 16], "size": [64, 32], "pivot": [0.5, 0.25],
                                   "slice": [10, 4, 12, 6]},
          "ui/badge/dot": {"page": 0, "rect": [38, 2, 8, 8], "size": [8, 8], "pivot": [0, 0]}}})");
    const Atlas& atlas = Sprites::Add(Atlas::Load(file));
    ASSERT_EQ(atlas.Pages().size(), 1u);
    const Sprite* button = Sprites::Find("ui/button/jade/large");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->texture, atlas.Pages()[0].get());
    // u across, v from the bottom of the rectangle (row 18) up to its top (row 2).
    EXPECT_FLOAT_EQ(button->uv.x, 2 / 64.0f);
    EXPECT_FLOAT_EQ(button->uv.y, 18 / 32.0f);
    EXPECT_FLOAT_EQ(button->uv.z, 34 / 64.0f);
    EXPECT_FLOAT_EQ(button->uv.w, 2 / 32.0f);
    EXPECT_EQ(button->size, Vec2(64, 32));
    // A pivot a quarter down from the top is three quarters up from the bottom.
    EXPECT_FLOAT_EQ(button->pivot.y, 0.75f);
    // Baked left, top, right, bottom; kept left, bottom, right, top.
    EXPECT_EQ(button->border, glm::vec4(10, 6, 12, 4));
    EXPECT_FALSE(Sprites::Find("ui/badge/dot")->IsSliced());
    Rect native = NativeRect(*button);
    EXPECT_FLOAT_EQ(native.y, -24);
    EXPECT_EQ(Sprites::TryFind("ui/nothing"), nullptr);
}

TEST(Atlas, ABrokenDescriptionNamesItsFile) {
    auto file = WriteTestAtlas("ui", R"({"pages": [{"file": "ui.png"}], "sprites": {"x": {"page": 3}}})");
    try {
        Atlas::Load(file);
        FAIL() << "a sprite on a missing page loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("missing page"), std::string::npos) << error.what();
    }
    auto bad = WriteTestAtlas("ui", "{ not json");
    EXPECT_THROW(Atlas::Load(bad), std::runtime_error);
    EXPECT_THROW(Atlas::Load(bad.parent_path() / "absent.json"), std::runtime_error);
}

}  // namespace
}  // namespace vashtel
