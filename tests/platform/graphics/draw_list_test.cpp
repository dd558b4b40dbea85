#include "platform/graphics/draw_list.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

struct Fixture {
    Texture a{4, 4}, b{4, 4};
    std::shared_ptr<Material> plain = std::make_shared<Material>(Shader::Find("sprite"));
    std::shared_ptr<Material> other = plain->Copy();
};

// A quad 1.5 wide from x, so that quads one apart overlap and quads two apart do not.
void Quad(DrawList& list, const DrawState& state, float x) {
    Vertex* v = list.AddQuad(state);
    const Vec2 corners[4] = {{0, 0}, {1.5f, 0}, {1.5f, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) v[i].position = Vec2(x, 0) + corners[i];
}

TEST(DrawList, MergesNeighboursThatShareTextureMaterialAndClip) {
    Fixture f;
    const int clip = 0;  // the first clip each list below adds
    DrawState base{.texture = &f.a, .material = f.plain.get()};
    struct Case {
        const char* name;
        DrawState second;
        std::size_t batches;
    };
    DrawState otherTexture = base, otherMaterial = base, clipped = base, laterOrder = base;
    otherTexture.texture = &f.b;
    otherMaterial.material = f.other.get();
    clipped.clip = clip;
    laterOrder.order = 5;  // sorting apart does not split a batch by itself
    for (const Case& c : {Case{"same", base, 1}, Case{"texture", otherTexture, 2}, Case{"material", otherMaterial, 2},
                          Case{"clip", clipped, 2}, Case{"order", laterOrder, 1}}) {
        DrawList one;
        EXPECT_EQ(one.AddClip({0, 0, 3, 10}), clip);  // the third quad crosses its edge
        Quad(one, base, 0);
        Quad(one, base, 1);
        Quad(one, c.second, 2);
        one.Finish();
        ASSERT_EQ(one.Views().size(), 1u);
        EXPECT_EQ(one.Views()[0].batches.size(), c.batches) << c.name;
        std::uint32_t total = 0;
        for (const Batch& batch : one.Views()[0].batches) total += batch.indexCount;
        EXPECT_EQ(total, 18u) << c.name;
    }
}

TEST(DrawList, SortsByLayerThenOrderThenSubmission) {
    Fixture f;
    DrawList list;
    // Submitted out of order: the item on the higher layer must draw last whatever its order.
    Quad(list, {.texture = &f.a, .layer = 1, .order = -10}, 0);
    Quad(list, {.texture = &f.b, .layer = 0, .order = 3}, 1);
    Quad(list, {.texture = &f.a, .layer = 0, .order = 3}, 2);
    Quad(list, {.texture = &f.a, .layer = 0, .order = -1}, 3);
    list.Finish();
    const auto& batches = list.Views()[0].batches;
    // a(order -1) | b(3) | a(3) | a(layer 1) -> the last two merge.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].texture, &f.a);
    EXPECT_EQ(batches[1].texture, &f.b);
    EXPECT_EQ(batches[2].indexCount, 12u);
    // The index buffer follows the sorted order: the first triangle is the quad submitted fourth.
    EXPECT_EQ(list.Vertices()[list.Indices()[0]].position.x, 3);
    EXPECT_EQ(list.Vertices()[list.Indices()[batches[2].firstIndex]].position.x, 2);
}

// A panel, its label, then a second panel and label: the second pair joins the first pair's batches
// when it lies apart from them, and must not pass the first label when it covers it.
TEST(DrawList, JoinsAnEarlierBatchOnlyPastItemsItDoesNotOverlap) {
    Fixture f;
    struct Case {
        const char* name;
        float secondPair;
        int secondClip;
        std::vector<float> drawnAt;  // the quads' x in index order
        std::size_t batches;
    };
    for (const Case& c : {Case{"apart", 4, -1, {0, 4, 0, 4}, 2}, Case{"overlapping", 1, -1, {0, 0, 1, 1}, 4},
                          Case{"apart but clipped", 4, 0, {0, 0, 4, 4}, 4}}) {
        DrawList list;
        list.AddClip({0, 0, 5, 10});  // the second pair crosses its edge
        Quad(list, {.texture = &f.a, .order = 0}, 0);
        Quad(list, {.texture = &f.b, .order = 1}, 0);
        Quad(list, {.texture = &f.a, .order = 2, .clip = c.secondClip}, c.secondPair);
        Quad(list, {.texture = &f.b, .order = 3, .clip = c.secondClip}, c.secondPair);
        list.Finish();
        std::vector<float> drawnAt;
        for (std::size_t i = 0; i < list.Indices().size(); i += 6)
            drawnAt.push_back(list.Vertices()[list.Indices()[i]].position.x);
        EXPECT_EQ(drawnAt, c.drawnAt) << c.name;
        EXPECT_EQ(list.Views()[0].batches.size(), c.batches) << c.name;
    }
}

// A label split over two far corners and a picture between them: the picture passes the label to
// join the first picture's batch, since it overlaps none of the label's letters, only the box round them.
TEST(DrawList, PassesABatchWhoseItemsLieApartFromIt) {
    Fixture f;
    struct Case {
        const char* name;
        float middle;
        std::size_t batches;
    };
    for (const Case& c : {Case{"between the letters", 10, 2}, Case{"on a letter", 20, 3}}) {
        DrawList list;
        Quad(list, {.texture = &f.a, .order = 0}, 0);
        Quad(list, {.texture = &f.b, .order = 1}, 2);
        Quad(list, {.texture = &f.b, .order = 1}, 20);
        Quad(list, {.texture = &f.a, .order = 2}, c.middle);
        list.Finish();
        EXPECT_EQ(list.Views()[0].batches.size(), c.batches) << c.name;
    }
}

// A clip only matters to an item that crosses its edge: inside it, the item batches as if unclipped;
// wholly outside, it draws nothing at all.
TEST(DrawList, ClipsMatterOnlyToItemsOnTheirEdge) {
    Fixture f;
    struct Case {
        const char* name;
        Rect clip;
        std::size_t batches;
        std::uint32_t indices;
    };
    for (const Case& c : {Case{"inside", {-1, -1, 10, 10}, 1, 12}, Case{"across", {1, -1, 10, 10}, 2, 12},
                          Case{"outside", {5, -1, 10, 10}, 1, 6}}) {
        DrawList list;
        const int clip = list.AddClip(c.clip);
        Quad(list, {.texture = &f.a}, 20);
        Quad(list, {.texture = &f.a, .clip = clip}, 0);
        list.Finish();
        EXPECT_EQ(list.Views()[0].batches.size(), c.batches) << c.name;
        EXPECT_EQ(list.Indices().size(), c.indices) << c.name;
    }
}

TEST(DrawList, ViewsNeverMergeAndKeepTheirOwnBatches) {
    Fixture f;
    DrawList list;
    list.BeginView(Camera{});
    Quad(list, {.texture = &f.a}, 0);
    list.BeginView(Camera::Canvas({1920, 1080}, {1920, 1080}));
    Quad(list, {.texture = &f.a, .layer = -5}, 1);
    list.Finish();
    ASSERT_EQ(list.Views().size(), 2u);
    EXPECT_EQ(list.Views()[0].batches.size(), 1u);
    EXPECT_EQ(list.Views()[1].batches.size(), 1u);
    EXPECT_EQ(list.Views()[1].batches[0].firstIndex, 6u);
}

TEST(Camera, FieldOfViewAndDistanceSetTheVisibleHeight) {
    Camera camera{.position = {2, 0}, .distance = 10, .fieldOfView = 90, .viewport = {200, 100}};
    EXPECT_NEAR(camera.VisibleHeight(), 20, 1e-4);
    EXPECT_NEAR(camera.VisibleSize().x, 40, 1e-4);
    camera.fieldOfView = 30;  // zooming in narrows what is seen
    EXPECT_LT(camera.VisibleHeight(), 6);
    Vec2 world = camera.ScreenToWorld({150, 25});
    Vec2 back = camera.WorldToScreen(world);
    EXPECT_NEAR(back.x, 150, 1e-3);
    EXPECT_NEAR(back.y, 25, 1e-3);
    EXPECT_GT(world.x, 2);  // right of centre

    // A tilted camera turns the world under it; screen and world still map back and forth.
    camera.rotation = 90;
    EXPECT_NEAR(camera.ScreenToWorld({200, 50}).y, camera.VisibleSize().x / 2, 1e-3);  // the right edge is up
    EXPECT_NEAR(camera.ScreenToWorld({200, 50}).x, 2, 1e-3);
    Vec2 there = camera.WorldToScreen(camera.ScreenToWorld({30, 70}));
    EXPECT_NEAR(there.x, 30, 1e-3);
    EXPECT_NEAR(there.y, 70, 1e-3);
    glm::vec4 clip = camera.ViewProjection() * glm::vec4(2, 1, 0, 1);  // one unit above the centre
    EXPECT_NEAR(clip.x, 1 / (camera.VisibleSize().x / 2), 1e-4);       // shows to its right
    EXPECT_NEAR(clip.y, 0, 1e-4);

    Camera canvas = Camera::Canvas({1920, 1080}, {960, 540});
    EXPECT_EQ(canvas.ScreenToWorld({0, 0}), Vec2(0, 0));
    EXPECT_EQ(canvas.ScreenToWorld({960, 540}), Vec2(1920, 1080));
}

TEST(Material, CopiesChangeWithoutTouchingTheShared) {
    auto shared = std::make_shared<Material>(Shader::Find("sprite"));
    shared->SetFloat("_HighlightEnabled", 0);
    auto copy = shared->Copy();
    copy->SetFloat("_HighlightEnabled", 1);
    copy->SetColor("_BackgroundTint1", Color{1, 0, 0, 1});
    EXPECT_EQ(shared->GetFloat("_HighlightEnabled"), 0);
    EXPECT_FALSE(shared->HasProperty("_BackgroundTint1"));
    EXPECT_EQ(copy->GetFloat("_HighlightEnabled"), 1);
    EXPECT_EQ(copy->GetColor("_BackgroundTint1").r, 1);
    EXPECT_EQ(&copy->GetShader(), &shared->GetShader());
    EXPECT_EQ(copy->GetFloat("_Missing", 7), 7);
    Texture page(8, 8);
    Sprite symbol{.texture = &page, .uv = {0, 0.5f, 0.5f, 1}};
    copy->SetSprite("_Symbol", symbol);
    EXPECT_EQ(std::get<std::shared_ptr<const Texture>>(*copy->FindProperty("_Symbol")).get(), &page);
    EXPECT_EQ(copy->GetVector("_Symbol_Rect"), glm::vec4(0, 0.5f, 0.5f, 1));
}

}  // namespace
}  // namespace vashtel
