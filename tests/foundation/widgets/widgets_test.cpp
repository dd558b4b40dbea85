#include "foundation/widgets/age_slider.h"
#include "foundation/widgets/button_face.h"
#include "foundation/widgets/link_handler.h"
#include "foundation/widgets/localized_text.h"
#include "foundation/widgets/material_looks.h"
#include "foundation/widgets/small_widgets.h"
#include "foundation/widgets/widget_types.h"
#include "foundation/widgets/with_index.h"
#include "platform/device/localization.h"
#include "platform/device/system_shell.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// A text that is also a graphic, as a label is.
class Words : public Graphic {
public:
    std::string text;
    // Nothing is drawn, because the tests read only the text and the color.
    void Populate(UIDrawContext&) override {}
    static void Describe(Type<Words>& type) { type.Property("text", &Words::text); }
};

// A scrollbar's value and its change event.
class Bar : public Component {
public:
    float value = 0;
    Signal<float> onValueChanged;
    // The value is set before the event goes out, so a listener may replace it. In the other order
    // the dragged value would overwrite the snapped one.
    void Drag(float to) {
        value = to;
        onValueChanged.Emit(to);
    }
    static void Describe(Type<Bar>& type) {
        type.Property("value", &Bar::value).Event("onValueChanged", &Bar::onValueChanged);
    }
};

class Widgets : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterWidgetTypes();
        // Registered under Graphic, so a widget that looks for any graphic finds it too.
        Types::Register<Words, Graphic>("Words");
        Types::Register<Bar, Component>("Bar");
        Types::Register<RectTransform, Component>("RectTransform");
    }
    void TearDown() override {
        Engine::Shutdown();
        // Tables and language outlive the scene, so they are cleared separately.
        Localization::Clear();
    }
    static Object& Make(const char* name) { return Engine::ActiveScene().CreateObject(name); }
};

// Halves go to the even neighbour: 0.5 becomes 0 and 1.5 becomes 2. Rounding halves up would turn
// 0.5 into 1.
TEST_F(Widgets, ATwoPositionScrollbarSnapsHalvesToEven) {
    Object& object = Make("Scrollbar");
    Bar& bar = object.AddComponent<Bar>();
    object.AddComponent<ToggleScrollbar>();
    Engine::Frame(0);  // starts
    for (auto [dragged, snapped] : {std::pair{0.5f, 0.0f}, {0.51f, 1.0f}, {0.49f, 0.0f}, {1.5f, 2.0f}}) {
        bar.Drag(dragged);
        EXPECT_EQ(bar.value, snapped) << dragged;
    }
}

TEST_F(Widgets, AnImageCounterLightsTheFirstValueImages) {
    Object& row = Make("Stars");
    // The row stays inactive until its three stars stand, so the counter finds them when it wakes.
    row.SetActive(false);
    for (int i = 0; i < 3; ++i) row.CreateChild("Star").AddComponent<Words>();
    auto& counter = row.AddComponent<ImageCounter>();
    row.SetActive(true);
    auto lit = [&] {
        int count = 0;
        // The comparison adds 1 for each image in the lit color.
        for (Graphic* image : counter.images) count += image->color == counter.onColor;
        return count;
    };
    // A value of 7 with three images lights all three and goes no further.
    for (auto [value, expected] : {std::pair{0, 0}, {2, 2}, {7, 3}}) {
        counter.value(value);
        EXPECT_EQ(lit(), expected) << value;
    }
}

TEST_F(Widgets, ABarFillReachesItsShareOfTheTrackAndVanishesWhenEmpty) {
    Object& fill = Make("Fill");
    auto& rect = fill.AddComponent<RectTransform>();
    // Stretched anchors span the parent, so the right anchor is the filled share of the track.
    rect.SetAnchor("stretch");
    Words& picture = fill.AddComponent<Words>();
    auto& bar = fill.AddComponent<BarFill>();
    // 1.7 stops at the full width of 1. At 0 the picture turns transparent as well as narrow.
    for (auto [amount, edge, alpha] : {std::tuple{0.58f, 0.58f, 1.0f}, {1.7f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}}) {
        bar.amount(amount);
        EXPECT_FLOAT_EQ(rect.AnchorMax().x, edge) << amount;
        EXPECT_EQ(picture.color.a, alpha) << amount;
    }
}

