#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "bake_runner.h"
#include "woff_decoder.h"

namespace vashtel::testing {
namespace {

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sprite and atlas programs over the fixtures, as the build runs them: each SVG's root gives its
// size, pivot, density and nine-slice borders, and the atlas carries them through.
TEST(BakeRun, RasterisesAndPacksTheFixtures) {
    BakeRunner bake;
    std::ofstream list(bake.Scratch("fix.list"));
    for (const char* name : {"arm", "badge", "button"}) {
        std::string base = bake.Scratch(name).string();
        ASSERT_EQ(bake.Run(bake.Tool("vashtel_bake_sprite").string() + " fix/" + name + " " +
                           bake.Fixture(std::string(name) + ".svg").string() + " " + base + ".png " + base + ".json"),
                  0);
        list << base << ".json\n";
    }
    list.close();
    ASSERT_EQ(bake.Run(bake.Tool("vashtel_bake_atlas").string() + " fix " + bake.Scratch("fix.list").string() + " " +
                       bake.Scratch("out").string()),
              0);

    nlohmann::json atlas = ReadJson(bake.Scratch("out/fix.json"));
    ASSERT_TRUE(std::filesystem::exists(bake.Scratch("out/fix.png")));
    const nlohmann::json& sprites = atlas["sprites"];
    ASSERT_EQ(sprites.size(), 3u);
    // The arm is drawn around its joint at 0,0; the badge's box does not hold 0,0, so it pivots at its middle.
    EXPECT_EQ(sprites["fix/arm"]["pivot"], nlohmann::json({0.25, 0.2}));
    EXPECT_EQ(sprites["fix/arm"]["size"], nlohmann::json({40, 100}));
    EXPECT_EQ(sprites["fix/badge"]["pivot"], nlohmann::json({0.5, 0.5}));
    // data-scale 2 doubles the pixels but not the canvas size or the slice borders.
    EXPECT_EQ(sprites["fix/button"]["size"], nlohmann::json({200, 80}));
    EXPECT_EQ(sprites["fix/button"]["rect"][2], 400);
    EXPECT_EQ(sprites["fix/button"]["rect"][3], 160);
    EXPECT_EQ(sprites["fix/button"]["slice"], nlohmann::json({40, 30, 40, 20}));
}

TEST(BakeRun, RefusesSliceBordersWiderThanTheSprite) {
    BakeRunner bake;
    std::string base = bake.Scratch("wide").string();
    EXPECT_EQ(bake.Run(bake.Tool("vashtel_bake_sprite").string() + " wide " + bake.Fixture("wide-slice.svg").string() +
                       " " + base + ".png " + base + ".json"),
              1);
    EXPECT_NE(ReadBytes(bake.Scratch("log.txt")).find("wider than the sprite"), std::string::npos);
}

// An icon of the package, in both treatments, becomes a 128-pixel sprite that pivots at its middle; an
// icon the package lacks stops the bake.
TEST(BakeRun, StylesIconsFromThePackage) {
    BakeRunner bake;
    std::string set = bake.Source("node_modules/@iconify-json/game-icons/icons.json").string();
    for (const char* style : {"gradient", "white"}) {
        std::string svg = bake.Scratch(std::string("shield-") + style + ".svg").string();
        ASSERT_EQ(bake.Run(bake.Tool("vashtel_bake_icon").string() + " " + set + " shield gold " + style + " " + svg),
                  0);
        std::string base = bake.Scratch(std::string("shield-") + style).string();
        ASSERT_EQ(bake.Run(bake.Tool("vashtel_bake_sprite").string() + " icons/shield " + svg + " " + base + ".png " +
                           base + ".json"),
                  0);
        nlohmann::json sprite = ReadJson(base + ".json");
        EXPECT_EQ(sprite["pixels"], nlohmann::json({128, 128}));
        EXPECT_EQ(sprite["pivot"], nlohmann::json({0.5, 0.5}));
    }
    EXPECT_EQ(bake.Run(bake.Tool("vashtel_bake_icon").string() + " " + set + " no-such-icon white white " +
                       bake.Scratch("none.svg").string()),
              1);
    EXPECT_EQ(bake.Run(bake.Tool("vashtel_bake_icon").string() + " " + set + " shield mauve white " +
                       bake.Scratch("none.svg").string()),
              1);
}

// The unpacked font is one FreeType reads as the same face as the packed one, with its letters.
TEST(BakeRun, UnpacksFontsForFreeType) {
    BakeRunner bake;
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    for (const char* file : {"@fontsource/lilita-one/files/lilita-one-latin-400-normal.woff",
                             "@fontsource/nunito/files/nunito-latin-ext-800-normal.woff"}) {
        std::string woff = bake.Source(std::string("node_modules/") + file).string();
        std::string ttf = bake.Scratch("font.ttf").string();
        ASSERT_EQ(bake.Run(bake.Tool("vashtel_bake_font").string() + " " + woff + " " + ttf), 0) << file;
        EXPECT_NE(ReadBytes(ttf).substr(0, 4), "wOFF");

        FT_Face packed = nullptr, unpacked = nullptr;
        ASSERT_EQ(FT_New_Face(library, woff.c_str(), 0, &packed), 0);
        ASSERT_EQ(FT_New_Face(library, ttf.c_str(), 0, &unpacked), 0) << file;
        EXPECT_STREQ(unpacked->family_name, packed->family_name);
        EXPECT_EQ(unpacked->num_glyphs, packed->num_glyphs);
        EXPECT_EQ(FT_Get_Char_Index(unpacked, 'A'), FT_Get_Char_Index(packed, 'A'));
        EXPECT_EQ(FT_Set_Pixel_Sizes(unpacked, 0, 36), 0);
        EXPECT_EQ(FT_Load_Char(unpacked, 0x0106 /* C with acute, in latin-ext */, FT_LOAD_RENDER), 0);
        FT_Done_Face(packed);
        FT_Done_Face(unpacked);
    }
    FT_Done_FreeType(library);
}

TEST(BakeRun, RefusesDamagedFonts) {
    std::vector<std::uint8_t> notFont(64, 'x');
    EXPECT_THROW(bake::DecodeWoff(notFont), std::runtime_error);
    BakeRunner bake;
    std::string whole = ReadBytes(bake.Source("node_modules/@fontsource/nunito/files/nunito-latin-700-normal.woff"));
    std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2));
    EXPECT_THROW(bake::DecodeWoff(cut), std::runtime_error);
}

