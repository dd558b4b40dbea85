/*
 * Runs skill nodes one at a time and compares their effect on health, stats, weapons, spirits and
 * the fight record with worked numbers. A OneNode stage joins one node in XML, a registry with one
 * skill entry and two fighters, of whom the first attacks. A test sets up the fighters' state and
 * the variables that the node's $ attributes refer to, calls Run, then reads the same places back.
 * Chance is scripted through Push on the stage's rolls. A fighter holds a skill by listing its id,
 * so the entry in the registry alone does not make a node act.
 */
#include "combat/engine/combat_equations.h"
#include "combat_fixture.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using namespace vashtel::testing;

// Zero uses means a Permanent skill without a "uses" key; any other number makes the entry Limited
// and writes the key.
nlohmann::json Entry(const char* skill, nlohmann::json tuning = nlohmann::json::object(), int uses = 0) {
    nlohmann::json entry = {{"skill", skill}, {"type", uses ? "Limited" : "Permanent"}, {"tuning", tuning}};
    if (uses) entry["uses"] = uses;
    return entry;
}

// Runs one skill node at the first hit of a fight in which the first fighter attacks.
struct OneNode : SkillStageFixture {
    // The node's skill and the entry's skill have to match, since the registry holds nothing else.
    OneNode(const std::string& node, nlohmann::json entry, std::shared_ptr<FighterData> f1,
            std::shared_ptr<FighterData> f2)
        : SkillStageFixture(node, Registry(nlohmann::json::array({entry})), std::move(f1), std::move(f2)) {}
};

// Joins skill and fighter, as in "Beverage/a", so one comparison covers who used what and in which
// order. The fighter id is dereferenced and so must be set.
std::vector<std::string> Uses(const SkillUses& uses) {
    std::vector<std::string> ids;
    for (const auto& use : uses) ids.push_back(use.id + "/" + *use.fid);
    return ids;
}

TEST(Skills, AClassSkillFitsOnlyItsClassAndAGeneralOneFitsEvery) {
    struct Case {
        ClassType build;
        SkillClass skill;
        bool fits;
    };
    // The last two rows show that neither All nor None opens a class skill to a build: All is no
    // wildcard on this side, and None gets general skills only.
    for (Case c :
         {Case{ClassType::Strategist, SkillClass::Strategist, true},
          Case{ClassType::Sprinter, SkillClass::Sprinter, true}, Case{ClassType::Bulwark, SkillClass::Bulwark, true},
          Case{ClassType::Raider, SkillClass::Raider, true}, Case{ClassType::Strategist, SkillClass::Sprinter, false},
          Case{ClassType::Raider, SkillClass::Bulwark, false}, Case{ClassType::Raider, SkillClass::General, true},
          Case{ClassType::None, SkillClass::General, true}, Case{ClassType::All, SkillClass::Raider, false},
          Case{ClassType::None, SkillClass::Sprinter, false}})
        EXPECT_EQ(SkillManager::CheckSkillClass(c.build, c.skill), c.fits)
            << static_cast<int>(c.build) << " " << static_cast<int>(c.skill);
}

