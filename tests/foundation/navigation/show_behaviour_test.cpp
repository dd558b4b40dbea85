/*
 * Loads a small tree of screens and walks through it with dotted paths such as "Fighter.Details",
 * checking what is visible, how opaque it is and whether it takes input. The fixture builds the
 * scene and collects log lines. The tests then call the root and step the engine by hand, so a
 * fade moves only as far as the frames they run. The back stack and the last screen belong to the
 * class, not to the scene, so the fixture empties them before the scene loads.
 */
#include "foundation/navigation/show_behaviour.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "project_root.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// The scene's tree: Main (with the popup Info), Fighter (Details by default, Weapons with
// Compare), Roster that hides at once, and a node that no path names.
class Navigation : public ::testing::Test {
protected:
    // Order matters here: types, content root and scene builder must stand before LoadScene, which
    // needs them to turn the fixture into objects. The log listener goes in before loading too, so
    // its lines are collected from the start.
    void SetUp() override {
        RegisterNavigationTypes();
        Content::SetRoot(ProjectRoot() / "tests/fixtures/navigation");
        Engine::SetSceneBuilder(ContentLoader::BuildScene);
        Log::SetConsole(false);
        Log::SetListener([this](LogLevel, std::string_view line) { log.emplace_back(line); });
        BaseShowBehaviour::screenStack().clear();
        BaseShowBehaviour::lastScreen().reset();
        Engine::LoadScene("Screens");
        // One frame without elapsed time lets the loaded nodes start while no fade can advance.
        Engine::Frame(0);
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is destroyed.
        Log::SetListener(nullptr);
        Engine::Shutdown();
    }

    static RootShowBehaviour& Root() { return *RootShowBehaviour::Instance(); }
    static Object& Node(const char* path) { return *Engine::ActiveScene().Find(path); }
    static CanvasGroup& Group(const char* path) { return *Node(path).GetComponent<CanvasGroup>(); }
    // This looks at the node and its ancestors. Tests that ask about a node's own flag, whatever
    // its parents do, use IsActiveSelf instead.
    static bool Visible(const char* path) { return Node(path).IsActiveInHierarchy(); }
    // A default frame of 0.05 s moves a fade by a quarter: three frames reach 0.75 and four
    // complete it.
    static void Frames(int count, double seconds = 0.05) {
        for (int i = 0; i < count; ++i) Engine::Frame(seconds);
    }

    std::vector<std::string> log;
};

// Main is fully opaque although no time has passed since loading, so the default chain opens
// without a fade.
TEST_F(Navigation, LoadingOpensTheDefaultChainWithoutFades) {
    EXPECT_TRUE(Visible("Root/Main"));
    EXPECT_EQ(Group("Root/Main").alpha, 1);
    EXPECT_TRUE(Group("Root/Main").blocksRaycasts);
    EXPECT_FALSE(Visible("Root/Fighter"));
    EXPECT_FALSE(Node("Root/Main/Info").IsActiveSelf());

    // The path names only Fighter, yet its default child Details opens with it.
    Root().Show("Fighter", false);
    Frames(4);
    EXPECT_TRUE(Visible("Root/Fighter/Details"));
    EXPECT_EQ(Group("Root/Fighter/Details").alpha, 1);
    EXPECT_FALSE(Node("Root/Fighter/Weapons").IsActiveSelf());
    EXPECT_EQ(Root().IsActive("Fighter.Details"), true);
    EXPECT_EQ(Node("Root/Fighter/Details").GetComponent<BaseShowBehaviour>()->GetCurrentPath(), "Fighter.Details");
}

