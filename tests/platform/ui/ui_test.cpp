/*
 * Places rectangles, layouts and handlers on the canvas and checks where they end up and which of
 * them the pointer reaches. The canvas is 1080 high with y growing upwards, and 1920 wide until a
 * test changes the screen. A test builds its objects under canvas_, calls Refresh to lay them out,
 * and then compares rectangles or sends input, which EventSystem handles in Process. Changes to
 * the tree or to a group's flags get a Refresh before the next tap. Probe records the calls it
 * receives, while Slot acts on them by following the pointer.
 */
#include "interface_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// Notes every pointer call it gets.
class Probe : public Component, public DragHandler, public DropHandler, public ScrollHandler {
public:
    // Kept in order of arrival, so that a test can compare the whole sequence and not just the
    // counts.
    std::vector<std::string> calls;
    void OnBeginDrag(PointerEvent&) override { calls.push_back("begin"); }
    void OnDrag(PointerEvent&) override { calls.push_back("drag"); }
    void OnEndDrag(PointerEvent&) override { calls.push_back("end"); }
    void OnDrop(PointerEvent& event) override { calls.push_back("drop:" + event.dragged->Name()); }
    void OnScroll(PointerEvent& event) override { calls.push_back("scroll:" + std::to_string(int(event.scroll))); }
};

TEST_F(Interface, AnchorsInsetsAndScreenShapes) {
    Object& corner = Add(canvas_, "Corner", "top-right", {-10, -10}, {200, 100});
    Object& panel = Add(canvas_, "Panel", "stretch", {0, 0}, {0, 0});
    // The order is left, top, right, bottom: x starts at 10, y at 40, and the size loses 10 + 30
    // across and 20 + 40 down.
    RectOf(panel)->SetInsets("10 20 30 40");
    Refresh();
    // The offset of -10 on both axes moves the corner's rectangle inwards from the top right, to x
    // 1710 and y 970.
    EXPECT_EQ(RectOf(corner)->CanvasRect(), (Rect{1920 - 210, 1080 - 110, 200, 100}));
    EXPECT_EQ(RectOf(panel)->CanvasRect(), (Rect{10, 40, 1920 - 40, 1080 - 60}));

    Screen::SetSize({1024, 768});  // 4:3 keeps the height and narrows the canvas
    Refresh();
    // 1080 * 1024 / 768 = 1440.
    EXPECT_FLOAT_EQ(Canvas::CanvasSize().x, 1440);
    EXPECT_EQ(RectOf(corner)->CanvasRect(), (Rect{1440 - 210, 1080 - 110, 200, 100}));
    // Screen y runs downwards and canvas y upwards, so the top row of the screen is the top of the
    // canvas.
    EXPECT_NEAR(Canvas::ScreenToCanvas({512, 0}).y, 1080, 1e-3);
}

TEST_F(Interface, ASizeGivenBeforeAnAnchorStaysUnlessTheAnchorStretches) {
    Object& badge = canvas_.CreateChild("Badge");
    auto& rect = badge.AddComponent<RectTransform>();
    rect.SetSize({64, 68});
    rect.SetAnchor("top-right");
    Object& bar = canvas_.CreateChild("Bar");
    auto& stretched = bar.AddComponent<RectTransform>();
    stretched.SetSize({64, 68});
    // Along a stretched axis the parent gives the width. If the earlier 64 stayed on as an
    // addition, the bar would be 1984 wide.
    stretched.SetAnchor("stretch-top");
    Refresh();
    EXPECT_EQ(rect.CanvasRect(), (Rect{1920 - 64, 1080 - 68, 64, 68}));
    EXPECT_EQ(stretched.Width(), 1920);
}