TEST(Skills, DamageRulesOfTheDefenderAndTheAttacker) {
    struct Case {
        const char* node;
        nlohmann::json entry;
        int hp1, hp2;  // health of attacker and defender
        int damage;
        bool critical;
        int expected;
        bool recorded;
    };
    // PerfectGuard at 30 percent turns 7 into 4.9 and so 4, and 10 into 7. Sturdiness acts at 10
    // health on a blow that would kill and leaves 1 health, hence 9; at 9 health, or against a
    // blow of 5, it does nothing. With isAttacker false it is the first fighter whose health
    // counts. The critical rows of Shattering fit an extra of the percentage above 150: 250 adds
    // 11 to 11, while 150 adds nothing but is still recorded.
    const Case cases[] = {
        {R"(<SerializedPerfectGuard type="HitSkill" Damage="$Damage"/>)",
         Entry("PerfectGuard", {{"blockMitigation", 30}}), 100, 100, 7, false, 4, true},
        {R"(<SerializedPerfectGuard type="HitSkill" Damage="$Damage"/>)",
         Entry("PerfectGuard", {{"blockMitigation", 30}}), 100, 100, 10, false, 7, true},
        {R"(<SerializedPerfectGuard type="HitSkill" Damage="$Damage"/>)", Entry("PerfectGuard"), 100, 100, 55, false, 0,
         true},
        {R"(<SerializedSturdiness type="HitSkill" Damage="$Damage"/>)", Entry("Sturdiness"), 100, 10, 25, false, 9,
         true},
        {R"(<SerializedSturdiness type="HitSkill" Damage="$Damage"/>)", Entry("Sturdiness"), 100, 9, 25, false, 25,
         false},
        {R"(<SerializedSturdiness type="HitSkill" Damage="$Damage"/>)", Entry("Sturdiness"), 100, 10, 5, false, 5,
         false},
        {R"(<SerializedSturdiness type="HitSkill" isAttacker="false" Damage="$Damage"/>)", Entry("Sturdiness"), 10, 100,
         25, false, 9, true},
        {R"(<SerializedShattering type="HitSkill" isCritical="$crit" Damage="$Damage"/>)",
         Entry("Shattering", {{"critMultiplierPercentage", 250}}), 100, 100, 11, true, 22, true},
        {R"(<SerializedShattering type="HitSkill" isCritical="$crit" Damage="$Damage"/>)",
         Entry("Shattering", {{"critMultiplierPercentage", 150}}), 100, 100, 11, true, 11, true},
        {R"(<SerializedShattering type="HitSkill" isCritical="$crit" Damage="$Damage"/>)", Entry("Shattering"), 100,
         100, 11, false, 11, false},
    };
    for (const Case& c : cases) {
        // Both fighters hold the skill, so that the node's choice of user shows.
        OneNode stage(c.node, c.entry, Fighter("a", Stats(100), {}, {c.entry["skill"]}),
                      Fighter("b", Stats(100), {}, {c.entry["skill"]}));
        stage.C1().CurrentHealth = c.hp1;
        stage.C2().CurrentHealth = c.hp2;
        // The node reads its input from this variable and writes its result back to it, so it has
        // to be set before Run.
        stage.Int("Damage") = c.damage;
        stage.Bool("crit") = c.critical;
        stage.Run();
        EXPECT_EQ(stage.Int("Damage"), c.expected) << c.node << " " << c.damage;
        EXPECT_EQ(stage.Turn().hits.back().ski.size(), c.recorded ? 1u : 0u) << c.node << " " << c.damage;
    }
}

TEST(Skills, LowHealthTogglesGiveAndTakeBackTheirBonus) {
    auto f1 = Fighter("a", Stats(95, 25), {}, {"Berserker"});
    OneNode stage(R"(<SerializedBerserker type="TurnSkill"/>)", Entry("Berserker"), f1, Fighter("b", Stats(100)));
    stage.C1().CurrentHealth = 30;
    stage.Run();
    EXPECT_EQ(stage.C1().CurrentStrength, 25);  // 30 is above ceil(28.5)
    // The limit is 28.5 rounded up, so 29 is the highest health that switches the bonus on. The
    // second run at 29 must not add another 12.
    stage.C1().CurrentHealth = 29;
    stage.Run();
    EXPECT_EQ(stage.C1().CurrentStrength, 37);  // 12.5 goes to 12
    stage.Run();
    EXPECT_EQ(stage.C1().CurrentStrength, 37);
    // Recovery takes back the 12 that was given, not a share of the present strength. 5 - 12 would
    // be -7, and the value stops at 0.
    stage.C1().CurrentHealth = 60;
    stage.C1().CurrentStrength = 5;
    stage.Run();
    EXPECT_EQ(stage.C1().CurrentStrength, 0);
    // Four runs leave one record: switching on is recorded, staying on and switching off are not.
    ASSERT_EQ(stage.Turn().ski.size(), 1u);
    EXPECT_EQ(stage.Turn().ski[0].val->i, 12);
}

