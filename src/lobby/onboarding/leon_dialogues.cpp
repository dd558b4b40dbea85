#include "lobby/onboarding/leon_dialogues.h"

#include "backend/models/scene_manager.h"
#include "platform/device/localization.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"

#include <fmt/format.h>

namespace vashtel {

std::string LeonDialogue::currText() const { return Localization::Get(fmt::format("{}{}", prefix_, currStep + 1)); }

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
    type.Property("currText", static_cast<std::string (Self::*)() const>(&LeonDialogue::currText))
        .Property("text", static_cast<std::string Self::*>(&LeonDialogue::text))
        .Method("NextStep", static_cast<void (Self::*)()>(&LeonDialogue::NextStep));
}

void LeonFirstEncounterDialogueController::End() {
    Scene& scene = Engine::ActiveScene();
    for (const std::string& path : {OnboardingCombat, UICombat}) {
        if (Object* object = path.empty() ? nullptr : scene.Find(path)) {
            object->SetActive(true);
        } else {
            Log::Warning("The first dialogue finds no '{}' to start", path);
        }
    }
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