TEST_F(Widgets, TheSafeAreaFitterCoversExactlyTheSafeArea) {
    Screen::SetSize({2000, 1000});
    // An empty safe area stands for the whole screen, hence the anchors from 0 to 1 below.
    Screen::SetSafeArea({});
    Object& panel = Make("Panel");
    auto& rect = panel.AddComponent<RectTransform>();
    panel.AddComponent<SafeAreaFitter>();
    EXPECT_EQ(rect.AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(rect.AnchorMax(), Vec2(1, 1));
    // The anchors are shares of the screen: left is 100 / 2000 = 0.05, right is (100 + 1800) /
    // 2000 = 0.95, and the vertical edge is 950 / 1000 = 0.95.
    Screen::SetSafeArea({100, 0, 1800, 950});
    Engine::Frame(0.016);
    EXPECT_EQ(rect.AnchorMin(), Vec2(0.05f, 0));
    EXPECT_EQ(rect.AnchorMax(), Vec2(0.95f, 0.95f));
    // Screen settings are shared by all tests, so they are set back here.
    Screen::SetSafeArea({});
    Screen::SetSize({1920, 1080});
}

TEST_F(Widgets, AGreyedButtonShowsItsPatternExactlyWhileInteractable) {
    Object& object = Make("Buy");
    object.SetActive(false);
    auto& button = object.AddComponent<Button>();
    object.CreateChild("Pattern");
    Words& label = object.CreateChild("Label").AddComponent<Words>();
    // The color is set before the object wakes, so the feedback can remember it and bring it back
    // at the end.
    label.color = {1, 0.8f, 0.3f, 1};
    auto& feedback = object.AddComponent<ButtonGreyscaleFeedback>();
    object.SetActive(true);
    Object& pattern = *object.Find("Pattern");
    EXPECT_TRUE(pattern.IsActiveSelf());
    button.SetInteractable(false);
    // The feedback follows the button's state on a frame, not inside SetInteractable.
    Engine::Frame(0.016);
    EXPECT_FALSE(pattern.IsActiveSelf());
    EXPECT_EQ(label.color, feedback.disabledText);
    button.SetInteractable(true);
    Engine::Frame(0.016);
    EXPECT_TRUE(pattern.IsActiveSelf());
    EXPECT_EQ(label.color, (Color{1, 0.8f, 0.3f, 1}));
}

TEST_F(Widgets, ALocalizedTextFollowsTheLanguageUntilReset) {
    Localization::LoadTable("en", R"({"name": "English", "texts": {"UI_Play": "Play"}})", "en.json");
    Localization::LoadTable("es", R"({"name": "Español", "texts": {"UI_Play": "Jugar"}})", "es.json");
    Localization::SetLanguage("en");
    Object& object = Make("Label");
    Words& words = object.AddComponent<Words>();
    auto& text = object.AddComponent<LocalizedText>();
    text.UpdateTextAndColor("UI_Play", {1, 0, 0, 1});
    EXPECT_EQ(words.text, "Play");
    EXPECT_EQ(words.color, (Color{1, 0, 0, 1}));
    // No frame runs before the check: the change of language itself updates the text.
    Localization::SetLanguage("es");
    EXPECT_EQ(words.text, "Jugar");
    // The reset puts in a fixed text, turns the color white and stops following the language, so
    // the switch below does not bring "Play" back. The term itself is kept.
    text.ResetTextToDefault("42");
    Localization::SetLanguage("en");
    EXPECT_EQ(words.text, "42");
    EXPECT_EQ(words.color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(text.Term(), "UI_Play");
}

// A slider of ages with its bounds.
class Ages : public Component {
public:
    float value = 18, minValue = 12, maxValue = 99;
    static void Describe(Type<Ages>& type) {
        type.Property("value", &Ages::value)
            .Property("minValue", &Ages::minValue)
            .Property("maxValue", &Ages::maxValue);
    }
};

TEST_F(Widgets, TheAgePickerShowsItsNumberAndTheArrowsThatStillMove) {
    Types::Register<Ages, Component>("Ages");
    Object& picker = Make("Age");
    Ages& ages = picker.AddComponent<Ages>();
    auto& controller = picker.AddComponent<AgeSliderController>();
    Words& text = picker.CreateChild("Text").AddComponent<Words>();
    Object& left = picker.CreateChild("LeftArrow");
    Object& right = picker.CreateChild("RightArrow");
    Button& ok = picker.CreateChild("OK").AddComponent<Button>();
    // Switched off first, so that the last check proves the controller turned it on.
    ok.SetInteractable(false);
    Engine::Frame(0);

    struct Case {
        float value;
        const char* text;
        bool left, right;
    };
    // At the upper bound the number gets a plus and the right arrow goes; at the lower bound the
    // left one goes. 40.7 shows as 40, cut off and not rounded.
    for (Case c : {Case{99, "99+", true, false}, Case{40.7f, "40", true, true}, Case{12, "12", false, true}}) {
        ages.value = c.value;
        // Setting the value sends no event here, so the controller is told to refresh.
        controller.UpdateNumberText();
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(left.IsActiveSelf(), c.left) << c.value;
        EXPECT_EQ(right.IsActiveSelf(), c.right) << c.value;
    }
    EXPECT_TRUE(ok.Interactable());
}

// A text with one link over its left half.
class Linked : public Component, public LinkSource {
public:
    // Points left of zero hit link 0 with the current id; the rest hit nothing.
    std::optional<std::pair<int, std::string>> LinkAt(Vec2 point) const override {
        if (point.x < 0) return std::pair{0, std::string(id)};
        return std::nullopt;
    }
    std::string id = "TermsID";
};

class Opened : public LinkOpener {
public:
    std::vector<std::string> urls;
    // The comma records the address first and then reports success.
    bool Open(std::string_view url) override { return urls.emplace_back(url), true; }
};

TEST_F(Widgets, ALinkOpensItsPageAndATapBesideItNothing) {
    Opened opened;
    // The opener is a shared pointer to a local object, so it is set back to null before the test
    // ends.
    LinkHandler::opener = &opened;
    Object& object = Make("Terms");
    Linked& text = object.AddComponent<Linked>();
    auto& links = object.AddComponent<LinkHandler>();
    PointerEvent tap;
    tap.position = {-10, 0};
    links.OnPointerClick(tap);
    // The id changes between taps on the same handler, so it must be read from the text at each
    // tap.
    text.id = "PrivacyID";
    links.OnPointerClick(tap);
    // An id the handler does not know leads to the default page.
    text.id = "Shop";
    links.OnPointerClick(tap);
    // A tap beside the link adds no address, so the list stays at three.
    tap.position = {10, 0};
    links.OnPointerClick(tap);
    EXPECT_EQ(opened.urls,
              (std::vector<std::string>{LinkHandler::TermsUrl, LinkHandler::PrivacyUrl, LinkHandler::DefaultUrl}));
    LinkHandler::opener = nullptr;
}

TEST_F(Widgets, AButtonFaceTakesOnlyKindsOfSoundThatExist) {
    ButtonFace face;
    face.SetSound("ButtonBackClick");
    EXPECT_EQ(face.sound, "ButtonBackClick");
    // An unknown name is refused with an exception instead of being stored.
    EXPECT_THROW(face.SetSound("Thunder"), std::invalid_argument);
}

TEST_F(Widgets, AButtonLabelGreysWhileDisabledAndComesBack) {
    Object& object = Make("Button");
    auto& button = object.AddComponent<Button>();
    Object& text = object.CreateChild("Label");
    auto& rect = text.AddComponent<RectTransform>();
    auto& label = text.AddComponent<Label>();
    label.color = Color::FromHex(0xFFC145);
    label.outlineColor = Color::FromHex(0x1E1433);
    // An offset other than zero, so a label that moved or was reset while greyed would be noticed.
    rect.SetAnchoredPosition({0, 4});
    object.AddComponent<ButtonFace>();  // as content adds it: after the children it drives
    Engine::Frame(0);

    button.SetInteractable(false);
    Engine::Frame(0.016);
    // Text and outline each have their own disabled color. Both originals must be kept, since the
    // label returns to them below.
    EXPECT_EQ(label.color, Color::FromHex(0xCFCADF));
    EXPECT_EQ(label.outlineColor, Color::FromHex(0x453F5C));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 4));

    button.SetInteractable(true);
    Engine::Frame(0.016);
    EXPECT_EQ(label.color, Color::FromHex(0xFFC145));
    EXPECT_EQ(label.outlineColor, Color::FromHex(0x1E1433));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 4));
}

TEST(WithIndexTest, PairsEachItemWithItsPosition) {
    std::vector<std::string> none, three{"a", "b", "c"};
    int visits = 0;
    // The added 1 makes a visit at index 0 count. Without it a wrong first visit would leave the
    // sum at 0.
    for (auto pair : WithIndex(none)) visits += int(pair.second) + 1;
    EXPECT_EQ(visits, 0);
    std::string seen;
    // Items come in order with positions from zero, so the text pins down both the pairing and the
    // sequence.
    for (auto [item, index] : WithIndex(three)) seen += item + std::to_string(index);
    EXPECT_EQ(seen, "a0b1c2");
}

}  // namespace
}  // namespace vashtel
