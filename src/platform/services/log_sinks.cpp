/*
 * Keeps each event name in its service's own list and also writes it to the log.
 */
#include "platform/services/log_sinks.h"

#include "platform/core/log.h"

namespace vashtel {

void MobileAnalytics::LogEvent(const std::string& name) {
    events_.push_back(name);
    Log::Info("[MobileAnalytics] {}", name);
}

// The callback runs before Init returns, with the service already marked initialized; an empty one
// is skipped.
void SocialService::Init(const std::function<void()>& done) {
    initialized_ = true;
    if (done) done();
}

void SocialService::ActivateApp() {
    ++activations_;
    Log::Info("[Social] app activated");
}

void SocialService::LogAppEvent(const std::string& name) {
    events_.push_back(name);
    Log::Info("[Social] {}", name);
}

}  // namespace vashtel