TEST_F(Navigation, ShowingFadesSiblingsOnUnscaledTimeAndPopupsKeepThem) {
    // With game time stopped, the fade below can advance only if it runs on unscaled time.
    Engine::SetTimeScale(0);
    Root().Show("Fighter", false);
    // No frame has run since Show. The new screen starts transparent, and neither it nor the old
    // one takes input during the change.
    EXPECT_EQ(Group("Root/Fighter").alpha, 0);
    EXPECT_FALSE(Group("Root/Fighter").blocksRaycasts);
    EXPECT_FALSE(Group("Root/Main").blocksRaycasts);
    Frames(3);  // 0.75 opaque: not yet past the point where input comes
    EXPECT_FLOAT_EQ(Group("Root/Fighter").alpha, 0.75f);
    EXPECT_FALSE(Group("Root/Fighter").blocksRaycasts);
    Frames(1);
    EXPECT_TRUE(Group("Root/Fighter").blocksRaycasts);
    // Every sibling that carries a node fades, the one no path names too.
    EXPECT_FALSE(Visible("Root/Main"));
    EXPECT_FALSE(Visible("Root/Unlisted"));
    Engine::SetTimeScale(1);

    Root().Show("Main", false);
    Frames(4);
    // Info is a child of Main, not a sibling, so showing it must not fade Main out.
    Root().Show("Main.Info", false);
    Frames(4);
    EXPECT_TRUE(Visible("Root/Main"));
    EXPECT_TRUE(Visible("Root/Main/Info"));
}

// Four steps of 0.25 land on exactly 0. A test for opacity below zero would miss that and leave
// the node active.
TEST_F(Navigation, AFadeOutLandingOnZeroDeactivates) {
    Root().Hide("Main");
    Frames(4);  // exactly four quarters of opacity
    EXPECT_EQ(Group("Root/Main").alpha, 0);
    EXPECT_FALSE(Node("Root/Main").IsActiveSelf());
}

// No frame runs between the two calls, so opacity is still 1 when Show turns the fade around. One
// frame must then be enough to give input back, though there is nothing left to fade.
TEST_F(Navigation, ANodeHiddenAndShownInOneFrameTakesInputAgain) {
    Root().Hide("Main");
    Root().Show("Main", false);
    Frames(1);
    EXPECT_EQ(Group("Root/Main").alpha, 1);
    EXPECT_TRUE(Group("Root/Main").blocksRaycasts);
    EXPECT_TRUE(Node("Root/Main").IsActiveSelf());
}

TEST_F(Navigation, FadesTurnBackAndHitchesHoldThem) {
    Root().Hide("Main");
    Frames(2);
    Root().Show("Main", false);  // turns back from half opacity
    EXPECT_FLOAT_EQ(Group("Root/Main").alpha, 0.5f);
    // Counted in full, 0.2 s would be four steps and would finish the fade. Opacity stays at 0.5,
    // so the long frame is left out.
    Frames(1, 0.2);  // a hitch moves nothing
    EXPECT_FLOAT_EQ(Group("Root/Main").alpha, 0.5f);
    Frames(2);
    EXPECT_EQ(Group("Root/Main").alpha, 1);
    EXPECT_TRUE(Node("Root/Main").IsActiveSelf());

    Root().Show("Fighter", false);
    Frames(1);
    Root().Hide("Fighter");  // caught fading in: the fade-out starts from full opacity
    EXPECT_EQ(Group("Root/Fighter").alpha, 1);
    EXPECT_FALSE(Group("Root/Fighter").blocksRaycasts);
}

// Two stacked shows leave two entries. The first Back leads from Roster to Fighter, the second to
// Main.
TEST_F(Navigation, TheStackReturnsThroughEveryEntryThenToTheLastScreen) {
    Root().Clear("Main");
    EXPECT_EQ(BaseShowBehaviour::lastScreen(), "Main");
    Root().Show("Fighter", true);
    Root().Show("Roster", true);
    EXPECT_EQ(BaseShowBehaviour::screenStack().size(), 2u);
    Frames(4);
    Root().Back();
    Frames(4);
    EXPECT_TRUE(Visible("Root/Fighter"));
    EXPECT_FALSE(Visible("Root/Roster"));  // hides at once
    Root().Back();
    Frames(4);
    EXPECT_TRUE(Visible("Root/Main"));
    EXPECT_EQ(BaseShowBehaviour::lastScreen(), "Main");

    // Nothing to return to: the last screen is shown again.
    Root().Show("Fighter", false);
    Frames(4);
    Root().Back();
    Frames(4);
    EXPECT_TRUE(Visible("Root/Main"));
    EXPECT_FALSE(Visible("Root/Fighter"));

    // Without a last screen, Back does nothing.
    BaseShowBehaviour::lastScreen().reset();
    // Shown without stacking, Fighter leaves no entry, and the last screen was just reset, so Back
    // has no target.
    Root().Show("Fighter", false);
    Frames(4);
    Root().Back();
    Frames(4);
    EXPECT_TRUE(Visible("Root/Fighter"));
}

