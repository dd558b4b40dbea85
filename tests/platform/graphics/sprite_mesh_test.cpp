#include "platform/graphics/sprite_mesh.h"

#include <gtest/gtest.h>

#include <set>

namespace vashtel {
namespace {

// A 100 x 50 sprite over the whole texture, borders left 10, bottom 20, right 30, top 5.
Sprite Panel() {
    Sprite sprite;
    sprite.size = {100, 50};
    sprite.uv = {0, 0, 1, 1};
    sprite.border = {10, 20, 30, 5};
    return sprite;
}

std::set<float> Xs(const DrawList& list) {
    std::set<float> xs;
    for (const Vertex& v : list.Vertices()) xs.insert(v.position.x);
    return xs;
}
std::set<float> Ys(const DrawList& list) {
    std::set<float> ys;
    for (const Vertex& v : list.Vertices()) ys.insert(v.position.y);
    return ys;
}

TEST(SpriteMesh, NineSliceKeepsCornersAndStretchesTheRest) {
    Sprite sprite = Panel();
    DrawList list;
    AddSliced(list, {}, {.sprite = &sprite, .rect = {0, 0, 300, 200}});
    EXPECT_EQ(list.ItemCount(), 9u);
    EXPECT_EQ(Xs(list), (std::set<float>{0, 10, 270, 300}));
    EXPECT_EQ(Ys(list), (std::set<float>{0, 20, 195, 200}));
    // The lower-left corner cell samples exactly the border's share of the texture.
    const Vertex* corner = &list.Vertices()[0];
    EXPECT_FLOAT_EQ(corner[2].position.x, 10);
    EXPECT_FLOAT_EQ(corner[2].uv.x, 0.1f);
    EXPECT_FLOAT_EQ(corner[2].uv.y, 0.4f);
    // The upper-right cell: u from 0.7 to 1, v from 0.9 to 1, however far it stretched.
    const Vertex* last = &list.Vertices()[8 * 4];
    EXPECT_FLOAT_EQ(last[0].uv.x, 0.7f);
    EXPECT_FLOAT_EQ(last[0].uv.y, 0.9f);
    EXPECT_FLOAT_EQ(last[0].position.x, 270);
}

TEST(SpriteMesh, NineSliceBordersShrinkWhenTheRectangleIsSmaller) {
    Sprite sprite = Panel();
    DrawList list;
    // 20 wide holds only half of the 40 of horizontal border; the centre column vanishes.
    AddSliced(list, {}, {.sprite = &sprite, .rect = {0, 0, 20, 100}});
    EXPECT_EQ(Xs(list), (std::set<float>{0, 5, 20}));
    EXPECT_EQ(list.ItemCount(), 6u);
    // A moved and scaled rectangle keeps the proportions.
    DrawList moved;
    SpriteQuad quad{.sprite = &sprite, .rect = {0, 0, 300, 200}};
    quad.matrix[2] = {1000, 0, 1};
    quad.borderScale = 2;
    AddSliced(moved, {}, quad);
    EXPECT_EQ(Xs(moved), (std::set<float>{1000, 1020, 1240, 1300}));
}

TEST(SpriteMesh, FilledBarsAndRadialSweeps) {
    Sprite sprite = Panel();
    DrawList bar;
    AddFilled(bar, {}, {.sprite = &sprite, .rect = {0, 0, 100, 50}}, {.amount = 0.25f});
    EXPECT_EQ(Xs(bar), (std::set<float>{0, 25}));
    EXPECT_FLOAT_EQ(bar.Vertices()[1].uv.x, 0.25f);
    DrawList reversed;
    AddFilled(reversed, {}, {.sprite = &sprite, .rect = {0, 0, 100, 50}},
              {.method = FillMethod::Vertical, .amount = 0.5f, .reverse = true});
    EXPECT_EQ(Ys(reversed), (std::set<float>{25, 50}));

    struct Case {
        float amount;
        std::size_t triangles;
        Vec2 end;
    };
    // Clockwise from twelve o'clock around a 100 x 100 square centred on 50, 50.
    for (const Case& c :
         {Case{0.125f, 1, {100, 100}}, Case{0.25f, 2, {100, 50}}, Case{0.5f, 3, {50, 0}}, Case{1.0f, 5, {50, 100}}}) {
        DrawList radial;
        AddFilled(radial, {}, {.sprite = &sprite, .rect = {0, 0, 100, 100}},
                  {.method = FillMethod::Radial360, .amount = c.amount});
        radial.Finish();
        EXPECT_EQ(radial.Indices().size(), c.triangles * 3) << c.amount;
        const Vertex& end = radial.Vertices().back();
        EXPECT_NEAR(end.position.x, c.end.x, 1e-3) << c.amount;
        EXPECT_NEAR(end.position.y, c.end.y, 1e-3) << c.amount;
    }
    DrawList empty;
    AddFilled(empty, {}, {.sprite = &sprite, .rect = {0, 0, 100, 100}}, {.amount = 0});
    EXPECT_EQ(empty.ItemCount(), 0u);
}

}  // namespace
}  // namespace vashtel