TEST(Skills, HealsAndSpiritChangesRoundAsDocumented) {
    {
        OneNode stage(R"(<SerializedBeverage type="TurnSkill"/>)", Entry("Beverage"),
                      Fighter("a", Stats(101), {}, {"Beverage"}), Fighter("b", Stats(10), {}, {"Beverage"}));
        stage.C1().CurrentHealth = 31;
        stage.C2().CurrentHealth = 3;
        stage.Run();
        EXPECT_EQ(stage.C1().CurrentHealth, 56);
        EXPECT_EQ(stage.C2().CurrentHealth, 5);  // 2.5 goes to 2
        EXPECT_EQ(Uses(stage.Turn().ski), (std::vector<std::string>{"Beverage/a", "Beverage/b"}));
    }
    struct Case {
        const char* skill;
        int percent, before, after;
    };
    // AstralPower adds the percentage to the user's own spirit: 20 percent of 12 is 2.4, so 12
    // becomes 14. Meditation leaves the other fighter's spirit that percentage of its damage: 60
    // percent of 7 is 4.2 and so 4. The last two rows fix the rounding of halves to the even
    // neighbour, 2.5 to 2 and 3.5 to 4.
    for (Case c : {Case{"AstralPower", 20, 12, 14},
                   {"AstralPower", 20, 5, 6},
                   {"Meditation", 60, 7, 4},
                   {"Meditation", 50, 5, 2},
                   {"Meditation", 50, 7, 4}}) {
        auto f1 = Fighter("a", Stats(100), {}, {c.skill});
        auto f2 = Fighter("b", Stats(100));
        // Spirits are equipped before the stage is built because the fighter state takes them over
        // on construction. This one has no boosts that could blur the numbers.
        f1->EquippedSpirit = f2->EquippedSpirit = {"S_Spirit4", 1};
        std::string node = std::string("<Serialized") + c.skill + " type=\"PreSkill\"/>";
        OneNode stage(node, Entry(c.skill, {{"percentToIncrementDamage", c.percent}}), f1, f2);
        // A reference into the state, so the check after Run sees what the node changed.
        auto& spirit =
            std::string_view(c.skill) == "AstralPower" ? stage.C1().EquippedSpirit : stage.C2().EquippedSpirit;
        spirit->Damage = c.before;
        stage.Run();
        EXPECT_EQ(spirit->Damage, c.after) << c.skill << " " << c.before;
        EXPECT_EQ(stage.host->Combat().s.size(), 1u);
    }
}

TEST(Skills, TimedEffectsCountTheirRunsAndGiveBack) {
    auto f1 = Fighter("a", {100, 15, 15, 15, 15, 15, 3, 3, 3, 3, 3, 3, 3, 100}, {}, {"TurbulenceArea"});
    auto f2 = Fighter("b", Stats(100, 15, 15, 15, 95));
    OneNode turbulence(R"(<SerializedTurbulenceArea type="TurnSkill"/>)", Entry("TurbulenceArea", {}, 1), f1, f2);
    std::vector<int> accuracy;
    // The effect takes 9 off 95 once, not once per run, and lasts for five runs. The sixth run
    // gives the accuracy back, and the seventh shows that a skill with one use does not start
    // again.
    for (int run = 0; run < 7; ++run) {
        turbulence.Run();
        accuracy.push_back(turbulence.C2().CurrentAccuracy);
    }
    EXPECT_EQ(accuracy, (std::vector<int>{86, 86, 86, 86, 86, 95, 95}));

    auto p1 = Fighter("a", {100, 15, 15, 15, 15, 15, 3, 3, 3, 3, 3, 3, 3, 100}, {}, {"ParalyzingShadow"});
    auto p2 = Fighter("b", Stats(100, 15, 15, 33, 15, 20));
    OneNode shadow(R"(<SerializedParalyzingShadow type="TurnSkill"/>)", Entry("ParalyzingShadow", {}, 1), p1, p2);
    // A known gauge value makes the loss visible. The fighter stands at zero speed and agility for
    // two runs, yet the gauge loses one threshold in total, not one per run.
    shadow.C2().interval = 30;
    std::vector<std::pair<int, int>> course;
    for (int run = 0; run < 3; ++run) {
        shadow.Run();
        course.emplace_back(shadow.C2().CurrentSpeed, shadow.C2().CurrentAgility);
    }
    EXPECT_EQ(course, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}, {20, 33}}));
    EXPECT_EQ(shadow.C2().interval, 30 - shadow.host->maxInterval);
}

