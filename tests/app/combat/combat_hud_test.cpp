/*
 * Checks a fighter's HUD (health bars, weapon slots, spirit, skill, portrait) on the live combat
 * scene, and the league texts of the opening without one. The CombatHud tests open a stored fight,
 * after which the set-up gives the player's HUD a round maximum of 200, so health figures there
 * are out of 200 and not out of the fight's own total. The tests then call the HUD's components
 * directly, and time passes only through Frames. What they log counts too, since the base fixture
 * fails a test that leaves lines in problems.
 */
#include "combat_scene_fixture.h"

#include "combat/presentation/log_panels.h"
#include "combat/presentation/result_panels.h"
#include "project_root.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

class CombatHud : public CombatScene {
protected:
    // A failed assertion in here keeps the test body from running, so tests may use hud unchecked.
    // The pointer refers into the scene and is good only as long as that scene stands.
    void SetUp() override {
        Open("quick_win.json");
        hud = Find("PlayerHud").GetComponent<CharacterUI>();
        ASSERT_NE(hud, nullptr);
        FighterData fighter = *battle->Result->f1;
        hud->InitCharacterUI(fighter, 200);
    }
    CharacterUI* hud = nullptr;
};

TEST_F(CombatHud, TheHurtAndHealedThresholdsAreCrossedOnlyOnTheWayOver) {
    // The steps run in order on one HUD, each from the health the last one left. Out of 200, the
    // hurt line must lie above 40 and below 60, with 50 already over it, and the healed line above
    // 90 and no higher than 100. Going further the same way (40, then 120) must not report again.
    struct Step {
        bool lose;
        int to;
        bool crossed;
    } steps[] = {{true, 60, false},  {true, 50, true},   {true, 40, false},
                 {false, 90, false}, {false, 100, true}, {false, 120, false}};
    for (const auto& step : steps) {
        EXPECT_EQ(step.lose ? hud->LoseLife(step.to) : hud->GainLife(step.to), step.crossed)
            << (step.lose ? "hit to " : "heal to ") << step.to;
    }
}

TEST_F(CombatHud, TheFrontBarDropsAtOnceAndTheTrailAndNumberFollowHalfASecondLater) {
    hud->LoseLife(150);
    Frames(9);  // 0.3 s
    // 150 of 200 is 0.75, reached while the trail and the number still show the old health.
    EXPECT_NEAR(hud->FrontAmount(), 0.75f, 0.01f);
    EXPECT_FLOAT_EQ(hud->BackAmount(), 1) << "the trail waits";
    EXPECT_EQ(hud->HealthText(), "200 / 200");
    Frames(9);  // 0.6 s
    // The trail has only just begun to move, so the test asks for less than full and no exact
    // value. With the 30 frames below, 1.6 s have passed since the hit and it must have settled.
    EXPECT_LT(hud->BackAmount(), 1);
    Frames(30);
    EXPECT_NEAR(hud->BackAmount(), 0.75f, 0.001f);
    EXPECT_EQ(hud->HealthText(), "150 / 200");
    EXPECT_EQ(Text("PlayerHud/Health"), "150 / 200");
}

TEST_F(CombatHud, HealthOutsideItsRangeShowsTheNearestEnd) {
    hud->LoseLife(-12);
    // 40 frames are 1.33 s, enough for the delayed trail and number to arrive as well as the front
    // bar.
    Frames(40);
    EXPECT_EQ(hud->HealthText(), "0 / 200");
    EXPECT_FLOAT_EQ(hud->FrontAmount(), 0);
    EXPECT_FLOAT_EQ(hud->BackAmount(), 0);
    hud->GainLife(260);
    Frames(40);
    EXPECT_EQ(hud->HealthText(), "200 / 200");
}

TEST_F(CombatHud, WeaponSlotsShowWhatIsInHandSpentOrWaiting) {
    auto* weapons = Find("PlayerHud/Weapons").GetComponent<UIWeaponsStates>();
    // The set-up has already laid the slots out for the fighter's own weapons, so they are cleared
    // before two are asked for.
    weapons->HideIcons();
    weapons->InitializeWeapons(2);
    EXPECT_TRUE(weapons->IsSlotShown(1));
    EXPECT_FALSE(weapons->IsSlotShown(2)) << "a fighter with two weapons shows two slots";
    EXPECT_EQ(weapons->SlotSprite(0), weapons->notUsed);
    weapons->SwitchState(0, UIWeaponsStatesEnum::Using);
    EXPECT_EQ(weapons->SlotSprite(0), weapons->current);
    weapons->SwitchState(0, UIWeaponsStatesEnum::Used);
    EXPECT_EQ(weapons->SlotSprite(0), weapons->used);
    // Index 7 has no slot. The call must simply return, and log nothing that the tear-down would
    // report.
    weapons->SwitchState(7, UIWeaponsStatesEnum::Using);  // a stolen weapon beyond the slots
}

