/*
 * Lays out canvases, draws them and finds what lies under a point. The layout step sizes content
 * from the leaves up and then places rectangles from the root down. Drawing walks the canvases in
 * sorting order and records a hit target for each graphic that takes part in raycasts, so the list
 * runs from back to front. HitTest reads that list from its end, and therefore answers for the
 * most recent draw. All of this shares one state object, created on first use.
 */
#include "platform/ui/ui_system.h"

#include "platform/graphics/graphics.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/screen.h"

#include <algorithm>

namespace vashtel {
namespace {

struct UIState {
    std::vector<Canvas*> canvases;  // in the order they were enabled
    std::vector<HitTarget> hitTargets;
    Connection layoutStep, drawStep;
};

UIState& State() {
    static UIState state;
    return state;
}

bool IsNestedCanvas(const Object& object) {
    for (const Object* up = object.Parent(); up; up = up->Parent()) {
        if (up->GetComponent<Canvas>()) return true;
    }
    return false;
}

// Children are measured before their parent, so that a parent's fit comes after the fits inside
// it.
void Measure(Object& object) {
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf() && !child->IsDestroyed()) Measure(*child);
    }
    if (auto* fit = object.GetComponent<ContentFit>(); fit && fit->IsEnabled()) fit->Fit();
}

// The safe area in the canvas's own units, as insets from its edges.
void FitSafeArea(RectTransform& rect) {
    float scale = Canvas::ScaleFactor();
    Rect safe = Screen::SafeArea();
    Vec2 screen = Screen::Size();
    rect.SetAnchor("stretch");
    // The insets go in as left, top, right, bottom, with y pointing up. On a screen 2000 high with
    // a safe area ending at 1900 and a scale of 2, the top inset is 50.
    rect.SetInsets(std::to_string(safe.x / scale) + " " + std::to_string((screen.y - safe.Top()) / scale) + " " +
                   std::to_string((screen.x - safe.Right()) / scale) + " " + std::to_string(safe.y / scale));
}

void PlaceChildren(Object& object, const RectTransform& rect) {
    // The group arranges its children before they are placed below, and each child is placed
    // before its own children, which need its finished rectangle.
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->IsEnabled()) group->Arrange();
    for (const auto& child : object.Children()) {
        if (!child->IsActiveSelf() || child->IsDestroyed()) continue;
        RectTransform* childRect = RectOf(*child);
        // An object without a rectangle is skipped together with everything beneath it.
        if (!childRect) continue;
        // The anchors and insets must be set before Place works out the rectangle from them.
        if (child->GetComponent<SafeArea>()) FitSafeArea(*childRect);
        childRect->Place(rect.LocalRect());
        PlaceChildren(*child, *childRect);
    }
}

struct DrawPass {
    DrawList& list;
    std::vector<HitTarget>& targets;
    int layer = 0;
    int order = 0;

    // Alpha, clip and the two flags are passed by value, so a change made here reaches this
    // object's subtree but not its siblings. Nested alphas multiply: 0.5 inside 0.5 gives 0.25.
    void Node(Object& object, const glm::mat3& parentMatrix, float alpha, int clip, const Rect* clipRect,
              bool interactable, bool blocks) {
        glm::mat3 matrix = parentMatrix * object.Local().Matrix();
        Rect ownClip;
        // Groups and masks are gathered in a pass of their own, so they affect graphics on the
        // same object whatever the component order.
        for (const auto& component : object.Components()) {
            if (!component->IsEnabled() || !component->IsAlive()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
                alpha *= group->alpha;
                interactable = interactable && group->interactable;
                blocks = blocks && group->blocksRaycasts;
            } else if (auto* mask = dynamic_cast<Mask*>(component.get())) {
                ownClip = mask->ClipRect();
                if (clipRect) ownClip = Intersect(ownClip, *clipRect);
                // Points into this call's frame, which outlives the recursion below; hit targets
                // copy the rectangle instead.
                clipRect = &ownClip;
                clip = list.AddClip(ownClip);
            }
        }
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsEnabled() || !graphic->IsAlive()) continue;
            UIDrawContext context{list, matrix, alpha, layer, order++, clip};
            // A fully transparent graphic is not drawn but can still be a hit target, which suits
            // invisible touch areas.
            if (alpha * graphic->color.a > 0) graphic->Populate(context);
            if (graphic->raycastTarget && blocks) {
                targets.push_back(
                    {Handle<Graphic>(graphic), clipRect ? *clipRect : Rect{}, clipRect != nullptr, interactable});
            }
        }
        for (const auto& child : object.Children()) {
            // Nested canvases are left out because Draw visits each registered canvas itself; they
            // would otherwise be drawn twice.
            if (!child->IsActiveSelf() || child->IsDestroyed() || child->GetComponent<Canvas>()) continue;
            Node(*child, matrix, alpha, clip, clipRect, interactable, blocks);
        }
    }
};

}  // namespace

