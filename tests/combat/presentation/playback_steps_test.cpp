/*
 * Plays short hand-made combat records through the real playback tree and checks what the stage,
 * the log and the failure event show for each. The fixture's Fighter, Turn and Hit build the
 * parts, Record joins them, and Play drives a CombatVisualizer at 60 frames a second until the
 * battle finishes or fails. Play leaves the visualizer and both stage fighters in the fixture, so
 * a test reads its results from there afterwards. The suite setup has to run first, because it
 * registers the step types that the trees name and picks the weapon and spirit that Fighter hands
 * out.
 */
#include "backend/catalogs/catalogs.h"
#include "combat/presentation/combat_visualizer.h"
#include "game_combat.h"
#include "platform/behavior/basic_tasks.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// Small hand-written records, played with the real tree, each showing one step of playback.
class PlaybackSteps : public ::testing::Test {
protected:
    // The first usable entries of the real tables are taken rather than fixed ids, so the tests
    // follow the game's data. An entry without levels is passed over because Fighter equips level
    // 1. Knuckles are passed over so that an armed fighter holds something other than the default
    // id.
    static void SetUpTestSuite() {
        RegisterBehaviorTypes();
        RegisterPresentationTypes();
        content_ = &testing::GameCombat::Get();
        LoadCatalogs(ProjectRoot() / "content" / "catalogs");
        for (const auto& weapon : content_->tables.weapons.data) {
            if (weapon.ID != CombatTables::kKnucklesId && !weapon.Levels.empty()) {
                weapon_ = weapon.ID;
                break;
            }
        }
        for (const auto& spirit : content_->tables.spirits.data) {
            if (!spirit.Levels.empty()) {
                spirit_ = spirit.ID;
                break;
            }
        }
    }
    static std::shared_ptr<FighterData> Fighter(std::string id, bool armed, bool spirit = false) {
        auto fighter = std::make_shared<FighterData>();
        fighter->Id = std::move(id);
        // The name is copied from the stored id because the parameter has just been moved from.
        // Name and id are therefore equal, and log lines can be searched by id.
        fighter->Name = *fighter->Id;
        fighter->Stats[0] = 100;
        if (armed) fighter->EquippedWeapons.push_back({weapon_, 1});
        if (spirit) fighter->EquippedSpirit = {spirit_, 1};
        return fighter;
    }
    static SerializedTurn Turn(const std::string& attacker, std::vector<SerializedHit> hits, bool draw = false) {
        SerializedTurn turn;
        turn.att.id = attacker;
        turn.newWep = draw;
        turn.hits = std::move(hits);
        return turn;
    }
    static SerializedHit Hit(int damage) {
        SerializedHit hit;
        hit.dmg = damage;
        return hit;
    }
    std::shared_ptr<BattleNetworkResult> Record(std::shared_ptr<FighterData> f1, std::shared_ptr<FighterData> f2,
                                                std::vector<SerializedTurn> turns) {
        auto battle = std::make_shared<BattleNetworkResult>();
        battle->Result = std::make_shared<SerializedCombat>();
        battle->Result->f1 = std::move(f1);
        battle->Result->f2 = std::move(f2);
        battle->Result->t = std::move(turns);
        // The first fighter is recorded as winner whatever the turns say, so f1 must be set and
        // have an id.
        battle->Winner = *battle->Result->f1->Id;
        return battle;
    }

