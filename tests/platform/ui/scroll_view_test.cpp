#include "platform/ui/scroll_view.h"
#include "interface_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/scrollbar.h"

namespace vashtel {
namespace {

using Action = EventSystem::Action;

// A 400 x 400 window in the middle of the screen onto a column 2000 high, pinned at its top; the
// column is the content because it is the window's first child.
class Scrolling : public Interface {
protected:
    void SetUp() override {
        Interface::SetUp();
        Object& object = Add(canvas_, "List", "center", {0, 0}, {400, 400});
        object.AddComponent<Image>();
        object.AddComponent<Mask>();
        Add(object, "Content", "top", {0, 0}, {400, 2000});
        Object& bar = object.CreateChild("Bar");
        auto& barRect = bar.AddComponent<RectTransform>();
        barRect.SetAnchor("stretch-right");
        barRect.SetSizeDelta({16, 0});
        bar.AddComponent<Image>();
        Fill(bar, "Thumb").AddComponent<Image>();
        scrollbar_ = &bar.AddComponent<Scrollbar>();
        scrollbar_->handle.SetPath("Thumb");
        view_ = &object.AddComponent<ScrollView>();
        view_->horizontal = false;
        view_->verticalScrollbar.SetPath("Bar");
        Refresh();
    }
    float ContentY() const { return RectOf(*view_->GetObject().Find("Content"))->AnchoredPosition().y; }
    // Drags the content by a distance over a number of frames, without letting go.
    static void DragOver(Vec2 from, Vec2 by, int frames) {
        Pointer(Action::Down, from);
        for (int i = 1; i <= frames; ++i) {
            Pointer(Action::Move, from + by * (float(i) / float(frames)));
            Refresh();
        }
    }

    ScrollView* view_ = nullptr;
    Scrollbar* scrollbar_ = nullptr;
};

TEST_F(Scrolling, AFlungListGlidesAndSlowsDown) {
    Vec2 centre{960, 540};
    DragOver(centre, {0, 300}, 15);
    EXPECT_NEAR(ContentY(), 300, 1e-3);  // within bounds the content follows the finger
    Pointer(Action::Up, centre + Vec2(0, 300));
    ASSERT_GT(view_->Velocity().y, 600);  // 20 units a frame, smoothed

    std::vector<float> steps;
    float last = ContentY();
    for (int frame = 0; frame < 30; ++frame) {
        Refresh();
        steps.push_back(ContentY() - last);
        last = ContentY();
    }
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_GT(steps[i], 0);
        EXPECT_LT(steps[i], steps[i - 1]);
    }
    for (int frame = 0; frame < 600 && view_->Velocity().y != 0; ++frame) Refresh();
    EXPECT_EQ(view_->Velocity().y, 0);
    EXPECT_LT(ContentY(), 1600);

    view_->inertia = false;  // without inertia a released list stops at once
    DragOver(centre, {0, -200}, 10);
    Pointer(Action::Up, centre + Vec2(0, -200));
    float stopped = ContentY();
    Refresh();
    EXPECT_EQ(ContentY(), stopped);

