#include "platform/services/services_core.h"

#include "platform/core/scheduler.h"

namespace vashtel {

Task<> ServicesCore::Initialize(ServicesOptions options) {
    if (state_ != ServicesState::Uninitialized) co_return;
    state_ = ServicesState::Initializing;
    options_ = std::move(options);
    // The services come up on the next frame, as hosted ones would after their own set-up.
    co_await NextFrame();
    state_ = ServicesState::Initialized;
}

}  // namespace vashtel
