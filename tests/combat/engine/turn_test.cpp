/*
 * Follows a fight from single steps up to a whole one: who attacks next, how a hit step ends a
 * fight, and what the host reports afterwards. Turns ticks a tree of turn steps and reads the
 * order of attackers from the combat record. The hit tests use a stage that already holds a turn
 * with a hit, and scripted rolls replace chance in both. The host tests run the real combat tree
 * without scripted rolls, so they check what holds whoever wins.
 */
#include "combat_fixture.h"
#include "platform/core/scheduler.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using namespace vashtel::testing;

// A host over a tree of turn steps only, so that the order of attackers shows in the record.
struct Turns {
    // Members are destroyed in reverse order, so the host goes first, while the skills and rolls
    // it was given still exist. Keep it last.
    SkillManager skills = Registry(nlohmann::json::array());
    ScriptedRolls equations;
    ScriptedRolls engine;
    std::unique_ptr<SerializedCombatBehaviour> host;

    Turns(const std::string& body, std::shared_ptr<FighterData> f1, std::shared_ptr<FighterData> f2) {
        RegisterCombatTypes();
        host = std::make_unique<SerializedCombatBehaviour>(Tables(), skills,
                                                           BehaviorTree::LoadText("<Tree>" + body + "</Tree>"));
        // The scripted rolls go in before the battle starts, so that no draw comes from another
        // source.
        host->SetRandom(equations, engine);
        host->StartOnboardingBattle(std::move(f1), std::move(f2));
    }
    // One tick has to play all the turns of the loop. Ids of one letter keep the result readable,
    // one letter per turn.
    std::string Attackers() {
        host->Tree().Tick();
        std::string order;
        for (const auto& turn : host->Combat().t) order += *turn.att.id;
        return order;
    }
};

// CheckIfAttack repeats until a gauge is full enough for an attack, then WhoAttack picks the
// attacker. SetMaxInterval stands outside the loop and runs once, before the first gauge check.
// The step in afterWho ends each turn and may be left empty when one turn is enough.
std::string Loop(int turns, const std::string& afterWho = R"(<CheckIfEarlyHit/>)") {
    return R"(<Sequence><SetMaxInterval/><Repeat count=")" + std::to_string(turns) +
           R"("><Sequence><Repeat until="Success"><CheckIfAttack/></Repeat><WhoAttack/>)" + afterWho +
           "</Sequence></Repeat></Sequence>";
}

TEST(TurnOrder, AFastFighterAttacksFourTimesThenWaitsForTheOther) {
    // Speeds 100 and 0 make the widest gap in these tests, and the threshold still does not fall
    // below 50. Six turns are enough to see the fifth go to the slow fighter and the sixth return
    // to the fast one.
    Turns turns(Loop(6), Fighter("a", Stats(100, 15, 15, 15, 15, 100)), Fighter("b", Stats(100, 15, 15, 15, 15, 0)));
    EXPECT_EQ(turns.Attackers(), "aaaaba");
    EXPECT_EQ(turns.host->maxInterval, 50);
    // The fast fighter's gauge kept filling while it waited: 165 before its sixth turn.
    EXPECT_EQ(turns.host->SerializedChar1().interval, 165 - 50);
}

TEST(TurnOrder, TiesGoToSpeedThenInitiativeThenADraw) {
    struct Case {
        StatArray a, b;
        std::initializer_list<int> draws;
        const char* first;
    };
    StatArray even = Stats(100, 15, 15, 15, 15, 20);
    StatArray keen = even;
    keen[static_cast<int>(Stat::INI)] = 9;
    // All speeds are equal here, so initiative decides first: 9 beats the default whichever side
    // holds it. If that ties too, an engine draw of 50 or more picks the first fighter and 49 the
    // second. The rows without draws need none.
    const Case cases[] = {
        {even, keen, {}, "b"},
        {keen, even, {}, "a"},
        {even, even, {50}, "a"},
        {even, even, {49}, "b"},
    };
    for (const Case& c : cases) {
        Turns turns(Loop(1, ""), Fighter("a", c.a), Fighter("b", c.b));
        for (int draw : c.draws) turns.engine.Push(draw);
        EXPECT_EQ(turns.Attackers(), c.first);
        EXPECT_EQ(turns.host->maxInterval, 100);
    }
}

