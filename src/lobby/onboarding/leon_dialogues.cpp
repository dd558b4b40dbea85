/*
 * Steps through a dialogue whose lines are numbered localization entries. The base class keeps the
 * current step and decides what a tap does; a subclass supplies the key prefix, the number of
 * lines and what End does. The first dialogue switches the fight's objects off in Awake and on
 * again in End, while the second loads the creation scene.
 */
#include "lobby/onboarding/leon_dialogues.h"

#include "backend/models/scene_manager.h"
#include "platform/device/localization.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"

#include <fmt/format.h>

#include <algorithm>

namespace vashtel {

// Steps count from 0 but keys from 1: prefix "Onboarding_Phrase_0_" at step 0 reads
// "Onboarding_Phrase_0_1".
std::string LeonDialogue::currText() const { return Localization::Get(fmt::format("{}{}", prefix_, currStep + 1)); }

// The step is not checked against the number of lines; NextStep keeps within it by its own test.
void LeonDialogue::SetStep(int step) {
    currStep = step;
    Raise();
}

Label* LeonDialogue::TypingLabel() const {
    if (text.empty()) return nullptr;
    Object* object = GetObject().Find(text);
    if (!object) object = GetObject().FindDeep(text);
    return object ? object->GetComponent<Label>() : nullptr;
}

// With two lines, taps on finished text go from step 0 to 1 and then to End. When no label is
// found, nothing counts as typing and a tap moves straight on.
void LeonDialogue::NextStep() {
    if (Label* label = TypingLabel(); label && label->IsTyping()) {
        label->CompleteTyping();
    } else if (currStep < phrases_ - 1) {
        SetStep(currStep + 1);
    } else {
        End();
    }
}

template <class Self>
void LeonDialogue::DescribeDialogue(Type<Self>& type) {
    // The casts turn pointers to LeonDialogue's members into pointers to members of Self, the
    // class being described. The template's body is in this source file, so a dialogue described
    // in another one could not instantiate it.
    type.Property("currText", static_cast<std::string (Self::*)() const>(&LeonDialogue::currText))
        .Property("text", static_cast<std::string Self::*>(&LeonDialogue::text))
        .Method("NextStep", static_cast<void (Self::*)()>(&LeonDialogue::NextStep));
}

std::vector<Object*> LeonFirstEncounterDialogueController::Started() const {
    std::vector<Object*> objects;
    Scene* scene = GetObject().GetScene();
    if (!scene) return objects;
    // Each names one object, or several separated by commas (the interface of a fight has two HUDs).
    std::vector<std::string> paths;
    for (const std::string& names : {OnboardingCombat, UICombat}) {
        std::size_t start = 0;
        // "A,B" gives "A" from 0 to 1, then "B" from 2 to 3, and start 4 ends the loop. Empty
        // parts are dropped, but spaces around a comma stay in the path.
        while (start <= names.size()) {
            std::size_t comma = std::min(names.find(',', start), names.size());
            if (comma > start) paths.push_back(names.substr(start, comma - start));
            start = comma + 1;
        }
    }
    for (const std::string& path : paths) {
        if (Object* object = scene->Find(path)) {
            objects.push_back(object);
        } else {
            Log::Warning("The first dialogue finds no '{}' to start", path);
        }
    }
    return objects;
}

void LeonFirstEncounterDialogueController::Awake() {
    // The fight waits for the welcome: it may not start behind Leon's first words.
    for (Object* object : Started()) object->SetActive(false);
}

void LeonFirstEncounterDialogueController::End() {
    // The paths are resolved afresh, so no object pointers are kept between Awake and End.
    for (Object* object : Started()) object->SetActive(true);
    GetObject().SetActive(false);
}

void LeonFirstEncounterDialogueController::Describe(Type<LeonFirstEncounterDialogueController>& type) {
    using C = LeonFirstEncounterDialogueController;
    DescribeDialogue(type);
    type.Property("player", &C::player)
        .Property("OnboardingCombat", &C::OnboardingCombat)
        .Property("UICombat", &C::UICombat);
}

void LeonSecondEncounterDialogueController::End() { SceneManager::LoadGameScene(Scenes::SC_Creation); }

void LeonSecondEncounterDialogueController::Describe(Type<LeonSecondEncounterDialogueController>& type) {
    DescribeDialogue(type);
}

}  // namespace vashtel
