#pragma once

#include "platform/scene/component.h"

#include <string>

namespace vashtel {

class Button;

// The age picker of the registration: the number under the slider, the arrows at its ends and
// the OK button, which wakes up once the player has moved the slider. It reads the slider on its
// object ("value", "minValue" and "maxValue") and finds "Text", "OK", "LeftArrow" and
// "RightArrow" by name.
class AgeSliderController : public Component {
public:
    void UpdateNumberText();
    static void Describe(Type<AgeSliderController>& type);

protected:
    void Start() override;

private:
    float Read(const char* property) const;

    Component* slider_ = nullptr;
};

}  // namespace vashtel
