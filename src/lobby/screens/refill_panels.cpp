/*
 * Works out what the energy and ticket panels may offer right now and passes the player's choice
 * to the server. Each getter reads the day's counters, the price table, the build switches and the
 * shared fighter and house afresh, so the panel keeps no state that could go stale. OnBuy and
 * OnPlayAd test the same getters the buttons are bound to before they act. The sums match
 * EnergyOffer and TicketOffer in refill_offers.cpp, so a change of rule belongs in both places.
 */
#include "lobby/screens/refill_panels.h"

#include "backend/ads/ads_manager.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/records/rest_records.h"
#include "backend/tables/table_cache.h"
#include "lobby/screens/daily_resources.h"
#include "lobby/screens/game_modes.h"
#include "platform/core/log.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"

namespace vashtel {
namespace {

bool AdReady() {
    // Without an ads manager no ad counts as ready, so the video offer is simply absent.
    auto* ads = AdsManager::Instance();
    return ads && ads->IsAdReady();
}

std::string Max(int done, int of) {
    return FormatText(Localization::CurrentCulture(), Localization::Get("Refill_Max"), done, of);
}

// What went wrong with a purchase or a reward, or nothing. Both fail as tasks (a lost or unreadable
// answer), and the panel's own handler is awaited by nobody, so the panel catches the failure here.
Task<std::string> FailureOf(Task<> call) {
    std::string failure;
    try {
        co_await call;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // A call can also end normally and leave its error in the static IsError flag. It is read
    // right after the await, with no suspension between, and only when nothing was thrown, so the
    // exception's own message wins.
    if (failure.empty() && CloudFunctions::IsError) failure = CloudFunctions::ErrorMessage;
    co_return failure;
}

}  // namespace

template <BuyableItem Item>
const Statics::BuyResource& RefillPanelController<Item>::Rule() {
    const Statics& table = CacheableData<Statics>::Instance();
    return kEnergy ? table.BuyEnergy : table.BuyTickets;
}

template <BuyableItem Item>
int RefillPanelController<Item>::AdsToday() {
    return kEnergy ? DailyResources::GetEnergyAds() : DailyResources::GetTicketsAds();
}

template <BuyableItem Item>
int RefillPanelController<Item>::BoughtToday() {
    return kEnergy ? DailyResources::GetEnergyBought() : DailyResources::GetTicketsBought();
}

template <BuyableItem Item>
int RefillPanelController<Item>::Price() {
    // BoughtToday counts the purchases already made, hence the plus one: with a BuyCost of 50 and
    // two bought today, the next energy refill costs 50 * (2 + 1) = 150, while a ticket still
    // costs 50.
    return kEnergy ? Rule().BuyCost * (BoughtToday() + 1) : Rule().BuyCost;
}

template <BuyableItem Item>
bool RefillPanelController<Item>::isAdsActive() const {
    return BuildConfig::current.ads;
}

template <BuyableItem Item>
bool RefillPanelController<Item>::haveTickes() const {
    return SharedFighter().DailyRewards.leagueTickets != 0;
}

template <BuyableItem Item>
bool RefillPanelController<Item>::canPlayAd() const {
    if (!kEnergy && haveTickes()) return false;
    // The comparison is strict: with a limit of 3, the third video is offered at a count of 2 and
    // refused at 3. A limit of zero refuses from the start.
    return BuildConfig::current.ads && AdsToday() < Rule().MaxAdsPerDay && AdReady();
}

template <BuyableItem Item>
bool RefillPanelController<Item>::canBuyByGems() const {
    if (!kEnergy && haveTickes()) return false;
    // The gems are held against the current price, which for energy may be well above BuyCost.
    return BuildConfig::current.hard && BoughtToday() < Rule().MaxBuysPerDay && Gems() >= Price();
}

template <BuyableItem Item>
bool RefillPanelController<Item>::showWarning() const {
    // The player holds the base price but can use neither way now; a build with both limits at zero
    // never warns, since nothing could ever be offered.
    const auto& rule = Rule();
    // The base price is the measure here, not the current one: with BuyCost 50, two energy
    // purchases made and no ad ready, 120 gems fall short of 150 yet reach 50, so the warning
    // shows; with 40 gems it does not.
    return !canBuyByGems() && !canPlayAd() && Gems() >= rule.BuyCost &&
           (rule.MaxBuysPerDay != 0 || rule.MaxAdsPerDay != 0);
}

template <BuyableItem Item>
std::string RefillPanelController<Item>::timeToNextReset() const {
    return DailyResources::TimeToDayReset();
}

template <BuyableItem Item>
std::string RefillPanelController<Item>::maxAds() const {
    return Max(AdsToday(), Rule().MaxAdsPerDay);
}

template <BuyableItem Item>
std::string RefillPanelController<Item>::maxBuy() const {
    return Max(BoughtToday(), Rule().MaxBuysPerDay);
}

template <BuyableItem Item>
Task<> RefillPanelController<Item>::OnBuy() {
    // A greyed-out button that is still tapped asks the server for nothing.
    if (!canBuyByGems()) co_return;
    std::string failure = co_await FailureOf(CloudFunctions::BuyHard(Item));
    // On failure the panel stays open, so the player can try again; only a completed purchase
    // hides it.
    if (!failure.empty()) {
        Log::Error("[ZVQ] BuyHard {}: {}", static_cast<int>(Item), failure);
        co_return;
    }
    HideScreen(Path());
}

template <BuyableItem Item>
Task<> RefillPanelController<Item>::OnPlayAd() {
    auto* ads = AdsManager::Instance();
    if (!ads || !canPlayAd()) co_return;
    // The reward call runs on by itself; the panel closes with the video.
    co_await ads->ShowRewarded(
        [](const std::string& name, int amount) { Spawn(RefillPanelController::Reward(name, amount)); });
    HideScreen(Path());
}

template <BuyableItem Item>
Task<> RefillPanelController<Item>::OnAdReward(std::string name, int amount) {
    return Reward(std::move(name), amount);
}

template <BuyableItem Item>
Task<> RefillPanelController<Item>::Reward(std::string name, int amount) {
    // The amount serves the log alone. The claim sends just the item kind, so the size of the
    // reward is not taken from the ad callback.
    Log::Debug("[ZVQ] {} Name: {} Amount: {}", kEnergy ? "GetEnergyController" : "GetTicketsController", name, amount);
    if (name == kAdUnavailable) co_return;
    std::string failure = co_await FailureOf(CloudFunctions::PlayAds(Item));
    if (!failure.empty()) Log::Error("[ZVQ] PlayAds {}: {}", static_cast<int>(Item), failure);
}

template <BuyableItem Item>
void RefillPanelController<Item>::OnClose() {
    HideScreen(Path());
}

template <BuyableItem Item>
void RefillPanelController<Item>::OnEnable() {
    // The price and the offers depend on the house's gems as much as on the fighter's day.
    SharedDojo().RegisterListener(RaiseListener());
    BaseControlModel<CurrentFighterData>::OnEnable();
}

template <BuyableItem Item>
void RefillPanelController<Item>::OnDisable() {
    // Mirrors OnEnable; without it the shared house would go on notifying a panel that is no
    // longer shown.
    SharedDojo().UnregisterListener(RaiseListener());
    BaseControlModel<CurrentFighterData>::OnDisable();
}

template <BuyableItem Item>
void RefillPanelController<Item>::Describe(Type<RefillPanelController>& type) {
    using Self = RefillPanelController;
    // Both panels share these members, but some are bound under names of their own, chosen by
    // kEnergy. The strings are what the bindings look up, so the spelling "haveTickes" has to stay
    // in step with them.
    type.Property("isAdsActive", &Self::isAdsActive)
        .Property("haveTickes", &Self::haveTickes)
        .Property("canPlayAd", &Self::canPlayAd)
        .Property("canBuyByGems", &Self::canBuyByGems)
        .Property("showWarning", &Self::showWarning)
        .Property("gemsAmount", &Self::gemsAmount)
        .Property("timeToNextReset", &Self::timeToNextReset)
        .Property(kEnergy ? "energyByAds" : "ticketsByAds", &Self::byAds)
        .Property(kEnergy ? "energyByGems" : "ticketsByGems", &Self::byGems)
        .Property("maxAds", &Self::maxAds)
        .Property("maxBuy", &Self::maxBuy)
        .Method(kEnergy ? "OnBuyEnergy" : "OnBuyTickets", &Self::OnBuy)
        .Method("OnPlayAd", &Self::OnPlayAd)
        .Method("OnClose", &Self::OnClose);
}

// The member bodies live in this source file, so other files can link only against the kinds
// instantiated here. A further kind would also need more than a line: kEnergy is a two-way choice,
// and whatever is not energy follows the ticket rules.
template class RefillPanelController<BuyableItem::Energy>;
template class RefillPanelController<BuyableItem::LeagueTicket>;

}  // namespace vashtel
