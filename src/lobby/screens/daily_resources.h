#pragma once

#include "platform/core/date_time.h"

#include <string>

namespace vashtel {

// The current fighter's energy and league tickets as they stand now. The server stamps both with
// each answer; between answers this works out the energy regained since the stamp and the daily
// reset of tickets and purchase counters at the server's midnight. Nothing is cached: every call
// reads the fighter record and the server clock afresh.
class DailyResources {
public:
    // A new server day restores the tickets (never lowering them) and zeroes the four purchase
    // counters, in the local record only.
    static void CheckReset();

    static int GetLeagueTickets();
    static bool HasTickets() { return GetLeagueTickets() > 0; }
    static int GetEnergyAds();
    static int GetEnergyBought();
    static int GetTicketsAds();
    static int GetTicketsBought();

    // Energy at the stamp plus a point per whole regeneration period since, up to the cap; energy
    // above the cap (bought or earned) stays as it is.
    static int GetEnergy();
    static bool HasEnergy();

    static TimeSpan GetTimeUntilEndOfDay();
    // "Time_minutes" in the last hour of the day, "Time_hours" before.
    static std::string TimeToDayReset();
    // The countdown to the next point, empty when energy is full or has no stamp.
    static std::string TimeToNextEnergy();
};

}  // namespace vashtel
