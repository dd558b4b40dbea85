#include "foundation/sample/kit_sample.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/binding/content_binding.h"
#include "foundation/binding/list_view_controller.h"
#include "foundation/binding/view_controller.h"
#include "foundation/navigation/show_behaviour.h"
#include "foundation/overlays/message_box.h"
#include "foundation/overlays/overlay_types.h"
#include "foundation/widgets/widget_types.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// Stand-ins for the interface's text, slider, toggle and text field, with the members the kit's
// templates name; the interface layer's own take their place once it registers them.
class StandInLabel : public Graphic {
public:
    std::string text, font, alignment;
    float fontSize = 0, outlineWidth = 0;
    Color outlineColor, shadowColor;
    Vec2 shadowOffset{0, 0};
    void Populate(UIDrawContext&) override {}
    static void Describe(Type<StandInLabel>& type) {
        type.Property("text", &StandInLabel::text)
            .Property("font", &StandInLabel::font)
            .Property("fontSize", &StandInLabel::fontSize)
            .Property("alignment", &StandInLabel::alignment)
            .Property("outlineColor", &StandInLabel::outlineColor)
            .Property("outlineWidth", &StandInLabel::outlineWidth)
            .Property("shadowColor", &StandInLabel::shadowColor)
            .Property("shadowOffset", &StandInLabel::shadowOffset);
    }
};

class StandInSlider : public Component {
public:
    float value = 0;
    Signal<float> onValueChanged;
    void Drag(float to) {
        value = to;
        onValueChanged.Emit(to);
    }
    static void Describe(Type<StandInSlider>& type) {
        type.Property("value", &StandInSlider::value).Event("onValueChanged", &StandInSlider::onValueChanged);
    }
};

class StandInToggle : public Component {
public:
    bool isOn = false;
    static void Describe(Type<StandInToggle>& type) { type.Property("isOn", &StandInToggle::isOn); }
};

class StandInField : public Component {
public:
    std::string text;
    static void Describe(Type<StandInField>& type) { type.Property("text", &StandInField::text); }
};

template <class T, class Base>
void StandIn(const char* name) {
    if (!Types::Find(name)) Types::Register<T, Base>(name);
}

