/*
 * Works out the camera's shake offset, tilt and sideways lean, and the game's time scale, from
 * timers that the caller moves on. A blow enters through CameraController::Shake, which may start
 * a freeze on HitStop and then adds a shake to CameraShake. The freeze counts real time, so it
 * ends however slow the game runs.
 */
#include "combat/presentation/stage_effects.h"

#include "platform/core/log.h"

#include <algorithm>
#include <cmath>

namespace vashtel {

const CameraShakeConfig CameraShake::low{0.18f, 0.06f, true, false, 0};
const CameraShakeConfig CameraShake::medium{0.3f, 0.14f, true, true, 0.08f};
const CameraShakeConfig CameraShake::hard{0.45f, 0.24f, true, true, 0.12f};

void CameraShake::Start(const CameraShakeConfig& config) { shakes_.push_back({config, 0}); }

void CameraShake::Update(float dt) {
    offset_ = {0, 0};
    rotation_ = 0;
    time_ += dt;
    for (Running& shake : shakes_) shake.elapsed += dt;
    // Finished shakes go before the sums below, so the decay stays above 0 and a zero duration is
    // never divided by.
    std::erase_if(shakes_, [](const Running& shake) { return shake.elapsed >= shake.config.duration; });
    auto draw = [this] {
        // A small generator of its own, so that shaking never disturbs the game's draws.
        noise_ ^= noise_ << 13;
        noise_ ^= noise_ >> 17;
        noise_ ^= noise_ << 5;
        // Maps the low 16 bits to -1 to 1: 0 gives -1, and 65535 gives 2 - 1 = 1.
        return static_cast<float>(noise_ & 0xFFFF) / 32767.5f - 1.0f;
    };
    for (const Running& shake : shakes_) {
        const float decay = shake.config.decayOverTime ? 1 - shake.elapsed / shake.config.duration : 1;
        const float reach = shake.config.amplitude * decay;
        if (shake.config.useRandomShake) {
            offset_.x += draw() * reach;
            offset_.y += draw() * reach;
        } else {
            offset_.x += reach * std::sin(time_ * shake.config.frequency);
            offset_.y += reach * std::cos(time_ * shake.config.frequency);
        }
        rotation_ += draw() * shake.config.rotationalAmplitude * decay;
    }
}

void CameraController::MoveTo(float x, bool eased) {
    // Starts from where the camera is now, so a change of target midway causes no jump.
    from_ = x_;
    to_ = x;
    time_ = 0;
    eased_ = eased;
}

void CameraController::Update(float dt) {
    if (x_ == to_) return;
    time_ = std::min(moveDuration, time_ + dt);
    const float t = moveDuration > 0 ? time_ / moveDuration : 1;
    // Eases in and out: t of 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875.
    const float k = eased_ ? (t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t)) : t;
    // The end value is assigned, not computed, so the equality test at the top stops the move.
    x_ = t >= 1 ? to_ : from_ + (to_ - from_) * k;
}

void CameraController::Awake() {
    if (!cameraShake) cameraShake = CameraShake::Instance();
    instance_ = Handle<CameraController>(this);
}

void CameraController::Shake(const CameraShakeConfig& preset) {
    if (!cameraShake) cameraShake = CameraShake::Instance();
    if (!cameraShake) {
        // A scene without a shake on its camera is a fault of the scene; it is told once.
        if (!missingShakeTold_) Log::Error("[ZVQ] CameraController: the camera has no shake");
        missingShakeTold_ = true;
        return;
    }
    if (preset.useHitStop && hitStop) hitStop->Stop(preset.hitStopDuration, 0.1f);
    cameraShake->Start(preset);
}

void HitStop::Stop(float seconds, float scale) {
    // The deepest and longest of overlapping freezes holds; the saved speed stays the one from before.
    scale_ = remaining_ > 0 ? std::min(scale_, scale) : scale;
    remaining_ = std::max(remaining_, seconds);
}

void HitStop::SetSpeed(float speed) { speed_ = speed; }

float HitStop::Update(float realDt) {
    if (remaining_ > 0) remaining_ = std::max(0.0f, remaining_ - realDt);
    return Scale();
}

}  // namespace vashtel
