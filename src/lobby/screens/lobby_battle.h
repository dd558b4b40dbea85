#pragma once

#include "backend/records/enums.h"
#include "platform/core/signal.h"
#include "platform/core/task.h"

namespace vashtel {

// The lobby's fight: the combat engine computes the whole fight of the current fighter against the
// opponent that the prebattle screen set, keeps it as the last battle and uploads it. One fight at
// a time: a second start while one is computed or uploaded is refused.
class LobbyBattle {
public:
    // Raised once the server has taken the record; the prebattle screens then load the combat.
    static inline Signal<> OnBattleFinish;

    // Computes and uploads; true once the upload succeeded (after OnBattleFinish), false when it
    // was refused, failed, or a fight was already under way.
    static Task<bool> StartBattle(GameMode mode);
    static bool IsRunning() { return running_; }

private:
    static inline bool running_ = false;
};

}  // namespace vashtel
