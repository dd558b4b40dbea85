/*
 * Connects the mediation's signals to a coroutine that callers await. The signal handlers keep two
 * flags, one for a load under way and one for an ad on screen, and ShowRewarded polls the second
 * until the ad closes or fails to show. Preload is where this code requests an ad; both endings of
 * a show lead back to it, as do a finished initialisation and the retry after a failed load.
 */
#include "backend/ads/ads_manager.h"

#include "platform/core/log.h"
#include "platform/core/scheduler.h"

namespace vashtel {

AdsManager::AdsManager(AdMediation& mediation, const std::string& androidAppKey, const std::string& iosAppKey,
                       std::string adUnitId, const std::string& userId, bool ios)
    : mediation_(mediation) {
    if (instance_) return;
    instance_ = this;
    connections_ += mediation_.InitSucceeded.Connect([this] {
        Log::Info("[ZVQ] [ADS] OnInitSuccess");
        Preload();
    });
    connections_ += mediation_.InitFailed.Connect([](int code, const std::string& message) {
        Log::Info("[ZVQ] [ADS] OnInitFailed Code: {} Message: {}", code, message);
    });
    connections_ += mediation_.Loaded.Connect([this] { isLoadingAd_ = false; });
    connections_ += mediation_.LoadFailed.Connect([this](const std::string& message) {
        isLoadingAd_ = false;
        Log::Warning("[ZVQ] [ADS] OnAdLoadFailed: {}", message);
        [[maybe_unused]] Task<> retry = RetryLater();
    });
    connections_ += mediation_.Rewarded.Connect([this](const std::string& name, int amount) {
        Log::Info("[ZVQ] [ADS] OnRewarded Name: {} Amount: {}", name, amount);
        if (onRewarded_) onRewarded_(name, amount);
    });
    connections_ += mediation_.Closed.Connect([this] {
        // The wait in ShowRewarded ends here and not at the reward, so the caller resumes only
        // once the ad is gone.
        isPlayingAd_ = false;
        Preload();
    });
    connections_ += mediation_.Displayed.Connect([] { Log::Info("[ZVQ] [ADS] OnAdDisplayed"); });
    // An ad that cannot be shown ends the wait as a failure instead of leaving it open.
    connections_ += mediation_.DisplayFailed.Connect([this](const std::string&) {
        Log::Info("[ZVQ] [ADS] OnAdDisplayFailed");
        // With no show under way this failure is only logged, so an old callback is not run again.
        if (!isPlayingAd_) return;
        isPlayingAd_ = false;
        if (onRewarded_) onRewarded_("UNAVAILABLE", 0);
        Preload();
    });
    // All handlers are connected before Init, so a result that it reports at once still reaches
    // them.
    mediation_.SetAdUnit(std::move(adUnitId));
    mediation_.Init(ios ? iosAppKey : androidAppKey, userId);
}

AdsManager::~AdsManager() {
    if (instance_ == this) instance_ = nullptr;
}

void AdsManager::Preload() {
    if (isLoadingAd_ || mediation_.IsAdReady()) return;
    // Set before the call, because a result signalled inside LoadAd must be able to clear it.
    isLoadingAd_ = true;
    mediation_.LoadAd();
}

Task<> AdsManager::RetryLater() {
    co_await WaitRealtime(kRetrySeconds);
    // The manager may have been destroyed during the wait, so the static pointer is compared
    // before a member is touched.
    if (instance_ == this) DelayedPreload();
}

Task<> AdsManager::ShowRewarded(OnRewardedCallback onRewarded) {
    onRewarded_ = std::move(onRewarded);
    bool ready = IsAdReady();
    Log::Info("[ZVQ] [ADS] ShowRewarded -> isRewardedVideoAvailable {}", ready ? "True" : "False");
    if (!ready) {
        Log::Info("[ZVQ] [ADS] ShowRewarded -> UNAVAILABLE");
        if (onRewarded_) onRewarded_("UNAVAILABLE", 0);
        Preload();
        co_return;
    }
    // Set before ShowAd, so that a Closed or DisplayFailed raised inside the call is not
    // overwritten and the loop can end.
    isPlayingAd_ = true;
    mediation_.ShowAd();
    while (isPlayingAd_) co_await WaitRealtime(0.1);
}

}  // namespace vashtel