TEST_F(CombatHud, TheSpiritAndTheSkillCloseUpOnTheSlotsOfASmallerLoadoutOnEitherSide) {
    // One slot is 84 wide and 12 from the next; the portrait is on the left of the player's HUD and on
    // the right of the opponent's.
    const FighterData fighter = *battle->Result->f1;
    for (const char* side : {"PlayerHud", "OpponentHud"}) {
        auto& other = *Find(side).GetComponent<CharacterUI>();
        // The sign of the shift: -1 moves left toward the player's portrait, 1 moves right toward
        // the opponent's.
        const float towardPortrait = std::string(side) == "PlayerHud" ? -1 : 1;
        auto x = [&](const char* part) {
            return Find((std::string(side) + "/" + part).c_str()).GetComponent<RectTransform>()->AnchoredPosition().x;
        };
        // The shifts below are measured from a full set of three, so the fighter must really carry
        // three.
        ASSERT_EQ(fighter.EquippedWeapons.size(), 3U);
        other.InitCharacterUI(fighter, 200);
        const float spirit = x("Spirit"), skill = x("Skill");
        // One slot with its gap is 84 + 12 = 96, so two weapons shift the parts by 96 and one
        // weapon by 192. The list rises to 3 and drops back to 1 to show that each call places the
        // parts afresh and shifts do not add up.
        for (int weapons : {1, 2, 3, 1}) {
            FighterData fewer = fighter;
            fewer.EquippedWeapons.resize(static_cast<std::size_t>(weapons));
            other.InitCharacterUI(fewer, 200);
            EXPECT_FLOAT_EQ(x("Spirit"), spirit + towardPortrait * 96.0f * static_cast<float>(3 - weapons)) << side;
            EXPECT_FLOAT_EQ(x("Skill"), skill + towardPortrait * 96.0f * static_cast<float>(3 - weapons)) << side;
        }
    }
}

TEST_F(CombatHud, ASpentSpiritGreysAndCountsZero) {
    auto* spirit = Find("PlayerHud/Spirit").GetComponent<UISpiritCombat>();
    spirit->InitializeSpirit(2, "");
    EXPECT_EQ(Text("PlayerHud/Spirit/Count"), "2");
    spirit->UpdateNumAttacks(0);
    EXPECT_EQ(Text("PlayerHud/Spirit/Count"), "0");
    EXPECT_EQ(Find("PlayerHud/Spirit/Image").GetComponent<Image>()->color.r, spirit->colorUsed.r);
}

TEST_F(CombatHud, ASkillIconStaysHiddenUntilAKnownSkillIsGiven) {
    auto* skill = Find("PlayerHud/Skill").GetComponent<UISkillCombat>();
    ASSERT_NE(skill, nullptr);
    EXPECT_FALSE(Find("PlayerHud/Skill").IsActiveSelf());
    skill->InitializeSkill("NoSuchSkill");
    EXPECT_FALSE(Find("PlayerHud/Skill").IsActiveSelf()) << "no empty frame for a skill without an icon";
    // Drops whatever the unknown skill logged, while lines logged from here on still fail the
    // test.
    problems.clear();
    skill->InitializeSkill("KeenEye");
    EXPECT_TRUE(Find("PlayerHud/Skill").IsActiveSelf());
    EXPECT_EQ(skill->Icon(), "icons/skills/KeenEye");
}

TEST_F(CombatHud, PortraitsEndInTheirWinnersAndLosersPoses) {
    Frames(30 * 4);
    auto* mine = Find("PlayerHud").GetComponent<CharacterUI>();
    auto* theirs = Find("OpponentHud").GetComponent<CharacterUI>();
    // Stops at the frame in which the fight finishes, so the poses must be set by then. The cap of
    // 400 s ends the loop if it never does.
    for (int frame = 0; frame < 30 * 400 && !Manager().IsFinished(); ++frame) Frames(1);
    auto animation = [](const char* hud) {
        auto* figure = Find(std::string(hud) + "/Portrait").GetComponent<SkeletonGraphic>();
        return figure->GetAnimationState()->GetCurrent(0)->Name();
    };
    EXPECT_EQ(animation("PlayerHud"), mine->victoryAnim);
    EXPECT_EQ(animation("OpponentHud"), theirs->defeatAnim);
}

// Under the opening, before the fight starts, the HUD already shows the health the fight gives: the
// opponent's spirit adds 17 to its HP stat of 460.
TEST_F(CombatHud, TheOpeningShowsTheHealthTheFightStartsWithSpiritBoostsIncluded) {
    // The set-up changed only the player's HUD, so the opponent's still shows the fight's own
    // numbers.
    EXPECT_EQ(Text("OpponentHud/Health"), "477 / 477");
}

TEST(OpeningLeague, AFighterWithoutLeagueShowsTheDefaultPlaceAndNoIcons) {
    auto battle = StoredRecord("quick_win.json");
    LeagueDesc league;
    league.leagueId = 3;
    league.tierId = 1;
    league.position = 7;
    // Only the second fighter gets a league, so one opening shows both cases: defaults for the
    // local side, real values for the other.
    battle->Result->f2->league = std::make_shared<LeagueDesc>(league);
    BattleNetworkResult::lastBattle = battle;
    // No scene is opened here, so the test loads the catalogs itself.
    LoadCatalogs(ProjectRoot() / "content" / "catalogs");
    UICombatOpening opening;
    EXPECT_EQ(opening.LocalRanking(), "50");
    EXPECT_FALSE(opening.LocalHasLeague());
    EXPECT_EQ(opening.LocalLeague(), "");
    EXPECT_EQ(opening.OpponetRanking(), "7");
    EXPECT_EQ(opening.OpponetLeague(), "ui/league/3");
    EXPECT_EQ(opening.OpponetTier(), "ui/league/tier/1");
    // The static outlives the test, so it is emptied for the next one.
    BattleNetworkResult::lastBattle = nullptr;
}

}  // namespace
}  // namespace vashtel
