/*
 * Shows and hides named scene objects when one of three toggles is called. Two flags remember
 * whether the fighter's layer and the detailed stats are shown, while the additional stats read
 * their state from the object itself. Lookups go through Find, and Reveal applies a state to a
 * layer's canvas group.
 */
#include "lobby/screens/main_screen_fighter.h"

#include "platform/core/log.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace vashtel {

Object* MainScreenFighterController::Find(const std::string& name) const {
    Object* found = GetObject().Top().FindDeep(name);
    if (!found) Log::Warning("[ZVQ] MainScreenFighterController: no object {}", name);
    return found;
}

void MainScreenFighterController::Reveal(const std::string& name, bool visible) const {
    Object* layer = Find(name);
    if (!layer) return;
    auto* group = layer->GetComponent<CanvasGroup>();
    if (!group) group = &layer->AddComponent<CanvasGroup>();
    // Alpha alone would leave an invisible layer that still takes taps, so the three values change
    // together.
    group->alpha = visible ? 1.0f : 0.0f;
    group->interactable = visible;
    group->blocksRaycasts = visible;
}

void MainScreenFighterController::ToggleFighterCanvas() {
    // The main layer comes back exactly when the fighter's layer goes.
    Reveal(mainScreenCanvas, fighterVisible);
    // Starting from false, the main layer gets false, the flag turns true and the fighter's layer
    // gets true; the flip must stay between the two calls.
    fighterVisible = !fighterVisible;
    Reveal(fighterCanvas, fighterVisible);
}

void MainScreenFighterController::ToggleDetailedStatsVisible() {
    detailedStatsVisible = !detailedStatsVisible;
    Reveal(detailedStatsCanvas, detailedStatsVisible);
}

void MainScreenFighterController::ToggleAdditionalStatsVisible() {
    // The hierarchy state counts: under an inactive parent it reads false, and the object is set
    // active.
    if (Object* stats = Find(additionalStatsCanvas)) stats->SetActive(!stats->IsActiveInHierarchy());
}

void MainScreenFighterController::Describe(Type<MainScreenFighterController>& type) {
    using C = MainScreenFighterController;
    type.Property("mainScreenCanvas", &C::mainScreenCanvas)
        .Property("fighterCanvas", &C::fighterCanvas)
        .Property("detailedStatsCanvas", &C::detailedStatsCanvas)
        .Property("additionalStatsCanvas", &C::additionalStatsCanvas)
        .Property("detailedStatsVisible", &C::detailedStatsVisible)
        .Property("fighterVisible", &C::fighterVisible)
        .Method("ToggleFighterCanvas", &C::ToggleFighterCanvas)
        .Method("ToggleDetailedStatsVisible", &C::ToggleDetailedStatsVisible)
        .Method("ToggleAdditionalStatsVisible", &C::ToggleAdditionalStatsVisible);
}

}  // namespace vashtel
