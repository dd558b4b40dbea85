#include "platform/graphics/text_layout.h"

#include "test_content.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

std::string LineText(const RichText& rich, const TextLayout& layout, int line) {
    std::u32string text;
    for (const SetGlyph& glyph : layout.glyphs) {
        if (glyph.line == line) text.push_back(rich.text[glyph.character]);
    }
    return EncodeUtf8(text);
}

float Width(std::string_view markup, float size = 100) {
    return LayOut(RichText::Parse(markup), {.font = BodyFont(), .size = size}).extent.x;
}

TEST(TextLayout, ShapingKernsAndScalesWithTheSize) {
    ASSERT_NE(BodyFont(), nullptr);
    // The fonts kern only through their positioning tables: a pair set together is narrower.
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 2);
    EXPECT_LT(Width("To"), Width("T") + Width("o") - 2);
    EXPECT_NEAR(Width("Vashtel", 50) * 2, Width("Vashtel", 100), 0.01);
    // A known string at a known size, measured once from the font.
    EXPECT_NEAR(Width("Vashtel"), 351.3, 0.5);
    // Letters missing from the Latin file come from the extended one, not as blanks.
    TextLayout rare = LayOut(RichText::Parse("Łódź"), {.font = BodyFont(), .size = 100});
    for (const SetGlyph& glyph : rare.glyphs) EXPECT_NE(glyph.glyph, 0u) << glyph.character;
    EXPECT_EQ(rare.glyphs.front().face, 1);
}

TEST(TextLayout, WrapsAtSpacesAndInsideLongWords) {
    RichText rich = RichText::Parse("Quick match costs one energy\nLeague");
    float oneTwo = Width("Quick match", 40);
    TextLayout layout = LayOut(rich, {.font = BodyFont(), .size = 40, .area = {oneTwo + 5, 0}});
    ASSERT_EQ(layout.lines.size(), 4u);
    EXPECT_EQ(LineText(rich, layout, 0), "Quick match ");
    EXPECT_EQ(LineText(rich, layout, 1), "costs one ");
    EXPECT_EQ(LineText(rich, layout, 2), "energy");
    EXPECT_EQ(LineText(rich, layout, 3), "League");
    // Trailing spaces hang past the edge and do not count.
    EXPECT_NEAR(layout.lines[0].width, oneTwo, 0.01);
    EXPECT_LT(layout.lines[0].baseline, layout.lines[0].top);
    EXPECT_GT(layout.lines[0].bottom, layout.lines[1].top - 1);

    RichText word = RichText::Parse("Supercalifragilistic");
    TextLayout narrow = LayOut(word, {.font = BodyFont(), .size = 40, .area = {100, 0}});
    EXPECT_GT(narrow.lines.size(), 2u);
    for (const TextLine& line : narrow.lines) EXPECT_LE(line.width, 100.01f);
    TextLayout unwrapped = LayOut(word, {.font = BodyFont(), .size = 40, .area = {100, 0}, .wrap = false});
    EXPECT_EQ(unwrapped.lines.size(), 1u);
    EXPECT_FALSE(unwrapped.fits);
}

TEST(TextLayout, AlignsLinesInTheArea) {
    RichText rich = RichText::Parse("Gems");
    float width = Width("Gems", 40);
    for (auto [align, left] : {std::pair{HorizontalAlign::Left, 0.0f},
                               {HorizontalAlign::Center, (300 - width) / 2},
                               {HorizontalAlign::Right, 300 - width}}) {
        TextLayout layout = LayOut(rich, {.font = BodyFont(), .size = 40, .area = {300, 200}, .horizontal = align});
        EXPECT_NEAR(layout.lines[0].left, left, 0.01);
    }
    TextLayout top = LayOut(rich, {.font = BodyFont(), .size = 40, .area = {300, 200}});
    TextLayout middle =
        LayOut(rich, {.font = BodyFont(), .size = 40, .area = {300, 200}, .vertical = VerticalAlign::Middle});
    TextLayout bottom =
        LayOut(rich, {.font = BodyFont(), .size = 40, .area = {300, 200}, .vertical = VerticalAlign::Bottom});
    EXPECT_NEAR(top.lines[0].top, 200, 0.01);
    EXPECT_NEAR(bottom.lines[0].bottom, 0, 0.01);
    EXPECT_NEAR(middle.lines[0].top - 200, -middle.lines[0].bottom, 0.01);
}