double Seconds(const std::filesystem::path& ogg, int& channels) {
    OggVorbis_File file;
    if (ov_fopen(ogg.c_str(), &file) != 0) return -1;
    channels = ov_info(&file, -1)->channels;
    double seconds = static_cast<double>(ov_pcm_total(&file, -1)) / ov_info(&file, -1)->rate;
    ov_clear(&file);
    return seconds;
}

// Layer recipes and scores become Ogg Vorbis of the length they ask for (a jingle: its bar and the
// ring of its last note), and the same recipe bakes to the same bytes, so a rebuild changes nothing
// the game ships.
TEST(BakeRun, BakesSoundRecipesRepeatably) {
    BakeRunner bake;
    struct Case {
        const char* recipe;
        double seconds;
        double within = 0.01;
    };
    for (Case sound :
         {Case{"blip.sox", 0.25}, Case{"hum.sox", 1.0}, Case{"tune.abc", 4.0}, Case{"sting.abc", 2.5, 0.5}}) {
        std::string first = bake.Scratch("first.ogg").string(), second = bake.Scratch("second.ogg").string();
        std::string command = bake.Script("bake_sound.sh").string() + " " + bake.Fixture(sound.recipe).string();
        ASSERT_EQ(bake.Run(command + " " + first), 0) << sound.recipe << "\n" << ReadBytes(bake.Scratch("log.txt"));
        ASSERT_EQ(bake.Run(command + " " + second), 0) << sound.recipe;
        int channels = 0;
        EXPECT_NEAR(Seconds(first, channels), sound.seconds, sound.within) << sound.recipe;
        EXPECT_EQ(ReadBytes(first), ReadBytes(second)) << sound.recipe;
    }
}

TEST(BakeRun, RefusesBrokenSoundRecipes) {
    BakeRunner bake;
    std::ofstream(bake.Scratch("odd.sox")) << "layer 0 synth 0.1 sine 440\nwobble 3\n";
    std::ofstream(bake.Scratch("bad.sox")) << "layer 0 synth 0.1 nosuchwave 440\n";
    std::ofstream(bake.Scratch("plain.abc")) << "X:1\nM:4/4\nL:1/8\nK:C\nCDEF|\n";
    for (const char* recipe : {"odd.sox", "bad.sox", "plain.abc"}) {
        EXPECT_NE(bake.Run(bake.Script("bake_sound.sh").string() + " " + bake.Scratch(recipe).string() + " " +
                           bake.Scratch("out.ogg").string()),
                  0)
            << recipe;
        EXPECT_FALSE(std::filesystem::exists(bake.Scratch("out.ogg"))) << recipe;
    }
}

}  // namespace
}  // namespace vashtel::testing
