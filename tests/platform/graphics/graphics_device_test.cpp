#include "platform/graphics/graphics_device.h"
#include "platform/core/log.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/sprite_mesh.h"

#include "test_content.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// The pixel at x, y from the top-left of a read-back frame.
std::array<int, 4> PixelAt(const std::vector<std::uint8_t>& frame, int width, int x, int y) {
    const std::uint8_t* p = &frame[(std::size_t(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(GraphicsDevice, DrawsBatchesClipsAndMaterialsIntoAPicture) {
    UseProjectShaders();
    auto device = GraphicsDevice::CreateHeadless(160, 90);
    ASSERT_NE(device, nullptr);
    Texture red(2, 2);
    for (std::size_t i = 0; i < red.Pixels().size(); i += 4) red.Pixels()[i] = red.Pixels()[i + 3] = 255;
    auto greyscale = Material::Shared("greyscale")->Copy();
    greyscale->SetFloat("_Amount", 1);

    DrawList list;
    Camera canvas = Camera::Canvas({160, 90}, {160, 90});
    canvas.background = Color{0, 0, 0.5f, 1};
    list.BeginView(canvas, true);
    // Two red quads on the left that merge, one grey quad, and a white quad cut by a clip.
    AddSimple(list, {.texture = &red}, {.rect = {0, 60, 20, 20}});
    AddSimple(list, {.texture = &red}, {.rect = {0, 30, 20, 20}});
    AddSimple(list, {.texture = &red, .material = greyscale.get()}, {.rect = {40, 30, 20, 20}});
    int clip = list.AddClip({100, 0, 30, 90});
    AddSimple(list, {.clip = clip}, {.rect = {80, 30, 80, 20}});
    list.Finish();
    device->Draw(list, 0);
    EXPECT_EQ(device->Stats().drawCalls, 3u);

    auto frame = device->ReadPixels();
    // Rows from the top: canvas y 70 is row 19.
    EXPECT_EQ(PixelAt(frame, 160, 10, 19), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(frame, 160, 10, 49), (std::array<int, 4>{255, 0, 0, 255}));
    auto grey = PixelAt(frame, 160, 50, 49);
    EXPECT_EQ(grey[0], grey[1]);
    EXPECT_NEAR(grey[0], 76, 2);
    EXPECT_EQ(PixelAt(frame, 160, 115, 49), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(frame, 160, 90, 49)[2], 128);  // outside the clip: background
    EXPECT_EQ(PixelAt(frame, 160, 140, 49)[2], 128);

    // A texture changed after drawing is uploaded again; one that did not change is not.
    list.Finish();
    device->Draw(list, 0);
    EXPECT_EQ(device->Stats().textureUploads, 0u);
    red.Touch();
    device->Draw(list, 0);
    EXPECT_EQ(device->Stats().textureUploads, 1u);

    auto path = std::filesystem::temp_directory_path() / "vashtel-device-test.png";
    EXPECT_TRUE(device->SavePicture(path));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

}  // namespace
}  // namespace vashtel

namespace vashtel {
namespace {

TEST(GraphicsDevice, TheContentShadersCompileAndDoTheirJobs) {
    UseProjectShaders();
    std::vector<std::string> errors;
    Log::SetListener([&](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Warning) errors.emplace_back(line);
    });
    auto device = GraphicsDevice::CreateHeadless(100, 100);
    ASSERT_NE(device, nullptr);
    Texture grey(2, 2);
    std::fill(grey.Pixels().begin(), grey.Pixels().end(), 128);
    for (std::size_t i = 3; i < grey.Pixels().size(); i += 4) grey.Pixels()[i] = 255;

    // A veil over the whole view with its hole in the middle.
    auto spotlight = Material::Shared("spotlight")->Copy();
    spotlight->SetVector("_SpotlightPos", {0.5f, 0.5f, 0.2f, 0.01f});
    spotlight->SetFloat("_AspectRatio", 1);
    // A sweep halfway across at time 10.5.
    auto highlight = Material::Shared("highlight")->Copy();
    highlight->SetFloat("_HighlightEnabled", 1);
    highlight->SetFloat("_StartTime", 10);
    highlight->SetFloat("_SweepDuration", 1);

    Camera canvas = Camera::Canvas({100, 100}, {100, 100});
    canvas.background = Color{1, 1, 1, 1};
    DrawList list;
    list.BeginView(canvas, true);
    AddSimple(list, {.texture = &grey, .material = highlight.get()}, {.rect = {0, 0, 100, 20}});
    AddSimple(list, {.material = spotlight.get(), .order = 1},
              {.rect = {0, 0, 100, 100}, .tint = Color{0, 0, 0, 0.8f}});
    list.Finish();
    device->Draw(list, 10.5);
    Log::SetListener(nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();

    auto frame = device->ReadPixels();
    EXPECT_EQ(PixelAt(frame, 100, 50, 50)[0], 255);      // in the hole
    EXPECT_NEAR(PixelAt(frame, 100, 50, 20)[0], 51, 2);  // under the veil
    // The sweep lights the middle of the bar and leaves its ends as they were (both veiled).
    int middle = PixelAt(frame, 100, 50, 90)[0], end = PixelAt(frame, 100, 2, 90)[0];
    EXPECT_NEAR(end, 128 * 0.2, 2);
    EXPECT_GT(middle, end + 10);
}

// Fills a texture of nearest-neighbour pixels from a function of x and y, rows from the top as on an
// atlas page.
std::unique_ptr<Texture> Painted(int width, int height, std::array<std::uint8_t, 4> (*paint)(int x, int y)) {
    auto texture = std::make_unique<Texture>(width, height, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            auto colour = paint(x, y);
            std::copy(colour.begin(), colour.end(), texture->Pixels().begin() + (std::size_t(y) * width + x) * 4);
        }
    }
    return texture;
}

// The banner draws its cloth as the mask cut from the tinted pattern, puts the symbol on it and the
// frame over everything; beyond the mask only the frame shows.
TEST(GraphicsDevice, TheBannerShaderPutsItsPartsTogether) {
    UseProjectShaders();
    auto device = GraphicsDevice::CreateHeadless(256, 384);
    ASSERT_NE(device, nullptr);
    // Mask: the left three quarters. Pattern: white in its left half. Symbol: all blue. Frame: a red
    // band along the top tenth.
    auto mask = Painted(4, 4, [](int, int) { return std::array<std::uint8_t, 4>{255, 255, 255, 255}; });
    for (int y = 0; y < 4; ++y) std::fill_n(mask->Pixels().begin() + (y * 4 + 3) * 4, 4, 0);
    auto pattern = Painted(2, 2, [](int x, int) {
        return x == 0 ? std::array<std::uint8_t, 4>{255, 255, 255, 255} : std::array<std::uint8_t, 4>{0, 0, 0, 255};
    });
    auto symbol = Painted(2, 2, [](int, int) { return std::array<std::uint8_t, 4>{0, 0, 255, 255}; });
    auto frame = Painted(1, 20, [](int, int y) {
        return y < 2 ? std::array<std::uint8_t, 4>{255, 0, 0, 255} : std::array<std::uint8_t, 4>{0, 0, 0, 0};
    });
    const glm::vec4 page{0, 1, 1, 0};  // a whole page, as the atlas gives it: v0 is the lower edge
    auto banner = Material::Shared("banner")->Copy();
    banner->SetSprite("_ShapeMask", {.texture = mask.get(), .uv = page});
    banner->SetSprite("_Background", {.texture = pattern.get(), .uv = page});
    banner->SetSprite("_Symbol", {.texture = symbol.get(), .uv = page});
    banner->SetSprite("_ShapeFrame", {.texture = frame.get(), .uv = page});
    banner->SetFloat("_BackgroundScale", 1);
    banner->SetColor("_BackgroundTint1", Color{0, 1, 0, 1});
    banner->SetColor("_BackgroundTint2", Color{1, 1, 0, 1});

    Camera canvas = Camera::Canvas({256, 384}, {256, 384});
    canvas.background = Color{0, 0, 0, 1};
    DrawList list;
    list.BeginView(canvas, true);
    AddSimple(list, {.texture = mask.get(), .material = banner.get()}, {.rect = {0, 0, 256, 384}});
    list.Finish();
    device->Draw(list, 0);
    auto pixels = device->ReadPixels();
    // Canvas pixels as the parts are drawn, from the top left; tiles are 128 wide.
    auto at = [&](int x, int y) {
        auto p = PixelAt(pixels, 256, x, 383 - y);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    using RGB = std::array<int, 3>;
    EXPECT_EQ(at(32, 330), (RGB{0, 255, 0}));    // the pattern's white takes the first tint
    EXPECT_EQ(at(96, 330), (RGB{255, 255, 0}));  // its black the second
    EXPECT_EQ(at(160, 330), (RGB{0, 255, 0}));   // and it tiles
    EXPECT_EQ(at(224, 330), (RGB{0, 0, 0}));     // no cloth outside the mask
    EXPECT_EQ(at(128, 178), (RGB{0, 0, 255}));   // the symbol in the middle of the cloth
    EXPECT_EQ(at(128, 10), (RGB{255, 0, 0}));    // the frame over the cloth
    EXPECT_EQ(at(240, 10), (RGB{255, 0, 0}));    // and beyond it
}

// Atlas pages hold their pixels only while a device takes them, and a device made later (after the
// window's context is lost) still gets the picture from the file.
TEST(GraphicsDevice, AnAtlasPageIsReadFromItsFileForEachDeviceAndNotKept) {
    UseProjectShaders();
    auto file = WriteTestAtlas("pages", R"({"premultiplied": true, "pages": [{"file": "pages.png"}],
        "sprites": {"jade": {"page": 0, "rect": [0, 0, 16, 16], "size": [16, 16], "pivot": [0, 0]}}})",
                               {{0, 0, 16, 16, 0x2FBF8F}});
    auto atlas = Atlas::Load(file);
    const Texture& page = *atlas->Pages()[0];
    EXPECT_EQ(page.Width(), 64);
    EXPECT_EQ(page.Height(), 32);
    EXPECT_TRUE(page.Pixels().empty()) << "no pixels before a device needs them";
    const Sprite* jade = &atlas->All().at("jade");
    for (int device = 0; device < 2; ++device) {
        auto gpu = GraphicsDevice::CreateHeadless(20, 20);
        ASSERT_NE(gpu, nullptr);
        DrawList list;
        Camera canvas = Camera::Canvas({20, 20}, {20, 20});
        list.BeginView(canvas, true);
        AddSimple(list, {.texture = &page}, {.sprite = jade, .rect = {0, 0, 20, 20}});
        list.Finish();
        gpu->Draw(list, 0);
        EXPECT_EQ(PixelAt(gpu->ReadPixels(), 20, 10, 10), (std::array<int, 4>{0x2F, 0xBF, 0x8F, 255})) << device;
        EXPECT_TRUE(page.Pixels().empty()) << "the device holds the only copy";
    }
}

// After a scene change has settled, the pages it did not draw with leave the device, and a page
// drawn again later comes back from its file with its picture.
TEST(GraphicsDevice, PagesNotDrawnSinceASceneChangeLeaveAndComeBackFromTheirFiles) {
    UseProjectShaders();
    auto sky = Atlas::Load(WriteTestAtlas("sky", R"({"premultiplied": true, "pages": [{"file": "sky.png"}],
        "sprites": {"sky": {"page": 0, "rect": [0, 0, 16, 16], "size": [16, 16], "pivot": [0, 0]}}})",
                                          {{0, 0, 16, 16, 0x3FA9F5}}));
    auto sea = Atlas::Load(WriteTestAtlas("sea", R"({"premultiplied": true, "pages": [{"file": "sea.png"}],
        "sprites": {"sea": {"page": 0, "rect": [0, 0, 16, 16], "size": [16, 16], "pivot": [0, 0]}}})",
                                          {{0, 0, 16, 16, 0xF0513C}}));
    auto gpu = GraphicsDevice::CreateHeadless(40, 20);
    ASSERT_NE(gpu, nullptr);
    auto draw = [&](bool withSea) {
        DrawList list;
        list.BeginView(Camera::Canvas({40, 20}, {40, 20}), true);
        AddSimple(list, {.texture = sky->Pages()[0].get()}, {.sprite = &sky->All().at("sky"), .rect = {0, 0, 20, 20}});
        if (withSea) {
            AddSimple(list, {.texture = sea->Pages()[0].get()},
                      {.sprite = &sea->All().at("sea"), .rect = {20, 0, 20, 20}});
        }
        list.Finish();
        gpu->Draw(list, 0);
    };
    const std::size_t page = 64 * 32 * 4;
    const std::array<int, 4> blue{0x3F, 0xA9, 0xF5, 255}, red{0xF0, 0x51, 0x3C, 255};
    draw(true);
    EXPECT_EQ(gpu->TextureBytes(), 2 * page);
    EXPECT_EQ(PixelAt(gpu->ReadPixels(), 40, 10, 10), blue);
    EXPECT_EQ(PixelAt(gpu->ReadPixels(), 40, 30, 10), red);

    gpu->SceneChanged();
    for (int frame = 0; frame < 60; ++frame) draw(false);
    EXPECT_EQ(gpu->TextureBytes(), 2 * page) << "a page stays while the scene settles";
    for (int frame = 0; frame < 120; ++frame) draw(false);
    EXPECT_EQ(gpu->TextureBytes(), page) << "the page the new scene never drew has gone";
    EXPECT_EQ(gpu->Stats().textureUploads, 0u);

    draw(true);
    EXPECT_EQ(gpu->Stats().textureUploads, 1u);
    EXPECT_EQ(gpu->TextureBytes(), 2 * page);
    EXPECT_EQ(PixelAt(gpu->ReadPixels(), 40, 30, 10), red);
    EXPECT_TRUE(sea->Pages()[0]->Pixels().empty());
}

}  // namespace
}  // namespace vashtel
