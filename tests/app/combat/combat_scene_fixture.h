/*
 * Gives the combat tests a real scene to run on: it reads a stored fight, passes it to the scene
 * through the static lastBattle, builds the scene and moves time by hand. Open or OpenScene comes
 * first, since the lookups search the active scene. Log lines gather in problems from then on and
 * any left at the end fail the test, so a test that provokes one must clear the list.
 */
#pragma once

#include "app/game.h"
#include "backend/catalogs/catalogs.h"
#include "backend/models/shared_models.h"
#include "backend/settings/settings.h"
#include "combat/presentation/character_ui.h"
#include "combat/presentation/combat_controls.h"
#include "combat/presentation/combat_opening.h"
#include "combat/presentation/combat_scene_controller.h"
#include "combat/presentation/combat_stage.h"
#include "combat/presentation/hud_icons.h"
#include "foundation/binding/content_binding.h"
#include "foundation/navigation/show_behaviour.h"
#include "foundation/overlays/message_box.h"
#include "log_lines.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/device/localization.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/content.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "project_root.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vashtel {

// A stored record of the fixtures, or none for one that is not there.
inline std::shared_ptr<BattleNetworkResult> StoredRecord(const char* name) {
    const auto path = ProjectRoot() / "tests" / "fixtures" / "game" / "records" / name;
    if (!std::filesystem::exists(path)) return nullptr;
    return BattleNetworkResult::Parse(Content::ReadText(path.string()));
}

// The real combat scene over the baked content, opened on a stored fight.
class CombatScene : public ::testing::Test {
protected:
    void Open(const char* record, GameMode mode = GameMode::QuickMatch) {
        // Settings outlive a test, and one that taps the speed button would otherwise pass its
        // speed on.
        Settings::Instance().settingsData.GameSpeed = 1;
        battle = StoredRecord(record);
        if (battle) battle->GameMode = mode;
        // Set before the scene loads, because the scene takes its fight from here. A missing file
        // leaves it null, which the scene has to refuse.
        BattleNetworkResult::lastBattle = battle;
        OpenScene("SC_Combat");
    }
    void OpenScene(const char* scene) {
        // Types, graphics and bindings are set up once per process, while the builder and the log
        // listener are set at each opening.
        static bool registered = false;
        if (!registered) {
            RegisterGameTypes();
            Graphics::LoadContent();
            ContentBinding::Install();
            registered = true;
        }
        Engine::SetSceneBuilder(ContentLoader::BuildScene);
        // Listening starts before the load, so problems met while the scene is built are caught
        // too.
        CollectLogLines(problems);
        Engine::LoadScene(scene);
        Frames(2);
    }
    void TearDown() override {
        // The listener goes first, so lines logged during the shutdown are not counted.
        Log::SetListener(nullptr);
        Engine::Shutdown();
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }

    // 30 frames make one second by default. A step of 0 runs a frame in which no time passes.
    static void Frames(int count, double seconds = 1.0 / 30) {
        for (int i = 0; i < count; ++i) Engine::Frame(seconds);
    }
    // An object by its name, or by names each found below the one before ("LocalSide/Name").
    static Object& Find(std::string_view path) {
        Object* found = &Engine::ActiveScene().Root();
        // For "LocalSide/Name" the first round takes characters 0 to 8 and the second 10 to 13.
        // Then start is 15, past the size of 14, and the loop ends.
        for (std::size_t start = 0; found && start <= path.size();) {
            const auto slash = std::min(path.find('/', start), path.size());
            found = found->FindDeep(path.substr(start, slash - start));
            start = slash + 1;
        }
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    static void Tap(const char* name) {
        Find(name).GetComponentInChildren<Button>(true)->Click();
        Frames(2);
    }
    static std::string Text(const char* name) { return Find(name).GetComponentInChildren<Label>(true)->Text(); }
    GameManager& Manager() { return *GameManager::Instance(); }
    // Lets the opening end and the fight play out.
    void PlayToTheEnd() {
        for (int frame = 0; frame < 30 * 400 && !Manager().IsFinished(); ++frame) Frames(1);
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(Manager().IsFinished());
    }

    // Keeps the record alive for the test even after the scene has cleared lastBattle.
    std::shared_ptr<BattleNetworkResult> battle;
    std::vector<std::string> problems;
};

}  // namespace vashtel
