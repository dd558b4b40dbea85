/*
 * Keeps a fighter's DailyRewards record in step with the clock: energy is stored as an amount and
 * a time stamp, and the current value is worked out on reading. SetEnergy relies on CurrentEnergy
 * and must see the old stamp before replacing it.
 */
#include "server/rules/daily.h"

#include <cmath>

namespace vashtel::server::daily {

void CheckReset(Json& fighter, const Json& statics, TimePoint now) {
    Json& day = fighter["DailyRewards"];
    std::string today = FormatDay(now);
    if (day.value("date", std::string()) == today) return;
    day["date"] = today;
    int tickets = statics.value("MaxTicketsPerDay", 6);
    // Tickets are only raised: with a daily number of 6, a fighter left with 2 gets 6, and one
    // holding 8 keeps 8.
    if (day.value("leagueTickets", 0) < tickets) day["leagueTickets"] = tickets;
    for (const char* counter : {"boughtTickets", "adsTickets", "boughtEnergy", "adsEnergy"}) day[counter] = 0;
}

int CurrentEnergy(const Json& fighter, const Json& statics, TimePoint now) {
    const Json& day = fighter["DailyRewards"];
    int energy = day.value("energy", 0);
    int cap = statics.value("MaxEnergy", 30);
    const Json& stampText = day["energyDateTime"];
    // Without a stamp the fighter counts as full, and energy above the cap is kept.
    if (!stampText.is_string()) return energy < cap ? cap : energy;
    if (energy >= cap) return energy;
    TimePoint stamp;
    if (!ParseTime(stampText.get<std::string>(), stamp)) return energy;
    double minutes = static_cast<double>((now - stamp).count()) / 60.0;
    // Only whole points count: at 12 minutes a point, 31 minutes give 2.
    auto gained = static_cast<long long>(std::trunc(minutes / statics.value("EnergyRegenerationRate", 12)));
    long long total = energy + gained;
    return static_cast<int>(total > cap ? cap : total);
}

void SetEnergy(Json& fighter, const Json& statics, TimePoint now, int energy) {
    Json& day = fighter["DailyRewards"];
    int cap = statics.value("MaxEnergy", 30);
    int before = CurrentEnergy(fighter, statics, now);
    TimePoint stamp = now;
    // While energy is coming back, the new stamp keeps the seconds already run towards the next point.
    if (before < cap && day["energyDateTime"].is_string()) {
        TimePoint old;
        if (ParseTime(day["energyDateTime"].get<std::string>(), old) && old <= now) {
            long long period = 60LL * statics.value("EnergyRegenerationRate", 12);
            // After 31 minutes at 12 a point, 7 minutes are left over, so the new stamp lies 420
            // seconds back and the next point comes 5 minutes from now.
            long long partial = (now - old).count() % period;
            stamp = now - std::chrono::seconds(partial);
        }
    }
    day["energy"] = energy;
    day["energyDateTime"] = FormatTime(stamp);
}

}  // namespace vashtel::server::daily