TEST(HitSteps, TheFifthDodgeInARowIsNoDodge) {
    SkillStageFixture stage(R"(<CheckIfHitIsDodged/>)", Registry(nlohmann::json::array()),
                            Fighter("a", Stats(100, 15, 15, 15, 1)), Fighter("b", Stats(100, 15, 15, 90)));
    std::string results;
    for (int i = 0; i < 6; ++i) {
        // A draw of 1 gives a dodge in the other five rounds, so the dash can come only from the
        // count of dodges in a row. The sixth round shows that the count starts again after it.
        stage.equations.Push(1);
        results += stage.Run() == TaskStatus::Success ? 'D' : '-';
    }
    EXPECT_EQ(results, "DDDD-D");
}

TEST(HitSteps, AnEarlyHitThatKillsEndsTheFightWithoutHits) {
    auto weak = Fighter("a", Stats(5));
    auto strong = Fighter("b", Stats(100, 40), {{"W_Greatsword01", 1}});
    SkillStageFixture stage(
        R"(<Sequence><CalculateEarlyHitDamage Damage="$d"/><SetEarlyHit Damage="$d"/><AddNewHit/></Sequence>)",
        Registry(nlohmann::json::array()), weak, strong);
    stage.C2().CheckAndTakeNewWeapon();
    // One strike is left, so the early hit also breaks the weapon, and the record must say so even
    // though the fight ends.
    stage.C2().currentWeaponLevel().Durability = 1;
    // The stage starts with a hit in its turn. Without this the check for empty hits could not
    // tell whether AddNewHit had added one.
    stage.host->Combat().t.back().hits.clear();
    stage.Run();
    ASSERT_TRUE(stage.host->IsFinished());
    const SerializedTurn& turn = stage.Turn();
    ASSERT_TRUE(turn.eHit);
    EXPECT_TRUE(turn.eHit->brok);
    EXPECT_TRUE(turn.hits.empty());
    EXPECT_EQ(*BattleNetworkResult::lastBattle->Winner, "b");
    EXPECT_FALSE(stage.C2().HoldsRealWeapon());
}

TEST(HitSteps, ACounterThatKillsKeepsItsRecordAndClearsTheFollowUp) {
    SkillStageFixture stage(
        R"(<Sequence><CalculateCounterDamage Damage="$d" IsCritical="$c"/><SetCounterHit Damage="$d" IsCritical="$c"/></Sequence>)",
        Registry(nlohmann::json::array()), Fighter("a", Stats(3)), Fighter("b", Stats(100, 40)));
    // A follow-up is already promised to the attacker; the deadly counter has to withdraw it.
    stage.Turn().hits.back().multiHit = true;
    stage.equations.Push(100);  // no critical
    stage.Run();
    const SerializedHit& hit = stage.Turn().hits.back();
    ASSERT_TRUE(hit.cou);
    // The record keeps the full damage, not just the 3 health that was left.
    EXPECT_GT(hit.cou->dmg, 3);
    EXPECT_FALSE(hit.multiHit);
    EXPECT_TRUE(stage.host->IsFinished());
}

}  // namespace
}  // namespace vashtel

