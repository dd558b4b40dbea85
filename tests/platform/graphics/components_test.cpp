#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/floating_number.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_device.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/scene_camera.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/text_renderer.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"

#include "test_content.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// The stage scene of the fixtures, with the test atlas and the project's fonts and shaders.
class StageScene : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterGraphicsTypes();
        Content::SetRoot(ProjectRoot() / "tests/fixtures/graphics");
        Fonts::Register("heading", HeadingFont());
        Fonts::Register("body", BodyFont());
        // Floor jade, fighter red, spark white, each 100 pixels to a world unit.
        Sprites::Add(Atlas::Load(WriteTestAtlas("stage", R"({"premultiplied": true, "pages": [{"file": "stage.png"}],
            "sprites": {
              "stage/floor": {"page": 0, "rect": [0, 0, 32, 16], "size": [100, 50], "pivot": [0.5, 0.5],
                              "slice": [10, 10, 10, 10]},
              "stage/fighter": {"page": 0, "rect": [32, 0, 16, 32], "size": [60, 120], "pivot": [0.5, 1]},
              "fx/spark": {"page": 0, "rect": [48, 0, 8, 8], "size": [12, 12], "pivot": [0.5, 0.5]}}})",
                                                {{0, 0, 32, 16, 0x00A078}, {32, 0, 16, 32, 0xE03030}})));
        UseProjectShaders();
    }
    void SetUp() override {
        Engine::SetSceneBuilder(ContentLoader::BuildScene);
        Graphics::SetViewport({480, 270});
    }
    void TearDown() override { Engine::Shutdown(); }

    // The scene changes at the end of a frame and starts its components in the next.
    static Scene& Load() {
        Engine::LoadScene("Stage");
        Engine::Frame(1 / 60.0);
        Engine::Frame(1 / 60.0);
        return Engine::ActiveScene();
    }
};

TEST_F(StageScene, BuildsOneSortedBatchedListOfEveryRenderer) {
    Scene& scene = Load();
    ASSERT_NE(SceneCamera::Main(), nullptr);
    auto* floor = scene.Find("Floor")->GetComponent<SpriteRenderer>();
    ASSERT_NE(floor->GetSprite(), nullptr);
    EXPECT_EQ(floor->DrawMode(), "Sliced");
    EXPECT_EQ(scene.Find("Sparks")->GetComponent<ParticleSystem>()->ParticleCount(), 30u);
    // The dialogue types itself out; before its first letter it draws nothing.
    Graphics::BuildFrame();
    EXPECT_EQ(Graphics::LastFrame().Views()[0].batches.size(), 2u);
    scene.Find("Dialogue")->GetComponent<TextRenderer>()->CompleteTyping();
    Graphics::BuildFrame();
    const DrawList& list = Graphics::LastFrame();
    ASSERT_EQ(list.Views().size(), 1u);
    EXPECT_EQ(list.Views()[0].camera.position, Vec2(0, 1));
    // Floor, fighter and sparks (orders 0, 5 and 7) share the atlas page; the title (10) and the
    // dialogue (12) each draw from their font's glyph atlas.
    const auto& batches = list.Views()[0].batches;
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].texture, floor->GetSprite()->texture);
    EXPECT_EQ(batches[1].texture, &HeadingFont()->Atlas());
    EXPECT_EQ(batches[2].texture, &BodyFont()->Atlas());
    EXPECT_EQ(batches[0].indexCount, (9 + 1 + 30) * 6u);

    // The interface adds its canvas view after the world.
    Connection canvas =
        Graphics::AddViews.Connect([](DrawList& l) { l.BeginView(Camera::Canvas({1920, 1080}, {480, 270})); });
    Graphics::BuildFrame();
    EXPECT_EQ(Graphics::LastFrame().Views().size(), 2u);
}

