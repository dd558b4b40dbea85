/*
 * Gives the reward screens their sounds, particle and timeline effects, and entrance tween. The
 * effect and sound helpers accept a missing object or audio service and then do nothing.
 */
#include "lobby/rewards/reward_effects.h"

#include "foundation/audio/audio_manager.h"
#include "platform/animation/timeline.h"
#include "platform/animation/transform_tweens.h"
#include "platform/graphics/particle_system.h"
#include "platform/ui/canvas.h"

namespace vashtel {

void PlaySound(SoundType type) {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(type);
}

void PlayEffect(Object* effect) {
    if (!effect) return;
    // The object is activated before its parts are collected and played; StopEffect goes the other
    // way and hides it last.
    effect->SetActive(true);
    std::vector<ParticleSystem*> particles;
    effect->GetComponentsInChildren(particles);
    for (auto* system : particles) system->Play();
    std::vector<Timeline*> timelines;
    effect->GetComponentsInChildren(timelines);
    for (auto* timeline : timelines) timeline->Play();
}

void StopEffect(Object* effect) {
    if (!effect) return;
    std::vector<ParticleSystem*> particles;
    effect->GetComponentsInChildren(particles, true);
    for (auto* system : particles) system->Stop();
    std::vector<Timeline*> timelines;
    effect->GetComponentsInChildren(timelines, true);
    for (auto* timeline : timelines) timeline->Stop();
    effect->SetActive(false);
}

void RevealReward(Object& panel, Object* reward, float scale) {
    if (auto* group = panel.GetComponent<CanvasGroup>()) {
        group->alpha = 0;
        TweenProperty(*group, "alpha", Value(1.0), 0.5).SetEase(Ease::Linear);
    }
    if (reward) {
        // Tweens left from an earlier entrance would fight over the scale, so they end before it
        // is set to zero.
        Tweens::Kill(*reward);
        reward->Local().scale = {0, 0};
        // OutBack swings a little past the target scale before it settles.
        ScaleTo(*reward, {scale, scale}, 0.5).SetEase(Ease::OutBack);
    }
}

}  // namespace vashtel
