#include "platform/graphics/graphics_device.h"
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