TEST_F(StageScene, DrawsAPictureOfTheStage) {
    auto device = GraphicsDevice::CreateHeadless(480, 270);
    ASSERT_NE(device, nullptr);
    Load();
    for (int i = 0; i < 30; ++i) Engine::Frame(1 / 60.0);
    Graphics::SetDevice(device.get());
    Graphics::DrawFrame();
    Graphics::SetDevice(nullptr);
    EXPECT_EQ(device->Stats().drawCalls, 3u);
    if (const char* shots = std::getenv("VASHTEL_SHOTS"))
        device->SavePicture(std::filesystem::path(shots) / "stage.png");
    auto pixels = device->ReadPixels();
    const Camera camera = SceneCamera::Main()->View({480, 270});
    auto at = [&](Vec2 world) {
        Vec2 p = camera.WorldToScreen(world);
        const std::uint8_t* px = &pixels[(std::size_t(270 - 1 - int(p.y)) * 480 + int(p.x)) * 4];
        return std::array<int, 3>{px[0], px[1], px[2]};
    };
    EXPECT_EQ(at({-1.5f, 1.4f}), (std::array<int, 3>{224, 48, 48}));  // the fighter stands on its pivot
    EXPECT_EQ(at({-1.5f, 0.6f}), (std::array<int, 3>{20, 18, 31}));
    EXPECT_EQ(at({3, -0.5f}), (std::array<int, 3>{0, 160, 120}));  // the floor, stretched to 8 units
    EXPECT_EQ(at({-3, 2}), (std::array<int, 3>{20, 18, 31}));      // the camera's background
}

TEST_F(StageScene, TextTypesOutAndFloatingNumbersRiseAndGo) {
    Scene& scene = Load();
    auto* dialogue = scene.Find("Dialogue")->GetComponent<TextRenderer>();
    int typed = 0;
    Connection done = dialogue->TypingFinished.Connect([&] { ++typed; });
    EXPECT_TRUE(dialogue->IsTyping());
    for (int i = 0; i < 30; ++i) Engine::Frame(1 / 60.0);
    Graphics::BuildFrame();
    EXPECT_TRUE(dialogue->IsTyping());
    EXPECT_EQ(typed, 0);
    dialogue->CompleteTyping();
    EXPECT_EQ(typed, 1);

    FloatingNumber* number = FloatingNumber::Spawn("DamageNumber", scene.Root(), {1, 1}, "125");
    ASSERT_NE(number, nullptr);
    Handle<Object> object(&number->GetObject());
    auto* text = object->GetComponent<TextRenderer>();
    EXPECT_EQ(text->Text(), "125");
    EXPECT_EQ(text->FontName(), "heading");
    for (int i = 0; i < 24; ++i) Engine::Frame(1 / 60.0);
    EXPECT_GT(object->WorldPosition().y, 1.5f);
    EXPECT_FLOAT_EQ(text->alpha, 1);
    for (int i = 0; i < 18; ++i) Engine::Frame(1 / 60.0);
    ASSERT_TRUE(object);
    EXPECT_LT(text->alpha, 0.9f);
    for (int i = 0; i < 20; ++i) Engine::Frame(1 / 60.0);
    EXPECT_FALSE(object);
}

