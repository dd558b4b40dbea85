/*
 * Presses sliders, toggles and a veil with a hole in it, and checks their values, the changes they
 * announce and who gets the click. Widgets adds a slider builder to the Interface fixture, while
 * ExpectRect and Covered serve the veil, the latter by looking through the drawn quads. A test
 * wires a widget to its parts by child paths and refreshes once, so that the pointer finds it in
 * place. Rectangles that input has moved are read after a further Refresh.
 */
#include "interface_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/cutout_mask.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace vashtel {
namespace {

using Action = EventSystem::Action;

class Widgets : public Interface {
protected:
    // A 500-wide slider across the middle of the screen (x 710 to 1210), with a track that holds its
    // fill and its handle.
    Slider& MakeSlider() {
        Object& object = Add(canvas_, "Slider", "center", {0, 0}, {500, 40});
        object.AddComponent<Image>();
        Object& track = Fill(object, "Track");
        Fill(track, "Fill").AddComponent<Image>();
        Add(track, "Handle", "center", {0, 0}, {40, 40}).AddComponent<Image>();
        auto& slider = object.AddComponent<Slider>();
        // The paths start at the slider's own object and go through the track.
        slider.fill.SetPath("Track/Fill");
        slider.handle.SetPath("Track/Handle");
        return slider;
    }
};

TEST_F(Widgets, SliderFollowsThePointerWithinItsRange) {
    Slider& slider = MakeSlider();
    // Ten steps over 500 units make 50 units a step, so a press 250 from the left end gives 5.
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    std::vector<float> changes;
    Connection c = slider.onValueChanged.Connect([&](float value) { changes.push_back(value); });
    Refresh();

    Pointer(Action::Down, {710 + 250, 540});  // a press jumps to the point
    Pointer(Action::Move, {710 + 170, 545});  // 3.4 rounds to 3
    Pointer(Action::Move, {710 + 160, 545});  // 3.2: still 3, no news
    Pointer(Action::Move, {1500, 600});       // past the end: the maximum
    Pointer(Action::Up, {1500, 600});
    EXPECT_EQ(changes, (std::vector<float>{5, 3, 10}));
    Refresh();
    Object& handle = *slider.GetObject().Find("Track/Handle");
    // The handle is 40 wide, so x + 20 is its centre, which at the maximum sits on the track's
    // right end.
    EXPECT_FLOAT_EQ(RectOf(handle)->CanvasRect().x + 20, 1210);
    EXPECT_FLOAT_EQ(RectOf(*slider.GetObject().Find("Track/Fill"))->Width(), 500);

    slider.SetValue(-4);  // clamped; an empty fill is hidden
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_FALSE(slider.GetObject().Find("Track/Fill")->IsActiveSelf());
    // Turned off first, since a quarter of the range is 2.5 and whole numbers would round it.
    slider.SetWholeNumbers(false);
    slider.SetNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    // A value set from code is announced like one set by the pointer.
    EXPECT_EQ(changes.back(), 2.5f);

    slider.interactable = false;
    // On a live slider this point would give 9.8.
    Pointer(Action::Down, {1200, 540});
    Pointer(Action::Up, {1200, 540});
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
}

TEST_F(Widgets, SliderDirections) {
    struct Case {
        const char* direction;
        float expected;
    };
    for (Case c : {Case{"left-to-right", 0.25f}, Case{"right-to-left", 0.75f}}) {
        Slider& slider = MakeSlider();
        slider.direction = ParseSlideDirection(c.direction);
        Refresh();
        // A quarter of the way from the left, which counts as three quarters when the slider runs
        // from the right.
        Pointer(Action::Down, {710 + 125, 540});
        Pointer(Action::Up, {710 + 125, 540});
        EXPECT_FLOAT_EQ(slider.NormalizedValue(), c.expected) << c.direction;
        // The next slider is built in the same place, so this one goes first, with a frame to
        // clear it away.
        slider.GetObject().Destroy();
        Refresh();
    }
    EXPECT_THROW(ParseSlideDirection("up"), std::invalid_argument);
}

TEST_F(Widgets, TogglesSwitchAndTabsKeepOneOn) {
    Object& box = Add(canvas_, "Box", "bottom-left", {0, 0}, {100, 100});
    box.AddComponent<Image>();
    auto& check = box.AddComponent<Toggle>();
    Add(box, "Check", "center", {0, 0}, {50, 50});
    check.onGraphic.SetPath("Check");
    std::vector<bool> seen;
    Connection c1 = check.onValueChanged.Connect([&](bool on) { seen.push_back(on); });
    Refresh();
    // The graphic is hidden from the first frame, because a toggle starts off.
    EXPECT_FALSE(box.Find("Check")->IsActiveSelf());
    Tap({50, 50});
    Tap({50, 50});
    Tap({50, 50});
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(box.Find("Check")->IsActiveSelf());

    Object& bar = Add(canvas_, "Tabs", "top-left", {0, 0}, {300, 100});
    // No call registers the tabs with the group: they belong to it as toggles on children of its
    // object.
    auto& group = bar.AddComponent<ToggleGroup>();
    std::vector<std::string> events;
    std::vector<Toggle*> tabs;
    std::vector<Connection> connections;
    for (int i = 0; i < 3; ++i) {
        Object& tab = Add(bar, ("Tab" + std::to_string(i)).c_str(), "top-left", {100.0f * float(i), 0}, {100, 100});
        tab.AddComponent<Image>();
        tabs.push_back(&tab.AddComponent<Toggle>());
        // The index is captured by value, since the loop variable is gone by the time a tab is
        // tapped.
        connections.push_back(tabs.back()->onValueChanged.Connect(
            [&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); }));
    }
    Refresh();
    // Quiet changes, as a screen sets its first tab, keep to one on and tell nobody.
    tabs[0]->SetIsOnWithoutNotify(true);
    tabs[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(group.ActiveToggle(), tabs[1]);
    EXPECT_FALSE(tabs[0]->IsOn());

    // The tabs fill the top 100 units of the canvas, and the third covers x 200 to 300.
    Tap({250, 1030});  // the third tab
    Tap({250, 1030});  // again: the one tab on stays on
    // The tab that goes on reports before the one that goes off, and the second tap adds nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"2+", "1-"}));
    EXPECT_EQ(group.ActiveToggle(), tabs[2]);

    group.allowSwitchOff = true;
    // The same tap that did nothing before now turns the last tab off and leaves the group with
    // none.
    Tap({250, 1030});
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

// Compares side by side within a thousandth, so that rounding in computed rectangles passes and a
// failure names the side.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

// Whether a point lies in a drawn quad of a colour.
bool Covered(const DrawList& list, Color color, Vec2 point) {
    const auto& vertices = list.Vertices();
    // A quad is four vertices in a row; the i + 3 bound skips an incomplete group at the end.
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
        if (vertices[i].color != PackColor(color)) continue;
        // The first and third vertices are opposite corners, the lower left and the upper right,
        // which is enough for an upright quad. Points on the edge count as inside.
        Vec2 low = vertices[i].position, high = vertices[i + 2].position;
        if (point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y) return true;
    }
    return false;
}

TEST_F(Widgets, CutoutMaskLetsPressesThroughItsHoleOnly) {
    Object& target = Add(canvas_, "Target", "bottom-left", {300, 200}, {200, 100});
    target.AddComponent<Image>();
    int targetClicks = 0, veilClicks = 0;
    Connection c1 = target.AddComponent<Button>().onClick.Connect([&] { ++targetClicks; });
    Object& other = Add(canvas_, "Other", "bottom-left", {1000, 200}, {200, 100});
    other.AddComponent<Image>();
    Connection c2 = other.AddComponent<Button>().onClick.Connect([&] { FAIL() << "the veil covers this"; });

    Object& veil = Fill(canvas_, "Veil");
    auto& mask = veil.AddComponent<CutoutMask>();
    // Covered finds the veil's quads by this colour, so it has to differ from that of the images
    // below.
    mask.color = {0, 0, 0, 0.6f};
    mask.padding = 10;
    Add(veil, "Hole", "center", {0, 0}, {10, 10}).SetActive(false);
    mask.hole.SetPath("Hole");
    Connection c3 = mask.onClick.Connect([&] { ++veilClicks; });
    Refresh();
    mask.FitTo(*RectOf(target));
    // The target's rectangle grown by the padding of 10 on every side: 300 - 10, 200 - 10, 200 +
    // 20 and 100 + 20.
    ExpectRect(mask.HoleRect(), {290, 190, 220, 120});

    Refresh();
    DrawList list;
    UISystem::Draw(list);
    // The three points are the target's centre inside the hole, the other button to the right of
    // it, and an empty place above it.
    EXPECT_FALSE(Covered(list, mask.color, {400, 250}));
    EXPECT_TRUE(Covered(list, mask.color, {1100, 250}));
    EXPECT_TRUE(Covered(list, mask.color, {400, 600}));

    Tap({400, 250});   // in the hole: the target
    Tap({1100, 250});  // on the veil
    // The hole starts at x 290 and the target at 300, so a press at 295 counts for neither of
    // them.
    Tap({295, 250});   // in the padding: still the hole, but nothing below
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(veilClicks, 1);

    mask.passThrough = false;  // the hole only shows the way
    Tap({400, 250});
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(veilClicks, 2);

    mask.passThrough = true;
    // A hidden hole lets nothing through even with passThrough on, so this tap goes to the veil.
    mask.ShowHole(false);
    Refresh();
    Tap({400, 250});
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(veilClicks, 3);

    // The layout leaves a fitted hole where it was put, once the last press has sprung back.
    for (int i = 0; i < 10; ++i) Refresh();
    mask.FitTo(*RectOf(target));
    Refresh();
    Refresh();
    ExpectRect(mask.HoleRect(), {290, 190, 220, 120});
}

}  // namespace
}  // namespace vashtel