// "Main" exists in this scene as well, yet the first Back does not go there: the stack is dropped
// as a whole, without a warning, and Fighter stays. Only the second Back leads to Main.
TEST_F(Navigation, BackInAnotherSceneForgetsTheStackOfTheSceneBeforeQuietly) {
    // What the lobby stacked is still there when the splash opens after a sign-out or a restart.
    BaseShowBehaviour::screenStack() = {"Main", "Settings"};
    BaseShowBehaviour::lastScreen() = "Vault";
    Root().Show("Fighter", false);
    Frames(4);
    log.clear();
    Root().Back();
    Frames(4);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_TRUE(Visible("Root/Fighter"));
    EXPECT_TRUE(BaseShowBehaviour::screenStack().empty());
    // From then on Back returns to this root's own default.
    Root().Back();
    Frames(4);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_TRUE(Visible("Root/Main"));
}

TEST_F(Navigation, ClearAndStackEntriesFollowTheLobbysUse) {
    // Without a name, Clear falls back to the root's default screen, here Main.
    Root().Clear(std::nullopt);
    EXPECT_EQ(BaseShowBehaviour::lastScreen(), "Main");
    Root().Show("Main", true);
    // An assertion that ends the test, because front() on an empty vector is undefined.
    ASSERT_EQ(BaseShowBehaviour::screenStack().size(), 1u);
    EXPECT_EQ(BaseShowBehaviour::screenStack().front(), "Main");
}

TEST_F(Navigation, NestedNodesAreShownOnlyUnderShownParents) {
    // Fighter is hidden here. The child is marked as shown, so IsShown is true, but it is neither
    // active by path nor visible.
    Root().Show("Fighter.Weapons", false);
    EXPECT_FALSE(Root().IsActive("Fighter.Weapons"));
    EXPECT_FALSE(Visible("Root/Fighter/Weapons"));
    auto* weapons = Node("Root/Fighter/Weapons").GetComponent<BaseShowBehaviour>();
    EXPECT_TRUE(weapons->IsShown());

    Root().Show("Fighter", false);
    // Showing Fighter opens Details by default, so Weapons has to be asked for again once its
    // parent is up.
    Root().Show("Fighter.Weapons", false);
    Frames(4);
    EXPECT_TRUE(Root().IsActive("Fighter.Weapons"));
    EXPECT_EQ(weapons->GetCurrentPath(), "Fighter.Weapons");
    // A node that is not shown has no path, so the replaced sibling answers with nullopt.
    EXPECT_EQ(Node("Root/Fighter/Details").GetComponent<BaseShowBehaviour>()->GetCurrentPath(), std::nullopt);
}

TEST_F(Navigation, UnknownPathsWarnAndChangeNothing) {
    int raises = 0;
    auto& model = BaseShowBehaviour::ShowBehaviourDataModel::Instance();
    int key = 0;
    // The owner and the address of key identify the listener. UnregisterListener below passes the
    // same pair with an empty callback.
    model.RegisterListener(Listener::Of(this, &key, [&raises] { ++raises; }));
    // Counting starts after registration, so a call made while registering does not enter the
    // total.
    raises = 0;
    Root().Show("Fighter", true);
    EXPECT_EQ(raises, 3);  // the enable steps of Fighter and its default child, then the show

    log.clear();
    std::size_t stacked = BaseShowBehaviour::screenStack().size();
    // The path starts with a dot, so its first name is empty. That is the '' in the first warning;
    // the second quotes the whole path.
    Root().Show(".LootBox", true);
    EXPECT_EQ(raises, 3);
    EXPECT_EQ(BaseShowBehaviour::screenStack().size(), stacked);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Element with command '' not found.", "[ZVQ] Cant find element .LootBox"}));
    EXPECT_FALSE(Root().IsActive("Fighter.Nothing"));
    // The callback refers to a local counter while the model is a shared instance, so it must be
    // removed before the test returns.
    model.UnregisterListener(Listener::Of(this, &key, [] {}));
}

}  // namespace
}  // namespace vashtel
