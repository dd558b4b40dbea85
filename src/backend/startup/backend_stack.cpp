/*
 * Builds the backend services on one shared connection, then publishes pointers to them through
 * CloudFunctions. The stack owns these services, so it has to outlive their use by the gateway,
 * and the destructor withdraws the pointers before the members go.
 */
#include "backend/startup/backend_stack.h"

#include "backend/tables/table_cache.h"
#include "build_settings.h"
#include "platform/device/device_info.h"

namespace vashtel {

namespace {
// An address that ends in "/", so paths can be added to it.
std::string Folder(std::string address) {
    // An empty address stays empty, so callers can still test for it.
    if (!address.empty() && address.back() != '/') address += '/';
    return address;
}
}  // namespace

std::string BackendStack::ConfiguredAddress() { return Folder(std::string(build_settings::BackendAddress)); }

// Members are built in declaration order, so credentials and connection exist before the services
// that take them.
BackendStack::BackendStack(HttpClient& http, const Folders& folders, const std::string& backendAddress)
    : credentials(folders.data / "credentials.json"),
      connection(http, Folder(backendAddress)),
      authentication(connection, credentials),
      cloudSave(connection),
      moduleCalls(connection),
      collector(connection) {
    TableFolder::Set(folders.cache / "tables");
    std::string base = Folder(backendAddress);
    BackendServices services;
    services.core = &core;
    services.authentication = &authentication;
    services.platformAccount = &platformAccount;
    services.cloudSave = &cloudSave;
    services.moduleCalls = &moduleCalls;
    services.http = &http;
    services.restAddress =
        build_settings::RestAddress.empty() ? base : Folder(std::string(build_settings::RestAddress));
    // Unlike the REST address, battles fall back to a subfolder: a base of "host/" gives
    // "host/battles/".
    services.battlesAddress = build_settings::BattlesAddress.empty()
                                  ? base + "battles/"
                                  : Folder(std::string(build_settings::BattlesAddress));
    services.applicationId = build_settings::ApplicationId;
    services.restKey = build_settings::RestKey;
    services.appVersion = DeviceInfo::AppVersion();
    CloudFunctions::SetServices(services);
}

BackendStack::~BackendStack() { CloudFunctions::SetServices({}); }

}  // namespace vashtel