TEST(Skills, WeaponSkillsOfTheAttacker) {
    // A thief with nothing left takes the defender's worn weapon into its own hand.
    auto thief = Fighter("a", Stats(100), {}, {"Theft"});
    auto armed = Fighter("b", Stats(100), {{"W_Sword01", 1}, {"W_Axe01", 1}});
    OneNode theft(R"(<SerializedTheft type="TurnSkill" isSkillActivated="$stolen"/>)", Entry("Theft"), thief, armed);
    theft.C2().CheckAndTakeNewWeapon();
    // Set after the weapon is taken, on the copy in hand, so that the 3 can be followed into the
    // thief's hand.
    theft.C2().currentWeaponLevel().Durability = 3;
    // A draw equal to the chance still succeeds, so 33 is the highest draw that steals.
    theft.engine.Push(33);  // chance: initiative 3 + 30
    theft.Run();
    EXPECT_TRUE(theft.Bool("stolen"));
    EXPECT_EQ(theft.C1().currentWeaponLevel().ID, "W_Sword01");
    EXPECT_EQ(theft.C1().currentWeaponLevel().Durability, 3);
    EXPECT_FALSE(theft.C2().HoldsRealWeapon());
    EXPECT_EQ(theft.C2().EquippedWeapons.size(), 1u);
    // A stolen weapon does not count as a dropped one, so its old owner has nothing to recycle.
    EXPECT_FALSE(theft.C2().isFirstDisarmedWeapon());

    // KeenEye needs a handling above its minimum and no follow-up yet.
    for (auto [handling, granted] : {std::pair{10, false}, {11, true}}) {
        OneNode keen(R"(<SerializedKeenEye type="HitSkill" isMultiHit="$multi" multiHits="$hits"/>)",
                     Entry("KeenEye", {{"minHandling", 10}}), Fighter("a", Stats(100), {{"W_Sword01", 1}}, {"KeenEye"}),
                     Fighter("b", Stats(100)));
        keen.C1().CheckAndTakeNewWeapon();
        // Changes the copy in hand only. A handling of 10 equals the minimum and is refused; 11 is
        // the first that passes.
        keen.C1().currentWeaponLevel().Handling = handling;
        keen.Run();
        EXPECT_EQ(keen.Bool("multi"), granted) << handling;
    }

    // Limit acts on the hits that follow the 7th, 14th ... landed hit.
    OneNode limit(R"(<SerializedLimit type="HitSkill" Damage="$Damage" IsCritical="$crit"/>)", Entry("Limit"),
                  Fighter("a", Stats(100, 20, 10, 10, 10, 10), {}, {"Limit"}), Fighter("b", Stats(100, 10, 10)));
    for (auto [hits, acts] : {std::pair{0, false}, {7, true}, {8, false}, {14, true}}) {
        // Zero is a multiple of seven too, but the skill must not act before any hit has landed.
        limit.C1().DirectHits = hits;
        // The variables outlive a run, so both are reset; a critical left from the 7th hit would
        // spoil the check for the 8th.
        limit.Int("Damage") = 1;
        limit.Bool("crit") = false;
        EXPECT_EQ(limit.Run(), acts ? TaskStatus::Success : TaskStatus::Failure) << hits;
        EXPECT_EQ(limit.Bool("crit"), acts);
    }
}

TEST(Skills, ConditionNodesOpenTheirBranchOnlyWhenTheyAct) {
    OneNode reaction(R"(<SerializedActionReaction type="HitSkill"/>)",
                     Entry("ActionReaction", {{"activationChance", 50}}), Fighter("a", Stats(100)),
                     Fighter("b", Stats(100), {}, {"ActionReaction"}));
    // The draws are used in this order. With a chance of 50, a draw of 50 still counters and 51
    // does not.
    reaction.engine.Push(50);
    reaction.engine.Push(51);
    EXPECT_EQ(reaction.Run(), TaskStatus::Success);
    EXPECT_TRUE(reaction.Turn().hits.back().cou);
    EXPECT_EQ(reaction.Run(), TaskStatus::Failure);

    OneNode instinct(R"(<SerializedInstinct type="EarlyHitSkill" Damage="$Damage"/>)", Entry("Instinct"),
                     Fighter("a", Stats(100)), Fighter("b", Stats(100), {}, {"Instinct"}));
    EXPECT_EQ(instinct.Run(), TaskStatus::Success);
    ASSERT_TRUE(instinct.Turn().eHit);
    // The expected damage comes from the shared equations, so a change of their balance does not
    // break this test. What it fixes is the bonus: half the plain damage, rounded up. A plain 5
    // gives (250 + 99) / 100 = 3 and so 8.
    int plain =
        CombatEquations::DamageMitigation(CombatEquations::DamageCalculate(15, 15, 4, 1, 15, 15, 15, false), 3, 1, 3);
    EXPECT_EQ(instinct.Int("Damage"), plain + (plain * 50 + 99) / 100);
    EXPECT_EQ(Uses(instinct.Turn().eHit->ski), (std::vector<std::string>{"Instinct/b"}));

    // Nobody holds the skill: the node passes without a draw.
    OneNode idle(R"(<SerializedActionReaction type="HitSkill"/>)", Entry("ActionReaction"), Fighter("a", Stats(100)),
                 Fighter("b", Stats(100)));
    EXPECT_EQ(idle.Run(), TaskStatus::Failure);
    EXPECT_EQ(idle.engine.Draws(), 0);
}

}  // namespace
}  // namespace vashtel
