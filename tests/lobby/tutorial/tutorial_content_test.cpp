/*
 * Loads the project's own tutorial sequences and checks their steps against the localized texts,
 * then feeds small broken sequences to the parser and checks its errors. The first test starts
 * from the ids the choice knows, so an id without a playable sequence or a translated text fails
 * here. The second takes its JSON from literals and passes a file name that only has to come back
 * in the error.
 */
#include "lobby/tutorial/tutor_sequence.h"
#include "lobby/tutorial/tutorial_choice.h"
#include "platform/device/localization.h"
#include "platform/scene/content.h"
#include "project_root.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace vashtel {
namespace {

// Every tutorial the choice can make has its steps, each step can play, and each text is written in
// every language.
TEST(TutorialContent, EveryTutorialLoadsAndSpeaksEveryLanguage) {
    // The content root and the texts are static state, so both are set before the first Load and
    // Has.
    Content::SetRoot(ProjectRoot() / "content");
    Localization::LoadFolder(ProjectRoot() / "content/text");
    for (const std::string& id : TutorialIds()) {
        SCOPED_TRACE(id);
        const TutorSequence sequence = TutorSequence::Load(id);
        ASSERT_FALSE(sequence.steps.empty());
        bool pressesSomething = false;
        for (const TutorStep& step : sequence.steps) {
            const bool needsTarget = std::holds_alternative<ButtonStep>(step) ||
                                     std::holds_alternative<AreaStep>(step) ||
                                     std::holds_alternative<ActivateObjetcStep>(step);
            if (needsTarget) EXPECT_FALSE(StepBase(step).target.empty()) << StepKind(step);
            pressesSomething |= std::holds_alternative<ButtonStep>(step);
            std::string key;
            // get_if gives null for other kinds of step, so the key stays empty for a step without
            // text and the language check is skipped.
            if (auto* text = std::get_if<TextStep>(&step)) key = text->localizationKey;
            if (auto* mentor = std::get_if<NPCTextStep>(&step)) key = mentor->localizationKey;
            if (key.empty()) continue;
            for (const char* language : {"en", "es", "fr"}) {
                Localization::SetLanguage(language);
                // The sequences store keys without their group, so a key "X" is looked up as
                // "Tutorial/X".
                EXPECT_TRUE(Localization::Has("Tutorial/" + key)) << key << " in " << language;
            }
        }
        EXPECT_TRUE(pressesSomething);
    }
    Localization::Clear();
}

TEST(TutorialContent, AMistakeInASequenceNamesItsFileAndStep) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Steps are counted from 1 in the messages, so the JumpStep at index 1 is reported as step 2.
    // Each expected text is only a fragment of the message.
    const Case cases[] = {
        {R"({"steps": [{"kind": "WaitStep"}, {"kind": "JumpStep"}]})", "step 2 has an unknown kind"},
        {R"({"steps": [{"kind": "ButtonStep", "taget": "Play"}]})", "no field \"taget\""},
        {R"({"steps": [{"kind": "TextStep", "rect": {"w": 3}}]})", "rect has no field \"w\""},
        {R"({"steps": [{"kind": "WaitStep", "seconds": "long"}]})", "step 1"},
        {R"({"stops": []})", "steps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            TutorSequence::Parse(c.json, "tutorials/Broken.json");
            // This is reached only when Parse did not throw. ADD_FAILURE does not leave the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "parsed";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), "tutorials/Broken.json");
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace vashtel