TEST(TextLayout, ShrinksToTheLargestSizeThatFits) {
    RichText rich = RichText::Parse("The season ends on Monday at midnight");
    TextSettings settings{
        .font = BodyFont(), .size = 60, .autoSize = true, .minSize = 10, .maxSize = 90, .area = {400, 120}};
    TextLayout layout = LayOut(rich, settings);
    EXPECT_TRUE(layout.fits);
    EXPECT_LT(layout.size, 90);
    EXPECT_GT(layout.size, 10);
    EXPECT_LE(layout.extent.y, 120.01f);
    TextSettings larger = settings;
    larger.autoSize = false;
    larger.size = layout.size + 0.5f;
    EXPECT_FALSE(LayOut(rich, larger).fits);
    // Short text takes the largest size; text that cannot fit stops at the smallest.
    TextSettings roomy = settings;
    roomy.area = {400, 200};
    EXPECT_FLOAT_EQ(LayOut(RichText::Parse("Hi"), roomy).size, 90);
    settings.area = {30, 10};
    TextLayout squeezed = LayOut(rich, settings);
    EXPECT_FLOAT_EQ(squeezed.size, 10);
    EXPECT_FALSE(squeezed.fits);
}

TEST(TextLayout, ShrinksBeforeBreakingAWord) {
    // The area is tall enough for the word cut in pieces at the largest size, but a shrunk
    // word on one line reads better than a whole-size word broken in three.
    RichText word = RichText::Parse("Velocidad");
    float width = Width("Velocidad", 40);
    TextSettings settings{.font = BodyFont(), .autoSize = true, .minSize = 10, .maxSize = 90, .area = {width + 2, 400}};
    TextLayout layout = LayOut(word, settings);
    EXPECT_EQ(layout.lines.size(), 1u);
    EXPECT_FALSE(layout.splitsWord);
    EXPECT_NEAR(layout.size, 40, 0.5);
    // Words still break when even the smallest size cannot keep them whole.
    settings.area = {Width("Velocidad", 10) / 2, 400};
    TextLayout broken = LayOut(word, settings);
    EXPECT_TRUE(broken.fits);
    EXPECT_TRUE(broken.splitsWord);
    EXPECT_GT(broken.lines.size(), 1u);
}

TEST(TextLayout, SizesColoursAndLinksFollowTheMarkup) {
    RichText rich =
        RichText::Parse("Read the <link=\"TermsID\"><color=#3388FF>terms of use</color></link> <size=200%>now</size>");
    TextLayout layout = LayOut(rich, {.font = BodyFont(), .size = 30, .area = {250, 0}});
    ASSERT_GE(layout.lines.size(), 2u);
    const SetGlyph& big = layout.glyphs.back();
    EXPECT_FLOAT_EQ(big.size, 60);
    EXPECT_EQ(layout.glyphs[9].color, Color::FromHex(0x3388FF));
    // "terms of use" crosses a line break here: one rectangle a line, both find the link.
    ASSERT_EQ(layout.linkAreas.size(), 2u);
    for (const LinkArea& area : layout.linkAreas) {
        Vec2 centre{area.rect.x + area.rect.width / 2, area.rect.y + area.rect.height / 2};
        EXPECT_EQ(layout.LinkAt(centre), 0);
    }
    EXPECT_EQ(layout.LinkAt({1, layout.lines[0].baseline}), -1);
    // The larger letters make their line taller than a plain one.
    float plain = layout.lines[0].top - layout.lines[0].bottom;
    const TextLine& last = layout.lines.back();
    EXPECT_GT(last.top - last.bottom, plain * 1.5f);
}

}  // namespace
}  // namespace vashtel
