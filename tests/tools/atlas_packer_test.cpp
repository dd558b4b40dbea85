#include "atlas_packer.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "bake_runner.h"

namespace vashtel::bake {
namespace {

Sprite Solid(const std::string& name, int width, int height, std::uint8_t shade = 200) {
    Sprite sprite{.name = name, .width = width, .height = height};
    sprite.rgba.assign(static_cast<std::size_t>(width) * height * 4, shade);
    sprite.size = {double(width), double(height)};
    sprite.pivot = {0.5, 0.5};
    return sprite;
}

struct PackCase {
    const char* what;
    std::vector<std::pair<int, int>> sizes;
    std::size_t pages;
};

void PrintTo(const PackCase& set, std::ostream* out) { *out << set.what; }

class PackTest : public ::testing::TestWithParam<PackCase> {};

// Every padded sprite lies inside its page and apart from every other one.
TEST_P(PackTest, PlacesPaddedSpritesApartWithinPages) {
    std::vector<Sprite> sprites;
    for (auto [width, height] : GetParam().sizes)
        sprites.push_back(Solid("s" + std::to_string(sprites.size()), width, height));
    std::vector<PageSize> pages;
    std::vector<Placement> placed = Pack(sprites, pages);
    ASSERT_EQ(placed.size(), sprites.size());
    EXPECT_EQ(pages.size(), GetParam().pages);
    for (const PageSize& page : pages) {
        EXPECT_LE(page.width, kMaxPage);
        EXPECT_LE(page.height, kMaxPage);
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Placement& a = placed[i];
        ASSERT_LT(static_cast<std::size_t>(a.page), pages.size());
        EXPECT_GE(a.x, kPadding);
        EXPECT_GE(a.y, kPadding);
        EXPECT_LE(a.x + sprites[i].width + kPadding, pages[a.page].width);
        EXPECT_LE(a.y + sprites[i].height + kPadding, pages[a.page].height);
        for (std::size_t j = i + 1; j < sprites.size(); ++j) {
            const Placement& b = placed[j];
            if (a.page != b.page) continue;
            bool apart = a.x + sprites[i].width + 2 * kPadding <= b.x || b.x + sprites[j].width + 2 * kPadding <= a.x ||
                         a.y + sprites[i].height + 2 * kPadding <= b.y || b.y + sprites[j].height + 2 * kPadding <= a.y;
            EXPECT_TRUE(apart) << sprites[i].name << " and " << sprites[j].name << " touch";
        }
    }
}

std::vector<std::pair<int, int>> Repeat(int count, int width, int height) {
    return std::vector<std::pair<int, int>>(static_cast<std::size_t>(count), {width, height});
}

INSTANTIATE_TEST_SUITE_P(
    Sets, PackTest,
    ::testing::Values(PackCase{"one", {{10, 20}}, 1},
                      PackCase{"mixed", {{300, 40}, {40, 300}, {1, 1}, {128, 128}, {128, 128}, {77, 13}}, 1},
                      PackCase{"many small", Repeat(400, 30, 30), 1},
                      PackCase{"exactly a page", {{kMaxPage - 2 * kPadding, kMaxPage - 2 * kPadding}}, 1},
                      // Four fit on a page with their padding; the fifth opens a second page.
                      PackCase{"spills over", Repeat(5, 2000, 2000), 2}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Sprites of one folder draw together, so they share a page: packed by size alone, three quarter-page
// sprites of "a" and three of "b" would leave one of them on the other's page.
TEST(Pack, KeepsEachFolderOnOnePage) {
    std::vector<Sprite> sprites;
    for (const char* name : {"b/1", "a/1", "b/2", "a/2", "b/3", "a/3"}) sprites.push_back(Solid(name, 2000, 2000));
    sprites.push_back(Solid("c/dot", 10, 10));
    std::vector<PageSize> pages;
    std::vector<Placement> placed = Pack(sprites, pages);
    EXPECT_EQ(pages.size(), 3u);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        for (std::size_t j = 0; j < sprites.size(); ++j) {
            if (sprites[i].name[0] == sprites[j].name[0])
                EXPECT_EQ(placed[i].page, placed[j].page) << sprites[i].name << " and " << sprites[j].name;
        }
    }
}

// Two backdrops of over an eighth of a page each would fit on one page together, but a screen draws
// only one of them: each gets a page of its own, and the small folder goes on neither.
TEST(Pack, GivesEachLargeFolderAPageOfItsOwn) {
    std::vector<Sprite> sprites;
    for (const char* name : {"stage/a/1", "stage/a/2", "stage/b/1", "stage/b/2"})
        sprites.push_back(Solid(name, 1100, 1100));
    sprites.push_back(Solid("dot/1", 10, 10));
    std::vector<PageSize> pages;
    std::vector<Placement> placed = Pack(sprites, pages);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(placed[0].page, placed[1].page);
    EXPECT_EQ(placed[2].page, placed[3].page);
    EXPECT_NE(placed[0].page, placed[2].page);
    EXPECT_NE(placed[4].page, placed[0].page);
    EXPECT_NE(placed[4].page, placed[2].page);
}

// A page ends where its sprites end: three wide strips stack into a page of their own height, not the
// next power of two, and a single sprite's page is the sprite with its padding.
TEST(Pack, CutsEachPageToWhatItHolds) {
    std::vector<PageSize> pages;
    Pack({Solid("strip/1", 3000, 300), Solid("strip/2", 3000, 300), Solid("strip/3", 3000, 300)}, pages);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].width, 3000 + 2 * kPadding);
    EXPECT_EQ(pages[0].height, 3 * (300 + 2 * kPadding));
    Pack({Solid("one", 10, 20)}, pages);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].width, 10 + 2 * kPadding);
    EXPECT_EQ(pages[0].height, 20 + 2 * kPadding);
}

