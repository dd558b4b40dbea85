/*
 * Checks how a banner, six numbers that choose a symbol, a shape, a pattern, a pattern scale and
 * two colours, is drawn at random, written as text or whole numbers, and turned into shader
 * properties. The numbers stay floats in the component that keeps them and are cut to whole
 * indices where a list is read or the network form is made. The drawing tests put a component
 * beside an Image in a live scene and read the result back from its material.
 */
#include "figures/banner.h"

#include "platform/graphics/atlas.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/material.h"
#include "platform/scene/content.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <set>

namespace vashtel {
namespace {

TEST(BannerCatalog, RandomBannersReachEveryChoiceOfEachPartAndNoMore) {
    BannerScriptableData parts;
    parts.symbols.resize(12);
    parts.shapes.resize(5);
    parts.patterns.resize(8);
    parts.patternScales.resize(3);
    parts.patternColorsA.resize(10);
    parts.patternColorsB.resize(10);
    // The fixed seed makes the draws repeat from run to run, and 600 of them are ample for the
    // longest list, of 12, to show its whole range.
    SeededRandom random(11);
    std::vector<std::set<float>> seen(6);
    for (int i = 0; i < 600; ++i) {
        auto banner = parts.GetRandomBanner(random);
        ASSERT_EQ(banner.size(), 6u);
        for (std::size_t part = 0; part < 6; ++part) seen[part].insert(banner[part]);
    }
    const std::size_t counts[] = {12, 5, 8, 3, 10, 10};
    for (std::size_t part = 0; part < 6; ++part) {
        // As many distinct values as choices, the lowest 0 and the highest one below the count:
        // together these show that the range is filled and not left.
        EXPECT_EQ(seen[part].size(), counts[part]) << "part " << part;
        EXPECT_EQ(*seen[part].begin(), 0);
        EXPECT_EQ(*seen[part].rbegin(), static_cast<float>(counts[part] - 1));
    }
    EXPECT_EQ(BannerScriptableData{}.GetRandomBanner(random), std::vector<float>(6, 0)) << "empty lists give 0";
}

TEST(BannerCatalog, TravelsAsWholeNumbersAndBindsAsText) {
    // Indices are cut, not rounded: 5.9 becomes 5 and 1.99 becomes 1. The text form keeps
    // fractions, so 2.5 comes back as 2.5.
    EXPECT_EQ(BannerIndices({2.0f, 5.9f, 0.2f, 4.0f, 1.99f, 3.5f}), (std::vector<int>{2, 5, 0, 4, 1, 3}));
    EXPECT_EQ(ParseBanner(BannerText({3, 2.5f, 0, 1, 9, 7})), (std::vector<float>{3, 2.5f, 0, 1, 9, 7}));
}

// Banner components on images of a live scene, drawing from the game's catalog and baked sprites.
class BannerDrawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The content is loaded before the first fixture exists, because its parts member asks for
        // the shared catalog during construction.
        Graphics::LoadContent();
        Types::Register<Component>("Component");
        RegisterBannerTypes();
    }
    void TearDown() override { Engine::Shutdown(); }

    const BannerScriptableData& parts = BannerScriptableData::Shared();

    template <class T>
    T& Banner(const char* name) {
        Object& object = Engine::ActiveScene().Root().CreateChild(name);
        // The Image is added first, since the banner component draws on the image of its own
        // object.
        object.AddComponent<Image>();
        return object.AddComponent<T>();
    }
    // Where a sprite lies in its atlas, which is what the shader's _Rect properties carry. The
    // name has to be one that Find knows.
    static glm::vec4 Place(const std::string& sprite) { return Sprites::Find(sprite)->uv; }
};

TEST_F(BannerDrawing, EachPartOfTheBannerReachesTheShaderFromItsOwnList) {
    auto& banner = Banner<UIBackgroundBanner>("Banner");
    banner.currentBanner({3, 2.9f, 5, 1, 4, 7});
    const Material& material = *banner.BannerMaterial();
    EXPECT_EQ(material.GetVector("_Symbol_Rect"), Place(parts.symbols[3]));
    EXPECT_EQ(material.GetVector("_ShapeMask_Rect"), Place(parts.shapes[2].mask)) << "2.9 chooses shape 2";
    EXPECT_EQ(material.GetVector("_ShapeFrame_Rect"), Place(parts.shapes[2].shape));
    EXPECT_EQ(material.GetVector("_Background_Rect"), Place(parts.patterns[5]));
    EXPECT_EQ(material.GetFloat("_BackgroundScale"), parts.patternScales[1]);
    EXPECT_EQ(material.GetColor("_BackgroundTint1"), parts.patternColorsA[4]);
    EXPECT_EQ(material.GetColor("_BackgroundTint2"), parts.patternColorsB[7]);
    // Reading back gives the numbers as they were set, with 2.9 uncut; the cut is made on use.
    EXPECT_EQ(banner.currentBanner(), (std::vector<float>{3, 2.9f, 5, 1, 4, 7}));
    EXPECT_THROW(banner.currentBanner({3, 9, 5, 1, 4, 7}), std::out_of_range) << "there is no shape 9";
}