    // Plays a record to its end (or its failure) and notes each turn's attacker.
    void Play(std::shared_ptr<BattleNetworkResult> battle, std::string_view tree = {},
              const std::function<void()>& started = {}) {
        // The visualizer is replaced before the two fighters, so that one left by an earlier Play
        // is gone before the fighters it was started with are destroyed.
        visualizer = std::make_unique<CombatVisualizer>(
            content_->tables, content_->skills,
            tree.empty() ? BehaviorTree::LoadFile(ProjectRoot() / "content" / "trees" / "playback.xml")
                         : BehaviorTree::LoadText(tree));
        one = std::make_unique<CharacterBehaviour>();
        two = std::make_unique<CharacterBehaviour>();
        one->InitPos = -3.4f;
        one->CurrentPos = -13;
        // The second fighter mirrors the first around 0: it starts at 13, has its place at 3.4 and
        // faces the other way.
        two->LocalDirecction = -1;
        two->InitPos = 3.4f;
        two->CurrentPos = 13;
        // The key itself stands in for the translated text, with {0} as the place for the
        // fighter's name, so the tests need no language file.
        visualizer->Log().translate = [](const std::string& key) { return key + " {0}"; };
        // Connected before StartBattle, so that a reason given while the record is being refused
        // is caught too.
        connections += visualizer->OnFailure.Connect([this](const std::string& reason) { failure = reason; });
        connections += visualizer->OnTurnShown.Connect(
            [this](const SerializedTurn&) { firstAttacks.push_back(visualizer->IsChar1CurrentAttacker()); });
        if (!visualizer->StartBattle(std::move(battle), *one, *two)) return;
        // The hook runs once the battle is set up but before its first frame, when a test can
        // still connect to objects that StartBattle made, such as the spirit.
        if (started) started();
        // The limit is 60 * 120 = 7200 frames, two minutes of stage time. A playback that hangs
        // leaves the loop neither finished nor failed, so the IsFinished check in the test reports
        // it instead of the run blocking.
        for (int frame = 0; frame < 60 * 120 && !visualizer->IsFinished() && !visualizer->HasFailed(); ++frame) {
            visualizer->Update(1.0f / 60);
        }
        // The last moves settle after the finish.
        for (int frame = 0; frame < 60; ++frame) visualizer->Update(1.0f / 60);
    }
    // The log's lines, each its key and the fighter it names.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& line : visualizer->Log().Lines()) lines.push_back(line.text);
        return lines;
    }
    static bool Has(const std::string& line, const std::string& key, const std::string& who) {
        return line.find(key) != std::string::npos && line.find(who) != std::string::npos;
    }

    static const testing::GameCombat* content_;
    static std::string weapon_, spirit_;
    std::unique_ptr<CombatVisualizer> visualizer;
    std::unique_ptr<CharacterBehaviour> one, two;
    std::vector<bool> firstAttacks;
    // Play does not reset this, so a test that plays several records clears it between them.
    std::string failure;
    // Declared last and so destroyed first, while the visualizer and the fighters whose events it
    // is connected to still exist.
    Connections connections;
};
const testing::GameCombat* PlaybackSteps::content_ = nullptr;
std::string PlaybackSteps::weapon_, PlaybackSteps::spirit_;

TEST_F(PlaybackSteps, TheAttackerIsTheFighterWithTheWholeId) {
    // The second fighter's id is part of the first's, and it attacks first.
    Play(Record(Fighter("ab", false), Fighter("a", false), {Turn("a", {Hit(10)}), Turn("ab", {Hit(4)})}));
    ASSERT_TRUE(visualizer->IsFinished()) << failure;
    EXPECT_EQ(firstAttacks, (std::vector<bool>{false, true}));
    // Each fighter starts from 100: 100 - 10 = 90 here and 100 - 4 = 96 for the other. Swapped
    // attackers would swap the two results.
    EXPECT_EQ(one->CurrentHealth, 90);
    EXPECT_EQ(two->CurrentHealth, 96);
}