TEST(Pack, RefusesASpriteLargerThanAPage) {
    std::vector<PageSize> pages;
    EXPECT_THROW(Pack({Solid("huge", kMaxPage, 8)}, pages), std::runtime_error);
}

// The written atlas holds each sprite's pixels at its rect, edge pixels repeated into the padding, and
// the layout (size, pivot, nine-slice borders) as the sprite gave it.
TEST(WriteAtlas, WritesPixelsPaddingAndLayout) {
    testing::BakeRunner bake;
    Sprite panel = Solid("ui/panel", 6, 4, 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) panel.rgba[(y * 6 + x) * 4] = static_cast<std::uint8_t>(10 * x + y);
    }
    panel.size = {12, 8};
    panel.pivot = {0.25, 1};
    panel.slice = std::array<double, 4>{2, 1, 3, 1};
    WriteAtlas("ui", {Solid("ui/dot", 3, 3), panel}, bake.Scratch(""));

    std::ifstream in(bake.Scratch("ui.json"));
    nlohmann::json atlas = nlohmann::json::parse(in);
    EXPECT_EQ(atlas["padding"], kPadding);
    const nlohmann::json& entry = atlas["sprites"]["ui/panel"];
    EXPECT_EQ(entry["size"], nlohmann::json({12, 8}));
    EXPECT_EQ(entry["pivot"], nlohmann::json({0.25, 1}));
    EXPECT_EQ(entry["slice"], nlohmann::json({2, 1, 3, 1}));
    EXPECT_FALSE(atlas["sprites"]["ui/dot"].contains("slice"));
    EXPECT_EQ(entry["rect"][2], 6);
    EXPECT_EQ(entry["rect"][3], 4);

    int width = 0, height = 0, channels = 0;
    stbi_uc* page = stbi_load(bake.Scratch("ui.png").c_str(), &width, &height, &channels, 4);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(atlas["pages"][0]["size"], nlohmann::json({width, height}));
    int left = entry["rect"][0], top = entry["rect"][1];
    auto red = [&](int x, int y) { return page[(static_cast<std::size_t>(top + y) * width + left + x) * 4]; };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) EXPECT_EQ(red(x, y), 10 * x + y);
    }
    EXPECT_EQ(red(-kPadding, -kPadding), red(0, 0));
    EXPECT_EQ(red(5 + kPadding, 1), red(5, 1));
    EXPECT_EQ(red(2, 3 + kPadding), red(2, 3));
    stbi_image_free(page);
}

// A bake that needs fewer pages than the one before removes the pages it no longer writes.
TEST(WriteAtlas, RemovesPagesLeftFromALargerBake) {
    testing::BakeRunner bake;
    for (const char* stale : {"big-1.png", "big-2.png"}) std::ofstream(bake.Scratch(stale)) << "old page";
    std::ofstream(bake.Scratch("bigger-1.png")) << "another atlas";
    WriteAtlas("big", {Solid("big/0", 8, 8)}, bake.Scratch(""));
    EXPECT_TRUE(std::filesystem::exists(bake.Scratch("big.png")));
    EXPECT_FALSE(std::filesystem::exists(bake.Scratch("big-1.png")));
    EXPECT_FALSE(std::filesystem::exists(bake.Scratch("big-2.png")));
    EXPECT_TRUE(std::filesystem::exists(bake.Scratch("bigger-1.png")));
}

TEST(WriteAtlas, RefusesTwoSpritesOfOneName) {
    testing::BakeRunner bake;
    EXPECT_THROW(WriteAtlas("ui", {Solid("ui/a", 2, 2), Solid("ui/a", 3, 3)}, bake.Scratch("")), std::runtime_error);
}

}  // namespace
}  // namespace vashtel::bake
