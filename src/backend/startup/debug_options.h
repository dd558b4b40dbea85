#pragma once

#include "platform/device/preferences.h"
#include "platform/services/debug_console.h"

#include <functional>

namespace vashtel {

// The testers' actions in the debug console: start again from the splash, wipe the local account,
// open the ads' test page. A build without the console registers none of them.
class DebugOptions {
public:
    static void Register(DebugConsole& console, Preferences& preferences);
    static void ResetApp();
    static void ClearAccount(Preferences& preferences);
    // The ad service's own test page, which the app connects.
    static inline std::function<void()> openTestSuite;
};

}  // namespace vashtel
