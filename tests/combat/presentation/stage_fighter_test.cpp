#include "combat/presentation/stage_fighter.h"
#include "backend/catalogs/catalogs.h"
#include "combat/engine/combat_tables.h"
#include "combat/engine/skill_manager.h"
#include "platform/core/log.h"
#include "project_root.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vashtel {
namespace {

// A fighter on the stage with the given weapons and skills, and the HUD slot changes it reports.
struct Fighter {
    Fighter(const CombatTables& tables, std::vector<std::string> weapons, std::vector<std::string> skills = {}) {
        FighterData data;
        data.Id = std::string("f");
        data.Stats[0] = 100;
        for (const std::string& id : weapons) data.EquippedWeapons.push_back({id, 1});
        data.Skills = std::move(skills);
        connection = stage.OnWeaponSlot.Connect(
            [this](int slot, UIWeaponsStatesEnum state) { slots.emplace_back(slot, static_cast<int>(state)); });
        stage.InitCharacter(data, tables);
        slots.clear();
    }
    // Draws and lets the draw animation reach its event.
    void Draw() {
        stage.TakeNewWeapon();
        for (int frame = 0; frame < 60; ++frame) stage.Update(1.0f / 60);
    }
    std::string Held() const { return stage.currentWeapon.id.value_or(""); }

    CharacterBehaviour stage;
    std::vector<std::pair<int, int>> slots;
    Connection connection;
};

constexpr int kUsed = 0, kUsing = 1;

class StageWeapons : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables_ = new CombatTables(CombatTables::Load(ProjectRoot() / "tests" / "fixtures" / "tables"));
        for (const auto& weapon : tables_->weapons.data) {
            if (weapon.ID != CombatTables::kKnucklesId && ids_.size() < 3) ids_.push_back(weapon.ID);
        }
    }
    static void TearDownTestSuite() { delete tables_; }
    static CombatTables* tables_;
    static std::vector<std::string> ids_;
};
CombatTables* StageWeapons::tables_ = nullptr;
std::vector<std::string> StageWeapons::ids_;

TEST_F(StageWeapons, BreakDisarmAndRecyclingWalkTheSlotsInOrder) {
    ASSERT_EQ(ids_.size(), 3u);
    Fighter fighter(*tables_, ids_, {"Recycling"});
    fighter.Draw();
    EXPECT_EQ(fighter.Held(), ids_[0]);
    fighter.stage.UnequipWeapon(true);
    fighter.Draw();
    EXPECT_EQ(fighter.Held(), ids_[1]);
    fighter.stage.UnequipWeapon(false);
    EXPECT_FALSE(fighter.stage.HoldsWeapon());
    // The disarmed weapon comes back ahead of the last one and is drawn once, into its own slot.
    fighter.stage.AddRecycledWeapon();
    EXPECT_FALSE(fighter.stage.HoldsWeapon());
    fighter.Draw();
    EXPECT_EQ(fighter.Held(), ids_[1]);
    EXPECT_EQ(fighter.stage.equippedWeapons.size(), 2u);
    const std::vector<std::pair<int, int>> slots = {{0, kUsing}, {0, kUsed}, {1, kUsing},
                                                    {1, kUsed},  {1, 2},     {1, kUsing}};
    EXPECT_EQ(fighter.slots, slots);

    // Without the skill nothing is remembered; a broken weapon never is.
    Fighter plain(*tables_, ids_);
    plain.Draw();
    plain.stage.UnequipWeapon(false);
    EXPECT_FALSE(plain.stage.firstDisarmedWeapon);
    Fighter breaker(*tables_, ids_, {"Recycling"});
    breaker.Draw();
    breaker.stage.UnequipWeapon(true);
    EXPECT_FALSE(breaker.stage.firstDisarmedWeapon);
}

