/*
 * Buffers events while collection is on and posts them in batches of up to kBatch, starting a
 * flush by itself once that many wait.
 */
#include "platform/services/analytics_collector.h"

#include "platform/core/log.h"

namespace vashtel {

void AnalyticsCollector::RecordEvent(std::string name, nlohmann::ordered_json parameters) {
    if (!collecting_) return;
    buffer_.push_back({std::move(name), std::move(parameters)});
    if (buffer_.size() >= kBatch) {
        [[maybe_unused]] Task<> sending = Flush();
    }
}

Task<> AnalyticsCollector::Flush() {
    // A second flush during the await would send the same front events again. Without a session
    // token the events stay buffered.
    if (flushing_ || buffer_.empty() || connection_.SessionToken().empty()) co_return;
    flushing_ = true;
    std::size_t count = std::min(buffer_.size(), kBatch);
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < count; ++i)
        events.push_back({{"name", buffer_[i].name}, {"params", buffer_[i].parameters}});
    try {
        HttpResponse response =
            co_await connection_.Post("analytics/events", nlohmann::ordered_json{{"events", events}}.dump());
        if (!response.IsSuccess()) throw ToHostedError(response);
        // Events recorded during the await were appended behind these, so the first count entries
        // are still the ones sent.
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(count));
    } catch (const std::exception& error) {
        Log::Info("[Analytics] The events wait for the next flush: {}", error.what());
    }
    flushing_ = false;
}

}  // namespace vashtel
