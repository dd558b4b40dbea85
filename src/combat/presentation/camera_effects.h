#pragma once

#include "combat/presentation/stage_effects.h"
#include "platform/animation/ease.h"
#include "platform/core/value.h"

#include <glm/vec3.hpp>

namespace vashtel {

// A freeze-frame on a landed blow, over the stage's clock: the game slows to a crawl for a moment of
// real time and then runs at the speed it had. One freeze at a time: a blow that lands while a freeze
// holds is not frozen again.
class CameraHitEffect {
public:
    // The step of fixed-rate updates at a time scale of 1.
    static constexpr float kFixedStep = 0.02f;

    float normalStopDuration = 0.1f;
    float normalTimeScaleDuringStop = 0.2f;
    float criticalStopDuration = 0.2f;
    float criticalTimeScaleDuringStop = 0.05f;
    bool isStopHitActive = false;

    explicit CameraHitEffect(HitStop& clock) : clock_(clock) {}

    void OnHit() { StopHit(normalStopDuration, normalTimeScaleDuringStop); }
    void OnCriticalHit() { StopHit(criticalStopDuration, criticalTimeScaleDuringStop); }
    // Moves the freeze on by real time, so that it lasts as long at any speed.
    void Update(float realDt);
    // The step of fixed-rate updates, which follows the time scale in force.
    float FixedDeltaTime() const { return fixedDeltaTime_; }

private:
    void StopHit(float seconds, float scale);
    HitStop& clock_;
    float remaining_ = 0;
    float fixedDeltaTime_ = kFixedStep;
};

// The camera's push-in on a run of hits: each hit of the run narrows the view one step and moves the
// camera toward the middle of the two fighters and closer to them, up to a run of `maxMultiHits`;
// the end of the run opens the view again where the camera stands. The view is given as a field of
// view; an orthographic camera shows it through `OrthographicSize`.
class CameraZoom {
public:
    float maxZoomInFOV = 30;
    float zoomStep = 5;
    float zoomDuration = 0.4f;
    Ease zoomEase = Ease::OutExpo;
    float maxZoomMoveOffset = 2.5f;
    int maxMultiHits = 3;
    // The view and place the camera had when the zoom took it over.
    float initialFOV = 60;
    glm::vec3 initialPosition{0, 0, -10};
    int hitCount = 0;

    // Takes the camera's view and place as they are now.
    void Begin(float fov, glm::vec3 position);
    void OnMultiHit(Vec2 first, Vec2 second);
    void ResetZoom();
    void Update(float dt);

    float FieldOfView() const { return fov_.now; }
    glm::vec3 Position() const { return {x_.now, initialPosition.y, z_.now}; }
    bool IsZooming() const { return fov_.time < fov_.duration || x_.time < x_.duration || z_.time < z_.duration; }
    // The orthographic size that shows as much of the stage as the field of view, for a camera that
    // showed `initialSize` at `initialFOV`.
    float OrthographicSize(float initialSize) const;

private:
    struct Track {
        float from = 0, to = 0, now = 0, time = 0, duration = 0;
        void Start(float target, float seconds);
        void Step(float dt, Ease ease);
    };
    Track fov_{60, 60, 60, 0, 0};
    Track x_, z_{-10, -10, -10, 0, 0};
};

}  // namespace vashtel
