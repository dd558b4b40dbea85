#pragma once

#include "platform/core/handle.h"
#include "platform/core/signal.h"
#include "platform/core/task.h"
#include "platform/services/ad_mediation.h"

#include <functional>
#include <string>

namespace vashtel {

// The rewarded-video service of the game: keeps one ad loaded, shows it on request and hands the
// reward to the caller's callback. A load that fails is tried again five seconds later.
class AdsManager : public Trackable {
public:
    using OnRewardedCallback = std::function<void(const std::string& name, int amount)>;
    static constexpr double kRetrySeconds = 5.0;

    AdsManager(AdMediation& mediation, const std::string& androidAppKey, const std::string& iosAppKey,
               std::string adUnitId, const std::string& userId, bool ios = false);
    ~AdsManager() override;
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    static AdsManager* Instance() { return instance_; }

    bool IsAdReady() const { return mediation_.IsAdReady(); }
    // Ends when the ad has closed, at once when none is ready, and also when it could not be shown.
    Task<> ShowRewarded(OnRewardedCallback onRewarded);
    void Preload();
    void DelayedPreload() { Preload(); }
    bool IsLoadingAd() const { return isLoadingAd_; }

private:
    Task<> RetryLater();

    static inline AdsManager* instance_ = nullptr;
    AdMediation& mediation_;
    bool isPlayingAd_ = false;
    bool isLoadingAd_ = false;
    OnRewardedCallback onRewarded_;
    Connections connections_;
};

}  // namespace vashtel
