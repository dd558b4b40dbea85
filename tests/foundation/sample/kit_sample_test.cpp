/*
 * Plays the sample scene the way a user would: it taps buttons by name, lets some frames pass and
 * reads labels and active flags. The whole set of component types is registered, so lists,
 * bindings, navigation, overlays and widgets work together here. Log lines are collected from
 * before loading until the end of each test, and a test that gathers one fails even if its own
 * checks pass.
 */
#include "foundation/sample/kit_sample.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/binding/content_binding.h"
#include "foundation/binding/list_view_controller.h"
#include "foundation/binding/view_controller.h"
#include "foundation/navigation/show_behaviour.h"
#include "foundation/overlays/message_box.h"
#include "foundation/overlays/overlay_types.h"
#include "foundation/widgets/widget_types.h"
#include "log_lines.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "project_root.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

class KitSample : public ::testing::Test {
protected:
    void SetUp() override {
        // The base type comes first, because the types registered below build on it.
        Types::Register<Component>("Component");
        RegisterGraphicsTypes();
        RegisterInterfaceTypes();
        RegisterBindingTypes();
        RegisterNavigationTypes();
        RegisterOverlayTypes();
        RegisterWidgetTypes();
        RegisterAudioTypes();
        RegisterKitSampleTypes();
        std::filesystem::path project = ProjectRoot();
        // The baked content, with the sample scene laid over it.
        Content::SetOverlay(project / "tests/fixtures/game");
        // The overlay has to be set by now, so that loading finds the sample's content as well.
        Graphics::LoadContent();
        Engine::SetSceneBuilder(ContentLoader::BuildScene);
        ContentBinding::Install();
        // Collecting starts before the scene loads, so that problems in its content count too.
        CollectLogLines(problems);
        Engine::LoadScene("KitSample");
        Frames(3);
        // A scene without children did not load. The collected lines are printed here, because
        // they tell why.
        if (Engine::ActiveScene().Root().Children().empty()) ADD_FAILURE() << ::testing::PrintToString(problems);
    }
    void TearDown() override {
        // Collecting stops before the engine shuts down, so lines logged during shutdown do not
        // count.
        Log::SetListener(nullptr);
        Engine::Shutdown();
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }

    // The tests wait five frames after a tap, 0.25 s, which leaves time for a screen change to
    // finish.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Frame(0.05);
    }
    static Object& Find(const char* name) {
        Object* found = Engine::ActiveScene().Root().FindDeep(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // An object without a label gives an empty text.
    static std::string TextOf(Object& object) {
        auto* label = object.GetComponentInChildren<Label>(true);
        return label ? label->Text() : "";
    }
    static void Tap(Object& object) { object.GetComponent<Button>()->Click(); }
    // This takes a navigation path such as "Kit.Vault", not a path of object names.
    static bool Shown(const char* path) { return RootShowBehaviour::Instance()->IsActive(path); }

    std::vector<std::string> problems;
};

TEST_F(KitSample, TheListShowsAllItsItemsAndNamesTheChosenOne) {
    auto& list = *Find("List").GetComponent<ListViewController>();
    ASSERT_EQ(list.itemsList.size(), 250u);
    // Rows are named by position from zero while their texts count from one, so row "249" reads
    // "Nunchaku 250" and row "3" reads "Tonfa 4".
    Object& content = *list.container->GetObject().Find("249");
    EXPECT_EQ(TextOf(*content.Find("Name")), "Nunchaku 250");
    EXPECT_FALSE(content.Find("Selected")->IsActiveSelf());

    // One tap has two effects to check: the mark on the row and the text outside the list.
    Tap(*list.container->GetObject().Find("3"));
    EXPECT_TRUE(list.container->GetObject().Find("3/Selected")->IsActiveSelf());
    EXPECT_EQ(TextOf(Find("Chosen")), "Tonfa 4");
}

TEST_F(KitSample, TheSliderAndItsValueFollowEachOther) {
    auto& slider = *Find("Volume").GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider.Value(), 0.6f);
    EXPECT_EQ(TextOf(Find("VolumeText")), "60 %");
    // From the slider to the model to the text: 0.25 becomes "25 %".
    slider.SetValue(0.25f);
    EXPECT_EQ(TextOf(Find("VolumeText")), "25 %");
    // The other direction needs Raise. Writing the field alone tells no listener about the change.
    SingletonDataModel<KitSampleModel>::Instance().volume = 0.9f;
    SingletonDataModel<KitSampleModel>::Instance().Raise();
    EXPECT_FLOAT_EQ(slider.Value(), 0.9f);
}

TEST_F(KitSample, ScreensStackAndThePopupKeepsTheScreenUnderIt) {
    Tap(Find("Vault"));
    Frames(5);
    // Vault is a child of Kit in the tree, so both are active together.
    EXPECT_TRUE(Shown("Kit.Vault"));
    EXPECT_TRUE(Shown("Kit"));
    Tap(Find("Close"));
    Frames(5);
    EXPECT_FALSE(Shown("Kit.Vault"));

    Tap(Find("Fighter"));
    Frames(5);
    EXPECT_TRUE(Shown("Fighter.Details"));
    // Fighter is a sibling of Kit, so here the old screen goes away, unlike with the popup above.
    EXPECT_FALSE(Find("Kit").IsActiveSelf());
    // The full path makes sure that this is Fighter's own Back button.
    Tap(*Engine::ActiveScene().Find("Screens/Root/Fighter/Back"));
    Frames(5);
    EXPECT_TRUE(Shown("Kit"));
    EXPECT_FALSE(Engine::ActiveScene().Find("Screens/Root/Fighter")->IsActiveSelf());
}

TEST_F(KitSample, TabsFollowTheScreenShown) {
    Tap(Find("Fighter"));
    Frames(5);
    Object& details = Find("DetailsTab");
    Object& weapons = Find("WeaponsTab");
    // Details is the default child of Fighter, so its tab is lit before any tab is tapped.
    EXPECT_TRUE(details.Find("Face")->IsActiveSelf());
    EXPECT_FALSE(weapons.Find("Face")->IsActiveSelf());
    // The tap changes the screen, and both tabs follow from the path then shown: one face turns
    // on, the other off.
    Tap(weapons);
    Frames(5);
    EXPECT_TRUE(Shown("Fighter.Weapons"));
    EXPECT_FALSE(Shown("Fighter.Details"));
    EXPECT_FALSE(details.Find("Face")->IsActiveSelf());
    EXPECT_TRUE(weapons.Find("Face")->IsActiveSelf());
    EXPECT_EQ(weapons.GetComponentInChildren<Label>()->color, (Color{1, 1, 1, 1}));
}

TEST_F(KitSample, TheMessageBoxAsksAndAnswersAboveEverything) {
    auto& control = *Find("Kit").GetComponent<KitSampleControl>();
    Tap(Find("Ask"));
    MessageBox& box = *MessageBox::Instance();
    EXPECT_TRUE(box.IsShown());
    EXPECT_EQ(box.Body(), "Release Katana 1 from the roster? It cannot be undone.");
    EXPECT_EQ(box.GetObject().GetComponent<Canvas>()->SortingOrder(), 400);
    // The answer closes the box and reaches the control that asked, exactly once.
    Tap(*box.GetObject().FindDeep("Positive"));
    EXPECT_FALSE(box.IsShown());
    EXPECT_EQ(control.answers, 1);
}

}  // namespace
}  // namespace vashtel
