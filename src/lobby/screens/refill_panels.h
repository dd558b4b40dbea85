#pragma once

#include "foundation/binding/control.h"
#include "lobby/screens/lobby_model.h"
#include "lobby/screens/refill_offers.h"

#include <string>

namespace vashtel {

// The refill panels of the main screen, one for energy and one for league tickets: each offers gems
// or a rewarded video within the day's limits. `Energy` chooses which of the two a panel is.
template <bool Energy>
class RefillPanelController : public BaseControlModel<LobbyModel> {
public:
    bool isAdsActive() const { return State().adsOn; }
    bool canPlayAd() const { return Offer().canPlayAd; }
    bool canBuyByGems() const { return Offer().canBuyByGems; }
    bool showWarning() const { return Offer().showWarning; }
    bool haveTickes() const { return Lobby().tickets != 0; }
    std::string gemsAmount() const { return std::to_string(Offer().price); }
    std::string byAds() const { return "+" + std::to_string(Rule().AmountByAd); }
    std::string byGems() const { return "+" + std::to_string(Rule().AmountByBuy); }
    std::string maxAds() const;
    std::string maxBuy() const;

    void OnBuy();
    void OnPlayAd();
    // What the ad service calls once the video closes; a video that was never shown earns nothing.
    void OnAdReward(const std::string& name, int amount);
    void OnClose();

    static void Describe(Type<RefillPanelController>& type);

private:
    static const char* Path() { return Energy ? "MainScreen.GetEnergy" : "MainScreen.GetTickets"; }
    const Statics::BuyResource& Rule() const { return Energy ? Lobby().statics.BuyEnergy : Lobby().statics.BuyTickets; }
    RefillState State() const;
    RefillOffer Offer() const { return Energy ? EnergyOffer(Rule(), State()) : TicketOffer(Rule(), State()); }
};

using GetEnergyController = RefillPanelController<true>;
using GetTicketsController = RefillPanelController<false>;

}  // namespace vashtel
