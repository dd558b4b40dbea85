#pragma once

#include "platform/core/handle.h"

#include <memory>

namespace vashtel {

// Holds an object's flag up for the length of one of its tasks, however the task ends. A task whose
// object has gone unwinds after the object's memory is freed, so the flag is lowered only while the
// object lives.
class FlagUp {
public:
    FlagUp(const Trackable& owner, bool& flag) : life_(owner.Life()), flag_(flag) { flag_ = true; }
    ~FlagUp() {
        if (auto life = life_.lock(); life && life->alive) flag_ = false;
    }
    FlagUp(const FlagUp&) = delete;
    FlagUp& operator=(const FlagUp&) = delete;

private:
    std::weak_ptr<LifeState> life_;
    bool& flag_;
};

}  // namespace vashtel