TEST_F(Interface, AStretchedRectangleStopsAtItsMaximumWidthAroundItsPivot) {
    Object& window = Add(canvas_, "Window", "stretch", {0, 0}, {0, 0});
    // Two values stand for the sides and for top and bottom: 1920 - 2 * 48 = 1824 and 1080 - 2 *
    // 40 = 1000. On the first screen the width thus just meets the maximum set next.
    RectOf(window)->SetInsets("48 40");
    RectOf(window)->SetMaxWidth(1824);
    Object& right = window.CreateChild("Right");
    auto& side = right.AddComponent<RectTransform>();
    // Anchored to the right half of the window, so that a child shows whether it follows the
    // limited width or the full stretch.
    side.SetAnchorMin({0.5f, 0});
    side.SetAnchorMax({1, 1});
    side.SetInsets("12 0 0 0");
    Refresh();
    EXPECT_EQ(RectOf(window)->CanvasRect(), (Rect{48, 40, 1824, 1000}));

    Screen::SetSize({2520, 1080});  // 21:9: the window keeps its width in the middle, its parts with it
    Refresh();
    // The anchors would give 2520 - 96 = 2424. The 600 above the maximum is taken equally from
    // both sides, which moves x from 48 to 348.
    EXPECT_EQ(RectOf(window)->CanvasRect(), (Rect{348, 40, 1824, 1000}));
    // The window's middle is at 1260, and its right half of 912 less the inset of 12 leaves 900.
    EXPECT_EQ(side.CanvasRect(), (Rect{1260 + 12, 40, 900, 1000}));

    Screen::SetSize({1024, 768});  // narrower than the maximum, it follows its anchors
    Refresh();
    EXPECT_EQ(RectOf(window)->CanvasRect(), (Rect{48, 40, 1440 - 96, 1000}));
}

TEST_F(Interface, ColumnsRowsAndGridsPlaceTheirChildren) {
    Object& column = Add(canvas_, "Column", "top-left", {0, 0}, {300, 10});
    auto& layout = column.AddComponent<Column>();
    layout.spacing = 10;
    layout.padding = {5, 5, 5, 5};
    // Left and top: the children start at the upper left, inside the padding.
    layout.alignment = {0, 1};
    column.AddComponent<ContentFit>();
    // The layout decides the positions, so the "center" anchor given here has no say in where a
    // child lands.
    for (const char* name : {"A", "B", "C"}) Add(column, name, "center", {0, 0}, {100, 50});
    Object& grid = Add(canvas_, "Grid", "bottom-left", {0, 0}, {500, 500});
    auto& cells = grid.AddComponent<Grid>();
    cells.cellSize = {100, 100};
    cells.columns = 2;
    cells.alignment = {0, 1};
    for (const char* name : {"1", "2", "3"}) Add(grid, name, "center", {0, 0}, {10, 10});
    Refresh();
    Refresh();  // the fitted height reaches the column's own placement on the next pass

    // Three children, two gaps between them, and the padding of 5 above and below: 180 in place of
    // the 10 it was made with.
    EXPECT_FLOAT_EQ(RectOf(column)->Size().y, 3 * 50 + 2 * 10 + 10);
    Rect b = RectOf(*column.Find("B"))->CanvasRect();
    // Counted down from the top: padding 5, A's 50, a gap of 10 and B's own 50 give y = 965.
    EXPECT_EQ(b, (Rect{5, 1080 - 5 - 50 - 10 - 50, 100, 50}));
    // With two columns the third cell starts a new row. The grid's top is at 500, so the second
    // row's bottom edge is at 300, and the cell size replaces the child's own 10 x 10.
    EXPECT_EQ(RectOf(*grid.Find("3"))->CanvasRect(), (Rect{0, 300, 100, 100}));
    EXPECT_EQ(RectOf(*grid.Find("2"))->CanvasRect(), (Rect{100, 400, 100, 100}));
}

