#pragma once

#include "backend/gateway/cloud_functions.h"
#include "backend/gateway/gateway_hooks.h"
#include "backend/startup/backend_stack.h"
#include "platform/core/scheduler.h"
#include "platform/device/curl_http_client.h"
#include "project_root.h"
#include "server/embedded_server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace vashtel {

// A fresh stand-in backend on a loopback port in a folder of its own, with the client's whole stack
// pointed at it. The restart boxes and warning boxes that the gateway would open are kept, the
// warnings as their body keys, so a test can tell what the player would have been shown.
struct StandInBackend : ::testing::Test {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("vashtel-stand-in-{:x}", std::random_device()());
    std::unique_ptr<server::EmbeddedServer> backend;
    CurlHttpClient http;
    std::unique_ptr<BackendStack> stack;
    std::vector<std::string> restartBoxes;
    std::vector<std::string> warnings;

    void SetUp() override {
        std::filesystem::create_directories(folder / "server");
        backend = std::make_unique<server::EmbeddedServer>((folder / "server").string(),
                                                           (ProjectRoot() / "content" / "tables").string());
        stack = std::make_unique<BackendStack>(http, Folders::Under(folder / "client"), backend->Address());
        GatewayHooks::showRestartBox = [this](const std::string& text) { restartBoxes.push_back(text); };
        GatewayHooks::showAccept = [this](const std::string&, const std::string& body, const std::string&) {
            warnings.push_back(body);
        };
    }
    void TearDown() override {
        GatewayHooks::showRestartBox = nullptr;
        GatewayHooks::showAccept = nullptr;
        stack.reset();
        backend.reset();
        std::filesystem::remove_all(folder);
    }

    // Frames of the network and the clock until the task ends, or thirty game seconds have gone.
    template <class T>
    T Run(Task<T> task) {
        Settle([&] { return task.IsDone(); });
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }
    void Settle(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            http.Poll(2);
            Scheduler::Advance(0.01, 0.01);
        }
    }

    // The start of a game: the services, a guest's sign-in and the server module.
    void SignIn() {
        Run(CloudFunctions::InitializeServices());
        ASSERT_FALSE(CloudFunctions::IsError) << CloudFunctions::ErrorMessage;
        Run(CloudFunctions::AnonymouslySignIn());
        ASSERT_FALSE(CloudFunctions::IsError) << CloudFunctions::ErrorMessage;
        Run(CloudFunctions::InitializeModule());
        ASSERT_FALSE(CloudFunctions::IsError) << CloudFunctions::ErrorMessage;
    }

    // A new house with one fighter of the first class, named as given, from the server's first roll.
    void FoundHouse(const std::string& fighterName) {
        ASSERT_TRUE(Run(CloudFunctions::CreateDojo({0, 1, 2, 3, 4, 5}, "en"))) << CloudFunctions::ErrorMessage;
        auto stats = Run(CloudFunctions::GetNewFighterStats(0, 4));
        ASSERT_TRUE(stats && !stats->empty()) << CloudFunctions::ErrorMessage;
        ASSERT_TRUE(Run(CloudFunctions::CreateFighter(fighterName, 0, 0, 0, 0, 0, stats->front().seed)))
            << CloudFunctions::ErrorMessage;
    }
};

}  // namespace vashtel