// What would go to the server is the banner shown, in whole numbers, and a background banner, which
// keeps no banner at all, has none to give.
TEST_F(BannerDrawing, TheNetworkFormFollowsTheBannerShown) {
    auto& banner = Banner<UIBackgroundBanner>("Banner");
    // Seen as a property, the network form is text: the six whole numbers parted by spaces, and an
    // empty text for no banner.
    const PropertyInfo& info = *Types::Of<UIBackgroundBanner>().FindProperty("CurrentBannerNetworkInfo");
    EXPECT_TRUE(banner.CurrentBannerNetworkInfo().Empty()) << "nothing drawn yet";
    EXPECT_EQ(std::get<std::string>(info.get(banner)), "");

    banner.currentBanner({3, 2.9f, 5, 1, 4, 7});
    EXPECT_EQ(banner.CurrentBannerNetworkInfo().Banner, (std::vector<int>{3, 2, 5, 1, 4, 7}));
    EXPECT_EQ(std::get<std::string>(info.get(banner)), "3 2 5 1 4 7");
    EXPECT_EQ(ToJson(banner.CurrentBannerNetworkInfo()), nlohmann::json::parse(R"({"Banner": [3, 2, 5, 1, 4, 7]})"));

    banner.currentBanner({0, 4, 1, 2, 9, 0});
    EXPECT_EQ(banner.CurrentBannerNetworkInfo().Banner, (std::vector<int>{0, 4, 1, 2, 9, 0}))
        << "the next one replaces it";

    auto& cloth = Banner<UIBanner>("Cloth");
    // UIBanner is the component that keeps no banner, so its network form stays empty even after
    // one is shown.
    cloth.currentBanner({4, 1, 2, 0, 3, 3});
    EXPECT_TRUE(cloth.CurrentBannerNetworkInfo().Empty());
    EXPECT_EQ(std::get<std::string>(Types::Of<UIBanner>().FindProperty("CurrentBannerNetworkInfo")->get(cloth)), "");
}

TEST_F(BannerDrawing, BannersSideBySideKeepTheirOwnParts) {
    auto& left = Banner<UIBackgroundBanner>("Left");
    auto& right = Banner<UIBackgroundBanner>("Right");
    left.currentBanner({0, 0, 0, 0, 0, 0});
    right.currentBanner({1, 1, 1, 1, 1, 1});
    // Left changes after right was set, so a material shared between them would show symbol 2 on
    // the right as well.
    left.currentBanner({2, 0, 0, 0, 0, 0});
    EXPECT_NE(left.BannerMaterial(), right.BannerMaterial());
    EXPECT_EQ(right.BannerMaterial()->GetVector("_Symbol_Rect"), Place(parts.symbols[1]));
    EXPECT_EQ(left.BannerMaterial()->GetVector("_Symbol_Rect"), Place(parts.symbols[2]));
}

TEST_F(BannerDrawing, ABackgroundBannerChangesOnlyTheClothAndRemembersNothing) {
    auto& banner = Banner<UIBanner>("Cloth");
    banner.currentBanner({4, 1, 2, 0, 3, 3});
    const Material& material = *banner.BannerMaterial();
    // The symbol 4 and shape 1 passed in have no property to go to here, while pattern 2 and
    // second colour 3 do reach the material.
    EXPECT_FALSE(material.HasProperty("_Symbol"));
    EXPECT_FALSE(material.HasProperty("_ShapeMask"));
    EXPECT_EQ(material.GetVector("_Background_Rect"), Place(parts.patterns[2]));
    EXPECT_EQ(material.GetColor("_BackgroundTint2"), parts.patternColorsB[3]);
    // The cast reaches the getter of UIBackgroundBanner, which finds nothing remembered.
    EXPECT_TRUE(static_cast<UIBackgroundBanner&>(banner).currentBanner().empty());
}

}  // namespace
}  // namespace vashtel
