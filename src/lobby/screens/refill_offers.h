#pragma once

#include "backend/tables/statics.h"

#include <string_view>

namespace vashtel {

// What a refill panel may offer today, worked out from the day's counters, the house's gems and
// whether an ad is ready. The panels only choose; the purchase itself is the server's.
struct RefillOffer {
    bool canPlayAd = false;
    bool canBuyByGems = false;
    bool showWarning = false;
    int price = 0;
};

// What the panels know of the day and of the build.
struct RefillState {
    bool adsOn = true;
    bool hardOn = true;
    bool adReady = true;
    int gems = 0;
    int adsToday = 0;
    int boughtToday = 0;
    int ticketsHeld = 0;
};

// Energy gets dearer with each purchase of the day: the k-th costs k times the base price.
RefillOffer EnergyOffer(const Statics::BuyResource& rule, const RefillState& state);
// Tickets cost a flat price, and are offered only once the fighter has none left.
RefillOffer TicketOffer(const Statics::BuyResource& rule, const RefillState& state);

// The ad service reports a video it could not show under this name; it earns nothing.
inline constexpr std::string_view kAdUnavailable = "UNAVAILABLE";
inline bool AdEarnedReward(std::string_view name) { return name != kAdUnavailable; }

}  // namespace vashtel
