#include "lobby/screens/main_screen.h"
#include "backend/tables/table_cache.h"
#include "fighters/notifications.h"
#include "lobby/screens/game_modes.h"
#include "lobby/screens/lobby_show_behaviour.h"
#include "lobby/screens/refill_panels.h"
#include "lobby_fixture.h"
#include "platform/core/text_format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace vashtel {
namespace {

// The main screen, the mode chooser and the refills of a new guest's lobby.
class MainScreen : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        OpenLobby();
    }
    template <class T>
    static T& Control(const char* name) {
        return *Find(name)->GetComponent<T>();
    }
};

TEST_F(MainScreen, TheModeChooserSetsTheModeAndEachInfoClosesItsOwnPath) {
    Tap("GameMode");
    ASSERT_TRUE(Shown("MainScreen.GameMode"));
    Tap("FriendlyInfo");
    EXPECT_TRUE(Shown("MainScreen.GameMode.FriendlyMatchInfo"));
    ButtonOf("FriendlyInfoPopup").Click();  // the popup's close button is its first button
    Frames(2);
    EXPECT_FALSE(Shown("MainScreen.GameMode.FriendlyMatchInfo"));
    EXPECT_TRUE(Shown("MainScreen.GameMode"));

    Tap("Friendly");
    EXPECT_EQ(Settings::Instance().GameMode(), GameMode::FriendlyMatch);
    EXPECT_FALSE(Shown("MainScreen.GameMode"));
    Tap("Play");
    EXPECT_TRUE(Shown("FriendlyMatch.Search"));
}

TEST_F(MainScreen, AFighterWithoutLeagueFallsBackToQuickMatches) {
    ASSERT_FALSE(SharedFighter().league) << "a new fighter is in no league";
    Settings::Instance().GameMode(GameMode::LeagueMatch);
    Settings::Instance().Raise();
    Frames(1);
    EXPECT_EQ(Settings::Instance().GameMode(), GameMode::QuickMatch);
    Tap("GameMode");
    EXPECT_FALSE(ButtonOf("League").Interactable());
    Tap("League");
    EXPECT_EQ(Settings::Instance().GameMode(), GameMode::QuickMatch);
}

