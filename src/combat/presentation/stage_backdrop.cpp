/*
 * Switches a combat's backdrop and weather objects on and off and fades the alpha of two veil
 * sprites. The manager's Start hides both backdrops, activates the one that suits the last battle
 * and keeps a pointer to its controller. Later calls for the dramatic effect go to that controller
 * alone, which fades its two veils up to their set values or back to 0. Veils and weather objects
 * are looked up by name at each use, and one that is not found is skipped.
 */
#include "combat/presentation/stage_backdrop.h"

#include "backend/records/combat_record.h"
#include "foundation/audio/audio_manager.h"
#include "platform/animation/value_tween.h"
#include "platform/core/random.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/scene/object.h"

namespace vashtel {

std::function<int()>& CombatEnvironmentController::WeatherDraw() {
    // The game's own source: a new sky each scene for a player, the same skies again in a seeded run.
    static std::function<int()> draw = [] { return Random::Range(0, 3); };
    return draw;
}

void CombatEnvironmentController::Describe(Type<CombatEnvironmentController>& type) {
    using E = CombatEnvironmentController;
    type.Property("BGDarkness", &E::BGDarkness)
        .Property("MGDarkness", &E::MGDarkness)
        .Property("BGDarknessFadeDuration", &E::BGDarknessFadeDuration)
        .Property("MGDarknessFadeDuration", &E::MGDarknessFadeDuration)
        .Property("BGDarknessFadeValue", &E::BGDarknessFadeValue)
        .Property("MGDarknessFadeValue", &E::MGDarknessFadeValue)
        .Property("particleA", &E::particleA)
        .Property("particleB", &E::particleB);
}

void CombatEnvironmentController::Start() {
    // The field starts at -1, so a weather set before Start is kept and the draw is not used up.
    if (weather_ < 0) SetWeather(WeatherDraw()());
}

void CombatEnvironmentController::SetWeather(int weather) {
    weather_ = weather;
    // Both objects are set on each call, so going from 1 to 2 turns the first off as the second
    // comes on, and 0 turns off both.
    if (Object* a = GetObject().FindDeep(particleA)) a->SetActive(weather == 1);
    if (Object* b = GetObject().FindDeep(particleB)) b->SetActive(weather == 2);
    if (weather != 1 && weather != 2) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayAmbienceRain();
}

// Gives null for an empty name, a missing object or an object without a sprite, so callers must
// check the result.
SpriteRenderer* CombatEnvironmentController::Veil(const std::string& name) {
    Object* veil = name.empty() ? nullptr : GetObject().FindDeep(name);
    return veil ? veil->GetComponent<SpriteRenderer>() : nullptr;
}

float CombatEnvironmentController::Darkness(bool background) {
    SpriteRenderer* veil = Veil(background ? BGDarkness : MGDarkness);
    return veil ? veil->color.a : 0;
}

void CombatEnvironmentController::Fade(const std::string& name, float to, float seconds) {
    SpriteRenderer* veil = Veil(name);
    if (!veil) return;
    // A new fade takes over from wherever the last one has got to.
    Tweens::Kill(*veil);
    // The tween runs on after this call, so its callbacks hold a handle and do nothing to a veil
    // that has gone.
    Handle<SpriteRenderer> target(veil);
    Tweens::Make<ValueTween<float>>([target] { return target ? target->color.a : 0.0f; },
                                    [target](float alpha) {
                                        if (target) target->color.a = alpha;
                                    },
                                    to, seconds)
        .SetTarget(*veil);
}

void CombatEnvironmentController::ShowDramaticEffect() {
    Fade(BGDarkness, BGDarknessFadeValue, BGDarknessFadeDuration);
    Fade(MGDarkness, MGDarknessFadeValue, MGDarknessFadeDuration);
}

void CombatEnvironmentController::HideDramaticEffect() {
    Fade(BGDarkness, 0, BGDarknessFadeDuration);
    Fade(MGDarkness, 0, MGDarknessFadeDuration);
}

void CombatBackgroundManager::Describe(Type<CombatBackgroundManager>& type) {
    type.Property("defaultBackground", &CombatBackgroundManager::defaultBackground)
        .Property("leagueBackground", &CombatBackgroundManager::leagueBackground);
}

void CombatBackgroundManager::Awake() { instance_ = Handle<CombatBackgroundManager>(this); }

void CombatBackgroundManager::Start() {
    // With no last battle at hand the condition is false and the default backdrop is shown.
    const auto& battle = BattleNetworkResult::lastBattle;
    SetBackground(battle && battle->GameMode == GameMode::LeagueMatch);
}

void CombatBackgroundManager::SetBackground(bool league) {
    Object* quick = GetObject().Top().FindDeep(defaultBackground);
    Object* bamboo = GetObject().Top().FindDeep(leagueBackground);
    // Both are hidden first, so a second call with the other value never leaves two showing. If
    // the chosen one is not found, currBackground is null and the dramatic effect calls do
    // nothing.
    if (quick) quick->SetActive(false);
    if (bamboo) bamboo->SetActive(false);
    Object* shown = league ? bamboo : quick;
    currBackground = shown ? shown->GetComponent<CombatEnvironmentController>() : nullptr;
    if (shown) shown->SetActive(true);
}

void CombatBackgroundManager::ShowDramaticEffect() {
    if (currBackground) currBackground->ShowDramaticEffect();
}

void CombatBackgroundManager::HideDramaticEffect() {
    if (currBackground) currBackground->HideDramaticEffect();
}

}  // namespace vashtel