TEST_F(StageWeapons, ATheftMovesTheWeaponAtOnce) {
    Fighter thief(*tables_, {});
    Fighter victim(*tables_, {ids_[0]});
    victim.Draw();
    victim.slots.clear();
    thief.stage.AddStolenWeapon(victim.stage.CurrentWeaponItem(), victim.stage.currentWeapon);
    victim.stage.RemoveEquipedWeapon();
    EXPECT_EQ(thief.Held(), ids_[0]);
    EXPECT_EQ(thief.stage.totalWeapons, 1);
    EXPECT_EQ(thief.slots, (std::vector<std::pair<int, int>>{{0, kUsing}}));
    EXPECT_FALSE(victim.stage.HoldsWeapon());
    EXPECT_TRUE(victim.stage.equippedWeapons.empty());
    EXPECT_EQ(victim.slots, (std::vector<std::pair<int, int>>{{0, kUsed}}));
}

TEST_F(StageWeapons, EachWeaponHasItsObjectFromPreparedToHandToFlight) {
    Fighter fighter(*tables_, ids_);
    ASSERT_EQ(fighter.stage.instantiatedWeapons.size(), 3u);
    for (const auto& weapon : fighter.stage.instantiatedWeapons) EXPECT_FALSE(weapon->IsVisible());
    // The object reaches the hand at the draw's event, not before.
    fighter.stage.TakeNewWeapon();
    EXPECT_FALSE(fighter.stage.currentWeaponInstantiate);
    for (int frame = 0; frame < 60; ++frame) fighter.stage.Update(1.0f / 60);
    ASSERT_TRUE(fighter.stage.currentWeaponInstantiate);
    EXPECT_EQ(fighter.stage.currentWeaponInstantiate->weaponId, ids_[0]);
    EXPECT_TRUE(fighter.stage.currentWeaponInstantiate->IsVisible());
    EXPECT_EQ(fighter.stage.currentWeaponInstantiate->Bone(), "weapon");
    EXPECT_EQ(fighter.stage.instantiatedWeapons.size(), 2u);
    fighter.stage.SetLayerPriority(true);
    EXPECT_EQ(fighter.stage.currentWeaponInstantiate->SortingOrder(), 7);
    fighter.stage.SetLayerPriority(false);
    EXPECT_EQ(fighter.stage.currentWeaponInstantiate->SortingOrder(), 6);

    // A disarmed weapon leaves the bone, flies for its air time and is gone.
    fighter.stage.UnequipWeapon(false);
    ASSERT_EQ(fighter.stage.flyingWeapons.size(), 1u);
    EXPECT_EQ(fighter.stage.LastFlyingWeapon()->Bone(), "");
    for (int frame = 0; frame < 43; ++frame) fighter.stage.Update(1.0f / 60);
    EXPECT_TRUE(fighter.stage.flyingWeapons.empty());
    EXPECT_FALSE(fighter.stage.currentWeaponInstantiate);

    // A weapon lost before it reaches the hand takes its object along: the next draw shows its own.
    fighter.stage.TakeNewWeapon();
    fighter.stage.UnequipWeapon(true);
    EXPECT_TRUE(fighter.stage.flyingWeapons.empty());
    fighter.Draw();
    ASSERT_TRUE(fighter.stage.currentWeaponInstantiate);
    EXPECT_EQ(fighter.stage.currentWeaponInstantiate->weaponId, ids_[2]);
}

TEST_F(StageWeapons, AStolenWeaponIsInTheThiefsHandAtOnceAndTheVictimsObjectGoesWithoutAFlight) {
    Fighter thief(*tables_, {});
    Fighter victim(*tables_, {ids_[0]});
    victim.Draw();
    thief.stage.AddStolenWeapon(victim.stage.CurrentWeaponItem(), victim.stage.currentWeapon);
    victim.stage.RemoveEquipedWeapon();
    ASSERT_TRUE(thief.stage.currentWeaponInstantiate);
    EXPECT_EQ(thief.stage.currentWeaponInstantiate->weaponId, ids_[0]);
    EXPECT_TRUE(thief.stage.currentWeaponInstantiate->IsVisible());
    EXPECT_TRUE(thief.stage.WeaponInHand());
    EXPECT_FALSE(victim.stage.currentWeaponInstantiate);
    EXPECT_TRUE(victim.stage.flyingWeapons.empty());
}

