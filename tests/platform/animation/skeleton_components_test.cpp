#include "platform/animation/bone_follower.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/graphics/atlas.h"
#include "platform/scene/engine.h"
#include "skeleton_fixture.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <unistd.h>
#include <fstream>

namespace vashtel {
namespace {

namespace fs = std::filesystem;

// The arm's four pictures on one page, each 10 x 10 around its centre.
void LoadArmSprites() {
    if (Sprites::TryFind("test/fist")) return;
    fs::path folder = fs::temp_directory_path() / ("vashtel-skeleton-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::vector<std::uint8_t> pixels(64 * 16 * 4, 255);
    stbi_write_png((folder / "arm.png").string().c_str(), 64, 16, 4, pixels.data(), 64 * 4);
    std::ofstream(folder / "arm.json") << R"({"pages": [{"file": "arm.png", "size": [64, 16]}], "sprites": {
        "test/upper": {"page": 0, "rect": [0, 0, 10, 10], "size": [10, 10], "pivot": [0.5, 0.5]},
        "test/tint": {"page": 0, "rect": [12, 0, 10, 10], "size": [10, 10], "pivot": [0.5, 0.5]},
        "test/fist": {"page": 0, "rect": [24, 0, 10, 10], "size": [10, 10], "pivot": [0.5, 0.5]},
        "test/glove": {"page": 0, "rect": [36, 0, 10, 10], "size": [10, 10], "pivot": [0.5, 0.5]}}})";
    Sprites::Add(Atlas::Load(folder / "arm.json"));
}

// The centre of each quad in the list, in submission order.
std::vector<Vec2> Centres(const DrawList& list) {
    std::vector<Vec2> centres;
    const auto& v = list.Vertices();
    for (std::size_t i = 0; i + 3 < v.size(); i += 4) centres.push_back((v[i].position + v[i + 2].position) * 0.5f);
    return centres;
}

class Figures : public ::testing::Test {
protected:
    void SetUp() override {
        testing::Arm();
        LoadArmSprites();
    }
    void TearDown() override { Engine::Shutdown(); }

    SkeletonAnimation& MakeFigure(Object& object) {
        auto& figure = object.AddComponent<SkeletonAnimation>();
        figure.SetSkeletonPath("arm");
        figure.SetSkinName("Base");
        figure.SetAnimationName("swing");
        figure.SetLoop(false);
        return figure;
    }
};

TEST_F(Figures, WorldFigurePlaysInTheAnimationStepAndFollowsItsObject) {
    Object& stage = Engine::ActiveScene().CreateObject("Stage");
    stage.SetPosition({1000, 0});
    SkeletonAnimation& figure = MakeFigure(stage);
    Engine::Frame(0);
    ASSERT_NE(figure.GetSkeleton(), nullptr);
    std::vector<std::string> events;
    auto listening = figure.GetAnimationState()->EventFired.Connect(
        [&](TrackEntry&, const SkeletonEvent& event) { events.push_back(event.name); });
    figure.SetTimeScale(2);
    Engine::SetTimeScale(0.5);
    for (int i = 0; i < 3; ++i) Engine::Frame(0.1);
    Engine::SetTimeScale(1);
    EXPECT_NEAR(figure.GetAnimationState()->GetCurrent(0)->TrackTime(), 0.3f, 1e-5);
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "hit"}));

    // Drawn in the object's space: the back slot's picture sits half way along the upper bone, which
    // the swing has stretched to 1 + 2 * 0.3^2 by now.
    DrawList list;
    list.BeginView(Camera{});
    figure.sortingOrder = 4;
    figure.Draw(list);
    auto centres = Centres(list);
    ASSERT_EQ(centres.size(), 3u);  // back, tint and fist; the weapon slot is empty
    EXPECT_VEC2_NEAR(centres[0], 1000 + 25 * 1.18f, 100);

    // Off, it stops playing and drawing.
    stage.SetActive(false);
    Engine::Frame(0.1);
    EXPECT_NEAR(figure.GetAnimationState()->GetCurrent(0)->TrackTime(), 0.3f, 1e-5);
    DrawList none;
    none.BeginView(Camera{});
    SkeletonAnimation::DrawAll(none);
    EXPECT_EQ(none.ItemCount(), 0u);
}

