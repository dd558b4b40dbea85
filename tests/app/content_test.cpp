#include "platform/scene/content.h"
#include "app/game.h"
#include "foundation/binding/content_binding.h"
#include "platform/device/localization.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/video_decoder.h"
#include "platform/scene/content_loader.h"

#include <gtest/gtest.h>

#include <set>

namespace vashtel {
namespace {

// The whole game's content, as the build baked it: every scene and template builds, every binding
// names a member of its control with a fitting type, every sprite and font is there, and every
// language has the same texts.
class GameContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterGameTypes();
        ContentBinding::Install();
        Graphics::LoadContent();
        // Every text key is checked in every language only while the languages are loaded.
        Localization::LoadFolder(Content::Path("text"));
    }
};

TEST_F(GameContent, EverySceneAndTemplateBuildsAndBinds) {
    auto errors = ContentLoader::CheckAll();
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(GameContent, EveryLanguageHasTheSameTexts) {
    Localization::LoadFolder(Content::Path("text"));
    auto english = Localization::Keys("en");
    std::set<std::string> expected(english.begin(), english.end());
    for (const char* code : {"es", "fr"}) {
        auto keys = Localization::Keys(code);
        std::set<std::string> actual(keys.begin(), keys.end());
        std::vector<std::string> missing, extra;
        std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(),
                            std::back_inserter(missing));
        std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(), std::back_inserter(extra));
        EXPECT_TRUE(missing.empty()) << code << " lacks " << ::testing::PrintToString(missing);
        EXPECT_TRUE(extra.empty()) << code << " has more than English: " << ::testing::PrintToString(extra);
    }
}

// The baked intro film is one the game's own decoder plays to its end, at the size and pace the bake
// gives it.
TEST_F(GameContent, TheIntroFilmPlaysToItsEnd) {
    VideoDecoder film;
    ASSERT_TRUE(film.Open(Content::Path("video/IntroCinematic.ogv")));
    EXPECT_EQ(film.Width(), 1280);
    EXPECT_EQ(film.Height(), 720);
    EXPECT_DOUBLE_EQ(film.FrameRate(), 30);
    EXPECT_TRUE(film.AdvanceTo(5));
    EXPECT_FALSE(film.AdvanceTo(60));
    EXPECT_TRUE(film.HasEnded());
    EXPECT_GT(film.FramesShown(), 300u);
}

}  // namespace
}  // namespace vashtel