TEST(WeaponDisarmTweener, TheWeaponRisesTurnsTwiceFadesAndLandsWhereItLeft) {
    WeaponDisarmTweener tween;
    tween.position = {2, 1};
    int landed = 0;
    tween.FlyAndFade(true, [&] { ++landed; });
    float top = 0;
    // Steps of a hundredth of a second.
    auto run = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            tween.Update(0.01f);
            top = std::max(top, tween.position.y);
        }
    };
    run(10);
    EXPECT_FLOAT_EQ(tween.alpha, 1);
    run(30);  // 0.4 s: the fade is over
    EXPECT_NEAR(tween.alpha, 0, 1e-3);
    EXPECT_NEAR(tween.position.x, 2, 1e-4);
    run(29);
    EXPECT_NEAR(tween.rotation, 720 * 0.69f / 0.7f, 2);
    EXPECT_EQ(landed, 0);
    run(2);
    EXPECT_EQ(landed, 1);
    EXPECT_NEAR(top, 1 + 3, 0.05);
    // Hidden and put back as it was.
    EXPECT_FALSE(tween.visible);
    EXPECT_EQ(tween.position, (Vec2{2, 1}));
    EXPECT_EQ(tween.rotation, 0);
    EXPECT_EQ(tween.alpha, 1);
    // A weapon that faces left turns the other way; hit effects stop at the weapon's last one.
    tween.FlyAndFade(false, {});
    tween.Update(0.35f);
    EXPECT_LT(tween.rotation, 0);
    WeaponInstance weapon("w");
    EXPECT_TRUE(weapon.PlayHit(2, {0, 0}));
    EXPECT_FALSE(weapon.PlayHit(3, {0, 0}));
}

// The first weapon of a family in the fixture tables.
std::string OfFamily(const CombatTables& tables, Family family) {
    for (const auto& weapon : tables.weapons.data) {
        if (weapon.Family == family) return weapon.ID;
    }
    return {};
}

TEST_F(StageWeapons, StrikesWalkTheirFamilysAnimationsAndQueueTheIdleOfTheHeldWeapon) {
    const std::string sword = OfFamily(*tables_, Family::Sword), axe = OfFamily(*tables_, Family::Axe);
    ASSERT_FALSE(sword.empty());
    ASSERT_FALSE(axe.empty());
    Fighter fighter(*tables_, {sword, axe});
    CharacterBehaviour& stage = fighter.stage;
    stage.AttackAnimation(false, false);
    EXPECT_EQ(stage.characterAnimation.Current(1), "fistAttack1st");
    fighter.Draw();
    // The first strike of a turn, then its further strikes: 1, 2, 1, 2 ...
    std::vector<std::string> played;
    for (bool multi : {false, true, true, true, true}) {
        stage.AttackAnimation(multi, false);
        played.push_back(stage.characterAnimation.Current(1));
    }
    EXPECT_EQ(played, (std::vector<std::string>{"swordAttack1st", "swordAttack2nd", "swordAttack3rd", "swordAttack2nd",
                                                "swordAttack3rd"}));
    // A critical multi-hit plays the critic strike and still moves the index on, from 2 round to 1.
    stage.AttackAnimation(true, true);
    EXPECT_EQ(stage.characterAnimation.Current(1), "swordCriticAttack");
    EXPECT_EQ(stage.currentMultiHits, 1);

    stage.UnequipWeapon(false);
    fighter.Draw();
    stage.AttackAnimation(false, false);
    EXPECT_EQ(stage.characterAnimation.Current(1), "twoHandSwordAttack1st");
    for (int frame = 0; frame < 120; ++frame) stage.Update(1.0f / 60);
    EXPECT_EQ(stage.characterAnimation.Current(1), "idleWeapon2Hands");

    // The recoil plays on track 0 under the held block pose, and the track empties after it.
    stage.SetBlockPose();
    stage.SetBlockRecoil();
    EXPECT_EQ(stage.characterAnimation.Current(0), "blockRecoil");
    EXPECT_EQ(stage.characterAnimation.Current(1), "blockPose");
    EXPECT_EQ(stage.Animation(), "blockRecoil");
    for (int frame = 0; frame < 60; ++frame) stage.Update(1.0f / 60);
    EXPECT_EQ(stage.characterAnimation.Current(0), "");
    EXPECT_EQ(stage.Animation(), "idleWeapon2Hands");
}

