/*
 * Checks that building a BackendStack fills the shared service addresses from one backend address:
 * the root gains a trailing slash, and battles get a battles/ path below it. An address named in
 * the build settings takes precedence, so those checks run only where the setting is empty.
 */
#include "backend/startup/backend_stack.h"

#include "build_settings.h"
#include "fake_backend.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

TEST(BackendStack, AddressesFollowTheBackendUnlessTheBuildNamesThem) {
    testing::FakeHttp http;
    auto root = std::filesystem::temp_directory_path() / "vashtel-stack-test";
    BackendStack stack(http, Folders::Under(root), "http://127.0.0.1:5000");
    const auto& services = CloudFunctions::Services();
    EXPECT_EQ(stack.connection.BaseAddress(), "http://127.0.0.1:5000/");
    if (build_settings::RestAddress.empty()) EXPECT_EQ(services.restAddress, "http://127.0.0.1:5000/");
    if (build_settings::BattlesAddress.empty()) EXPECT_EQ(services.battlesAddress, "http://127.0.0.1:5000/battles/");
    EXPECT_EQ(services.applicationId, build_settings::ApplicationId);
    EXPECT_EQ(services.authentication, &stack.authentication);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace vashtel
