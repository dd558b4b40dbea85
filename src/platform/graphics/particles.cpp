/*
 * Runs a particle simulation in which Advance moves and ages the living, removes the dead and then
 * emits new ones, and Draw works out colour and size from each particle's share of life used.
 * Bursts and the steady rate both create particles through Emit. The order of the Random01 calls
 * is part of a run's result: adding or moving one changes the later particles for the same seed.
 */
#include "platform/graphics/particles.h"

#include "platform/graphics/sprite_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vashtel {

namespace {
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

float ParticleEmitter::Random01() {
    // xorshift32: small, fast, and the same on every machine.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The upper 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return float(random_ >> 8) / float(1 << 24);
}

// Restarts the cycle but keeps the living particles and the random state, so a replay does not
// repeat the first run.
void ParticleEmitter::Play() {
    emitting_ = true;
    time_ = 0;
    owed_ = 0;
    nextBurst_ = 0;
}

void ParticleEmitter::Stop() { emitting_ = false; }

void ParticleEmitter::Clear() { particles_.clear(); }

void ParticleEmitter::Emit(int count, Vec2 origin) {
    const EmitterSettings& settings = Settings();
    constexpr float kDegrees = std::numbers::pi_v<float> / 180;
    // Particles beyond the limit are dropped, not emitted later.
    for (int i = 0; i < count && int(particles_.size()) < settings.maxParticles; ++i) {
        Particle p;
        float angle = (settings.direction + (Random01() * 2 - 1) * settings.spread) * kDegrees;
        float speed = Range(settings.speed);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The square root spreads particles evenly over the disc's area: a quarter of them fall
        // within half the radius, which is a quarter of the area.
        float at = Random01() * 2 * std::numbers::pi_v<float>, distance = std::sqrt(Random01()) * settings.radius;
        p.position = (settings.worldSpace ? origin : Vec2{0, 0}) + Vec2{std::cos(at), std::sin(at)} * distance;
        if (settings.box.x > 0 || settings.box.y > 0) {
            p.position += Vec2{(Random01() - 0.5f) * settings.box.x, (Random01() - 0.5f) * settings.box.y};
        }
        // Draw divides by the life, so it must stay above zero.
        p.life = std::max(0.001f, Range(settings.lifetime));
        p.rotation = Range(settings.startRotation);
        p.spin = settings.spin * (Random01() < 0.5f ? -1.0f : 1.0f);
        particles_.push_back(p);
    }
}

void ParticleEmitter::Advance(float seconds, Vec2 origin) {
    const EmitterSettings& settings = Settings();
    if (seconds <= 0) return;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += settings.gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!emitting_) return;
    float left = seconds;
    // A long step may cross the end of a cycle: each cycle fires its own bursts.
    while (left > 0 && emitting_) {
        // With a duration of 1, a time of 0.75 and 0.5 seconds left, the first step of 0.25 ends
        // the cycle and the second opens the next. A duration of zero or less means one cycle
        // without end.
        float step = std::min(left, settings.duration - time_);
        if (settings.duration <= 0) step = left;
        float end = time_ + step;
        // The list must be in order of time, because a later burst placed first holds back those
        // behind it. A burst at time 0 fires on the first step.
        while (nextBurst_ < settings.bursts.size() && settings.bursts[nextBurst_].time <= end) {
            Emit(settings.bursts[nextBurst_++].count, origin);
        }
        owed_ += settings.rate * step;
        // A rate of 10 over 0.25 seconds owes 2.5 particles: 2 are emitted now and 0.5 is carried
        // over.
        int whole = int(owed_);
        owed_ -= float(whole);
        Emit(whole, origin);
        time_ = end;
        left -= step;
        if (settings.duration > 0 && time_ >= settings.duration) {
            if (!settings.loop) {
                emitting_ = false;
                break;
            }
            time_ = 0;
            nextBurst_ = 0;
        }
        if (step <= 0) break;
    }
}

void ParticleEmitter::Draw(DrawList& list, const DrawState& state, const Sprite* sprite, Vec2 offset) const {
    const EmitterSettings& settings = Settings();
    constexpr float kDegrees = std::numbers::pi_v<float> / 180;
    for (const Particle& p : particles_) {
        float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        float size = settings.startSize + (settings.endSize - settings.startSize) * t;
        float rotation = p.rotation * kDegrees;
        if (settings.alignToVelocity) rotation += std::atan2(p.velocity.y, p.velocity.x);
        float c = std::cos(rotation), s = std::sin(rotation);
        Vec2 at = p.position + (settings.worldSpace ? Vec2{0, 0} : offset);
        // A sprite 2 wide and 1 high at size 0.2 is drawn 0.2 by 0.1; without a usable width the
        // quad is square.
        float height = sprite && sprite->size.x > 0 ? size * sprite->size.y / sprite->size.x : size;
        SpriteQuad quad{.sprite = sprite,
                        .rect = {-size / 2, -height / 2, size, height},
                        .tint = Mix(settings.startColor, settings.endColor, t)};
        quad.matrix[0] = {c, s, 0};
        quad.matrix[1] = {-s, c, 0};
        quad.matrix[2] = {at.x, at.y, 1};
        DrawState particleState = state;
        if (sprite) particleState.texture = sprite->texture;
        AddSimple(list, particleState, quad);
    }
}

}  // namespace vashtel