TEST_F(StageWeapons, EventsAtOneKeyTimeReachTheHandlersOnceAndSkillEventsPlayTheNamedSkill) {
    Fighter fighter(*tables_, {});
    CharacterBehaviour& stage = fighter.stage;
    StageTimings timings;
    timings.Add("twin", {1.0f, {{0.2f, "hit", {}}, {0.2f, "Apply", {}}, {0.5f, "Apply", {}}, {0.5f, "Apply", {}}}});
    timings.Add("skill", {1.0f, {{0.3f, "Theft:Spark", {}}, {0.6f, "Theft", {}}, {0.7f, "Cast:Release", {}}}});
    stage.characterAnimation.UpdateSkeletonAnimation(&timings);
    int hits = 0, applied = 0;
    Connection hit = stage.OnHitAttackAnimation.Connect([&] { ++hits; });
    stage.eventActions["Apply"] = [&](const std::string&) { ++applied; };
    SkillEffects table;
    table.Add(SkillEnum::Theft, {"Spark", VFXInstanceZone::MyCharCenter, {1, 0.5f}, "Spark"});
    stage.skillEffects = &table;
    std::vector<std::string> effects;
    Connection cue = stage.OnCue.Connect([&](const StageCue& c) {
        if (c.kind == StageCue::Kind::Effect) effects.push_back(c.text);
    });
    std::vector<std::string> warnings;
    Log::SetListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    stage.characterAnimation.PlayCustomAnimation("twin", false, 1);
    for (int frame = 0; frame < 70; ++frame) stage.Update(1.0f / 60);
    // The driver relays the hit; the second key at 0.2 s and the second at 0.5 s stop at the fighter.
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(applied, 1);
    // Once an animation ends, the same key time passes again.
    stage.characterAnimation.PlayCustomAnimation("twin", false, 1);
    for (int frame = 0; frame < 70; ++frame) stage.Update(1.0f / 60);
    EXPECT_EQ(applied, 2);

    // A skill's event plays its effects even while no skill is shown, with a warning; the skill's
    // name alone plays none, and a shared move names no skill of its own.
    stage.characterAnimation.PlayCustomAnimation("skill", false, 1);
    for (int frame = 0; frame < 60; ++frame) stage.Update(1.0f / 60);
    EXPECT_EQ(effects, (std::vector<std::string>{"Spark"}));
    EXPECT_EQ(warnings, (std::vector<std::string>{"[ZVQ] ES ERRONEO!!!", "[ZVQ] ES ERRONEO!!!"}));
    Log::SetListener(nullptr);
}

// The effects a fighter asks the stage for, with their kind, template and place.
struct Cues {
    explicit Cues(CharacterBehaviour& fighter)
        : connection(fighter.OnCue.Connect([this](const StageCue& cue) { seen.push_back(cue); })) {}
    std::vector<StageCue> seen;
    Connection connection;
};