TEST_F(Interface, TapsReachTheTopmostLiveTarget) {
    Object& below = Add(canvas_, "Below", "center", {0, 0}, {400, 400});
    below.AddComponent<Image>();
    int belowClicks = 0, aboveClicks = 0;
    Connection c1 = below.AddComponent<Button>().onClick.Connect([&] { ++belowClicks; });
    Object& above = Add(canvas_, "Above", "center", {100, 0}, {400, 400});
    above.AddComponent<Image>();
    auto& group = above.AddComponent<CanvasGroup>();
    Connection c2 = above.AddComponent<Button>().onClick.Connect([&] { ++aboveClicks; });
    Refresh();

    // Below covers x 760 to 1160 and Above 860 to 1260, so 1000 is in both and 800 only in the
    // first. Above was added later and lies on top.
    Vec2 overlap{1000, 540}, onlyBelow{800, 540};
    Tap(overlap);
    Tap(onlyBelow);
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 1);

    group.blocksRaycasts = false;  // clicks fall through
    Refresh();
    Tap(overlap);
    EXPECT_EQ(belowClicks, 2);

    group.blocksRaycasts = true;
    group.interactable = false;  // blocks, and does nothing
    Refresh();
    Tap(overlap);
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 2);

    Object& masked = Add(canvas_, "Window", "bottom-left", {0, 0}, {100, 100});
    masked.AddComponent<Mask>();
    Object& inside = Add(masked, "Wide", "bottom-left", {0, 0}, {500, 100});
    inside.AddComponent<Image>();
    Refresh();
    EXPECT_EQ(UISystem::HitTest({50, 50}), inside.GetComponent<Graphic>());
    EXPECT_EQ(UISystem::HitTest({300, 50}), nullptr);  // cut off by the mask
}