// The roster's mark follows the new-item marks of the house's fighters as they come and go.
TEST_F(MainScreen, TheRosterIsMarkedWhileAFighterHasSomethingNew) {
    Object* mark = Find("NewMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->IsActiveSelf());
    auto& marks = NotificationsController::Instance();
    std::string fighter = SharedFighter().Id.value_or("");
    marks.AddWeaponNotification(fighter, "w1");
    Frames(1);
    EXPECT_TRUE(mark->IsActiveSelf());
    marks.ResetWeaponNotification(fighter, "w1");
    Frames(1);
    EXPECT_FALSE(mark->IsActiveSelf());
}

// A tap on the fighter trades the main layer for the fighter's, whose card folds out the current
// fighter's primary and other stats; a hidden layer neither shows nor takes a tap, and the way back
// brings the main layer with the play button.
TEST_F(MainScreen, TheFighterTakesTheMainLayersPlaceAndFoldsOutItsStats) {
    // What a player sees of an object: every canvas group above it opaque and catching taps.
    auto reachable = [](const char* name) {
        for (Object* at = Find(name); at; at = at->Parent()) {
            if (!at->IsActiveSelf()) return false;
            auto* group = at->GetComponent<CanvasGroup>();
            if (group && (group->alpha < 1 || !group->blocksRaycasts)) return false;
        }
        return true;
    };
    ASSERT_TRUE(reachable("Play"));
    EXPECT_FALSE(reachable("FighterBack"));
    EXPECT_FALSE(reachable("DetailedStatsCanvas"));

    Tap("FighterStand");
    EXPECT_FALSE(reachable("Play"));
    EXPECT_FALSE(reachable("RosterEntry"));
    EXPECT_TRUE(reachable("FighterBack"));
    // A label by the layer that holds it and its path inside.
    auto text = [](const char* layer, const char* path) {
        Object* label = Find(layer)->Find(path);
        EXPECT_NE(label, nullptr) << layer << "/" << path;
        return label ? label->GetComponent<Label>()->Text() : std::string();
    };
    const FighterData& fighter = SharedFighter();
    EXPECT_EQ(text("FighterCanvas", "Card/Content/Who/Name"), fighter.Name.value_or(""));
    EXPECT_EQ(text("FighterCanvas", "Card/Content/Who/Power"), std::to_string(fighter.Power));

    Tap("DetailedStatsToggle");
    EXPECT_TRUE(reachable("DetailedStatsCanvas"));
    EXPECT_EQ(text("DetailedStatsCanvas", "Content/Rows/PrimaryHP/Value"), std::to_string(fighter.Stats[0]));
    Tap("AdditionalStatsToggle");
    EXPECT_TRUE(reachable("AdditionalStatsCanvas"));
    Tap("AdditionalStatsToggle");
    EXPECT_FALSE(reachable("AdditionalStatsCanvas"));

    Tap("FighterBack");
    EXPECT_TRUE(reachable("Play"));
    EXPECT_FALSE(reachable("FighterBack"));
    EXPECT_FALSE(reachable("DetailedStatsCanvas")) << "the layer's folds go with it";
}

// The stand-in without its debug console refuses the test fight: the lobby stays as it was, with no
// result waiting, and the refusal is in the log.
TEST_F(MainScreen, ARefusedTestFightLeavesTheLobbyAsItWas) {
    auto* root = dynamic_cast<LobbyShowBehaviour*>(RootShowBehaviour::Instance());
    ASSERT_NE(root, nullptr);
    Handle<LobbyShowBehaviour> before(root);
    Spawn(root->FakeCombat());
    bool logged = Until([&] {
        return std::any_of(problems.begin(), problems.end(),
                           [](const std::string& line) { return line.find("FakeCombat") != std::string::npos; });
    });
    EXPECT_TRUE(logged) << ::testing::PrintToString(problems);
    Frames(5);
    EXPECT_TRUE(before) << "the lobby was not loaded again";
    EXPECT_FALSE(LastCombatResult::Instance().hasData);
    problems.clear();
}

TEST_F(MainScreen, WithoutTheEnergyOfOneBattlePlayOpensNothing) {
    auto& day = SharedFighter().DailyRewards;
    day.energy = CacheableData<Statics>::Instance().EnergyPerBattle - 1;
    day.energyDateTime = FormatDate(CloudFunctions::GetCurrentServerTime(), "yyyy-MM-ddTHH:mm:ssZ");
    SharedFighter().Raise();
    Frames(60);  // the periodic refresh
    EXPECT_FALSE(ButtonOf("Play").Interactable());
    ButtonOf("Play").Click();
    Frames(3);
    EXPECT_FALSE(Shown("QuickMatch"));
    EXPECT_TRUE(Shown("MainScreen"));
}

TEST_F(MainScreen, GemsBuyEnergyAtARisingPriceUntilTheDaysLimit) {
    const auto& rule = CacheableData<Statics>::Instance().BuyEnergy;
    ASSERT_GT(rule.MaxBuysPerDay, 1);
    auto& panel = Control<GetEnergyController>("EnergyPanel");
    Tap("GetEnergy");
    ASSERT_TRUE(Shown("MainScreen.GetEnergy"));
    EXPECT_EQ(panel.gemsAmount(), std::to_string(rule.BuyCost));
    int gems = SharedDojo().Gems;
    int energy = SharedFighter().DailyRewards.energy;
    Tap("BuyGems");
    ASSERT_TRUE(Until([] { return !Shown("MainScreen.GetEnergy"); }));
    EXPECT_EQ(SharedDojo().Gems, gems - rule.BuyCost);
    EXPECT_EQ(SharedFighter().DailyRewards.energy, std::max(energy, 0) + rule.AmountByBuy);
    EXPECT_EQ(panel.gemsAmount(), std::to_string(2 * rule.BuyCost)) << "the second costs twice";
    EXPECT_EQ(panel.maxBuy(), FormatText(Localization::Get("Refill_Max"), 1, rule.MaxBuysPerDay));

    // With fewer gems than the next price and no video ready, the warning tells why.
    SharedDojo().Gems = 2 * rule.BuyCost - 1;
    stack->ads.FailNextLoad();
    EXPECT_FALSE(panel.canBuyByGems());
}

// A purchase or a video's reward whose answer never comes is logged by the panel, which stays open,
// and no failure is left to a task that nobody awaits.
TEST_F(MainScreen, APurchaseOrRewardLostOnTheWayIsLoggedAndKeepsThePanel) {
    auto& panel = Control<GetEnergyController>("EnergyPanel");
    Tap("GetEnergy");
    ASSERT_TRUE(Shown("MainScreen.GetEnergy"));
    backend.reset();
    Tap("BuyGems");
    auto logged = [&](const char* text) {
        return std::ranges::any_of(problems, [&](const std::string& line) { return line.find(text) != line.npos; });
    };
    EXPECT_TRUE(Until([&] { return logged("[ZVQ] BuyHard"); }, 120)) << ::testing::PrintToString(problems);
    EXPECT_TRUE(Shown("MainScreen.GetEnergy"));
    Run(panel.OnAdReward("Energy", 5));
    EXPECT_TRUE(logged("[ZVQ] PlayAds"));
    EXPECT_FALSE(logged("nobody awaited")) << ::testing::PrintToString(problems);
    problems.clear();
}

TEST_F(MainScreen, AVideoThatWasNotShownEarnsNoEnergy) {
    auto& panel = Control<GetEnergyController>("EnergyPanel");
    int energy = SharedFighter().DailyRewards.energy;
    int ads = SharedFighter().DailyRewards.adsEnergy;
    Run(panel.OnAdReward(std::string(kAdUnavailable), 0));
    EXPECT_EQ(SharedFighter().DailyRewards.energy, energy);
    EXPECT_EQ(SharedFighter().DailyRewards.adsEnergy, ads);
    Run(panel.OnAdReward("Energy", 5));
    EXPECT_FALSE(CloudFunctions::IsError) << CloudFunctions::ErrorMessage;
    EXPECT_EQ(SharedFighter().DailyRewards.adsEnergy, ads + 1);
}

TEST_F(MainScreen, TicketsAreOfferedOnlyOnceNoneIsLeft) {
    auto& panel = Control<GetTicketsController>("TicketsPanel");
    auto& day = SharedFighter().DailyRewards;
    day.leagueTickets = 1;
    SharedDojo().Gems = 1000;
    EXPECT_FALSE(panel.canBuyByGems());
    EXPECT_FALSE(panel.canPlayAd());
    EXPECT_TRUE(panel.showWarning());
    day.leagueTickets = 0;
    EXPECT_TRUE(panel.canBuyByGems());
    EXPECT_FALSE(panel.showWarning());
    BuildConfig::current.ads = false;
    EXPECT_FALSE(panel.canPlayAd());
    BuildConfig::current.ads = true;
}

TEST_F(MainScreen, WhileTheLeaguesAreClosedTheTicketsSaySoAndTheirCounterKeepsTheDaysCount) {
    auto& day = Control<UICurrentFighterInfoController>("Day");
    const TimeSpan before = CloudFunctions::serverTimeOffset;
    const TimeSpan nextMonday = before + CloudFunctions::GetTimeUntilEndOfTheWeek();

    // A Monday once the week's leagues stand, and the same Monday's first hour, while they are drawn up.
    CloudFunctions::serverTimeOffset = nextMonday + std::chrono::hours(3);
    ASSERT_TRUE(CloudFunctions::IsLeagueActive());
    const std::string count = day.ticketCount();
    EXPECT_EQ(day.remaininTickets(), count);
    EXPECT_EQ(day.ticketsTag(), day.timeToReset());
    CloudFunctions::serverTimeOffset = nextMonday + std::chrono::hours(1);
    ASSERT_FALSE(CloudFunctions::IsLeagueActive());
    const std::string closed = Localization::Get("MainScreen_LeagueIsOver");
    EXPECT_EQ(day.remaininTickets(), closed);
    EXPECT_EQ(day.ticketsTag(), closed);
    EXPECT_EQ(day.ticketCount(), count);
    CloudFunctions::serverTimeOffset = before;
}

}  // namespace
}  // namespace vashtel