class KitSample : public ::testing::Test {
protected:
    void SetUp() override {
        Types::Register<Component>("Component");
        Types::Register<RectTransform, Component>("RectTransform");
        Types::Register<Canvas, Component>("Canvas");
        Types::Register<CanvasGroup, Component>("CanvasGroup");
        Types::Register<Mask, Component>("Mask");
        Types::Register<Graphic, Component>("Graphic");
        Types::Register<Image, Graphic>("Image");
        Types::Register<Selectable, Component>("Selectable");
        Types::Register<Button, Selectable>("Button");
        Types::Register<LayoutElement, Component>("LayoutElement");
        Types::Register<LayoutGroup, Component>("LayoutGroup");
        Types::Register<Row, LayoutGroup>("Row");
        Types::Register<Column, LayoutGroup>("Column");
        Types::Register<Grid, LayoutGroup>("Grid");
        Types::Register<ContentFit, Component>("ContentFit");
        RegisterBindingTypes();
        RegisterNavigationTypes();
        RegisterOverlayTypes();
        RegisterWidgetTypes();
        RegisterAudioTypes();
        RegisterKitSampleTypes();
        StandIn<StandInLabel, Graphic>("Label");
        StandIn<StandInSlider, Component>("Slider");
        StandIn<StandInToggle, Component>("Toggle");
        StandIn<StandInField, Component>("TextField");

        const char* root = std::getenv("VASHTEL_ROOT");
        std::filesystem::path project(root ? root : ".");
        Content::SetRoot(project / "content");
        Content::SetOverlay(project / "tests/fixtures/content");
        Engine::SetSceneBuilder(ContentLoader::BuildScene);
        ContentBinding::Install();
        Log::SetConsole(false);
        Log::SetListener([this](LogLevel level, std::string_view line) {
            // Without the baked atlases no sprite resolves; everything else must stay quiet.
            if (level >= LogLevel::Warning && !line.starts_with("no sprite named")) problems.emplace_back(line);
        });
        Engine::LoadScene("KitSample");
        Frames(3);
        if (Engine::ActiveScene().Root().Children().empty()) ADD_FAILURE() << ::testing::PrintToString(problems);
    }
    void TearDown() override {
        Log::SetListener(nullptr);
        Engine::Shutdown();
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Frame(0.05);
    }
    static Object& Find(const char* name) {
        Object* found = Engine::ActiveScene().Root().FindDeep(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static std::string TextOf(Object& object) {
        auto* label = object.GetComponentInChildren<StandInLabel>(true);
        return label ? label->text : "";
    }
    static void Tap(Object& object) { object.GetComponent<Button>()->Click(); }
    static bool Shown(const char* path) { return RootShowBehaviour::Instance()->IsActive(path); }

    std::vector<std::string> problems;
};

TEST_F(KitSample, TheListShowsAllItsItemsAndNamesTheChosenOne) {
    auto& list = *Find("List").GetComponent<ListViewController>();
    ASSERT_EQ(list.itemsList.size(), 250u);
    Object& content = *list.container->GetObject().Find("249");
    EXPECT_EQ(TextOf(*content.Find("Name")), "Nunchaku 250");
    EXPECT_FALSE(content.Find("Selected")->IsActiveSelf());

    Tap(*list.container->GetObject().Find("3"));
    EXPECT_TRUE(list.container->GetObject().Find("3/Selected")->IsActiveSelf());
    EXPECT_EQ(TextOf(Find("Chosen")), "Tonfa 4");
}

TEST_F(KitSample, TheSliderAndItsValueFollowEachOther) {
    auto& slider = *Find("Volume").GetComponent<StandInSlider>();
    EXPECT_FLOAT_EQ(slider.value, 0.6f);
    EXPECT_EQ(TextOf(Find("VolumeText")), "60 %");
    slider.Drag(0.25f);
    EXPECT_EQ(TextOf(Find("VolumeText")), "25 %");
    SingletonDataModel<KitSampleModel>::Instance().volume = 0.9f;
    SingletonDataModel<KitSampleModel>::Instance().Raise();
    EXPECT_FLOAT_EQ(slider.value, 0.9f);
}

TEST_F(KitSample, ScreensStackAndThePopupKeepsTheScreenUnderIt) {
    Tap(Find("Vault"));
    Frames(5);
    EXPECT_TRUE(Shown("Kit.Vault"));
    EXPECT_TRUE(Shown("Kit"));
    Tap(Find("Close"));
    Frames(5);
    EXPECT_FALSE(Shown("Kit.Vault"));

    Tap(Find("Fighter"));
    Frames(5);
    EXPECT_TRUE(Shown("Fighter.Details"));
    EXPECT_FALSE(Find("Kit").IsActiveSelf());
    Tap(*Engine::ActiveScene().Find("Screens/Root/Fighter/Back"));
    Frames(5);
    EXPECT_TRUE(Shown("Kit"));
    EXPECT_FALSE(Engine::ActiveScene().Find("Screens/Root/Fighter")->IsActiveSelf());
}

TEST_F(KitSample, TheMessageBoxAsksAndAnswersAboveEverything) {
    auto& control = *Find("Kit").GetComponent<KitSampleControl>();
    Tap(Find("Ask"));
    MessageBox& box = *MessageBox::Instance();
    EXPECT_TRUE(box.IsShown());
    EXPECT_EQ(box.Body(), "Release Katana 1 from the roster? It cannot be undone.");
    EXPECT_EQ(box.GetObject().GetComponent<Canvas>()->SortingOrder(), 400);
    Tap(*box.GetObject().FindDeep("Positive"));
    EXPECT_FALSE(box.IsShown());
    EXPECT_EQ(control.answers, 1);
}

}  // namespace
}  // namespace vashtel
