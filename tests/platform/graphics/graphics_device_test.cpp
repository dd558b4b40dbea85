#include "platform/graphics/graphics_device.h"
#include "platform/core/log.h"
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

}  // namespace
}  // namespace vashtel