// The cursor walked by hand, as the tree's steps walk it.
TEST_F(PlaybackSteps, TheCursorGivesEachHitWithItsCounterAndTheTurnsEarlyBlow) {
    SerializedHit countered = Hit(3);
    countered.cou.emplace();
    countered.cou->dmg = 8;
    countered.cou->crit = true;
    SerializedTurn turn = Turn("two", {countered, Hit(4), Hit(5)});
    turn.eHit.emplace();
    turn.eHit->dmg = 6;
    visualizer = std::make_unique<CombatVisualizer>(
        content_->tables, content_->skills,
        BehaviorTree::LoadFile(ProjectRoot() / "content" / "trees" / "playback.xml"));
    // The positions are left at their defaults because this test calls no Update; it moves the
    // cursor directly.
    one = std::make_unique<CharacterBehaviour>();
    two = std::make_unique<CharacterBehaviour>();
    ASSERT_TRUE(visualizer->StartBattle(Record(Fighter("one", false), Fighter("two", false), {turn}), *one, *two));
    visualizer->NextTurn();
    EXPECT_FALSE(visualizer->IsThereNextTurn());
    // The addresses are compared, which shows that the visualizer works on the very objects passed
    // to StartBattle.
    EXPECT_EQ(&visualizer->CurrentAttacker(), two.get());
    ASSERT_TRUE(visualizer->IsEarlyHit());
    EXPECT_EQ(visualizer->GetEarlyHitInfo().dmg, 6);
    // The early blow belongs to the turn and can be read as soon as the turn is open. The counter
    // belongs to a hit, so the cursor must first step onto one.
    visualizer->NextHit();
    ASSERT_TRUE(visualizer->IsSuccessCounterHit());
    EXPECT_EQ(visualizer->GetCounterHitInfo().dmg, 8);
    EXPECT_TRUE(visualizer->GetCounterHitInfo().crit);
    EXPECT_FALSE(visualizer->IsHealed());
    // The flag tells whether another hit follows: 3 has two behind it, 4 has one and 5 has none.
    // The NextHit above already opened the first, so the loop reads before it steps.
    const std::vector<std::pair<int, bool>> walk = {{3, true}, {4, true}, {5, false}};
    for (const auto& [damage, more] : walk) {
        ASSERT_TRUE(visualizer->HasHit());
        EXPECT_EQ(visualizer->GetHitInfo().dmg, damage);
        EXPECT_EQ(visualizer->IsMultiHit(), more) << "at the hit of " << damage;
        visualizer->RemoveLastHit();
        visualizer->NextHit();
    }
    EXPECT_FALSE(visualizer->HasHit());
}

TEST_F(PlaybackSteps, ABlockedHitThatDisarmsTakesTheWeaponFromTheHand) {
    SerializedHit blocked = Hit(7);
    blocked.bloc = true;
    blocked.disa = true;
    // The defender draws in the turn before, so that it has a weapon in hand to lose. It owns just
    // that one, which is why its list must end empty.
    Play(Record(Fighter("one", false), Fighter("two", true), {Turn("two", {Hit(5)}, true), Turn("one", {blocked})}));
    ASSERT_TRUE(visualizer->IsFinished()) << failure;
    EXPECT_FALSE(two->HoldsWeapon());
    EXPECT_TRUE(two->LastLossFlies());
    EXPECT_TRUE(two->equippedWeapons.empty());
    // 100 - 7 = 93: the block does not cancel the damage that the record gives the hit.
    EXPECT_EQ(two->CurrentHealth, 93);
    const auto lines = Lines();
    const auto blockedAt =
        std::ranges::find_if(lines, [](const std::string& line) { return Has(line, "Combat_Log_Block", "two"); });
    ASSERT_NE(blockedAt, lines.end());
    // The search starts at the block line, so a disarm logged before the block would not be found.
    EXPECT_NE(std::find_if(blockedAt, lines.end(),
                           [](const std::string& line) { return Has(line, "Combat_Log_Disarm", "two"); }),
              lines.end());
}

