/*
 * Registers the onboarding's components under their class names. The base named beside each class
 * differs: the dialogues use BaseControlModel<>, the example fight, spotlight and film use
 * Component, and the video image uses Graphic.
 */
#include "lobby/onboarding/example_combat.h"
#include "lobby/onboarding/leon_dialogues.h"
#include "lobby/onboarding/play_video_once.h"
#include "lobby/onboarding/spotlight.h"
#include "platform/ui/graphic.h"

namespace vashtel {

void RegisterOnboardingTypes() {
    Types::Register<LeonFirstEncounterDialogueController, BaseControlModel<>>("LeonFirstEncounterDialogueController");
    Types::Register<LeonSecondEncounterDialogueController, BaseControlModel<>>("LeonSecondEncounterDialogueController");
    Types::Register<UIShowExampleCombat, Component>("UIShowExampleCombat");
    Types::Register<SpotlightController, Component>("SpotlightController");
    Types::Register<PlayVideoOnce, Component>("PlayVideoOnce");
    Types::Register<UIVideoImage, Graphic>("UIVideoImage");
}

}  // namespace vashtel