namespace vashtel {
namespace {

using namespace vashtel::testing;

TEST(CombatHost, FinishesOnceThenSendsOneEventPerFighter) {
    SkillManager skills = Registry(nlohmann::json::array());
    RegisterCombatTypes();
    SerializedCombatBehaviour host(Tables(), skills,
                                   BehaviorTree::LoadFile(ProjectRoot() / "content" / "trees" / "combat.xml"));
    host.LogRecords = false;
    std::vector<std::string> order;
    Connection finished = host.OnBattleFinish.Connect([&] { order.push_back("finish"); });
    host.SendCombatEvent = [&](const GameAnalyticsManager::CombatSummary& summary) {
        order.push_back(summary.victory ? "won" : "lost");
        EXPECT_EQ(summary.skill2, "");
    };
    auto a = Fighter("a", Stats(200, 30), {{"W_Sword01", 1}}, {"Beverage", "WeaponCoating"});
    auto battle = host.Fight(a, Fighter("b", Stats(60, 10)));
    // The finish comes first, then the first fighter's event, then the second's, whoever won.
    std::vector<std::string> expected = {"finish", *battle->Winner == "a" ? "won" : "lost",
                                         *battle->Winner == "a" ? "lost" : "won"};
    EXPECT_EQ(order, expected);

    auto summary = SerializedCombatBehaviour::CombatEventParameters(*a, true);
    EXPECT_EQ(summary.skill1, "Beverage");
    // The second skill goes to skill3, and skill2 stays empty, as the hook above also checks.
    EXPECT_EQ(summary.skill3, "WeaponCoating");
    EXPECT_EQ(summary.equippedWeapon1, "W_Sword01");
    EXPECT_EQ(summary.equippedWeapon2, "");
    EXPECT_EQ(summary.equippedSpirit, "");
    EXPECT_EQ(summary.statSTR, 30);
    EXPECT_EQ(summary.statHP, 200);

    // With an upload the fight finishes only when the upload reports success.
    for (bool accepted : {false, true}) {
        order.clear();
        // The coroutine reads its captures from the lambda object, which host.Upload keeps alive
        // during the fight.
        host.Upload = [&, accepted](std::shared_ptr<BattleNetworkResult> result) -> Task<bool> {
            EXPECT_EQ(result, BattleNetworkResult::lastBattle);
            co_return accepted;
        };
        // Without the hook only "finish" can enter the list, so its size tells whether the fight
        // was finished.
        host.SendCombatEvent = nullptr;
        host.Fight(a, Fighter("b", Stats(60, 10)));
        EXPECT_EQ(order.size(), accepted ? 1u : 0u);
    }
    host.Upload = nullptr;

    // A second fight on the same host starts from turn 1 with fresh fighters.
    auto again = host.Fight(a, Fighter("c", Stats(60, 10)));
    EXPECT_EQ(again->Result->t.front().tNum, 1);
    // Either fighter may attack first, so the sum is checked: both start at full health, although
    // the first has fought before.
    EXPECT_EQ(again->Result->t.front().att.curHp + again->Result->t.front().def.curHp, 200 + 60);
}

// An HTTP client that is never reached: the analytics below keep their events queued.
struct NoHttp : HttpClient {
    Task<HttpResponse> Send(HttpRequest) override { co_return HttpResponse{500, "", {}}; }
};

TEST(CombatHost, WithoutAHookOfItsOwnEachFightReachesTheGamesAnalytics) {
    NoHttp http;
    HostedConnection connection{http, "http://backend.test/"};
    ServicesCore core;
    AnalyticsCollector collector{connection};
    MobileAnalytics mobile;
    SocialService social;
    // The manager is not handed to the host, yet it has to exist before the fight for the events
    // to reach it.
    GameAnalyticsManager analytics(core, collector, mobile, social);
    SkillManager skills = Registry(nlohmann::json::array());
    RegisterCombatTypes();
    SerializedCombatBehaviour host(Tables(), skills,
                                   BehaviorTree::LoadFile(ProjectRoot() / "content" / "trees" / "combat.xml"));
    host.LogRecords = false;
    host.Fight(Fighter("a", Stats(200, 30)), Fighter("b", Stats(60, 10)));
    EXPECT_EQ(analytics.PendingCount(), 2u) << "one \"combat\" event per fighter";
    // Runs while the client, the collector and the manager still exist; they are destroyed at the
    // closing brace.
    Scheduler::Shutdown();
}

}  // namespace
}  // namespace vashtel
