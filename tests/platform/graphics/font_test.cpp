#include "platform/graphics/font.h"

#include "test_content.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vashtel
