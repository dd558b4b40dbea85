#pragma once

#include "backend/gateway/cloud_functions.h"
#include "platform/device/credential_store.h"
#include "platform/device/folders.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/analytics_collector.h"
#include "platform/services/debug_console.h"
#include "platform/services/log_sinks.h"

#include <memory>
#include <string>

namespace vashtel {

// Every hosted service of one run, made from the build settings and handed to the gateway. The app
// makes one after it knows the backend's address (its own stand-in's when the build names none).
class BackendStack {
public:
    BackendStack(HttpClient& http, const Folders& folders, const std::string& backendAddress);
    ~BackendStack();
    BackendStack(const BackendStack&) = delete;
    BackendStack& operator=(const BackendStack&) = delete;

    // The address the build names, or empty when the game must start its own stand-in.
    static std::string ConfiguredAddress();

    CredentialStore credentials;
    HostedConnection connection;
    ServicesCore core;
    Authentication authentication;
    PlatformAccount platformAccount;
    CloudSave cloudSave;
    ModuleCalls moduleCalls;
    AnalyticsCollector collector;
    MobileAnalytics mobileAnalytics;
    SocialService social;
    AdMediation ads;
    DebugConsole console;
};

}  // namespace vashtel
