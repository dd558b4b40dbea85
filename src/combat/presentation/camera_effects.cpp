/*
 * Computes a freeze-frame's timing and a push-in camera's view and position from hits and elapsed
 * time. The zoom runs three independent tracks, for view, x and z: a hit gives each a new target,
 * and Update eases them toward it. Begin has to come before the first hit, because targets are
 * measured from the view and place it stores.
 */
#include "combat/presentation/camera_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vashtel {

void CameraHitEffect::StopHit(float seconds, float scale) {
    if (isStopHitActive) return;
    isStopHitActive = true;
    remaining_ = seconds;
    // The clock keeps the speed in force and gives it back when the freeze ends.
    clock_.Stop(seconds, scale);
    fixedDeltaTime_ = clock_.Scale() * kFixedStep;
}

void CameraHitEffect::Update(float realDt) {
    if (!isStopHitActive) return;
    remaining_ -= realDt;
    if (remaining_ > 0) return;
    remaining_ = 0;
    isStopHitActive = false;
    fixedDeltaTime_ = clock_.Scale() * kFixedStep;
}

void CameraZoom::Track::Start(float target, float seconds) {
    from = now;
    to = target;
    time = 0;
    duration = seconds;
    // With no duration the value jumps here, since Step returns at once for a finished track and
    // never divides by zero.
    if (seconds <= 0) now = target;
}

void CameraZoom::Track::Step(float dt, Ease ease) {
    if (time >= duration) return;
    time = std::min(duration, time + dt);
    // The last step lands exactly on the target, whatever the ease returns at its end.
    now = time >= duration ? to : from + (to - from) * Evaluate(ease, time / duration);
}

void CameraZoom::Begin(float fov, glm::vec3 position) {
    initialFOV = fov;
    initialPosition = position;
    hitCount = 0;
    fov_ = {fov, fov, fov, 0, 0};
    x_ = {position.x, position.x, position.x, 0, 0};
    z_ = {position.z, position.z, position.z, 0, 0};
}

void CameraZoom::OnMultiHit(Vec2 first, Vec2 second) {
    hitCount = std::min(hitCount + 1, maxMultiHits);
    // From a view of 60 with a step of 5, three hits aim at 55, 50 and 45; maxZoomInFOV is the
    // floor.
    fov_.Start(std::max(maxZoomInFOV, initialFOV - zoomStep * static_cast<float>(hitCount)), zoomDuration);
    x_.Start((first.x + second.x) / 2, zoomDuration);
    const float closeness =
        maxMultiHits > 0 ? std::clamp(static_cast<float>(hitCount) / static_cast<float>(maxMultiHits), 0.0f, 1.0f) : 1;
    z_.Start(initialPosition.z - maxZoomMoveOffset * closeness, zoomDuration);
}

void CameraZoom::ResetZoom() {
    hitCount = 0;
    fov_.Start(initialFOV, zoomDuration);
    // The camera stays where the run took it; only the view opens again.
    x_.Start(x_.now, 0);
    // A zero-length track to its own position cancels a move still under way.
    z_.Start(z_.now, 0);
}

void CameraZoom::Update(float dt) {
    fov_.Step(dt, zoomEase);
    x_.Step(dt, zoomEase);
    z_.Step(dt, zoomEase);
}

float CameraZoom::OrthographicSize(float initialSize) const {
    // Turns a full angle in degrees into half of it in radians. A size of 5 at a view of 60
    // becomes about 3.59 at 45, from 5 * tan(22.5°) / tan(30°).
    constexpr float kHalfRadians = std::numbers::pi_v<float> / 360;
    const float base = std::tan(initialFOV * kHalfRadians);
    return base > 0 ? initialSize * std::tan(fov_.now * kHalfRadians) / base : initialSize;
}

}  // namespace vashtel
