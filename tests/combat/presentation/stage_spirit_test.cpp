/*
 * Drives spirits by hand, one 1/60 s frame at a time, and judges them by what they report: step
 * names, effect names, hits and finish callbacks, besides the state of their projectiles. Where a
 * test gives a spirit its own effect steps, it fills vfxSteps before InitializeSpirit and connects
 * its listeners before the attack starts. The last test needs no spirit and places one skill
 * effect between two fighters.
 */
#include "combat/presentation/stage_spirit.h"
#include "combat/presentation/stage_fighter.h"
#include "combat/presentation/stage_fighter_effects.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

TEST(StageSpirit, EachSpeciesBindsItsHandlersAndOnlyTheHeavyOnesShakeTheGround) {
    struct Case {
        const char* name;
        bool heavy;
    } cases[] = {{"goblin", false}, {"golem", true},  {"harpy", false}, {"jinn", false},
                 {"oni", true},     {"tengu", false}, {"troll", true}};
    for (const Case& c : cases) {
        auto spirit = SpiritBehaviour::Create(c.name, nullptr);
        spirit->InitializeSpirit({}, {});
        std::vector<std::string> steps;
        Connection step = spirit->OnStep.Connect([&](const std::string& name) { steps.push_back(name); });
        EXPECT_TRUE(spirit->eventActions.contains("Attack")) << c.name;
        EXPECT_EQ(spirit->eventActions.contains("Stomp"), c.heavy) << c.name;
        // Handlers are called straight from the map, so no animation has to play. Looking them up
        // with find leaves the map unchanged for a light species, where operator[] would insert an
        // empty handler.
        for (const char* event : {"Stomp", "StepLeft", "StepRight"}) {
            if (auto handler = spirit->eventActions.find(event); handler != spirit->eventActions.end())
                handler->second("");
        }
        const std::vector<std::string> expected =
            c.heavy ? std::vector<std::string>{"Stomp", "StepLeft", "StepRight"} : std::vector<std::string>{};
        EXPECT_EQ(steps, expected) << c.name;
    }
    EXPECT_TRUE(dynamic_cast<GolemSpiritBehaviour*>(SpiritBehaviour::Create("golem", nullptr).get()));
    EXPECT_TRUE(dynamic_cast<TenguSpiritBehaviour*>(SpiritBehaviour::Create("tengu", nullptr).get()));
}

TEST(StageSpirit, ARangedAttackEndsWhenItsLastProjectileLandsAndEachArcsAtLeastItsLeastHeight) {
    SpiritBehaviour spirit("jinn", nullptr);
    spirit.Melee = false;
    // One step with three moving effects, hence the three projectiles expected below.
    spirit.vfxSteps = {{"Attack",
                        {{"Trail", {0, 0}, ProjectileMovement{}},
                         {"Trail", {0, 0.5f}, ProjectileMovement{}},
                         {"Trail", {0, 1}, ProjectileMovement{}}},
                        0}};
    spirit.InitializeSpirit({}, {});
    spirit.SetPosition(-2);
    int finished = 0, bursts = 0;
    // The comparison adds 1 for a hit burst and 0 for other effects sent through the same signal.
    Connection effect = spirit.OnEffect.Connect([&](const std::string& name, Vec2) { bursts += name == "EffectHit"; });
    spirit.ShowAttackDistanceVFX({3, 1.2f}, [&] { ++finished; });
    ASSERT_EQ(spirit.Projectiles().size(), 3u);
    for (const ProjectileMovement* shot : spirit.Projectiles()) {
        EXPECT_GE(shot->Height(), shot->minHeight);
        EXPECT_GE(shot->duration, 0.75f);
        EXPECT_LE(shot->duration, 0.9f);
        // The spirit stands at -2 and aims at 3, so the shots must head right from the start.
        EXPECT_GT(shot->Forward().x, 0);
    }
    float longest = 0;
    for (const ProjectileMovement* shot : spirit.Projectiles()) longest = std::max(longest, shot->duration);
    // Each frame the shots move on; the attack waits for the slowest.
    for (float t = 0; t + 1.0f / 60 < longest; t += 1.0f / 60) {
        // The loop condition looks one frame ahead, so the time after this update is still short
        // of the slowest flight. With a longest flight of 0.81 s it runs 48 updates, up to 0.80 s.
        spirit.Update(1.0f / 60);
        EXPECT_EQ(finished, 0);
    }
    // Three more frames add 0.05 s, enough to pass the landing despite rounding. One finish for
    // three bursts shows that the callback belongs to the attack, not to each shot.
    for (int frame = 0; frame < 3; ++frame) spirit.Update(1.0f / 60);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(bursts, 3);
    EXPECT_EQ(spirit.Projectiles().front()->Position(), (Vec2{3, 1.2f}));
    EXPECT_FALSE(spirit.IsShooting());
}

