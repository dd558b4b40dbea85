/*
 * Connects the buttons over the fight to its end, its speed, its log and the screens that follow.
 * One component hides the continue button at the start and shows it when the visualizer reports
 * the end; the other answers the clicks. Opening the log silences effects and ambience and slows
 * the fight to a stop through the shared time ramp, which also bends the music's pitch.
 */
#include "combat/presentation/combat_controls.h"

#include "backend/models/scene_manager.h"
#include "combat/presentation/combat_log_popup.h"
#include "combat/presentation/combat_scene_controller.h"
#include "combat/presentation/combat_stage.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/navigation/show_behaviour.h"
#include "foundation/widgets/small_widgets.h"
#include "platform/animation/value_tween.h"
#include "platform/device/localization.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/object.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_system.h"

#include <fmt/format.h>

#include <algorithm>

namespace vashtel {

namespace {

// The one ramp of the combat's time; a new one takes over from where the last has got to.
Handle<Tween>& Ramp() {
    static Handle<Tween> ramp;
    return ramp;
}

}  // namespace

void UICombat::Describe(Type<UICombat>& type) {
    type.Property("onClickContinueButton", &UICombat::onClickContinueButton)
        .Property("settingsButton", &UICombat::settingsButton);
}

// Searches from the top of the tree, so the named button may lie outside this object. An empty
// name means the scene has no such button.
Object* UICombat::Named(const std::string& name) const {
    return name.empty() ? nullptr : GetObject().Top().FindDeep(name);
}

void UICombat::Awake() { instance_ = Handle<UICombat>(this); }

void UICombat::Start() {
    if (Object* next = Named(onClickContinueButton)) next->SetActive(false);
    bool replay = false;
    try {
        // A scene lookup that throws out_of_range counts as no replay, so the settings button
        // stays hidden.
        replay = SceneManager::CurrentSceneName() == Scenes::SC_Combat_Replay;
    } catch (const std::out_of_range&) {
    }
    if (Object* settings = Named(settingsButton)) settings->SetActive(replay);
}

void UICombat::Update() {
    // The visualizer exists once playback starts, after the opening: listen from then on.
    if (listening_) return;
    auto* manager = GameManager::Instance();
    CombatVisualizer* visualizer = manager && manager->Stage() ? manager->Stage()->Visualizer() : nullptr;
    if (!visualizer || !visualizer->Char1()) return;
    // Set before connecting, and tested first in each Update, so the finish signal is connected
    // only once.
    listening_ = true;
    connections_ +=
        visualizer->OnFinishBattle.Connect([this](const std::string& winner) { InstanceOnOnFinishBattle(winner); });
}

void UICombat::InstanceOnOnFinishBattle(const std::string&) {
    if (Object* next = Named(onClickContinueButton)) next->SetActive(true);
}

void UICombatButtons::Describe(Type<UICombatButtons>& type) {
    using B = UICombatButtons;
    type.Property("logCanvasGroup", &B::logCanvasGroup)
        .Property("speedText", &B::speedText)
        .Method("OnChangeSpeed", &B::OnChangeSpeed)
        .Method("OnConfig", &B::OnConfig)
        .Method("OnClickOnContinue", &B::OnClickOnContinue)
        .Method("OnClickOnContinueOnCombatRepeat", &B::OnClickOnContinueOnCombatRepeat)
        .Method("OnClickLog", &B::OnClickLog);
}

void UICombatButtons::CheckInstance() {
    if (!model_) model_ = &Settings::Instance();
}

// Shows the speed from the settings, such as x2, not the time scale in force, so the text holds
// still while a ramp runs.
std::string UICombatButtons::speedText() const { return fmt::format("x{}", Settings::Instance().GameSpeed()); }

void UICombatButtons::OnChangeSpeed() {
    if (auto* manager = GameManager::Instance()) manager->ChangeSpeed();
}

void UICombatButtons::OnConfig() {
    if (auto* root = RootShowBehaviour::Instance()) root->Show("Settings", false);
}

// Goes on from the last battle by its mode, and does nothing when none is stored.
void UICombatButtons::OnClickOnContinue() {
    const auto& battle = BattleNetworkResult::lastBattle;
    if (!battle) return;
    auto* root = RootShowBehaviour::Instance();
    switch (battle->GameMode) {
        case GameMode::QuickMatch:
        case GameMode::LeagueMatch:
            // Without a root to show the end screen, the buttons stay active; hiding them would
            // leave the player with no way on.
            if (!root) return;
            root->Show(battle->GameMode == GameMode::QuickMatch ? "QuickEnd" : "LeagueEnd", false);
            // The end screen is the fight's last word: the stage's buttons step aside for it.
            GetObject().SetActive(false);
            break;
        case GameMode::FriendlyMatch: SceneManager::LoadGameScene(Scenes::SC_Lobby); break;
    }
}

void UICombatButtons::OnClickOnContinueOnCombatRepeat() { SceneManager::LoadGameScene(Scenes::SC_Lobby); }

void UICombatButtons::OnClickLog() {
    if (Object* overlay = GetObject().Top().FindDeep(logCanvasGroup)) {
        overlay->SetActive(true);
        if (auto* popup = overlay->GetComponent<UICombatLogPopUp>()) popup->Show();
    }
    if (auto* audio = AudioManager::Instance()) {
        audio->SetSFXVolume(0);
        audio->SetAmbienceVolume(0);
    }
    // Sounds are cut at once, but the fight eases to a stop behind the log.
    RampCombatTime(0, true);
}

// Moves the fight's time scale to the target over 0.75 seconds, starting from its present value,
// so a ramp interrupted halfway turns without a jump.
void RampCombatTime(float target, bool opening) {
    auto* manager = GameManager::Instance();
    if (!manager) return;
    // Two ramps alive together would write different scales to the same manager.
    if (Tween* running = Ramp().Get()) running->Kill();
    // The tween can outlast the manager, so both callbacks go through a handle and test it instead
    // of holding the pointer.
    Handle<GameManager> owner(manager);
    auto& tween = Tweens::Make<ValueTween<float>>([owner] { return owner ? owner->TimeScale() : 0.0f; },
                                                  [owner](float scale) {
                                                      if (!owner) return;
                                                      owner->SetTimeScale(scale);
                                                      if (auto* audio = AudioManager::Instance())
                                                          audio->musicPitch(std::clamp(scale, 0.0f, 1.0f));
                                                  },
                                                  target, 0.75);
    // The ramp runs on unscaled time: on the fight's own time it would stall as the scale neared 0
    // and could not climb back from 0. Opening brakes hard and then settles; the other way starts
    // gently and gathers speed.
    tween.SetEase(opening ? Ease::OutQuad : Ease::InQuad).SetUnscaled().SetTarget(*manager);
    Ramp() = Handle<Tween>(&tween);
}

}  // namespace vashtel
