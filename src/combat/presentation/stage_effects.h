#pragma once

#include "platform/core/handle.h"
#include "platform/core/value.h"

#include <cstdint>
#include <vector>

namespace vashtel {

// One shake preset: how long, how far, whether the game freezes for a moment first, and whether the
// camera jumps at random or sways in a steady pattern (`frequency` radians a second of game time);
// the camera also tilts by up to `rotationalAmplitude` degrees.
struct CameraShakeConfig {
    float duration = 0.3f;
    float amplitude = 0.1f;
    bool decayOverTime = true;
    bool useHitStop = false;
    float hitStopDuration = 0.06f;
    float frequency = 10;
    float rotationalAmplitude = 0.1f;
    bool useRandomShake = true;
};

// The shakes of the combat camera. Shakes add up around one rest pose, noted when none is running,
// so that shakes which overlap never leave the camera displaced: once the last one ends the offset
// is exactly zero. The stage that owns it makes it the one that others reach when the stage wakes.
class CameraShake : public Trackable {
public:
    static const CameraShakeConfig low, medium, hard;

    // The shake of the stage in use, none once that stage has gone.
    static CameraShake* Instance() { return instance_.Get(); }
    void Awake() { instance_ = Handle<CameraShake>(this); }

    void Start(const CameraShakeConfig& config);
    // Moves the shakes on by the frame's game time.
    void Update(float dt);
    void StopShake() {
        shakes_.clear();
        offset_ = {0, 0};
        rotation_ = 0;
    }
    Vec2 Offset() const { return offset_; }
    // The tilt of the camera, in degrees.
    float Rotation() const { return rotation_; }
    bool IsShaking() const { return !shakes_.empty(); }

private:
    struct Running {
        CameraShakeConfig config;
        float elapsed = 0;
    };
    std::vector<Running> shakes_;
    Vec2 offset_{0, 0};
    float rotation_ = 0;
    // The game time the shakes have run, which the steady pattern follows.
    float time_ = 0;
    std::uint32_t noise_ = 0x2545F491u;
    static inline Handle<CameraShake> instance_;
};

// Freezes of the game on heavy blows. Freezes that overlap share one saved speed, the speed in force
// before the first of them (or set while they run), and give it back when the last one ends.
class HitStop : public Trackable {
public:
    // Slows the game to scale for seconds of real time.
    void Stop(float seconds, float scale);
    // The speed the game should run at when no freeze holds; a change during a freeze waits for its end.
    void SetSpeed(float speed);
    // Moves the freezes on by real time; returns the time scale now in force.
    float Update(float realDt);
    float Scale() const { return remaining_ > 0 ? scale_ : speed_; }
    bool IsStopped() const { return remaining_ > 0; }

private:
    float speed_ = 1;
    float scale_ = 1;
    float remaining_ = 0;
};

// Where the combat camera leans: toward the side the attacker runs to, and back to the middle when the
// fighters go home. The targets are absolute, so that moves in a row never add up. It also starts the
// shakes of the blows on its camera's shake, with the freeze of a preset that asks for one. The
// playback and the fighters reach the one of the stage in use.
class CameraController : public Trackable {
public:
    float moveDuration = 1;
    float moveDistance = 2;
    // The shake of the same camera, and the clock that a freezing preset stops.
    Handle<CameraShake> cameraShake;
    Handle<HitStop> hitStop;

    // The camera of the stage in use, none once that stage has gone.
    static CameraController* Instance() { return instance_.Get(); }
    // Takes the shake in use when none was given, and becomes the camera that others reach.
    void Awake();

    void MoveCameraLeft() { MoveTo(-moveDistance, true); }
    void MoveCameraRight() { MoveTo(moveDistance, true); }
    void ResetCameraPosition() { MoveTo(0, false); }
    // Back in the middle at once, as a fight begins.
    void Reset() { x_ = from_ = to_ = time_ = 0; }
    void Update(float dt);
    float X() const { return x_; }
    float Target() const { return to_; }

    void StartShakeLow() { Shake(CameraShake::low); }
    void StartShakeMedium() { Shake(CameraShake::medium); }
    void StartShakeHard() { Shake(CameraShake::hard); }

private:
    void MoveTo(float x, bool eased);
    void Shake(const CameraShakeConfig& preset);
    float x_ = 0, from_ = 0, to_ = 0, time_ = 0;
    bool eased_ = false;
    bool missingShakeTold_ = false;
    static inline Handle<CameraController> instance_;
};

}  // namespace vashtel
