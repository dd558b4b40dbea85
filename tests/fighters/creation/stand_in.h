/*
 * Lets tests run the client's asynchronous calls to the end on one thread: Run polls the HTTP
 * client and advances the scheduler until the task is done. SetUp starts the server first because
 * the client stack needs its address, and TearDown takes things down in the opposite order.
 */
#pragma once

#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/startup/backend_stack.h"
#include "platform/core/scheduler.h"
#include "platform/device/curl_http_client.h"
#include "server/embedded_server.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace vashtel {

// A fresh stand-in backend on a loopback port, the client's whole stack pointed at it and a guest
// signed in, with the warning boxes that the gateway would open kept as their body keys.
struct CreationStandIn : ::testing::Test {
    // The random suffix keeps test runs that share the temporary directory apart.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("vashtel-creation-{:x}", std::random_device()());
    std::unique_ptr<server::EmbeddedServer> backend;
    CurlHttpClient http;
    std::unique_ptr<BackendStack> stack;
    std::vector<std::string> warnings;

    static std::filesystem::path Root() {
        const char* root = std::getenv("VASHTEL_ROOT");
        return root ? root : ".";
    }

    void SetUp() override {
        std::filesystem::create_directories(folder / "server");
        backend = std::make_unique<server::EmbeddedServer>((folder / "server").string(),
                                                           (Root() / "content" / "tables").string());
        stack = std::make_unique<BackendStack>(http, Folders::Under(folder / "client"), backend->Address());
        GatewayHooks::showAccept = [this](std::string, std::string body, std::string) { warnings.push_back(body); };
        Run(CloudFunctions::InitializeServices());
        Run(CloudFunctions::AnonymouslySignIn());
        Run(CloudFunctions::InitializeModule());
        // A fatal failure here skips the test body, while TearDown still cleans up.
        ASSERT_FALSE(CloudFunctions::IsError) << CloudFunctions::ErrorMessage;
    }
    void TearDown() override {
        // The hook is static and captures this fixture, so it must be cleared before the fixture
        // is gone.
        GatewayHooks::showAccept = nullptr;
        stack.reset();
        backend.reset();
        std::filesystem::remove_all(folder);
    }
    template <class T>
    T Run(Task<T> task) {
        // The limit of 3000 rounds advances the scheduler by at most 30 s, so a task that hangs
        // ends in a failed check instead of an endless loop.
        for (int i = 0; i < 3000 && !task.IsDone(); ++i) {
            http.Poll(2);
            Scheduler::Advance(0.01, 0.01);
        }
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }
};

}  // namespace vashtel