TEST(StageSpirit, TheAttackEventHitsWithoutPlayingTheAttackStepAndOtherEventsPlayTheirStep) {
    SpiritBehaviour spirit("goblin", nullptr);
    spirit.vfxSteps = {{"Attack", {{"Slash", {0, 0}, std::nullopt}}, 0},
                       {"Charge", {{"Glow", {0, 1}, std::nullopt}}, 0}};
    spirit.InitializeSpirit({}, [] { return Vec2{4, 0}; });
    std::vector<std::string> effects;
    int hits = 0;
    Connection effect = spirit.OnEffect.Connect([&](const std::string& name, Vec2) { effects.push_back(name); });
    Connection hit = spirit.OnHitAnimation.Connect([&] { ++hits; });
    spirit.AttackSpiritAnimation();
    // 70 frames are about 1.17 s, in which both events have to come: Glow stands for Charge and
    // the hit for Attack.
    for (int frame = 0; frame < 70; ++frame) spirit.Update(1.0f / 60);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(effects, (std::vector<std::string>{"Glow"}));
    // The attack step plays only through the attack operations.
    spirit.ShowAttackMeleeVFX(0, {});
    EXPECT_EQ(effects.back(), "Slash");
    // A step that is not there lasts nothing and finishes at once.
    int done = 0;
    EXPECT_EQ(spirit.GetDuration("Nothing"), 0);
    // No Update follows, so the callback must have run inside the call.
    spirit.ShowVFX("Nothing", [&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST(StageSpirit, SkillEffectsTurnTheirOffsetWithTheFacingOfTheFighterTheyStandBy) {
    CharacterBehaviour left, right;
    left.LocalDirecction = 1;
    left.CurrentPos = -3;
    right.LocalDirecction = -1;
    right.CurrentPos = 3;
    VFXAndPos effect{"OnStart", VFXInstanceZone::EnemyCenter, {1, 0.5f}, "Spark"};
    // Shown by the fighter on the right: by the left one's hip, which faces right.
    EXPECT_EQ(effect.Place(right, left, Vec2{0, 0}), left.CharacterHip() + Vec2(1, 0.5f));
    // The zone picks both the body point and whose facing counts. Here it is the first fighter,
    // whose -1 flips both parts of the offset: (1, 0.5) becomes (-1, -0.5).
    effect.Zone = VFXInstanceZone::MyCharCenter;
    EXPECT_EQ(effect.Place(right, left, Vec2{0, 0}), right.CharacterChest() + Vec2(-1, -0.5f));
    // An unknown zone falls back to the point passed in and adds the offset unturned: (2, 2) + (1,
    // 0.5) = (3, 2.5), although the presenter faces left.
    effect.Zone = static_cast<VFXInstanceZone>(9);
    EXPECT_EQ(effect.Place(right, left, Vec2{2, 2}), Vec2(3, 2.5f));
}

}  // namespace
}  // namespace vashtel
