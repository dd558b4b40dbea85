#pragma once

#include "platform/scene/component.h"

namespace vashtel {

// Loads the settings record when the first scene starts, so volumes and language follow it.
class SettingsManager : public Component {
public:
    void Start() override;
};

}  // namespace vashtel