TEST_F(StageWeapons, AKnockedAwayOrBrokenWeaponBurstsOnItselfAndFliesFromTheHand) {
    Fighter fighter(*tables_, ids_);
    CharacterBehaviour& stage = fighter.stage;
    stage.CurrentPos = -2;
    fighter.Draw();
    const WeaponInstance& first = *stage.currentWeaponInstantiate;
    Cues cues(stage);
    stage.UnequipWeapon(false);
    ASSERT_EQ(cues.seen.size(), 1u);
    EXPECT_EQ(cues.seen[0].kind, StageCue::Kind::WeaponEffect);
    EXPECT_EQ(cues.seen[0].text, first.disarmVfxTemplate);
    EXPECT_EQ(cues.seen[0].at, stage.WeaponHolder());
    ASSERT_NE(stage.LastFlyingWeapon(), nullptr);
    EXPECT_EQ(stage.LastFlyingWeapon()->disarmTweener.startPos, stage.WeaponHolder()) << "the flight leaves the hand";

    // The next weapon is drawn where the fighter now stands, and breaks there with its own burst.
    stage.CurrentPos = 1;
    fighter.Draw();
    cues.seen.clear();
    stage.UnequipWeapon(true);
    ASSERT_EQ(cues.seen.size(), 1u);
    EXPECT_EQ(cues.seen[0].kind, StageCue::Kind::WeaponEffect);
    EXPECT_EQ(cues.seen[0].text, "EffectBreak");
    EXPECT_EQ(cues.seen[0].at, (Vec2{1, stage.weaponHolderHeight}));

    // Blows burst where they land: the weapon's effect of the strike in hand, the bare hand's without one.
    CharacterBehaviour target;
    target.CurrentPos = 3;
    fighter.Draw();
    cues.seen.clear();
    stage.AttackAnimation(false, false);
    stage.ShowHitVFXAndSound(target.CharacterChest());
    stage.ShowCritVFXAndSound(target.CharacterChest());
    stage.OnBlockAnimation(nullptr);
    ASSERT_EQ(cues.seen.size(), 3u);
    const WeaponInstance& held = *stage.currentWeaponInstantiate;
    EXPECT_EQ(cues.seen[0].text, held.hitVfxTemplates[0]);
    EXPECT_EQ(cues.seen[1].text, held.critVfxTemplate);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(cues.seen[i].kind, StageCue::Kind::Effect);
        EXPECT_EQ(cues.seen[i].at, target.CharacterChest());
    }
    EXPECT_EQ(cues.seen[2].kind, StageCue::Kind::WeaponEffect) << "a block sparks on the blocker's weapon";
    EXPECT_EQ(cues.seen[2].text, held.blockVfxTemplate);
    stage.UnequipWeapon(false);
    cues.seen.clear();
    stage.ShowHitVFXAndSound(target.CharacterChest());
    stage.OnBlockAnimation(nullptr);
    ASSERT_EQ(cues.seen.size(), 1u) << "bare hands block without a spark";
    EXPECT_EQ(cues.seen[0].kind, StageCue::Kind::Hit);
    EXPECT_EQ(cues.seen[0].at, target.CharacterChest());
}

