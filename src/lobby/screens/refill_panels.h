#pragma once

#include "backend/models/shared_models.h"
#include "backend/tables/statics.h"
#include "foundation/binding/control.h"
#include "platform/core/task.h"

#include <string>

namespace vashtel {

// The refill panels of the main screen, one for energy and one for league tickets: each offers gems
// or a rewarded video within the day's limits, and the server performs whichever the player takes.
// Energy gets dearer with each purchase of the day (the k-th costs k times the base price); tickets
// cost a flat price and are offered, both ways, only once the fighter has none left.
template <BuyableItem Item>
class RefillPanelController : public BaseControlModel<CurrentFighterData> {
public:
    static constexpr bool kEnergy = Item == BuyableItem::Energy;

    bool isAdsActive() const;
    bool haveTickes() const;
    bool canPlayAd() const;
    bool canBuyByGems() const;
    bool showWarning() const;
    std::string gemsAmount() const { return std::to_string(Price()); }
    std::string timeToNextReset() const;
    std::string byAds() const { return std::to_string(Rule().AmountByAd); }
    std::string byGems() const { return std::to_string(Rule().AmountByBuy); }
    std::string maxAds() const;
    std::string maxBuy() const;

    Task<> OnBuy();
    Task<> OnPlayAd();
    // What the ad service calls when the video ends; a video that was never shown earns nothing.
    Task<> OnAdReward(std::string name, int amount);
    void OnClose();

    static const char* Path() { return kEnergy ? "MainScreen.GetEnergy" : "MainScreen.GetTickets"; }
    static void Describe(Type<RefillPanelController>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Static, so that a reward arriving after the panel has gone is still claimed.
    static Task<> Reward(std::string name, int amount);
    static const Statics::BuyResource& Rule();
    static int AdsToday();
    static int BoughtToday();
    static int Price();
    static int Gems() { return SharedDojo().Gems; }
};

using GetEnergyController = RefillPanelController<BuyableItem::Energy>;
using GetTicketsController = RefillPanelController<BuyableItem::LeagueTicket>;

}  // namespace vashtel
