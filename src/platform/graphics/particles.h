#pragma once

#include "platform/core/value.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/sprite.h"

#include <cstdint>
#include <vector>

namespace vashtel {

// One timed burst of an emitter: so many particles at so many seconds after it starts.
struct Burst {
    float time = 0;
    int count = 10;
};

// What an emitter makes: how often, how many at once, how long they live, how they fly and how
// their colour and size change over their lives.
struct EmitterSettings {
    float duration = 1;  // seconds of one cycle
    bool loop = true;
    float rate = 10;  // particles a second
    std::vector<Burst> bursts;
    Vec2 lifetime{1, 1};   // shortest and longest, seconds
    Vec2 speed{1, 2};      // slowest and fastest, units a second
    float direction = 90;  // degrees, counter-clockwise from +x
    float spread = 30;     // degrees either side of the direction
    float radius = 0;      // particles start anywhere in this disc
    Vec2 box{0, 0};        // and anywhere in a box this wide and high around it (weather)
    Vec2 gravity{0, 0};    // units a second a second
    Color startColor, endColor{1, 1, 1, 0};
    float startSize = 0.2f, endSize = 0.2f;  // world units
    float spin = 0;                          // degrees a second, either way at random
    Vec2 startRotation{0, 0};                // degrees at birth, anywhere in this range
    bool alignToVelocity = false;            // the sprite's +x follows the flight (sparks, rain)
    int maxParticles = 500;
    bool worldSpace = true;  // particles stay where they were born when the emitter moves
};

// The simulation of one emitter, without a scene: it spawns, moves and ages particles and draws
// them as quads. A fixed seed makes a run repeat exactly.
class ParticleEmitter {
public:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1, rotation = 0, spin = 0;
    };

    EmitterSettings settings;

    explicit ParticleEmitter(std::uint32_t seed = 1) : random_(seed ? seed : 1) {}
    // Reads its settings from elsewhere (a component that is its own settings) instead of its own.
    void UseSettings(const EmitterSettings* settings) { external_ = settings; }
    const EmitterSettings& Settings() const { return external_ ? *external_ : settings; }

    void Play();
    // Stops emitting; the living particles finish their lives.
    void Stop();
    // Removes every particle at once.
    void Clear();
    bool IsEmitting() const { return emitting_; }
    // Emitting, or still showing particles.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }

    // Moves the simulation on; origin is where the emitter is now.
    void Advance(float seconds, Vec2 origin);
    void Emit(int count, Vec2 origin);

    const std::vector<Particle>& Particles() const { return particles_; }
    // Quads for the living particles, as wide as their size and as tall as the sprite's shape makes
    // them; a local-space emitter passes its offset to place them.
    void Draw(DrawList& list, const DrawState& state, const Sprite* sprite, Vec2 offset = {0, 0}) const;

private:
    float Random01();
    float Range(Vec2 range) { return range.x + (range.y - range.x) * Random01(); }

    std::vector<Particle> particles_;
    const EmitterSettings* external_ = nullptr;
    std::uint32_t random_;
    float time_ = 0;  // within the current cycle
    float owed_ = 0;  // fractional particles from the rate
    std::size_t nextBurst_ = 0;
    bool emitting_ = false;
};

}  // namespace vashtel
