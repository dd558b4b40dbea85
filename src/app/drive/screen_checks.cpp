#include "app/drive/screen_checks.h"

#include "app/drive/driver.h"

#include "platform/device/localization.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
#include "platform/ui/pointer.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

namespace vashtel {

namespace {

// Rounding in the layout and the stroke around Lilita letters may pass a box's edge by a unit.
constexpr float kSlack = 1;

// The words of a text without its markup.
std::string Plain(const std::string& text) {
    static const std::regex tags("<[^>]*>");
    return std::regex_replace(text, tags, "");
}

bool IsTextOfLanguage(const std::string& text) {
    static std::string code;
    static std::set<std::string> texts;
    if (code != Localization::LanguageCode()) {
        code = Localization::LanguageCode();
        texts.clear();
        for (const auto& key : Localization::Keys(code)) texts.insert(Localization::Get(key));
    }
    return texts.contains(text);
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.Right(), b.Right()) - left, std::max(a.Top(), b.Top()) - bottom};
}

// The component that a press on this object reaches: the first that answers a press or a tap, from
// the object up through its parents. A scroll view only drags, so the search goes on past it.
Object* PressedBy(Object& object) {
    for (Object* at = &object; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (!component->IsActiveAndEnabled() || dynamic_cast<ScrollView*>(component.get())) continue;
            if (dynamic_cast<PointerClickHandler*>(component.get()) ||
                dynamic_cast<PointerDownHandler*>(component.get()))
                return at;
        }
    }
    return nullptr;
}

// Whether the control sits in the content of a scroll view, which can bring all of it into view.
bool Scrolls(const Object& control) {
    for (const Object* at = control.Parent(); at; at = at->Parent())
        if (at->GetComponent<ScrollView>()) return true;
    return false;
}

}  // namespace

bool ScreenChecks::LooksLikeKey(const std::string& text) {
    std::string plain = Plain(text);
    if (plain.empty()) return false;
    // A key whose text is other words, unless those letters are also a text of the language itself,
    // as "HP" is both the key of "Health" and the short name of the stat.
    if (Localization::Has(plain) && Localization::Get(plain) != plain && !IsTextOfLanguage(plain)) return true;
    // A word of capitalised parts joined by dots, underscores or slashes, as keys and paths are made.
    static const std::regex key(R"((^|[\s(\["'])[A-Z][A-Za-z0-9]*([._/][A-Za-z0-9{}]+)+($|[\s)\]"',:;!?]))");
    return std::regex_search(plain, key);
}

void ScreenChecks::CheckTexts(const Object& object, std::vector<std::string>& findings) {
    if (!IsShown(object)) return;
    for (const auto& component : object.Components()) {
        auto* label = dynamic_cast<Label*>(component.get());
        if (!label || !label->IsActiveAndEnabled() || label->Text().empty()) continue;
        // A text field's line slides sideways behind its mask, so its length is not an overflow.
        if (object.Parent() && object.Parent()->GetComponentInParent<TextField>()) continue;
        if (LooksLikeKey(label->Text())) {
            findings.push_back(fmt::format("{}: shows the key \"{}\"", object.Path(), label->Text()));
        }
        const TextLayout& layout = label->Layout();
        const Rect& box = label->Rect().LocalRect();
        bool wide = box.width > 0 && layout.extent.x > box.width + kSlack;
        bool tall = box.height > 0 && layout.extent.y > box.height + kSlack;
        if (wide || tall) {
            findings.push_back(fmt::format("{}: \"{}\" at {:.0f} needs {:.0f}x{:.0f} in a box of {:.0f}x{:.0f}",
                                           object.Path(), Plain(label->Text()), layout.size, layout.extent.x,
                                           layout.extent.y, box.width, box.height));
        }
    }
    for (const auto& child : object.Children()) CheckTexts(*child, findings);
}

void ScreenChecks::CheckControls(std::vector<std::string>& findings) {
    // A control's touch area is every picture the pointer can hit that reaches it, as last drawn and
    // cut by the masks above it; a picture scrolled out of its view adds nothing. Only the pictures
    // a player sees have to stay on the screen: an invisible margin that widens the touch area of a
    // button in a corner may pass the edge. A row of a scrolling list that its view cuts is measured
    // whole, as the player drags it in before pressing it; a cut by any other mask still counts.
    struct Areas {
        Rect touch, seen;
    };
    std::map<Object*, Areas> areas;
    std::vector<Object*> order;
    for (const auto& target : UISystem::HitTargets()) {
        Graphic* graphic = target.graphic.Get();
        if (!graphic || !graphic->IsActiveAndEnabled() || !target.interactable) continue;
        if (!IsShown(graphic->GetObject())) continue;
        Object* control = PressedBy(graphic->GetObject());
        if (!control) continue;
        Rect whole = graphic->Rect().CanvasRect();
        Rect area = target.clipped ? Intersect(whole, target.clip) : whole;
        if (area.width <= 0 || area.height <= 0) continue;

        auto [at, fresh] = areas.try_emplace(control);
        if (fresh) order.push_back(control);
        at->second.touch = Union(at->second.touch, Scrolls(*control) ? whole : area);
        if (graphic->color.a > 0) at->second.seen = Union(at->second.seen, area);
    }
    Vec2 screen = Canvas::CanvasSize();
    for (Object* control : order) {
        const auto& [touch, seen] = areas[control];
        if (seen.width > 0 && (seen.x < -kSlack || seen.y < -kSlack || seen.Right() > screen.x + kSlack ||
                               seen.Top() > screen.y + kSlack)) {
            findings.push_back(fmt::format("{}: lies off the screen ({:.0f},{:.0f} to {:.0f},{:.0f} on {:.0f}x{:.0f})",
                                           control->Path(), seen.x, seen.y, seen.Right(), seen.Top(), screen.x,
                                           screen.y));
        }
        if (std::min(touch.width, touch.height) < kMinimumTouch - kSlack) {
            findings.push_back(fmt::format("{}: its touch area of {:.0f}x{:.0f} is under {:.0f}", control->Path(),
                                           touch.width, touch.height, kMinimumTouch));
        }
    }
}

std::vector<std::string> ScreenChecks::Run() {
    std::vector<std::string> findings;
    for (Scene* scene : {&Engine::ActiveScene(), &Engine::PersistentScene()}) CheckTexts(scene->Root(), findings);
    CheckControls(findings);
    return findings;
}

}  // namespace vashtel
