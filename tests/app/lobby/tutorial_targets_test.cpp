#include "app/game.h"
#include "foundation/binding/content_binding.h"
#include "lobby/tutorial/tutor_sequence.h"
#include "lobby/tutorial/tutor_target.h"
#include "lobby/tutorial/tutorial_choice.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>

namespace vashtel {
namespace {

// What the lobby's screens offer a tutorial: each target by name, and whether its object is a button.
struct LobbyTargets {
    std::map<std::string, bool> fixed;
    std::map<std::string, bool> dynamic;

    void Gather(const Object& object) {
        const bool button = object.GetComponent<Button>() != nullptr;
        if (auto* target = object.GetComponent<TutorTarget>()) fixed.emplace(target->targetName, button);
        if (auto* cell = object.GetComponent<TutorDynamicTarget>()) dynamic.emplace(cell->targetName, button);
        for (const auto& child : object.Children()) Gather(*child);
    }

    // A list cell registers as its target name, a dot and its place in the list.
    std::optional<bool> Find(const std::string& name) const {
        if (auto it = fixed.find(name); it != fixed.end()) return it->second;
        const auto dot = name.rfind('.');
        if (dot == std::string::npos || dot + 1 == name.size()) return std::nullopt;
        for (std::size_t i = dot + 1; i < name.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
        if (auto it = dynamic.find(name.substr(0, dot)); it != dynamic.end()) return it->second;
        return std::nullopt;
    }
};

// Every step of every sequence finds its target on the real lobby, and a step that waits for a press
// points at a button: a name that a screen lost would leave the player skipping the lesson.
TEST(TutorialTargets, EveryStepFindsItsTargetOnTheLobbyScreens) {
    RegisterGameTypes();
    ContentBinding::Install();
    Graphics::LoadContent();
    const std::unique_ptr<Object> lobby = ContentLoader::BuildDetached("scenes/SC_Lobby.xml");
    LobbyTargets targets;
    targets.Gather(*lobby);
    ASSERT_FALSE(targets.fixed.empty());

    for (const std::string& id : TutorialIds()) {
        const TutorSequence sequence = TutorSequence::Load(id);
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            const TutorStep& step = sequence.steps[i];
            const std::string& target = StepBase(step).target;
            if (target.empty()) continue;
            SCOPED_TRACE(id + " step " + std::to_string(i + 1) + " " + target);
            const std::optional<bool> button = targets.Find(target);
            ASSERT_TRUE(button.has_value()) << "no screen of the lobby carries this target";
            if (std::holds_alternative<ButtonStep>(step) || std::holds_alternative<ActivateObjetcStep>(step))
                EXPECT_TRUE(*button) << "the step waits for a press of something that is not a button";
        }
    }
}

}  // namespace
}  // namespace vashtel
