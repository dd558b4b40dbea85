#pragma once

#include "platform/core/handle.h"
#include "platform/core/task.h"
#include "platform/services/hosted_connection.h"

#include <string>
#include <vector>

namespace vashtel {

// The backend's collector of custom events: events are kept until a flush sends them together, for
// the signed-in player, once collection has started.
class AnalyticsCollector : public Trackable {
public:
    explicit AnalyticsCollector(HostedConnection& connection) : connection_(connection) {}

    void StartDataCollection() { collecting_ = true; }
    bool IsCollecting() const { return collecting_; }
    // Parameters are a JSON object, in the order they were added.
    void RecordEvent(std::string name, nlohmann::ordered_json parameters);
    // Sends what is buffered; events that fail to go stay for the next flush.
    Task<> Flush();

    static constexpr std::size_t kBatch = 100;

private:
    struct Event {
        std::string name;
        nlohmann::ordered_json parameters;
    };
    HostedConnection& connection_;
    bool collecting_ = false;
    bool flushing_ = false;
    std::vector<Event> buffer_;
};

}  // namespace vashtel
