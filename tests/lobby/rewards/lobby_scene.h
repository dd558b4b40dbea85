#pragma once

#include "app/game.h"
#include "backend/catalogs/catalogs.h"
#include "backend/tables/table_cache.h"
#include "foundation/binding/content_binding.h"
#include "foundation/navigation/show_behaviour.h"
#include "lobby/rewards/lootbox_model.h"
#include "platform/core/log.h"
#include "platform/device/localization.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/content.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace vashtel::testing {

// The project's folder, which holds the tables the stand-in backend and the client read: VASHTEL_ROOT
// when it is set, else the first folder above the working folder or the test program that holds them.
// Empty when there is none, so the fixture can say so instead of reading a missing path.
inline std::filesystem::path ProjectRoot() {
    namespace fs = std::filesystem;
    auto holds = [](const fs::path& folder) { return fs::exists(folder / "content" / "tables" / "Statics.json"); };
    if (const char* root = std::getenv("VASHTEL_ROOT"); root && holds(root)) return root;
    std::vector<fs::path> starts = {fs::current_path()};
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (length > 0) starts.push_back(fs::path(std::string(self, static_cast<std::size_t>(length))).parent_path());
    for (fs::path folder : starts) {
        for (; !folder.empty(); folder = folder.parent_path()) {
            if (holds(folder)) return folder;
            if (folder == folder.parent_path()) break;
        }
    }
    return {};
}

// The real lobby scene over the baked content and the project's own tables, with a warning in the
// log failing the test.
class LobbyScene : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        Graphics::LoadContent();
        Engine::SetSceneBuilder(ContentLoader::BuildScene);
        ContentBinding::Install();
        root = ProjectRoot();
        ASSERT_FALSE(root.empty()) << "the project's tables were not found: run the test from the project's "
                                      "folder or set VASHTEL_ROOT to it";
        TableFolder::Set(root / "content" / "tables");
        LoadCatalogs(Content::Path("catalogs"));
        Localization::LoadFolder(Content::Path("text"));
        Localization::SetLanguage("en");
        Log::SetConsole(false);
        Log::SetListener([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) problems.emplace_back(line);
        });
        ConnectLootboxModel();
        Engine::LoadScene("SC_Lobby");
        Frames(3);
    }
    void TearDown() override {
        Log::SetListener(nullptr);
        Engine::Shutdown();
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Frame(1 / 30.0);
    }
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 30) + 1); }
    static Object& Find(const std::string& path) {
        Object* found = Engine::ActiveScene().Root().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    template <class T>
    static T& Control(const std::string& path) {
        T* control = Find(path).GetComponent<T>();
        EXPECT_NE(control, nullptr) << path;
        return *control;
    }
    static void Tap(const std::string& path) {
        Find(path).GetComponentInChildren<Button>(true)->Click();
        Frames(2);
    }
    static void Show(const std::string& path) {
        RootShowBehaviour::Instance()->Show(path, false);
        Frames(8);
    }
    static bool Shown(const std::string& path) { return RootShowBehaviour::Instance()->IsActive(path); }
    static std::string TextOf(const std::string& path) { return Find(path).GetComponent<Label>()->Text(); }

    std::filesystem::path root;
    std::vector<std::string> problems;
};

}  // namespace vashtel::testing