    // A press on a gliding list stops it.
    view_->inertia = true;
    view_->SetVelocity({0, 900});
    Pointer(Action::Down, centre);
    Refresh();
    EXPECT_EQ(view_->Velocity().y, 0);
    Pointer(Action::Up, centre);
}

TEST_F(Scrolling, PulledPastTheTopItGivesLessAndSpringsBack) {
    Vec2 centre{960, 540};
    DragOver(centre, {0, -200}, 10);
    EXPECT_LT(ContentY(), -20);
    EXPECT_GT(ContentY(), -150);  // the rubber band gives less than the pull
    Pointer(Action::Up, centre + Vec2(0, -200));
    Refresh();
    EXPECT_GT(ContentY(), -100);
    for (int frame = 0; frame < 60; ++frame) Refresh();
    EXPECT_NEAR(ContentY(), 0, 1e-3);

    view_->movement = ScrollView::Movement::Clamped;
    DragOver(centre, {0, -200}, 10);
    EXPECT_NEAR(ContentY(), 0, 1e-3);
    Pointer(Action::Up, centre + Vec2(0, -200));
}

TEST_F(Scrolling, WheelAndPositionsAgreeWithTheScrollbar) {
    EventSystem::Wheel(Canvas::CanvasToScreen({960, 540}), -2);  // towards the player: further down
    EventSystem::Process();
    EXPECT_EQ(ContentY(), 120);
    EventSystem::Wheel(Canvas::CanvasToScreen({960, 540}), 5);  // never past the top
    EventSystem::Process();
    EXPECT_EQ(ContentY(), 0);
    Refresh();
    EXPECT_FLOAT_EQ(view_->VerticalPosition(), 1);
    EXPECT_FLOAT_EQ(scrollbar_->Size(), 0.2f);
    EXPECT_FLOAT_EQ(scrollbar_->Value(), 1);

    std::vector<Vec2> announced;
    Connection c = view_->onValueChanged.Connect([&](Vec2 at) { announced.push_back(at); });
    view_->SetVerticalPosition(0);
    EXPECT_FLOAT_EQ(ContentY(), 1600);
    view_->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(ContentY(), 800);
    Refresh();
    EXPECT_FLOAT_EQ(scrollbar_->Value(), 0.5f);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_FLOAT_EQ(announced[0].y, 0.5f);

    scrollbar_->SetValue(0.25f);  // the bar moves the list
    EXPECT_FLOAT_EQ(ContentY(), 1200);
    Refresh();
    // The thumb covers the visible fifth of the bar, a quarter of the way up.
    Rect thumb = RectOf(*scrollbar_->GetObject().Find("Thumb"))->CanvasRect();
    EXPECT_NEAR(thumb.height, 80, 1e-3);
    EXPECT_NEAR(thumb.y, 340 + 0.25f * 320, 1e-3);

    // Dragging the thumb moves it by the pointer's travel, and the list with it.
    Vec2 grab{thumb.x + 8, thumb.y + 40};
    Pointer(Action::Down, grab);
    Pointer(Action::Move, grab + Vec2(0, 160));
    Pointer(Action::Up, grab + Vec2(0, 160));
    EXPECT_FLOAT_EQ(scrollbar_->Value(), 0.75f);
    EXPECT_FLOAT_EQ(ContentY(), 400);
}

TEST_F(Scrolling, ShortContentRestsAtTheTop) {
    RectOf(*view_->GetObject().Find("Content"))->SetHeight(300);
    RectOf(*view_->GetObject().Find("Content"))->SetAnchoredPosition({0, 50});
    for (int frame = 0; frame < 60; ++frame) Refresh();
    EXPECT_NEAR(ContentY(), 0, 1e-3);
    EXPECT_FLOAT_EQ(view_->VerticalPosition(), 1);
    EXPECT_FLOAT_EQ(scrollbar_->Size(), 1);
}

TEST_F(Interface, RowsScrollSideways) {
    Object& object = Add(canvas_, "Row", "center", {0, 0}, {400, 200});
    object.AddComponent<Image>();
    Object& content = Add(object, "Cells", "left", {0, 0}, {2000, 200});
    auto& view = object.AddComponent<ScrollView>();
    view.vertical = false;
    Refresh();
    EXPECT_FLOAT_EQ(view.HorizontalPosition(), 0);

    // A list that shows an item stops the glide and puts its content where the item is.
    view.SetVelocity({-500, 0});
    view.StopMovement();
    RectOf(content)->SetAnchoredPosition({-900, 0});
    Refresh();
    EXPECT_FLOAT_EQ(RectOf(content)->AnchoredPosition().x, -900);
    EXPECT_FLOAT_EQ(view.HorizontalPosition(), 900.0f / 1600);

    EventSystem::Wheel(Canvas::CanvasToScreen({960, 540}), 1);  // away from the player: towards the start
    EventSystem::Process();
    EXPECT_FLOAT_EQ(RectOf(content)->AnchoredPosition().x, -840);
    view.SetHorizontalPosition(1);
    EXPECT_FLOAT_EQ(RectOf(content)->AnchoredPosition().x, -1600);

    // Pulled past the end, it comes back to the end.
    Tap({960, 540}, {-150, 0});
    for (int frame = 0; frame < 60; ++frame) Refresh();
    EXPECT_NEAR(RectOf(content)->AnchoredPosition().x, -1600, 1e-3);
    EXPECT_EQ(RectOf(content)->AnchoredPosition().y, 0);
}

// A 1000-wide row window onto ten cells of 232, as the house's level track is: showing a cell puts
// it in the middle of the window, and near either end the row stops at that end.
TEST_F(Interface, ShowingACellCentresItAndStopsAtTheRowsEnds) {
    Object& object = Add(canvas_, "Track", "center", {0, 0}, {1000, 400});
    object.AddComponent<Image>();
    Object& content = Add(object, "Cells", "left", {0, 0}, {2320, 400});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 10; ++i) {
        cells.push_back(RectOf(Add(content, "Cell", "left", {232.0f * float(i), 0}, {232, 400})));
    }
    auto& view = object.AddComponent<ScrollView>();
    view.vertical = false;
    Refresh();

    struct Case {
        int cell;
        float x;
    } cases[] = {
        {4, 500 - (232 * 4 + 116)},  // the middle of the row: the cell's centre at the window's
        {0, 0},                      // the first cells leave the row at its start
        {1, 0},
        {9, 1000 - 2320},  // the last ones stop it at its end, never past it
        {8, 1000 - 2320},
        {5, 500 - (232 * 5 + 116)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        view.SetVelocity({-800, 0});
        view.ShowChild(*cells[c.cell]);
        EXPECT_FLOAT_EQ(RectOf(content)->AnchoredPosition().x, c.x);
        EXPECT_EQ(view.Velocity(), Vec2(0, 0));
        Refresh();
        EXPECT_FLOAT_EQ(RectOf(content)->AnchoredPosition().x, c.x);  // it stays where it was put
    }
}

}  // namespace
}  // namespace vashtel
