#include "lobby/screens/refill_offers.h"

namespace vashtel {
namespace {

// The player holds the base price but can use neither way now; a build with both limits at zero
// never warns, since nothing could ever be offered.
bool Warn(const RefillOffer& offer, const Statics::BuyResource& rule, const RefillState& state) {
    return !offer.canBuyByGems && !offer.canPlayAd && state.gems >= rule.BuyCost &&
           (rule.MaxBuysPerDay != 0 || rule.MaxAdsPerDay != 0);
}

}  // namespace

RefillOffer EnergyOffer(const Statics::BuyResource& rule, const RefillState& state) {
    RefillOffer offer;
    offer.price = rule.BuyCost * (state.boughtToday + 1);
    offer.canPlayAd = state.adsOn && state.adsToday < rule.MaxAdsPerDay && state.adReady;
    offer.canBuyByGems = state.hardOn && state.boughtToday < rule.MaxBuysPerDay && state.gems >= offer.price;
    offer.showWarning = Warn(offer, rule, state);
    return offer;
}

RefillOffer TicketOffer(const Statics::BuyResource& rule, const RefillState& state) {
    RefillOffer offer;
    bool none = state.ticketsHeld == 0;
    offer.price = rule.BuyCost;
    offer.canPlayAd = state.adsOn && none && state.adsToday < rule.MaxAdsPerDay && state.adReady;
    offer.canBuyByGems = state.hardOn && none && state.boughtToday < rule.MaxBuysPerDay && state.gems >= offer.price;
    offer.showWarning = Warn(offer, rule, state);
    return offer;
}

}  // namespace vashtel
