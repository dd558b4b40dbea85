/*
 * Checks how energy, tickets and daily counters follow from a stored record and the current time.
 * The fixture pins the clock, writes the balance values and clears the shared fighter's record;
 * the tests then age that record and read it back through the getters. Reading can also write:
 * asking for tickets on a new server day resets the record, so the order of calls matters. Clock,
 * offset, statics and fighter are shared state, which SetUp sets again for each test.
 */
#include "lobby/screens/daily_resources.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/tables/table_cache.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"
#include "platform/scene/content.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// The current fighter's day on a clock the test holds: rate 30 minutes a point, cap 10, five
// tickets a day, and the server clock equal to the device's.
class DailyResourcesTest : public ::testing::Test {
protected:
    DateTime now = MakeDateTime(2026, 3, 4, 12, 0, 0);

    void SetUp() override {
        Localization::LoadFolder(Content::Path("text"));
        Localization::SetLanguage("English");
        // The lambda reads now at each call, so a test moves the clock by assigning now. It
        // captures this, so TearDown has to take it out before the fixture is destroyed.
        WallClock::SetSource([this] { return now; });
        CloudFunctions::serverTimeOffset = TimeSpan{0};
        Statics& table = CacheableData<Statics>::Instance();
        table.EnergyRegenerationRate = 30;
        table.MaxEnergy = 10;
        table.EnergyPerBattle = 5;
        table.MaxTicketsPerDay = 5;
        SharedFighter().DailyRewards = {};
        // The stored date equals the clock's day, so no daily reset mixes into the energy tests.
        Day().date = "2026-03-04";
    }
    void TearDown() override { WallClock::SetSource(nullptr); }

    static std::string Minutes(int minutes, int seconds) {
        return FormatText(Localization::Get("Time_minutes"), minutes, seconds);
    }
    static vashtel::DailyRewards& Day() { return SharedFighter().DailyRewards; }
    // Records the energy as it stood that long before now; a negative ago puts the stamp in the
    // future.
    void Stamp(int energy, std::chrono::seconds ago) {
        Day().energy = energy;
        Day().energyDateTime = FormatDate(now - ago, "yyyy-MM-ddTHH:mm:ssZ");
    }
};

TEST_F(DailyResourcesTest, EnergyComesBackAPointAPeriodUpToTheCap) {
    using std::chrono::minutes, std::chrono::seconds;
    struct Case {
        int energy;
        seconds ago;
        int expected;
        std::string next;
    } cases[] = {
        {3, minutes(95), 6, Minutes(25, 0)},
        {3, minutes(60), 5, Minutes(30, 0)},  // a point just gained: the next is a whole period away
        {12, minutes(95), 12, ""},            // bought above the cap: kept, and nothing comes back
        {8, minutes(600), 10, ""},            // capped
        {3, seconds(-45 * 60), 2, ""},        // a stamp ahead of the clock takes whole periods off
        {3, seconds(-10 * 60), 3, ""},
    };
    // At 30 minutes a point, 95 minutes give 3 whole points, 3 + 3 = 6, and the 5 minutes left
    // over leave 25 to wait. Ahead of the clock the count rounds toward zero: -45 minutes take one
    // point off, -10 none.
    for (const auto& c : cases) {
        Stamp(c.energy, c.ago);
        EXPECT_EQ(DailyResources::GetEnergy(), c.expected) << c.energy << " stamped " << c.ago.count() << " s ago";
        if (c.ago.count() >= 0) EXPECT_EQ(DailyResources::TimeToNextEnergy(), c.next) << c.ago.count();
    }
}

TEST_F(DailyResourcesTest, AFighterWithoutAStampHasFullEnergy) {
    Day().energy = 0;
    Day().energyDateTime.reset();
    EXPECT_EQ(DailyResources::GetEnergy(), 10);
    EXPECT_TRUE(DailyResources::HasEnergy());
    EXPECT_EQ(DailyResources::TimeToNextEnergy(), "");
}

TEST_F(DailyResourcesTest, ExactlyOneBattlesEnergyIsEnough) {
    Stamp(5, std::chrono::seconds(0));
    EXPECT_TRUE(DailyResources::HasEnergy());
    Stamp(4, std::chrono::seconds(0));
    EXPECT_FALSE(DailyResources::HasEnergy());
}

TEST_F(DailyResourcesTest, ANewServerDayRestoresTicketsAndZeroesTheCountersOnce) {
    // Held 2 is raised to 5 while 7 stays 7: the reset tops up and takes nothing away.
    for (int held : {2, 7}) {
        Day() = {};
        Day().date = "2026-03-03";
        Day().leagueTickets = held;
        Day().boughtEnergy = Day().adsEnergy = Day().boughtTickets = Day().adsTickets = 2;
        EXPECT_EQ(DailyResources::GetLeagueTickets(), std::max(held, 5)) << held;
        EXPECT_EQ(Day().date, "2026-03-04");
        EXPECT_EQ(DailyResources::GetEnergyBought() + DailyResources::GetEnergyAds() +
                      DailyResources::GetTicketsBought() + DailyResources::GetTicketsAds(),
                  0);
    }
    // The same day again resets nothing.
    Day().leagueTickets = 1;
    Day().boughtEnergy = 3;
    EXPECT_EQ(DailyResources::GetLeagueTickets(), 1);
    EXPECT_EQ(DailyResources::GetEnergyBought(), 3);
    // Midnight of the server clock, which may be ahead of the device's.
    CloudFunctions::serverTimeOffset = std::chrono::hours(12);
    // Noon plus 12 hours is exactly 00:00 on March 5, so the 1 ticket left becomes 5 again.
    EXPECT_EQ(DailyResources::GetLeagueTickets(), 5);
    EXPECT_EQ(DailyResources::GetEnergyBought(), 0);
}

TEST_F(DailyResourcesTest, TheResetCountdownShowsMinutesInTheLastHour) {
    now = MakeDateTime(2026, 3, 4, 23, 15, 20);
    EXPECT_EQ(DailyResources::TimeToDayReset(), Minutes(44, 40));
    now = MakeDateTime(2026, 3, 4, 20, 50, 0);
    EXPECT_EQ(DailyResources::TimeToDayReset(), FormatText(Localization::Get("Time_hours"), 3, 10));
}

}  // namespace
}  // namespace vashtel