TEST_F(Figures, PartRenderersTakeTheirSlotsToTheirOwnOrder) {
    Object& fighter = Engine::ActiveScene().CreateObject("Fighter");
    SkeletonAnimation& figure = MakeFigure(fighter);
    figure.sortingOrder = 5;
    auto& front = fighter.CreateChild("Front").AddComponent<SkeletonPartRenderer>();
    front.layer = "front";
    front.sortingOrder = 10;
    auto& rear = fighter.CreateChild("Rear").AddComponent<SkeletonPartRenderer>();
    rear.firstSlot = "back";
    rear.lastSlot = "back";
    rear.sortingOrder = 1;
    Engine::Frame(0);
    EXPECT_EQ(figure.Parts().size(), 2u);

    DrawList list;
    list.BeginView(Camera{});
    SkeletonAnimation::DrawAll(list);
    list.Finish();
    ASSERT_EQ(list.ItemCount(), 3u);
    // Sorted: the back at 1, the tinted body at 5, the fist at 10 (found by its place on the hand).
    const auto& v = list.Vertices();
    const auto& indices = list.Indices();
    auto centreOf = [&](std::size_t item) {
        Vec2 sum{0, 0};
        for (std::size_t k = 0; k < 6; ++k) sum += v[indices[item * 6 + k]].position;
        return sum / 6.0f;
    };
    EXPECT_VEC2_NEAR(centreOf(0), 25, 100);
    EXPECT_VEC2_NEAR(centreOf(1), 0, 0);
    EXPECT_VEC2_NEAR(centreOf(2), 40, 60);

    // A slot range follows the drawing order as it is now.
    Skeleton& skeleton = *figure.GetSkeleton();
    skeleton.DrawOrder() = {2, 0, 1, 3};
    std::vector<char> mask;
    MarkSlotRange(skeleton, "hand", "back", mask);
    EXPECT_EQ(mask, (std::vector<char>{1, 0, 1, 0}));
}

TEST_F(Figures, BoneFollowerKeepsToItsBoneInTheWorld) {
    Object& stage = Engine::ActiveScene().CreateObject("Stage");
    stage.SetPosition({200, 50});
    stage.Local().scale = {-1, 1};  // the fighter on the right faces left
    SkeletonAnimation& figure = MakeFigure(stage);
    Engine::Frame(0);
    Object& holder = Engine::ActiveScene().CreateObject("Holder");
    holder.Local().rotation = 30;
    Object& weapon = holder.CreateChild("Weapon");
    auto& follower = weapon.AddComponent<BoneFollower>();
    follower.SetBone(&figure, "hand");
    // The hand at (50, 60) in the skeleton, mirrored and moved with the stage.
    EXPECT_VEC2_NEAR(weapon.WorldPosition(), 150, 110);
    EXPECT_NEAR(weapon.Local().rotation + 30, -90, 1e-3);
    EXPECT_LT(weapon.Local().scale.y, 0);  // mirrored with the figure, against an unmirrored parent
    // Under the mirrored fighter itself, as a weapon holder is, the weapon needs no mirror of its own.
    Object& sword = stage.CreateChild("WeaponHolder").CreateChild("Sword");
    sword.AddComponent<BoneFollower>().SetBone(&figure, "hand");
    EXPECT_VEC2_NEAR(sword.WorldPosition(), 150, 110);
    EXPECT_EQ(sword.Local().scale, Vec2(1, 1));
    EXPECT_NEAR(sword.Local().rotation, -90, 1e-3);

    figure.GetAnimationState()->SetAnimation(0, "swing", false)->SetTrackTime(0.5f);
    Engine::Frame(0);
    // After the animation step the follower takes the new pose: the upper bone moved by (10, 10).
    Vec2 hand = Apply(stage.WorldMatrix(), figure.GetSkeleton()->FindBone("hand")->WorldPosition());
    EXPECT_VEC2_NEAR(weapon.WorldPosition(), hand.x, hand.y);
    EXPECT_FALSE((follower.SetBone(&figure, "tail"), follower.Follow()));
    // Content names only the bone: a follower under a figure finds it.
    Object& held = figure.GetObject().CreateChild("Held");
    auto& found = held.AddComponent<BoneFollower>();
    found.boneName = "hand";
    EXPECT_TRUE(found.Follow());
    EXPECT_VEC2_NEAR(held.WorldPosition(), hand.x, hand.y);
}

