#pragma once

#include "foundation/binding/control.h"
#include "platform/core/date_time.h"
#include "platform/core/signal.h"
#include "platform/core/task.h"

namespace vashtel {

// Pushes the equipment chosen on the device (selected fighter, weapons, spirit, skin) to the server in
// as few calls as possible; starts the backend when its scene starts; and sends a player who stayed
// too long in the background back to the splash scene.
class CloudFunctionsBehaviour : public Component {
public:
    bool doInitialization = true;
    float secondsToReset = 600;
    DateTime lostFocusTime;

    static inline bool isCheckDataToSend = false;
    static constexpr double kQuitWaitSeconds = 2.0;

    static Task<> CheckDataToSend();
    // The sync the quit waits for, at most two seconds, so equipment not yet sent is not lost.
    static Task<> FlushBeforeQuit();
    // Whether a return from the background after that long sends the player back to the splash.
    static bool IsTooLong(DateTime lostFocus, DateTime now, float secondsToReset);

    void Awake() override;
    void Start() override;
    void OnPause(bool paused);

    static void Describe(Type<CloudFunctionsBehaviour>& type);

private:
    Task<> StartBackend();
    Connection paused_;
};

}  // namespace vashtel
