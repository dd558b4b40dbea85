/*
 * Works out energy, league tickets and the countdowns from the fighter's daily record, the Statics
 * table and the server clock. The ticket and purchase getters pass through CheckReset first, so
 * reading one may rewrite the record on a new day. Energy takes another path: it is computed from
 * the stored amount and its stamp, and nothing is written back.
 */
#include "lobby/screens/daily_resources.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/tables/table_cache.h"
#include "platform/core/log.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"

#include <cmath>

namespace vashtel {
namespace {

constexpr std::string_view kStampPattern = "yyyy-MM-ddTHH:mm:ssZ";

const Statics& Table() { return CacheableData<Statics>::Instance(); }
vashtel::DailyRewards& Day() { return SharedFighter().DailyRewards; }

// The stamp of the stored energy; the server always writes the pattern, so text that does not
// match is reported once per call and read as no stamp.
std::optional<DateTime> Stamp() {
    // A missing stamp is normal and goes unreported. GetEnergy tells the two cases apart: without
    // a stamp energy is at least the cap, while with an unreadable one the stored number stands.
    const NullableString& text = Day().energyDateTime;
    if (!text) return std::nullopt;
    auto stamp = ParseDate(*text, kStampPattern);
    if (!stamp) Log::Warning("[ZVQ] energyDateTime is not a time: {}", *text);
    return stamp;
}

std::string Minutes(int minutes, int seconds) {
    return FormatText(Localization::CurrentCulture(), Localization::Get("Time_minutes"), minutes, seconds);
}

}  // namespace

void DailyResources::CheckReset() {
    std::string today = FormatDate(CloudFunctions::GetCurrentServerTime(), "yyyy-MM-dd");
    vashtel::DailyRewards& day = Day();
    if (day.date == today) return;
    day.date = today;
    // With a maximum of 3, one ticket left becomes 3, while 5 stay 5.
    day.leagueTickets = std::max(day.leagueTickets, Table().MaxTicketsPerDay);
    day.boughtTickets = day.adsTickets = day.boughtEnergy = day.adsEnergy = 0;
}

int DailyResources::GetLeagueTickets() {
    CheckReset();
    return Day().leagueTickets;
}

int DailyResources::GetEnergyAds() {
    CheckReset();
    return Day().adsEnergy;
}

int DailyResources::GetEnergyBought() {
    CheckReset();
    return Day().boughtEnergy;
}

int DailyResources::GetTicketsAds() {
    CheckReset();
    return Day().adsTickets;
}

int DailyResources::GetTicketsBought() {
    CheckReset();
    return Day().boughtTickets;
}

int DailyResources::GetEnergy() {
    int energy = Day().energy;
    int cap = Table().MaxEnergy;
    if (!Day().energyDateTime) return std::max(energy, cap);
    if (energy >= cap) return energy;
    auto stamp = Stamp();
    if (!stamp) return energy;
    double minutes =
        std::chrono::duration<double, std::ratio<60>>(CloudFunctions::GetCurrentServerTime() - *stamp).count();
    // A rate of zero or less in the table would break the division, so it counts as one minute.
    int rate = std::max(1, Table().EnergyRegenerationRate);
    // Only whole periods count. With 5 stored, a cap of 10 and a rate of 20, 45 minutes give 2.25
    // periods, so 2 points and a result of 7.
    auto gained = static_cast<long long>(std::trunc(minutes / rate));
    return static_cast<int>(std::min<long long>(energy + gained, cap));
}

bool DailyResources::HasEnergy() { return GetEnergy() >= Table().EnergyPerBattle; }

TimeSpan DailyResources::GetTimeUntilEndOfDay() {
    // The clock is read once, so the midnight and the time subtracted from it belong to the same
    // day.
    DateTime now = CloudFunctions::GetCurrentServerTime();
    return AddDays(StartOfDay(now), 1) - now;
}

std::string DailyResources::TimeToDayReset() {
    SpanParts span = SplitSpan(GetTimeUntilEndOfDay());
    if (span.hours == 0) return Minutes(span.minutes, span.seconds);
    return FormatText(Localization::CurrentCulture(), Localization::Get("Time_hours"), span.hours, span.minutes);
}

std::string DailyResources::TimeToNextEnergy() {
    if (!Day().energyDateTime || GetEnergy() >= Table().MaxEnergy) return "";
    auto stamp = Stamp();
    if (!stamp) return "";
    long long elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(CloudFunctions::GetCurrentServerTime() - *stamp).count();
    long long period = 60LL * std::max(1, Table().EnergyRegenerationRate);
    // The rate has the same floor as in GetEnergy, so both agree on when a point falls due. At a
    // rate of 20 the period is 1200 seconds; 2750 elapsed leave a remainder of 350, so 850 are
    // left, shown as 14 and 10. On an exact multiple the full period is shown, not zero.
    long long left = period - elapsed % period;
    return Minutes(static_cast<int>(left / 60), static_cast<int>(left % 60));
}

}  // namespace vashtel