TEST_F(Figures, InterfaceFigureDrawsWithTheCanvasFading) {
    Object& menu = Engine::ActiveScene().CreateObject("Menu");
    auto& graphic = menu.AddComponent<SkeletonGraphic>();
    graphic.SetSkeletonPath("arm");
    graphic.SetSkinName("Base");
    graphic.color = Color{1, 1, 1, 0.5f};
    Engine::Frame(0);
    EXPECT_FALSE(graphic.raycastTarget);
    // A skin set later is put on at once, from the setup pose.
    graphic.SetSkinName("Skin/Glove");
    EXPECT_EQ(graphic.GetSkeleton()->FindSlot("hand")->attachment->sprite, "test/glove");
    graphic.SetSkinName("Base");

    DrawList list;
    list.BeginView(Camera{});
    UIDrawContext context{list, glm::mat3(1.0f), 0.5f, 2, 7};
    graphic.Populate(context);
    ASSERT_EQ(list.Vertices().size(), 12u);
    // The fist slot is red at half alpha, under a quarter from the graphic's colour and the fading.
    Color expected{1, 0, 0, 0.5f * 0.25f};
    EXPECT_EQ(list.Vertices()[8].color, PackColor(expected));

    // Naming other data rebuilds the figure; data that does not load leaves it without one.
    graphic.SetSkeletonPath("missing");
    EXPECT_EQ(graphic.GetSkeleton(), nullptr);
}

TEST_F(Figures, ContentSetsAFigureThroughItsDescription) {
    Types::Register<Component>("Component");
    Types::Register<Graphic, Component>("Graphic");
    const TypeInfo& type = Types::Register<SkeletonGraphic, Graphic>("SkeletonGraphic");
    Object& menu = Engine::ActiveScene().CreateObject("Menu");
    auto& figure = static_cast<SkeletonGraphic&>(menu.AddComponent(type));
    struct Field {
        const char* name;
        const char* text;
    };
    for (auto [name, text] : std::vector<Field>{{"animation", "idle"},
                                                {"loop", "true"},
                                                {"timeScale", "0.5"},
                                                {"skin", "Skin/Glove"},
                                                {"color", "#FF000080"},
                                                {"skeleton", "arm"}}) {
        const PropertyInfo* property = type.FindProperty(name);
        ASSERT_NE(property, nullptr) << name;
        EXPECT_TRUE(property->parse(figure, text)) << name;
    }
    Engine::Frame(0.2);
    ASSERT_NE(figure.GetSkeleton(), nullptr);
    EXPECT_EQ(figure.GetSkeleton()->GetSkin()->Name(), "Skin/Glove");
    TrackEntry* idle = figure.GetAnimationState()->GetCurrent(0);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->Name(), "idle");
    EXPECT_TRUE(idle->loop);
    EXPECT_NEAR(idle->TrackTime(), 0.1f, 1e-5);
    EXPECT_FLOAT_EQ(figure.color.a, 128 / 255.0f);
}

}  // namespace
}  // namespace vashtel
