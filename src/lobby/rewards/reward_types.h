#pragma once

namespace vashtel {

// Registers the level-up steps, the chest opening and the reward panels for content.
void RegisterRewardTypes();

}  // namespace vashtel
