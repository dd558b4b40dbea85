/*
 * Takes one rewarded ad at a time through load, show and close: flags gate each step and signals
 * report it. Loading and playback are coroutines that wait in real time. The reward is emitted on
 * closing, not when playback ends.
 */
#include "platform/services/ad_mediation.h"

#include "platform/core/scheduler.h"

namespace vashtel {

void AdMediation::Init(const std::string& appKey, const std::string&) {
    if (appKey.empty()) {
        InitFailed.Emit(1, "no app key");
        return;
    }
    initialized_ = true;
    InitSucceeded.Emit();
}

void AdMediation::LoadAd() {
    if (!initialized_ || loading_ || ready_) return;
    loading_ = true;
    [[maybe_unused]] Task<> loading = Load();
}

Task<> AdMediation::Load() {
    co_await WaitRealtime(kLoadSeconds);
    // Cleared before either signal, so that a handler of LoadFailed can call LoadAd again.
    loading_ = false;
    if (failNextLoad_ || adUnit_.empty()) {
        failNextLoad_ = false;
        LoadFailed.Emit("no fill");
        co_return;
    }
    ready_ = true;
    Loaded.Emit();
}

void AdMediation::ShowAd() {
    if (!ready_ || showing_) {
        DisplayFailed.Emit("no ad is ready");
        return;
    }
    ready_ = false;
    showing_ = true;
    finished_ = false;
    played_ = 0;
    Displayed.Emit();
    // The new number identifies this show; a Play loop left from an earlier ad sees that shows_
    // differs and stops counting.
    [[maybe_unused]] Task<> playing = Play(++shows_);
}

Task<> AdMediation::Play(int show) {
    // Real time: an ad plays at its own pace whatever the game's speed.
    while (showing_ && shows_ == show && played_ < kAdSeconds) {
        co_await WaitRealtime(0.1);
        played_ += 0.1;
    }
    if (showing_ && shows_ == show) finished_ = true;
}

void AdMediation::CloseAd() {
    if (!showing_) return;
    showing_ = false;
    if (finished_ || played_ >= kAdSeconds - 1e-9) Rewarded.Emit("Reward", 1);
    Closed.Emit();
}

}  // namespace vashtel
