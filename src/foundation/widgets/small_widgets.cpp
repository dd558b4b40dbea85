/*
 * Gives content a set of small independent behaviours: snapping, lighting, filling, spinning,
 * spawning and fitting to the screen. Some act when a bound property is set, others each frame or
 * when their object is enabled. They share no state with one another; each works on its own
 * object, its children or its rectangle.
 */
#include "foundation/widgets/small_widgets.h"

#include "foundation/overlays/overlay.h"
#include "platform/core/scheduler.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>

namespace vashtel {

// With the default rounding mode 0.5 gives 0, 0.51 gives 1 and 1.5 gives 2.
float ToggleScrollbar::Snap(float value) { return std::nearbyint(value); }

void ToggleScrollbar::Start() {
    for (const auto& component : GetObject().Components()) {
        const TypeInfo* type = Types::OfObject(*component);
        const PropertyInfo* value = type ? type->FindProperty("value") : nullptr;
        const EventInfo* changed = type ? type->FindEvent("onValueChanged") : nullptr;
        // The component must offer both members, and the value must be a float; the first match is
        // used and the search ends.
        if (!value || !changed || value->kind != ValueKind::Float) continue;
        Handle<Component> target(component.get());
        changed_ = changed->connect(*component, [target, value](const Value& now) {
            double current = 0;
            if (!target || !ValueTraits<double>::From(now, current)) return;
            float snapped = Snap(float(current));
            // Writing only when the value differs keeps this from going round in circles: 0.7 is
            // set to 1, and if that raises the event again, 1 is already whole and nothing is
            // written.
            if (snapped != float(current)) value->set(*target, Value(double(snapped)));
        });
        return;
    }
}

void UICombatLogBox::Set(const std::string& str, Color sp) {
    SetText(GetObject().FindDeep("Description"), str);
    // A box without a "Frame" child colours the graphic on its own object instead.
    Object* frame = GetObject().FindDeep("Frame");
    if (Graphic* graphic = (frame ? frame : &GetObject())->GetComponent<Graphic>()) graphic->color = sp;
}

void UICombatLogBox::Describe(Type<UICombatLogBox>& type) { type.Method("Set", &UICombatLogBox::Set); }

void ForceLayoutUpdate::LayoutUpdateForce() { StartRoutine(Rebuild()); }

Task<> ForceLayoutUpdate::Rebuild() {
    UISystem::Layout();
    co_await NextFrame();
    UISystem::Layout();
    co_await NextFrame();
    UISystem::Layout();
}

void ForceLayoutUpdate::Describe(Type<ForceLayoutUpdate>& type) {
    type.Method("LayoutUpdateForce", &ForceLayoutUpdate::LayoutUpdateForce);
}

void ImageCounter::Awake() {
    if (!images.empty()) return;
    for (const auto& child : GetObject().Children()) {
        if (auto* graphic = child->GetComponent<Graphic>()) images.push_back(graphic);
    }
    Paint();
}

void ImageCounter::value(int value) {
    // The stored value starts at -1, so even a first value of 0 gets painted.
    if (value == value_) return;
    value_ = value;
    Paint();
}

void ImageCounter::Paint() {
    // With five images and a value of 3, images 0, 1 and 2 are lit; a value above the count lights
    // them all, and one of 0 or less lights none.
    for (std::size_t i = 0; i < images.size(); ++i) images[i]->color = int(i) < value_ ? onColor : offColor;
}

void ImageCounter::Describe(Type<ImageCounter>& type) {
    type.Property("value", &ImageCounter::value, &ImageCounter::value)
        // Content reads "on..." as an event, so the colours go by other names there.
        .Property("colorOff", &ImageCounter::offColor)
        .Property("colorOn", &ImageCounter::onColor);
}

void BarFill::amount(float value) {
    amount_ = std::clamp(value, 0.0f, 1.0f);
    RectTransform* rect = RectOf(GetObject());
    if (!rect) return;
    // Only the horizontal anchor moves: 0.25 puts it a quarter of the way across the parent, and
    // the vertical one keeps its value.
    rect->SetAnchorMax({amount_, rect->AnchorMax().y});
    // An empty bar shows nothing rather than the two ends of its fill.
    if (auto* graphic = GetObject().GetComponent<Graphic>()) graphic->SetAlpha(amount_ > 0 ? 1 : 0);
}

void BarFill::Describe(Type<BarFill>& type) { type.Property("amount", &BarFill::amount, &BarFill::amount); }

// Scaling by the frame's time keeps the speed even at any frame rate: a frame of 0.02 seconds
// turns the object by 2 degrees.
void InfiniteSpin::Update() { GetObject().Local().rotation -= kDegreesPerSecond * float(Engine::DeltaTime()); }

// The previous copy is destroyed before the new one is made, even when the name is the same; an
// empty name just clears the holder.
void InstanciableObject::templateName(const std::string& name) {
    if (Object* previous = oldReference_.Get()) previous->Destroy();
    oldReference_ = nullptr;
    if (!name.empty()) oldReference_ = ContentLoader::Instantiate(name, GetObject());
}

void InstanciableObject::Describe(Type<InstanciableObject>& type) {
    type.Property("template", &InstanciableObject::templateName, &InstanciableObject::templateName);
}

void NativeSizeImage::sprite(const std::string& path) {
    // The sprite goes first, because the native size is taken from the sprite in place.
    SetSprite(path);
    SetNativeSize();
}

void NativeSizeImage::Describe(Type<NativeSizeImage>& type) {
    type.Property("sprite", &NativeSizeImage::sprite, &NativeSizeImage::sprite);
}

void SafeAreaFitter::Update() {
    if (Screen::SafeArea() != lastSafe_ || Screen::Size() != lastRes_) Apply();
}

void SafeAreaFitter::Apply() {
    RectTransform* rect = RectOf(GetObject());
    if (!rect) return;
    lastSafe_ = Screen::SafeArea();
    lastRes_ = Screen::Size();
    Vec2 size = lastRes_;
    // A screen without a size would mean dividing by zero. The values seen are already stored, so
    // Update tries again only once the screen changes.
    if (size.x <= 0 || size.y <= 0) return;
    // Anchors are shares of the screen: on 1000 x 2000 with a safe area from y 50 and 1900 high,
    // they run from 0.025 to 0.975 vertically.
    rect->SetAnchorMin({lastSafe_.x / size.x, lastSafe_.y / size.y});
    rect->SetAnchorMax({(lastSafe_.x + lastSafe_.width) / size.x, (lastSafe_.y + lastSafe_.height) / size.y});
    // With no offset and no extra size the rectangle lies exactly on its anchors.
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
}

}  // namespace vashtel