TEST_F(Interface, DragsCancelClicksAndDropOnTheTargetBelow) {
    Object& list = Add(canvas_, "List", "center", {0, 0}, {600, 600});
    list.AddComponent<Image>();
    // The probe sits on the list and not on the cell: a drag or a wheel turn over the cell has to
    // travel up to the parent that handles it.
    auto& scroller = list.AddComponent<Probe>();
    Object& cell = Add(list, "Cell", "center", {0, 0}, {200, 100});
    cell.AddComponent<Image>();
    int clicks = 0;
    Connection c = cell.AddComponent<Button>().onClick.Connect([&] { ++clicks; });
    Object& target = Add(canvas_, "Target", "bottom-left", {0, 0}, {200, 200});
    target.AddComponent<Image>();
    auto& drop = target.AddComponent<Probe>();
    Refresh();

    Tap({960, 540}, {5, 0});  // under the threshold: still a tap
    EXPECT_EQ(clicks, 1);
    // The release comes at (100, 100), the middle of the target, far beyond the threshold, so the
    // button's click is dropped.
    Tap({960, 540}, {-860, -440});
    EXPECT_EQ(clicks, 1);
    // One sequence only: the earlier tap of 5 units never began a drag.
    EXPECT_EQ(scroller.calls, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    // The dragged object is the list that took the drag, not the cell that was pressed.
    EXPECT_EQ(drop.calls, std::vector<std::string>{"drop:List"});

    EventSystem::Wheel(Canvas::CanvasToScreen({960, 540}), 2);
    EventSystem::Process();
    EXPECT_EQ(scroller.calls.back(), "scroll:2");
}

TEST_F(Interface, APressSinksAndSwapsThePictureAndTheReleaseSettlesAtRest) {
    Object& object = Add(canvas_, "Play", "center", {0, 0}, {200, 100});
    auto& image = object.AddComponent<Image>();
    image.SetSprite("ui/button/jade/large");
    auto& button = object.AddComponent<Button>();
    button.pressedSprite = "ui/button/jade/large-pressed";
    // A resting scale other than 1 shows that the press multiplies the object's own scale and that
    // the release returns to it.
    object.Local().scale = {2, 2};
    Refresh();
    EventSystem::Pointer(EventSystem::Action::Down, Canvas::CanvasToScreen({960, 540}));
    EventSystem::Process();
    // The button is held down over several frames, so that the sinking has time to finish.
    for (int i = 0; i < 6; ++i) Refresh();
    EXPECT_EQ(image.SpritePath(), "ui/button/jade/large-pressed");
    EXPECT_NEAR(object.Local().scale.x, 2 * Selectable::kPressedScale, 1e-4);
    EventSystem::Pointer(EventSystem::Action::Up, Canvas::CanvasToScreen({960, 540}));
    EventSystem::Process();
    float highest = 0;
    // The peak can fall on any of these frames, so the largest scale seen is kept.
    for (int i = 0; i < 12; ++i) {
        Refresh();
        highest = std::max(highest, object.Local().scale.x);
    }
    EXPECT_GT(highest, 2.0f);  // it springs past its size on the way back
    // Compared exactly: the animation has to end on the resting scale and not merely come near it.
    EXPECT_EQ(object.Local().scale, Vec2(2, 2));
    EXPECT_EQ(image.SpritePath(), "ui/button/jade/large");
}

// A slot whose item is carried under the pointer and dropped onto another slot.
class Slot : public Component, public DragHandler, public DropHandler {
public:
    // Name of the last object dropped on this slot; empty until then.
    std::string droppedHere;
    void OnBeginDrag(PointerEvent&) override {
        GetObject().SetAsLastSibling();  // drawn above the other slots while carried
        // Otherwise the carried item, lying above the rest and right under the pointer, would
        // catch its own drop.
        GetObject().GetComponent<CanvasGroup>()->blocksRaycasts = false;
    }
    void OnDrag(PointerEvent& event) override {
        // Half of the 100 x 100 size is taken off, which keeps the item centred on the pointer.
        RectOf(GetObject())->SetCanvasRect({event.position.x - 50, event.position.y - 50, 100, 100});
    }
    // Back on, so that the item can be pressed again where it now lies.
    void OnEndDrag(PointerEvent&) override { GetObject().GetComponent<CanvasGroup>()->blocksRaycasts = true; }
    void OnDrop(PointerEvent& event) override { droppedHere = event.dragged->Name(); }
};

TEST_F(Interface, ACarriedItemLetsTheDropReachTheSlotUnderIt) {
    std::vector<Slot*> slots;
    for (const char* name : {"A", "B"}) {
        // The first slot goes to x 100 and the second to 500, which puts their centres at the two
        // points used below.
        Object& slot = Add(canvas_, name, "bottom-left", {slots.empty() ? 100.0f : 500.0f, 100}, {100, 100});
        slot.AddComponent<Image>();
        slot.AddComponent<CanvasGroup>();
        slots.push_back(&slot.AddComponent<Slot>());
    }
    Refresh();
    Vec2 from{150, 150}, to{550, 150};
    EventSystem::Pointer(EventSystem::Action::Down, Canvas::CanvasToScreen(from));
    EventSystem::Pointer(EventSystem::Action::Move, Canvas::CanvasToScreen(to));
    EventSystem::Process();
    Refresh();  // the carried item, now over B, no longer stops the pointer
    // 550 - 50: A now covers B exactly.
    EXPECT_EQ(RectOf(slots[0]->GetObject())->CanvasRect().x, 500);
    EventSystem::Pointer(EventSystem::Action::Up, Canvas::CanvasToScreen(to));
    EventSystem::Process();
    EXPECT_EQ(slots[1]->droppedHere, "A");
    EXPECT_EQ(slots[0]->droppedHere, "");
}

TEST_F(Interface, AButtonDestroyedByItsOwnClickIsHarmless) {
    Object& button = Add(canvas_, "Once", "center", {0, 0}, {200, 100});
    button.AddComponent<Image>();
    int clicks = 0;
    Connection c = button.AddComponent<Button>().onClick.Connect([&] {
        ++clicks;
        // The object goes away while the signal of its own button is still calling this handler,
        // so the click has to finish without relying on it.
        button.Destroy();
    });
    Refresh();
    Tap({960, 540});
    Refresh();
    Tap({960, 540});
    // The second tap comes a frame later at the same place and finds no button there.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UISystem::HitTest({960, 540}), nullptr);
}

}  // namespace
}  // namespace vashtel