TEST_F(StageWeapons, ASkillsEffectsPlayAtTheirEventsPlacedAroundTheFightersTheyName) {
    Fighter caster(*tables_, {});
    Fighter other(*tables_, {});
    caster.stage.CurrentPos = -2;
    other.stage.CurrentPos = 3;
    other.stage.LocalDirecction = -1;
    const auto registry = nlohmann::json::parse(R"([
        {"skill": "Theft", "effects": [{"event": "OnStart", "zone": "MyCharBase", "particle": "Dust"},
                                       {"event": "Spark", "zone": "EnemyCenter", "offset": [1, 0.5], "particle": "Spark"},
                                       {"event": "Trail", "zone": "MyCharBase", "particle": ""}]},
        {"skill": "Plea"}])");
    const SkillEffects table = SkillEffects::Load(registry, "test");
    caster.stage.skillEffects = &table;
    Cues cues(caster.stage);
    SkillManager skills;
    skills.LoadFile(ProjectRoot() / "content" / "catalogs" / "skill_registry.json");
    const SkillData* theft = skills.GetSkillData(SkillEnum::Theft);
    ASSERT_TRUE(theft && theft->skillBehavior);
    caster.stage.ShowSkill(*theft->skillBehavior, {caster.stage, other.stage, nullptr});
    caster.stage.ProcessVFX("Theft:Spark");
    caster.stage.ProcessVFX("Theft:Trail");
    // A move shared by many skills shows the standard aura at the presenter's feet.
    caster.stage.ProcessVFX("Cast:Release");
    ASSERT_EQ(cues.seen.size(), 3u);
    EXPECT_EQ(cues.seen[0].text, "Dust");
    EXPECT_EQ(cues.seen[0].at, caster.stage.CharacterBase());
    // The offset turns with the facing of the fighter whose point it is: the other faces left.
    EXPECT_EQ(cues.seen[1].text, "Spark");
    EXPECT_EQ(cues.seen[1].at, (other.stage.CharacterHip() + Vec2{-1, -0.5f}));
    EXPECT_EQ(cues.seen[2].text, SkillEffects::kStandard);
    EXPECT_EQ(cues.seen[2].at, caster.stage.CharacterBase());
    for (const StageCue& cue : cues.seen) EXPECT_EQ(cue.kind, StageCue::Kind::Effect);

    // A zone that is none of the five, and effects of no skill, are faults of the registry.
    const auto badZone = nlohmann::json::parse(R"([{"skill": "Theft", "effects": [{"event": "A", "zone": "Sky"}]}])");
    const auto noSkill = nlohmann::json::parse(R"([{"skill": "Nobody", "effects": []}])");
    EXPECT_THROW(SkillEffects::Load(badZone, "test"), CombatDataError);
    EXPECT_THROW(SkillEffects::Load(noSkill, "test"), CombatDataError);
}

// The blow and block sounds follow the materials and families of the weapons that meet.
TEST(StageSounds, BlowsAndBlocksSoundAsTheirWeaponsAreMade) {
    auto catalog = std::make_shared<WeaponsScriptableData>();
    using A = WeaponAnimationType;
    using M = WeaponMaterialType;
    catalog->weaponItems = {{.weaponID = "knife", .animationType = A::Knife, .materialType = M::Metal},
                            {.weaponID = "sword", .animationType = A::Blade, .materialType = M::Metal},
                            {.weaponID = "plain", .animationType = A::None, .materialType = M::Metal},
                            {.weaponID = "staff", .animationType = A::Staff, .materialType = M::Wood},
                            {.weaponID = "cestus", .animationType = A::Blade, .materialType = M::Knuckles}};
    WeaponManager::Instance().SetAsset(catalog);
    using S = SoundType;
    struct Case {
        const char* held;  // empty: bare hands
        S impact, critical, blockedByWood;
    } cases[] = {{"", S::ImpactKnuckles, S::CriticalKnuckles, S::BlockKnucklesWithKnuckles},
                 {"knife", S::KnifeImpact, S::CriticalKnife, S::BlockWoodWithMetal},
                 {"sword", S::BladeImpact, S::CriticalMetalBlade, S::BlockWoodWithMetal},
                 {"plain", S::ImpactMetal, S::CriticalMetal, S::BlockWoodWithMetal},
                 {"staff", S::ImpactWood, S::CriticalWood, S::BlockWoodWithWood},
                 {"cestus", S::ImpactKnuckles, S::ImpactKnuckles, S::BlockWoodWithKnuckles}};
    for (const Case& c : cases) {
        CharacterBehaviour fighter;
        if (*c.held) fighter.currentWeapon = {c.held, 1};
        EXPECT_EQ(fighter.GetImpactSound(false), c.impact) << c.held;
        EXPECT_EQ(fighter.GetImpactSound(true), c.critical) << c.held;
        EXPECT_EQ(fighter.GetBlockSound(M::Wood), c.blockedByWood) << c.held;
        EXPECT_EQ(fighter.GetBlockSound(M::None), S::BlockKnucklesWithKnuckles) << c.held;
    }
    WeaponManager::Instance().SetAsset(nullptr);
}

}  // namespace
}  // namespace vashtel
