/*
 * Gathers the points where a press would land now, and draws the random player's next act and
 * typed text. The points come from the interface's current hit targets and use no randomness. The
 * choices all draw from one generator, so an added, dropped or reordered draw changes every later
 * choice of a seed.
 */
#include "app/drive/monkey.h"

#include "app/drive/driver.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <array>

namespace vashtel {

namespace {

// Whether a press on this object reaches something that acts on it, and that thing is willing.
bool LeadsToHandler(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            // The nearest selectable decides alone: a disabled button gives false even inside a
            // parent that handles clicks.
            if (auto* selectable = dynamic_cast<const Selectable*>(component.get())) {
                return selectable->Interactable() && selectable->IsEnabled();
            }
            if (dynamic_cast<const PointerClickHandler*>(component.get()) ||
                dynamic_cast<const PointerDownHandler*>(component.get()))
                return true;
        }
    }
    return false;
}

}  // namespace

std::vector<Vec2> PressablePoints() {
    std::vector<Vec2> points;
    for (const HitTarget& target : UISystem::HitTargets()) {
        Graphic* graphic = target.graphic.Get();
        if (!graphic || !target.interactable || !IsShown(graphic->GetObject())) continue;
        auto* rect = RectOf(graphic->GetObject());
        if (!rect) continue;
        Rect local = rect->LocalRect();
        Vec2 low = rect->LocalToCanvas({local.x, local.y});
        Vec2 high = rect->LocalToCanvas({local.Right(), local.Top()});
        if (target.clipped) {
            low = {std::max(low.x, target.clip.x), std::max(low.y, target.clip.y)};
            high = {std::min(high.x, target.clip.Right()), std::min(high.y, target.clip.Top())};
        }
        // A clip that misses the graphic leaves a negative size, which also ends here: x from 0 to
        // 100 under a clip from 120 gives 100 - 120 = -20.
        if (high.x - low.x < 2 || high.y - low.y < 2) continue;
        Vec2 centre = (low + high) * 0.5f;
        // A graphic covered at its centre is dropped, even if its edges are free.
        if (UISystem::HitTest(centre) != graphic || !LeadsToHandler(graphic->GetObject())) continue;
        points.push_back(centre);
    }
    return points;
}

MonkeyChoices::Act MonkeyChoices::Next(bool restartsAllowed) {
    // Press, tap anywhere, drag, type, back, pause, to the background, restart.
    std::array<double, 8> weights{70, 5, 6, 4, 4, 8, 2, restartsAllowed ? 1.0 : 0.0};
    // The draw is an index cast to Act, so the weights must keep the enum's order. With restarts
    // they sum to 100, making a press 70%; without, to 99.
    return Act(std::discrete_distribution<int>(weights.begin(), weights.end())(random_));
}

std::string MonkeyChoices::Text() {
    static const std::array<std::string, 10> texts{
        "Ravka",      "a",
        "",           "Zoë Ñandú",
        "   ",        "<b>bold</b>{Coins}@UI_Title",
        "名前テスト", "x' OR 1=1; --",
        "%s%n{}\\\"", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
    return texts[Index(texts.size())];
}

}  // namespace vashtel
