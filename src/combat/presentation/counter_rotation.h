#pragma once

#include "platform/scene/component.h"

namespace vashtel {

// Keeps its object upright, whatever its parents turn: after each frame's animation it turns the
// object back by as much as they have turned it (a mirrored parent turns the other way).
class CounterRotation : public Component {
public:
    static void Describe(Type<CounterRotation>&) {}

protected:
    void LateUpdate() override;
};

}  // namespace vashtel
