/*
 * Checks that a caption bound to a text key follows the current language, and that the content
 * check finds keys without a translation. Both tests draw on two small tables, loaded into the
 * static Localization, and on one set of fixture content.
 */
#include "foundation/binding/content_binding.h"
#include "platform/device/localization.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "project_root.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

class Caption : public Component {
public:
    std::string text;
    int size = 0;
    static void Describe(Type<Caption>& type) {
        type.Property("text", &Caption::text).Property("size", &Caption::size);
    }
};

class LocalizedContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Types::Register<Caption, Component>("Caption");
        Content::SetRoot(ProjectRoot() / "tests/fixtures/localized");
        Engine::SetSceneBuilder(ContentLoader::BuildScene);
        ContentBinding::Install();
        Localization::LoadTable(
            "en", R"({"name": "English", "texts": {"UI_Vault": "Vault", "UI_OnlyEnglish": "Only"}})", "en.json");
        // This table has no UI_OnlyEnglish, which is the one mistake that the check below must
        // find.
        Localization::LoadTable("es", R"({"name": "Español", "texts": {"UI_Vault": "Bóveda"}})", "es.json");
        Localization::SetLanguage("en");
    }
    void TearDown() override {
        Engine::Shutdown();
        Localization::Clear();
    }
};

TEST_F(LocalizedContentTest, TextsFollowTheLanguage) {
    Engine::LoadScene("Texts");
    Engine::Frame(0);
    Caption& title = *Engine::ActiveScene().Find("Title")->GetComponent<Caption>();
    EXPECT_EQ(title.text, "Vault");
    // No frame runs after the switch: the change of language itself must rewrite the caption.
    Localization::SetLanguage("es");
    EXPECT_EQ(title.text, "Bóveda");
}

TEST_F(LocalizedContentTest, TheCheckNamesKeysThatALanguageLacks) {
    std::vector<std::string> mistakes = ContentLoader::CheckAll();
    // Stops the test when the list is empty, since the lines below read mistakes[0].
    ASSERT_EQ(mistakes.size(), 1u);
    EXPECT_NE(mistakes[0].find("scenes/Texts.xml:3"), std::string::npos) << mistakes[0];
    EXPECT_NE(mistakes[0].find("no text 'UI_OnlyEnglish' in Español"), std::string::npos) << mistakes[0];
    // The check reports on Spanish but must leave the current language as it was.
    EXPECT_EQ(Localization::LanguageCode(), "en");
}

}  // namespace
}  // namespace vashtel
