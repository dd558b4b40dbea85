#include "platform/graphics/particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vashtel {
namespace {

// Runs an emitter for so long in steps of a sixtieth of a second.
void Simulate(ParticleEmitter& emitter, float seconds, Vec2 origin = {0, 0}) {
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) emitter.Advance(1 / 60.0f, origin);
}

TEST(Particles, RateAndBurstsEmitTheirCounts) {
    struct Case {
        const char* name;
        EmitterSettings settings;
        float seconds;
        std::size_t alive;
    };
    EmitterSettings steady{.rate = 30, .lifetime = {10, 10}};
    EmitterSettings bursts{.duration = 1, .rate = 0, .bursts = {{0, 5}, {0.5f, 7}}, .lifetime = {10, 10}};
    EmitterSettings once = bursts;
    once.loop = false;
    EmitterSettings capped = steady;
    capped.maxParticles = 12;
    EmitterSettings shortLived{.rate = 60, .lifetime = {0.25f, 0.25f}};
    for (const Case& c :
         {Case{"steady", steady, 1, 30}, Case{"bursts each cycle", bursts, 2.2f, 29},
          Case{"bursts once", once, 2.2f, 12}, Case{"capped", capped, 1, 12}, Case{"lives end", shortLived, 2, 15}}) {
        ParticleEmitter emitter;
        emitter.settings = c.settings;
        emitter.Play();
        Simulate(emitter, c.seconds);
        EXPECT_NEAR(double(emitter.Particles().size()), double(c.alive), 1) << c.name;
    }
    // A step longer than a cycle still fires every cycle's bursts.
    ParticleEmitter jump;
    jump.settings = bursts;
    jump.Play();
    jump.Advance(2.2f, {0, 0});
    EXPECT_EQ(jump.Particles().size(), 29u);
}

TEST(Particles, StopLetsParticlesFinishAndClearRemovesThem) {
    ParticleEmitter emitter;
    emitter.settings = {.rate = 20, .lifetime = {0.5f, 0.5f}};
    emitter.Play();
    Simulate(emitter, 1);
    emitter.Stop();
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_TRUE(emitter.IsAlive());
    std::size_t before = emitter.Particles().size();
    Simulate(emitter, 0.25f);
    EXPECT_GT(emitter.Particles().size(), 0u);
    EXPECT_LT(emitter.Particles().size(), before);
    Simulate(emitter, 0.5f);
    EXPECT_FALSE(emitter.IsAlive());

    emitter.Play();
    Simulate(emitter, 0.5f);
    emitter.Clear();
    EXPECT_TRUE(emitter.Particles().empty());
    Simulate(emitter, 0.5f);
    EXPECT_FALSE(emitter.Particles().empty());  // clearing does not stop the emitter
}

TEST(Particles, FlyWithGravityAndChangeColourAndSizeOverLife) {
    ParticleEmitter emitter(7);
    emitter.settings = {.rate = 0,
                        .lifetime = {2, 2},
                        .speed = {4, 4},
                        .direction = 0,
                        .spread = 0,
                        .gravity = {0, -10},
                        .startColor = Color{1, 0, 0, 1},
                        .endColor = Color{0, 0, 1, 0},
                        .startSize = 1,
                        .endSize = 3};
    emitter.Emit(1, {5, 5});
    Simulate(emitter, 1);
    const auto& p = emitter.Particles().front();
    EXPECT_NEAR(p.position.x, 9, 0.01);
    EXPECT_NEAR(p.position.y, 5 - 5, 0.2);  // half of g t squared, stepped
    DrawList list;
    emitter.Draw(list, {}, nullptr);
    const Vertex* v = list.Vertices().data();
    EXPECT_NEAR(v[1].position.x - v[0].position.x, 2, 0.01);  // halfway from size 1 to 3
    std::uint32_t expected = PackColor({0.5f, 0, 0.5f, 0.5f});
    for (int shift = 0; shift < 32; shift += 8) {
        EXPECT_NEAR(int(v[0].color >> shift & 0xFF), int(expected >> shift & 0xFF), 1) << shift;
    }
    // A box spreads the starts over its width and height, around the origin.
    ParticleEmitter rain;
    rain.settings = {.rate = 0, .speed = {0, 0}, .box = {20, 2}};
    rain.Emit(200, {0, 5});
    float left = 0, right = 0, low = 5, high = 5;
    for (const auto& drop : rain.Particles()) {
        left = std::min(left, drop.position.x), right = std::max(right, drop.position.x);
        low = std::min(low, drop.position.y), high = std::max(high, drop.position.y);
    }
    EXPECT_LT(left, -8);
    EXPECT_GT(right, 8);
    EXPECT_GE(low, 4);
    EXPECT_LE(high, 6);
    // A local-space emitter draws its particles around wherever it is now.
    ParticleEmitter local;
    local.settings = {.rate = 0, .speed = {0, 0}, .worldSpace = false};
    local.Emit(1, {5, 5});
    DrawList moved;
    local.Draw(moved, {}, nullptr, {100, 0});
    EXPECT_NEAR(moved.Vertices()[0].position.x, 99.9, 0.01);
}

// A long sprite keeps its shape, and with alignToVelocity its length lies along the flight: a spark
// flying straight up stands upright.
TEST(Particles, QuadsKeepTheSpriteShapeAndCanFollowTheFlight) {
    Sprite spark{.size = {90, 30}};
    for (bool aligned : {false, true}) {
        ParticleEmitter emitter;
        emitter.settings = {.rate = 0, .speed = {1, 1}, .direction = 90, .spread = 0, .startSize = 3, .endSize = 3};
        emitter.settings.alignToVelocity = aligned;
        emitter.Emit(1, {0, 0});
        DrawList list;
        emitter.Draw(list, {}, &spark);
        const Vertex* v = list.Vertices().data();
        // Lower left to lower right, then to the upper right: the quad's two sides.
        Vec2 across = v[1].position - v[0].position, up = v[2].position - v[1].position;
        EXPECT_NEAR(std::hypot(across.x, across.y), 3, 0.01) << aligned;
        EXPECT_NEAR(std::hypot(up.x, up.y), 1, 0.01) << aligned;
        EXPECT_NEAR(std::abs(across.y), aligned ? 3 : 0, 0.01) << aligned;
    }
}

}  // namespace
}  // namespace vashtel