void UISystem::Install() {
    // A second call does nothing, so the steps are not connected twice.
    if (State().layoutStep.IsConnected()) return;
    State().layoutStep = Engine::AddStep(FrameStep::Layout, Layout);
    State().drawStep = Graphics::AddViews.Connect(Draw);
}

// The list holds plain pointers, so a canvas must be unregistered before it is destroyed.
void UISystem::Register(Canvas& canvas) { State().canvases.push_back(&canvas); }

void UISystem::Unregister(Canvas& canvas) { std::erase(State().canvases, &canvas); }

std::vector<Canvas*> UISystem::Canvases() {
    // By sorting order, and among equals in the order they were enabled.
    std::vector<std::pair<int, std::size_t>> keys;
    const auto& canvases = State().canvases;
    keys.reserve(canvases.size());
    for (std::size_t i = 0; i < canvases.size(); ++i) keys.emplace_back(canvases[i]->SortingOrder(), i);
    // The index breaks ties, since std::sort does not keep equals in order: sorting orders 5, 0, 5
    // give the second canvas, then the first, then the third.
    std::sort(keys.begin(), keys.end());
    std::vector<Canvas*> sorted;
    sorted.reserve(keys.size());
    for (auto [order, index] : keys) sorted.push_back(canvases[index]);
    return sorted;
}

void UISystem::Layout() {
    Vec2 size = Canvas::CanvasSize();
    for (Canvas* canvas : State().canvases) {
        Object& root = canvas->GetObject();
        if (IsNestedCanvas(root)) continue;  // laid out with its parent
        RectTransform* rect = RectOf(root);
        if (!rect) continue;
        Measure(root);
        rect->Place({0, 0, size.x, size.y});
        PlaceChildren(root, *rect);
    }
}

void UISystem::Draw(DrawList& list) {
    UIState& state = State();
    state.hitTargets.clear();
    list.BeginView(Camera::Canvas(Canvas::CanvasSize(), Screen::Size()));
    DrawPass pass{list, state.hitTargets};
    for (Canvas* canvas : Canvases()) {
        Object& root = canvas->GetObject();
        pass.layer = canvas->SortingOrder();
        // A nested canvas takes its position from its parent's world matrix but starts with full
        // alpha and no clip.
        glm::mat3 parent = root.Parent() ? root.Parent()->WorldMatrix() : glm::mat3(1.0f);
        pass.Node(root, parent, 1, -1, nullptr, true, true);
    }
}

const std::vector<HitTarget>& UISystem::HitTargets() { return State().hitTargets; }

Graphic* UISystem::HitTest(Vec2 canvasPoint) {
    const auto& targets = State().hitTargets;
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        Graphic* graphic = it->graphic.Get();
        // A graphic may have been destroyed or disabled since the targets were recorded.
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        if (it->clipped && !it->clip.Contains(canvasPoint)) continue;
        if (graphic->Hits(graphic->Rect().CanvasToLocal(canvasPoint))) return graphic;
    }
    return nullptr;
}

}  // namespace vashtel
