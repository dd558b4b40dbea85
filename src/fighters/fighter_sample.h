#pragma once

#include "platform/scene/component.h"

namespace vashtel {

// Gives the fighter screens a fighter to show where no account has been made: a tenth-level
// fighter owning nine weapons of the content tables, two of them equipped. Fixture scenes and
// the screen's pictures use it.
class FighterSample : public Component {
public:
    void Awake() override;
    static void Describe(Type<FighterSample>&) {}
};

}  // namespace vashtel
