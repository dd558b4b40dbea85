#pragma once

#include "platform/core/handle.h"
#include "platform/core/task.h"

#include <string>

namespace vashtel {

// How far the hosted services have started.
enum class ServicesState { Uninitialized, Initializing, Initialized };

// The options one start of the services takes: the environment and the authentication profile.
struct ServicesOptions {
    std::string environment = "production";
    std::string profile = "default";
};

// The start of the hosted services, once per run of the app.
class ServicesCore : public Trackable {
public:
    ServicesState State() const { return state_; }
    const ServicesOptions& Options() const { return options_; }
    // Starts in the given environment; a second start keeps the first one's options.
    Task<> Initialize(ServicesOptions options);

private:
    ServicesState state_ = ServicesState::Uninitialized;
    ServicesOptions options_;
};

}  // namespace vashtel
