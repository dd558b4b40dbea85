#include "platform/graphics/font.h"

#include "platform/core/log.h"

#include "test_content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vashtel {
namespace {

std::shared_ptr<Font> FreshBodyFont() {
    auto files = ProjectRoot() / "node_modules" / "@fontsource" / "nunito" / "files";
    return Font::Load({files / "nunito-latin-700-normal.woff2", files / "nunito-latin-ext-700-normal.woff2"});
}

// Fields rendered ahead on the workers are the ones a glyph at a time would give, placed where it
// would place them: repeated letters once, a blank for the space, and the extended face's letters too.
TEST(Font, PreparedGlyphsMatchThoseRenderedOneByOne) {
    auto ahead = FreshBodyFont(), inTurn = FreshBodyFont();
    ASSERT_NE(ahead, nullptr);
    std::vector<ShapedGlyph> shaped = ahead->Shape(U"Vashtel vs Łódź 0123456789 Vashtel");
    ahead->Prepare(shaped);
    const auto versionAfterPrepare = ahead->Atlas().Version();
    ahead->Prepare(shaped);
    EXPECT_EQ(ahead->Atlas().Version(), versionAfterPrepare) << "nothing is rendered twice";
    for (const ShapedGlyph& glyph : shaped) {
        const GlyphImage& one = inTurn->Glyph(glyph.face, glyph.glyph);
        const GlyphImage& other = ahead->Glyph(glyph.face, glyph.glyph);
        EXPECT_EQ(std::tie(one.x, one.y, one.width, one.height), std::tie(other.x, other.y, other.width, other.height))
            << glyph.cluster;
        EXPECT_FLOAT_EQ(one.left, other.left);
        EXPECT_FLOAT_EQ(one.top, other.top);
    }
    EXPECT_EQ(ahead->Atlas().Version(), versionAfterPrepare) << "every glyph was ready";
    EXPECT_EQ(ahead->Atlas().Pixels(), inTurn->Atlas().Pixels());
    EXPECT_EQ(ahead->Glyph(shaped[7].face, shaped[7].glyph).width, 0) << "the space has no field";
    EXPECT_GT(ahead->Glyph(shaped[0].face, shaped[0].glyph).width, Font::kSpread);
}

// A font that reads baked glyphs draws from the same fields at the same places as the font that
// baked them, needs no rendering for them, and goes on placing new glyphs where the bake stopped.
TEST(Font, BakedGlyphsReadBackAsRendered) {
    auto baker = FreshBodyFont(), reader = FreshBodyFont();
    ASSERT_NE(baker, nullptr);
    std::vector<ShapedGlyph> shaped = baker->Shape(U"Vashtel Łódź 42");
    baker->Prepare(shaped);
    const auto file = std::filesystem::path(testing::TempDir()) / "body.glyphs";
    ASSERT_TRUE(baker->SaveGlyphs(file));
    ASSERT_TRUE(reader->LoadGlyphs(file));
    // The file keeps the rows the glyphs reach, not the empty rest of the grown atlas.
    auto heldRows = [&] {
        const auto& baked = baker->Atlas().Pixels();
        return std::vector<std::uint8_t>(baked.begin(),
                                         baked.begin() + std::ptrdiff_t(reader->Atlas().Pixels().size()));
    };
    EXPECT_LT(reader->Atlas().Height(), baker->Atlas().Height());
    EXPECT_EQ(reader->Atlas().Pixels(), heldRows());
    const auto versionAfterLoad = reader->Atlas().Version();
    for (const ShapedGlyph& glyph : shaped) {
        const GlyphImage& baked = baker->Glyph(glyph.face, glyph.glyph);
        const GlyphImage& read = reader->Glyph(glyph.face, glyph.glyph);
        EXPECT_EQ(std::tie(baked.x, baked.y, baked.width, baked.height),
                  std::tie(read.x, read.y, read.width, read.height));
        EXPECT_FLOAT_EQ(baked.top, read.top);
    }
    EXPECT_EQ(reader->Atlas().Version(), versionAfterLoad) << "no baked glyph is rendered again";
    // A letter the bake did not render lands beside the baked ones, not over them.
    ShapedGlyph extra = baker->Shape(U"Q").front();
    EXPECT_EQ(std::tie(reader->Glyph(extra.face, extra.glyph).x, reader->Glyph(extra.face, extra.glyph).y),
              std::tie(baker->Glyph(extra.face, extra.glyph).x, baker->Glyph(extra.face, extra.glyph).y));
    EXPECT_EQ(reader->Atlas().Pixels(), heldRows());
}

// A file of other fonts, or one cut short or changed, is refused whole: the font keeps rendering
// its own glyphs rather than drawing someone else's.
TEST(Font, RefusesGlyphFilesItCannotTrust) {
    auto baker = FreshBodyFont();
    ASSERT_NE(baker, nullptr);
    baker->Prepare(baker->Shape(U"Vashtel"));
    const auto dir = std::filesystem::path(testing::TempDir());
    ASSERT_TRUE(baker->SaveGlyphs(dir / "good.glyphs"));
    std::ifstream in(dir / "good.glyphs", std::ios::binary);
    const std::string good{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    };
    // The file opens with 11 numbers of four bytes, then the faces' stamps (two of each of the two
    // faces), then the glyphs, each a key of eight bytes before its place.
    std::string badStamp = good, badPlace = good;
    badStamp[44] ^= 1;    // the first face's glyph count
    badPlace[71] = 0x7f;  // the first glyph's x, far beyond the atlas
    const struct {
        const char* name;
        std::filesystem::path file;
    } cases[] = {
        {"missing", dir / "none.glyphs"},
        {"empty", write("empty.glyphs", "")},
        {"cut short", write("short.glyphs", good.substr(0, good.size() - 1))},
        {"longer", write("long.glyphs", good + "x")},
        {"other faces", write("stamp.glyphs", badStamp)},
        {"glyph outside", write("place.glyphs", badPlace)},
    };
    int warnings = 0;
    Log::SetListener([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    for (const auto& bad : cases) {
        auto font = FreshBodyFont();
        warnings = 0;
        EXPECT_FALSE(font->LoadGlyphs(bad.file)) << bad.name;
        EXPECT_EQ(warnings, 1) << bad.name;
        EXPECT_EQ(font->Atlas().Width(), 1024) << bad.name;
        ShapedGlyph v = font->Shape(U"V").front();
        EXPECT_EQ(font->Glyph(v.face, v.glyph).x, 0) << bad.name << ": the atlas starts empty";
    }
    EXPECT_FALSE(Font::Load({ProjectRoot() / "node_modules" / "@fontsource" / "lilita-one" / "files" /
                             "lilita-one-latin-400-normal.woff2"})
                     ->LoadGlyphs(dir / "good.glyphs"))
        << "baked from another font";
    Log::SetListener(nullptr);
}

}  // namespace
}  // namespace vashtel
