/*
 * Draws sprites and text through a headless graphics device and judges them by the pixels read
 * back or, for moving letters, by the vertices alone. A pixel test lays text out, adds it to a
 * DrawList after BeginView, calls Finish, hands the list to the device and reads the picture.
 * Canvas and device share one size, so a canvas unit is a pixel and layout numbers can pick the
 * regions to count. Colours that should show are held to a minimum count, those that should not to
 * exactly zero.
 */
#include "platform/graphics/graphics_device.h"
#include "platform/graphics/sprite_mesh.h"
#include "platform/graphics/text_mesh.h"

#include "test_content.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// A picture held as four bytes a pixel, top row first. Rectangles given to the counters must lie
// inside it, because At indexes the pixels directly.
struct Frame {
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;

    // The pixel at canvas x, y (from the lower left).
    std::array<int, 3> At(int x, int y) const {
        // Canvas y grows upward while the rows run downward, so y is flipped: in a picture 200
        // high, y 0 is row 199.
        const std::uint8_t* p = &pixels[(std::size_t(height - 1 - y) * width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // How many pixels of a canvas rectangle differ from the colour.
    int CountOther(Rect r, std::array<int, 3> colour) const {
        // Edges are cut to whole pixels and the far ones are left out, so x from 10.6 to 20.9
        // covers pixels 10 to 19.
        int count = 0;
        for (int y = int(r.y); y < int(r.Top()); ++y) {
            for (int x = int(r.x); x < int(r.Right()); ++x) count += At(x, y) != colour;
        }
        return count;
    }
    // Counts pixels whose three channel differences add up to less than 30. Slightly blended
    // letter edges still count, yet white and the gold 255, 193, 69 stay apart, being 62 + 186 =
    // 248 from each other.
    int CountNear(Rect r, std::array<int, 3> colour) const {
        int count = 0;
        for (int y = int(r.y); y < int(r.Top()); ++y) {
            for (int x = int(r.x); x < int(r.Right()); ++x) {
                auto p = At(x, y);
                count += std::abs(p[0] - colour[0]) + std::abs(p[1] - colour[1]) + std::abs(p[2] - colour[2]) < 30;
            }
        }
        return count;
    }
};

TEST(Picture, TextAndSpritesDrawWhereTheyWereSet) {
    UseProjectShaders();
    auto device = GraphicsDevice::CreateHeadless(480, 200);
    ASSERT_NE(device, nullptr);
    ASSERT_NE(HeadingFont(), nullptr);
    Texture jade(4, 4);
    for (std::size_t i = 0; i < jade.Pixels().size(); i += 4) {
        jade.Pixels()[i + 1] = 160;
        jade.Pixels()[i + 2] = 120;
        jade.Pixels()[i + 3] = 255;
    }
    Sprite panel{.texture = &jade, .size = {40, 40}, .border = {10, 10, 10, 10}};

    DrawList list;
    Camera canvas = Camera::Canvas({480, 200}, {480, 200});
    canvas.background = Color{0.1f, 0.1f, 0.2f, 1};
    list.BeginView(canvas, true);
    AddSliced(list, {.texture = &jade}, {.sprite = &panel, .rect = {10, 10, 100, 180}});
    RichText heading = RichText::Parse("Vashtel <color=#FFC145>Arena</color>");
    TextLayout layout = LayOut(heading, {.font = HeadingFont(),
                                         .size = 64,
                                         .area = {340, 180},
                                         .vertical = VerticalAlign::Middle,
                                         .color = Color{1, 1, 1, 1}});
    // The third column holds the translation. It puts the text at 130, 10, clear of the panel,
    // which ends at x 110; band below has to add the same offset.
    glm::mat3 at(1.0f);
    at[2] = {130, 10, 1};
    AddText(list, {.order = 1}, layout, *HeadingFont(),
            {.outlineColor = Color{0, 0, 0, 1}, .outlineWidth = 3, .shadowOffset = {3, -3}}, at);
    list.Finish();
    device->Draw(list, 0);
    // Sprites and text are on different textures: one batch each.
    EXPECT_EQ(device->Stats().drawCalls, 2u);
    // Saves the picture only when the variable is set; no expectation depends on it.
    if (const char* shots = std::getenv("VASHTEL_SHOTS"))
        device->SavePicture(std::filesystem::path(shots) / "text.png");

    Frame frame{device->ReadPixels(), 480, 200};
    // The camera's 0.1, 0.1, 0.2 as bytes: 25.5 rounds to 26, and 0.2 * 255 is 51.
    const std::array<int, 3> background{26, 26, 51};
    EXPECT_EQ(frame.At(60, 100), (std::array<int, 3>{0, 160, 120}));
    EXPECT_EQ(frame.At(5, 5), background);
    // The heading wraps into a white line over a gold one, each with a dark outline, and leaves the
    // canvas untouched beyond the end of its lines.
    ASSERT_EQ(layout.lines.size(), 2u);
    auto band = [&](int line) {
        const TextLine& l = layout.lines[std::size_t(line)];
        return Rect{130, 10 + l.bottom, 340, l.top - l.bottom};
    };
    EXPECT_GT(frame.CountNear(band(0), {255, 255, 255}), 300);
    EXPECT_EQ(frame.CountNear(band(0), {255, 193, 69}), 0);
    EXPECT_GT(frame.CountNear(band(1), {255, 193, 69}), 300);
    EXPECT_EQ(frame.CountNear(band(1), {255, 255, 255}), 0);
    // Bare canvas cannot pass for the outline here: it is 26 + 26 + 51 = 103 away from black, well
    // over the limit of 30.
    EXPECT_GT(frame.CountNear(band(0), {0, 0, 0}), 300);
    // Allows for the 3 of outline and the 3 of shadow offset, with 2 to spare. The check runs from
    // there to x 470, the right edge of the text area.
    float end = 130 + layout.lines[1].width + 8;
    EXPECT_EQ(frame.CountOther({end, band(1).y, 470 - end, band(1).height}, background), 0);
    EXPECT_EQ(frame.CountOther({130, 10 + layout.lines[0].top + 4, 340, 5}, background), 0);

    // A typewriter that has shown seven characters leaves the second word undrawn.
    DrawList typed;
    typed.BeginView(canvas, true);
    // "Vashtel" is exactly seven characters, so the cut falls at the end of the first line. The
    // whole layout is still passed, which keeps the shown letters in their final places.
    AddText(typed, {}, layout, *HeadingFont(), {.visibleCharacters = 7}, at);
    typed.Finish();
    device->Draw(typed, 0);
    Frame partial{device->ReadPixels(), 480, 200};
    EXPECT_GT(partial.CountNear(band(0), {255, 255, 255}), 300);
    EXPECT_EQ(partial.CountOther(band(1), background), 0);
}

TEST(Picture, EffectsMoveLettersOverTime) {
    RichText rich = RichText::Parse("<wave>wave</wave> <shake>shake</shake> still");
    TextLayout layout = LayOut(rich, {.font = BodyFont(), .size = 40});
    // Builds the same layout at a given time and keeps one corner of each quad. Four vertices make
    // a letter, so index i is the i-th drawn letter.
    auto positions = [&](double time) {
        DrawList list;
        AddText(list, {}, layout, *BodyFont(), {.time = time});
        std::vector<Vec2> corners;
        for (std::size_t i = 0; i < list.Vertices().size(); i += 4) corners.push_back(list.Vertices()[i].position);
        return corners;
    };
    auto early = positions(0.1), later = positions(0.6);
    ASSERT_EQ(early.size(), later.size());
    ASSERT_EQ(early.size(), 14u);                                                // the spaces draw nothing
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NE(early[i].y, later[i].y) << i;  // waving
    for (std::size_t i = 4; i < 9; ++i) EXPECT_NE(early[i], later[i]) << i;      // shaking
    for (std::size_t i = 9; i < 14; ++i) EXPECT_EQ(early[i], later[i]) << i;     // still
    // A shake holds each offset for a while instead of gliding, so two times a hundredth of a
    // second apart can share one.
    EXPECT_EQ(EffectOffset(TextEffect::Shake, 3, 0.5), EffectOffset(TextEffect::Shake, 3, 0.51));
}

}  // namespace
}  // namespace vashtel

namespace vashtel {
namespace {

TEST(Picture, TextBuiltBeforeTheGlyphAtlasGrowsStillDrawsRight) {
    UseProjectShaders();
    auto device = GraphicsDevice::CreateHeadless(200, 100);
    ASSERT_NE(device, nullptr);
    // A font of its own, so that its atlas starts small and this frame is what fills it.
    auto files = ProjectRoot() / "node_modules" / "@fontsource" / "nunito" / "files";
    auto font = Font::Load({files / "nunito-latin-700-normal.woff2", files / "nunito-latin-ext-700-normal.woff2"});
    ASSERT_NE(font, nullptr);
    Camera canvas = Camera::Canvas({200, 100}, {200, 100});
    // Adds the word before the crowd enlarges the atlas, so its vertices are built against a
    // smaller atlas than the one it is drawn from.
    auto draw = [&](bool crowd) {
        DrawList list;
        list.BeginView(canvas, true);
        AddText(list, {}, LayOut(RichText::Parse("Hi"), {.font = font, .size = 60}), *font, {});
        int before = font->Atlas().Height();
        if (crowd) {
            // The whole alphabet, its accented letters and the digits at once overflow the first
            // atlas page.
            std::string many =
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                "ÀÁÂÄÇÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜàáâäçèéêëìíîïñòóôöùúûü";
            // This list is not drawn; adding its text only fills the font's atlas.
            DrawList elsewhere;
            AddText(elsewhere, {}, LayOut(RichText::Parse(many, false), {.font = font, .size = 20}), *font, {});
            EXPECT_GT(font->Atlas().Height(), before);
        }
        list.Finish();
        device->Draw(list, 0);
        return device->ReadPixels();
    };
    // The order matters: the first call must meet the small atlas. By the second it has already
    // grown, so that picture serves as the reference, matched byte for byte.
    auto grown = draw(true);
    auto settled = draw(false);
    EXPECT_EQ(grown, settled);
    EXPECT_GT(std::count(settled.begin(), settled.end(), 255), 400);
}

}  // namespace
}  // namespace vashtel