TEST_F(StageScene, ContentSetsPropertiesAndMaterialCopiesStayPrivate) {
    Scene& scene = Load();
    const TypeInfo* type = Types::Find("SpriteRenderer");
    ASSERT_NE(type, nullptr);
    auto* fighter = scene.Find("Fighter")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(type->FindProperty("material")->parse(*fighter, "greyscale"));
    ASSERT_TRUE(type->FindProperty("sortingOrder")->parse(*fighter, "3"));
    EXPECT_EQ(fighter->sortingOrder, 3);
    auto shared = fighter->SharedMaterial();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetShader().Name(), "greyscale");
    fighter->MaterialCopy().SetFloat("_Amount", 1);
    EXPECT_FALSE(shared->HasProperty("_Amount"));
    EXPECT_NE(fighter->SharedMaterial(), shared);

    // A value that is not one of a setting's words is a mistake wherever it comes from.
    EXPECT_THROW(type->FindProperty("drawMode")->parse(*fighter, "Tiled"), std::runtime_error);
    auto* title = scene.Find("Title")->GetComponent<TextRenderer>();
    const PropertyInfo* align = Types::Find("TextRenderer")->FindProperty("alignment");
    EXPECT_THROW(align->parse(*title, "Justify"), std::invalid_argument);
    // World texts read their alignments as labels do, in either case.
    ASSERT_TRUE(align->parse(*title, "right"));
    EXPECT_EQ(title->Horizontal(), "right");
    // A name that resolves to nothing warns in a running game and draws with a fallback...
    std::vector<std::string> warnings;
    Log::SetListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    EXPECT_TRUE(type->FindProperty("sprite")->parse(*fighter, "stage/missing"));
    EXPECT_EQ(fighter->GetSprite(), nullptr);
    EXPECT_TRUE(type->FindProperty("material")->parse(*fighter, "glow"));
    EXPECT_EQ(fighter->SharedMaterial(), nullptr);
    EXPECT_TRUE(Types::Find("TextRenderer")->FindProperty("font")->parse(*title, "Comic"));
    Log::SetListener(nullptr);
    EXPECT_EQ(warnings.size(), 3u);
    // ...and is an error with its file and line when content is checked.
    std::vector<std::string> mistakes = ContentLoader::CheckAll();
    ASSERT_EQ(mistakes.size(), 1u) << (mistakes.empty() ? "" : mistakes.front());
    EXPECT_NE(mistakes[0].find("Broken.xml:4"), std::string::npos) << mistakes[0];
    EXPECT_NE(mistakes[0].find("stage/nowhere"), std::string::npos) << mistakes[0];

    auto* sparks = scene.Find("Sparks")->GetComponent<ParticleSystem>();
    const TypeInfo* particles = Types::Find("ParticleSystem");
    particles->FindMethod("StopAndClear")->invoke(*sparks, {});
    EXPECT_EQ(sparks->ParticleCount(), 0u);
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_EQ(sparks->endColor, Color::FromHex(0xFFC145));
}

// An effect file gives a system its settings, bursts included; attributes after it still win, and a
// setting the system lacks or cannot read is a mistake naming the file.
TEST_F(StageScene, ParticleEffectsReadTheirSettingsFromFiles) {
    Load();
    ParticleSystem puff;
    const PropertyInfo* effect = Types::Find("ParticleSystem")->FindProperty("effect");
    ASSERT_TRUE(effect->parse(puff, "puff"));
    EXPECT_EQ(puff.EffectName(), "puff");
    EXPECT_FALSE(puff.loop);
    EXPECT_EQ(puff.lifetime, Vec2(2, 3));
    EXPECT_EQ(puff.startColor, Color::FromHex(0xFFC145));
    EXPECT_EQ(puff.SpritePath(), "fx/spark");
    ASSERT_EQ(puff.bursts.size(), 2u);
    EXPECT_EQ(puff.bursts[1].count, 4);
    ASSERT_TRUE(Types::Find("ParticleSystem")->FindProperty("rate")->parse(puff, "5"));
    EXPECT_EQ(puff.rate, 5);

    ParticleEmitter emitter;
    emitter.settings = puff;
    emitter.Play();
    emitter.Advance(0.6f, {0, 0});
    ASSERT_EQ(emitter.Particles().size(), 13u);  // both bursts and three from the rate
    EXPECT_FLOAT_EQ(emitter.Particles()[0].rotation, 90);

    for (const char* name : {"unknown", "wrong", "absent"}) {
        ParticleSystem broken;
        try {
            effect->parse(broken, name);
            ADD_FAILURE() << name << " loads";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), std::string("effects/") + name + ".json") << error.what();
        }
    }
}

}  // namespace
}  // namespace vashtel