TEST_F(PlaybackSteps, ASpiritWalksUpToTheDefenderAndSpendsAStrike) {
    SerializedTurn turn = Turn("one", {Hit(12)});
    turn.sAtk = true;
    auto record = Record(Fighter("one", false, true), Fighter("two", false), {turn});
    float struckAt = 0, defenderAt = 0;
    Play(std::move(record), {}, [&] {
        ASSERT_NE(one->Spirit(), nullptr);
        connections += one->Spirit()->OnHitAnimation.Connect([&] {
            // Both positions are taken at the moment of the blow, since the spirit has gone back
            // to its fighter by the time Play returns.
            struckAt = one->Spirit()->Position();
            defenderAt = two->CurrentPos;
        });
    });
    ASSERT_TRUE(visualizer->IsFinished()) << failure;
    // Checked again because a failed ASSERT inside the lambda leaves the lambda alone, and the
    // lines below dereference the spirit.
    ASSERT_NE(one->Spirit(), nullptr);
    // It strikes from in front of the defender, at its reach.
    EXPECT_NEAR(defenderAt - struckAt, one->Spirit()->meleeRange, 1e-4);
    EXPECT_EQ(two->CurrentHealth, 88);
    const auto* spirits = &content_->tables.spirits;
    // One sAtk turn was played, so the count is one below what the spirit's level grants.
    EXPECT_EQ(one->SpiritAttacks, spirits->GetLevelByIdAndLvl(spirit_, 1)->NumAttacks - 1);
    // Dismissed, it waits beside its fighter again.
    EXPECT_FALSE(one->Spirit()->IsActive());
    EXPECT_FLOAT_EQ(one->Spirit()->Position(), one->SpiritHome());
}

TEST_F(PlaybackSteps, ATurnSkillIsShownByTheFighterWhoUsedIt) {
    SerializedTurn turn = Turn("one", {Hit(30)});
    auto payload = std::make_shared<SkillPayload>();
    payload->i = 20;
    turn.ski.push_back({"Beverage", std::string("two"), payload});
    Play(Record(Fighter("one", false), Fighter("two", false), {Turn("one", {Hit(40)}), turn}));
    ASSERT_TRUE(visualizer->IsFinished()) << failure;
    // The health goes 100, 60, 80, 50. The skill belongs to the defender although it stands in the
    // attacker's turn; healing the attacker instead would leave the defender at 30.
    EXPECT_EQ(two->CurrentHealth, 100 - 40 + 20 - 30);
    EXPECT_TRUE(std::ranges::any_of(Lines(), [](const std::string& line) {
        return Has(line, "Combat_Log_Ability", "two") && line.find("one") == std::string::npos;
    }));
}

TEST_F(PlaybackSteps, ARecordThatCannotBePlayedOrStopsOnItsWayFails) {
    // A record naming a fighter that is not in it is refused before anything is shown.
    Play(Record(Fighter("one", false), Fighter("two", false), {Turn("three", {Hit(1)})}));
    EXPECT_EQ(failure, "turn 0 names no attacker");
    EXPECT_FALSE(visualizer->IsFinished());

    // A step that waits for a blow nobody strikes gives up after its time, and says where.
    failure.clear();
    // No step of this tree strikes between PrepareAttack and DamageFeedback, so the wait has to
    // run out by itself within Play's frame limit.
    Play(Record(Fighter("one", false), Fighter("two", false), {Turn("one", {Hit(1)})}),
         "<Tree><Sequence><PrepareNextTurn/><PrepareAttack/><DamageFeedback/><BattleFinish/></Sequence></Tree>");
    // The turn in the message is an index from zero, so this is the record's first turn.
    EXPECT_EQ(failure, "playback stopped in turn 0");
    EXPECT_FALSE(visualizer->IsFinished());

    // A tree that ends without finishing the fight says so.
    failure.clear();
    Play(Record(Fighter("one", false), Fighter("two", false), {Turn("one", {Hit(1)})}),
         "<Tree><PrepareNextTurn/></Tree>");
    EXPECT_EQ(failure, "the playback tree ended before the fight");
}

}  // namespace
}  // namespace vashtel
