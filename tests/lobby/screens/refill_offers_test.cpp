#include "lobby/screens/refill_offers.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

const Statics::BuyResource kEnergy{
    .MaxAdsPerDay = 3, .AmountByAd = 10, .MaxBuysPerDay = 3, .AmountByBuy = 30, .BuyCost = 10};
const Statics::BuyResource kTickets{
    .MaxAdsPerDay = 1, .AmountByAd = 1, .MaxBuysPerDay = 2, .AmountByBuy = 3, .BuyCost = 20};

TEST(RefillOffers, EnergyGetsDearerThroughTheDayAndWarnsWhenNothingIsLeft) {
    // Two purchases made: the third costs 30, more than the 25 gems held, and no ad is ready.
    RefillOffer offer = EnergyOffer(kEnergy, {.adReady = false, .gems = 25, .boughtToday = 2});
    EXPECT_EQ(offer.price, 30);
    EXPECT_FALSE(offer.canBuyByGems);
    EXPECT_TRUE(offer.showWarning);

    // Below the base price there is nothing to warn about.
    offer = EnergyOffer(kEnergy, {.adReady = false, .gems = 5});
    EXPECT_FALSE(offer.canBuyByGems);
    EXPECT_FALSE(offer.showWarning);

    // Exactly the price buys; ads switched off offer no ad whatever the counters.
    offer = EnergyOffer(kEnergy, {.adsOn = false, .gems = 10});
    EXPECT_TRUE(offer.canBuyByGems);
    EXPECT_FALSE(offer.canPlayAd);

    // A build with both limits at zero never warns.
    EXPECT_FALSE(EnergyOffer({.BuyCost = 10}, {.gems = 100}).showWarning);
}

TEST(RefillOffers, TicketsAreOfferedOnlyOnceNoneIsLeft) {
    RefillOffer holding = TicketOffer(kTickets, {.gems = 40, .ticketsHeld = 1});
    EXPECT_FALSE(holding.canBuyByGems);
    EXPECT_FALSE(holding.canPlayAd);
    EXPECT_TRUE(holding.showWarning);

    RefillOffer empty = TicketOffer(kTickets, {.gems = 20, .boughtToday = 1});
    EXPECT_EQ(empty.price, 20);  // flat, whatever was bought before
    EXPECT_TRUE(empty.canBuyByGems);
    EXPECT_TRUE(empty.canPlayAd);
    EXPECT_FALSE(TicketOffer(kTickets, {.gems = 20, .adsToday = 1, .boughtToday = 2}).canPlayAd);
}

TEST(RefillOffers, AVideoThatCouldNotBeShownEarnsNothing) {
    EXPECT_FALSE(AdEarnedReward(kAdUnavailable));
    EXPECT_TRUE(AdEarnedReward("Energy"));
}

}  // namespace
}  // namespace vashtel
