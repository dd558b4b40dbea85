#pragma once

#include "platform/core/handle.h"
#include "platform/core/signal.h"
#include "platform/core/task.h"

#include <string>

namespace vashtel {

// The rewarded-video service: it starts with an app key, loads one ad at a time for its ad unit and
// shows it over the game. The ads are the house's own: a five-second video that grants its reward
// only when it has played to the end; closing it earlier ends it without one.
class AdMediation : public Trackable {
public:
    static constexpr double kAdSeconds = 5.0;
    static constexpr double kLoadSeconds = 0.5;

    // Fails when the app key is empty, as a service without a key would.
    void Init(const std::string& appKey, const std::string& userId);
    void SetAdUnit(std::string adUnitId) { adUnit_ = std::move(adUnitId); }
    void LoadAd();
    bool IsAdReady() const { return ready_; }
    void ShowAd();
    bool IsShowing() const { return showing_; }
    // The seconds of the ad played so far, for the overlay's bar.
    double Played() const { return played_; }
    // The player closes the ad: the reward is granted only when it has played to its end.
    void CloseAd();
    // Makes the next load fail, for tests of the retry.
    void FailNextLoad() { failNextLoad_ = true; }

    Signal<> InitSucceeded;
    Signal<int, std::string> InitFailed;
    Signal<> Loaded;
    Signal<std::string> LoadFailed;
    Signal<> Displayed;
    Signal<std::string> DisplayFailed;
    Signal<std::string, int> Rewarded;
    Signal<> Closed;

private:
    Task<> Load();
    Task<> Play(int show);

    bool initialized_ = false;
    bool ready_ = false;
    bool loading_ = false;
    bool showing_ = false;
    bool finished_ = false;
    bool failNextLoad_ = false;
    int shows_ = 0;
    double played_ = 0;
    std::string adUnit_;
};

}  // namespace vashtel
