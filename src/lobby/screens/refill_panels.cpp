#include "lobby/screens/refill_panels.h"

#include "foundation/navigation/show_behaviour.h"
#include "platform/core/log.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"

namespace vashtel {

template <bool Energy>
RefillState RefillPanelController<Energy>::State() const {
    const LobbyModel& lobby = Lobby();
    return {.adReady = lobby.adReady,
            .gems = lobby.gems,
            .adsToday = Energy ? lobby.energyAds : lobby.ticketAds,
            .boughtToday = Energy ? lobby.energyBought : lobby.ticketsBought,
            .ticketsHeld = lobby.tickets};
}

template <bool Energy>
std::string RefillPanelController<Energy>::maxAds() const {
    return FormatText(Localization::CurrentCulture(), Localization::Get("Refill_Max"), State().adsToday,
                      Rule().MaxAdsPerDay);
}

template <bool Energy>
std::string RefillPanelController<Energy>::maxBuy() const {
    return FormatText(Localization::CurrentCulture(), Localization::Get("Refill_Max"), State().boughtToday,
                      Rule().MaxBuysPerDay);
}

template <bool Energy>
void RefillPanelController<Energy>::OnBuy() {
    RefillOffer offer = Offer();
    if (!offer.canBuyByGems) return;
    // The house pays and the fighter gets the refill in one step, as the server's answer would.
    LobbyModel& lobby = Lobby();
    lobby.gems -= offer.price;
    if (Energy) {
        ++lobby.energyBought;
        lobby.energy += Rule().AmountByBuy;
    } else {
        ++lobby.ticketsBought;
        lobby.tickets += Rule().AmountByBuy;
    }
    if (auto* root = RootShowBehaviour::Instance()) root->Hide(Path());
    lobby.Raise();
}

template <bool Energy>
void RefillPanelController<Energy>::OnPlayAd() {
    if (!canPlayAd()) return;
    // The house video plays to its end in this build, so the reward arrives at once.
    OnAdReward(Energy ? "Energy" : "LeagueTicket", Rule().AmountByAd);
    if (auto* root = RootShowBehaviour::Instance()) root->Hide(Path());
}

template <bool Energy>
void RefillPanelController<Energy>::OnAdReward(const std::string& name, int amount) {
    Log::Debug("Refill video reward: {} {}", name, amount);
    if (!AdEarnedReward(name)) return;
    LobbyModel& lobby = Lobby();
    if (Energy) {
        ++lobby.energyAds;
        lobby.energy += Rule().AmountByAd;
    } else {
        ++lobby.ticketAds;
        lobby.tickets += Rule().AmountByAd;
    }
    lobby.Raise();
}

template <bool Energy>
void RefillPanelController<Energy>::OnClose() {
    if (auto* root = RootShowBehaviour::Instance()) root->Hide(Path());
}

template <bool Energy>
void RefillPanelController<Energy>::Describe(Type<RefillPanelController>& type) {
    using Self = RefillPanelController;
    type.Property("isAdsActive", &Self::isAdsActive)
        .Property("canPlayAd", &Self::canPlayAd)
        .Property("canBuyByGems", &Self::canBuyByGems)
        .Property("showWarning", &Self::showWarning)
        .Property("haveTickes", &Self::haveTickes)
        .Property("gemsAmount", &Self::gemsAmount)
        .Property("byAds", &Self::byAds)
        .Property("byGems", &Self::byGems)
        .Property("maxAds", &Self::maxAds)
        .Property("maxBuy", &Self::maxBuy)
        .Method("OnBuy", &Self::OnBuy)
        .Method("OnPlayAd", &Self::OnPlayAd)
        .Method("OnClose", &Self::OnClose);
}

template class RefillPanelController<true>;
template class RefillPanelController<false>;

}  // namespace vashtel
