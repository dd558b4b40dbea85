#pragma once

#include "app/game.h"
#include "backend/catalogs/catalogs.h"
#include "backend/models/shared_models.h"
#include "backend/tables/table_cache.h"
#include "foundation/navigation/show_behaviour.h"
#include "game_scenes.h"
#include "lobby/rewards/lootbox_model.h"
#include "log_lines.h"
#include "platform/core/log.h"
#include "platform/scene/content.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "project_root.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vashtel::testing {

// The real lobby scene over the baked content and the project's own tables, with a warning in the
// log failing the test.
class LobbyScene : public ::testing::Test {
protected:
    void SetUp() override {
        ReadyGameScenes();
        TableFolder::Set(ProjectRoot() / "content" / "tables");
        LoadCatalogs(Content::Path("catalogs"));
        LoadGameTexts("en");
        CollectLogLines(problems);
        ConnectLootboxModel();
        // A game comes to its lobby with no fight's answer waiting; an earlier test's would start
        // this scene's level-up bar on that fight.
        LastCombatResult::Clear();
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

    std::vector<std::string> problems;
};

}  // namespace vashtel::testing
