/*
 * Checks the atlases and fonts that the build left on disk, without running a bake itself. Both
 * tests start from the content folder found relative to the running test program, read a JSON
 * index there and follow the file names in it to the real pages and faces. Image sizes come from
 * stb_image and faces from FreeType, so the index is compared with what those libraries read.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "bake_runner.h"

namespace vashtel::testing {
namespace {

// The build's own content folder, where the game looks for it: next to bin/.
std::filesystem::path Content() {
    // The link resolves to the running program, so the result does not depend on the working
    // directory: build/bin/test gives build/content.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    // A file that is missing or empty makes parse throw, which fails the calling test.
    return nlohmann::json::parse(in);
}

// Every atlas the build baked names pages that exist at the stated size, and every sprite lies on its
// page, apart from the others, with a layout the renderer can use.
TEST(BakedContent, AtlasesMatchTheirPages) {
    std::size_t atlases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Content() / "atlases")) {
        if (entry.path().extension() != ".json") continue;
        ++atlases;
        SCOPED_TRACE(entry.path().filename().string());
        nlohmann::json atlas = ReadJson(entry.path());
        std::vector<std::pair<int, int>> pages;
        for (const nlohmann::json& page : atlas.at("pages")) {
            int width = 0, height = 0, channels = 0;
            std::string file = (Content() / "atlases" / page.at("file").get<std::string>()).string();
            // Reads only the image's header, not its pixels; the assertion stops the test before
            // unread sizes are used.
            ASSERT_TRUE(stbi_info(file.c_str(), &width, &height, &channels)) << file;
            EXPECT_EQ(page.at("size"), nlohmann::json({width, height}));
            pages.emplace_back(width, height);
        }
        int padding = atlas.at("padding");
        std::vector<std::array<int, 5>> placed;
        for (const auto& [name, sprite] : atlas.at("sprites").items()) {
            auto rect = sprite.at("rect").get<std::array<int, 4>>();
            std::size_t page = sprite.at("page");
            // Must stop the test, since the page number indexes pages below.
            ASSERT_LT(page, pages.size()) << name;
            EXPECT_GE(rect[0], padding) << name;
            EXPECT_GE(rect[1], padding) << name;
            EXPECT_LE(rect[0] + rect[2] + padding, pages[page].first) << name;
            EXPECT_LE(rect[1] + rect[3] + padding, pages[page].second) << name;
            auto size = sprite.at("size").get<std::array<double, 2>>();
            EXPECT_GT(size[0], 0) << name;
            EXPECT_GT(size[1], 0) << name;
            if (sprite.contains("slice")) {
                auto slice = sprite["slice"].get<std::array<double, 4>>();
                // Borders 0 and 2 share the width, 1 and 3 the height; a sum equal to the size
                // passes and leaves no middle.
                EXPECT_LE(slice[0] + slice[2], size[0]) << name;
                EXPECT_LE(slice[1] + slice[3], size[1]) << name;
            }
            placed.push_back({static_cast<int>(page), rect[0], rect[1], rect[2], rect[3]});
        }
        for (std::size_t i = 0; i < placed.size(); ++i) {
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                const auto &a = placed[i], &b = placed[j];
                // Each sprite has its own padding, so neighbours need twice that between them:
                // with padding 2, a sprite at x 2 and 10 wide lets the next start at 16.
                bool apart = a[0] != b[0] || a[1] + a[3] + 2 * padding <= b[1] || b[1] + b[3] + 2 * padding <= a[1] ||
                             a[2] + a[4] + 2 * padding <= b[2] || b[2] + b[4] + 2 * padding <= a[2];
                EXPECT_TRUE(apart);
            }
        }
    }
    // Without this, a folder holding no atlas would pass, as the loop would check nothing.
    EXPECT_GE(atlases, 1u) << "the icons atlas at least";
}

// Each face the font list names loads in FreeType as a face of its family.
TEST(BakedContent, FontListNamesLoadableFaces) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    nlohmann::json fonts = ReadJson(Content() / "fonts/fonts.json");
    for (const char* family : {"Lilita One", "Nunito"}) EXPECT_TRUE(fonts.contains(family)) << family;
    for (const auto& [family, weights] : fonts.items()) {
        for (const auto& [weight, files] : weights.items()) {
            ASSERT_FALSE(files.empty()) << family << ' ' << weight;
            for (const nlohmann::json& file : files) {
                std::string path = (Content() / "fonts" / file.get<std::string>()).string();
                FT_Face face = nullptr;
                // Face 0 is the first in the file; a failed load must stop here, before
                // family_name is read through a null face.
                ASSERT_EQ(FT_New_Face(library, path.c_str(), 0, &face), 0) << path;
                // Static weights may name themselves "Nunito ExtraBold".
                EXPECT_TRUE(std::string(face->family_name).starts_with(family)) << path << ": " << face->family_name;
                FT_Done_Face(face);
            }
        }
    }
    FT_Done_FreeType(library);
}

}  // namespace
}  // namespace vashtel::testing
