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
// pointed at it, and the start of a game on it. Step() lets a moment pass; a test that runs the
// engine's frames makes each step a frame.
class StandInServer {
public:
    virtual ~StandInServer() = default;

protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("vashtel-stand-in-{:x}", std::random_device()());
    std::unique_ptr<server::EmbeddedServer> backend;
    CurlHttpClient http;
    std::unique_ptr<BackendStack> stack;

    void StartServer() {
        std::filesystem::create_directories(folder / "server");
        backend = std::make_unique<server::EmbeddedServer>((folder / "server").string(),
                                                           (ProjectRoot() / "content" / "tables").string());
        stack = std::make_unique<BackendStack>(http, Folders::Under(folder / "client"), backend->Address());
    }
    void StopServer() {
        stack.reset();
        backend.reset();
        std::filesystem::remove_all(folder);
    }

    virtual void Step() {
        http.Poll(2);
        Scheduler::Advance(0.01, 0.01);
    }
    // Steps until the task ends, or three thousand have gone.
    template <class T>
    T Run(Task<T> task) {
        Settle([&] { return task.IsDone(); });
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }
    void Settle(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) Step();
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

// The stand-in as a test of its own. The restart boxes and warning boxes that the gateway would open
// are kept, the warnings as their body keys, so a test can tell what the player would have been shown.
struct StandInBackend : ::testing::Test, StandInServer {
    using StandInServer::Run;  // not the test's own
    std::vector<std::string> restartBoxes;
    std::vector<std::string> warnings;

    void SetUp() override {
        StartServer();
        GatewayHooks::showRestartBox = [this](const std::string& text) { restartBoxes.push_back(text); };
        GatewayHooks::showAccept = [this](const std::string&, const std::string& body, const std::string&) {
            warnings.push_back(body);
        };
    }
    void TearDown() override {
        GatewayHooks::showRestartBox = nullptr;
        GatewayHooks::showAccept = nullptr;
        StopServer();
    }
};

}  // namespace vashtel
