#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

#include <string>
#include <vector>

namespace vashtel {

class Graphic;

// Snaps a two-position scrollbar to whole values (halves to the even one), so 0..1 is 0 or 1. It
// works on the component of its object that has a float "value" and an "onValueChanged" event.
class ToggleScrollbar : public Component {
public:
    static float Snap(float value);
    static void Describe(Type<ToggleScrollbar>&) {}

protected:
    void Start() override;

private:
    Connection changed_;
};

// One line of the combat log: its text and the colour of its frame.
class UICombatLogBox : public Component {
public:
    void Set(const std::string& str, Color sp);
    static void Describe(Type<UICombatLogBox>& type);
};

// Lays the interface out now, after this frame and after the next, for content that sizes itself
// over a few frames.
class ForceLayoutUpdate : public Component {
public:
    void LayoutUpdateForce();
    static void Describe(Type<ForceLayoutUpdate>& type);

protected:
    void OnEnable() override { LayoutUpdateForce(); }

private:
    Task<> Rebuild();
};

// A row of pictures that shows a number: the first `value` of its child graphics are lit.
class ImageCounter : public Component {
public:
    std::vector<Graphic*> images;
    Color offColor{0.35f, 0.3f, 0.5f, 1};
    Color onColor{1, 0.76f, 0.27f, 1};

    int value() const { return value_; }
    void value(int value);
    static void Describe(Type<ImageCounter>& type);

protected:
    void Awake() override;

private:
    void Paint();
    int value_ = -1;
};

// The fill of a value bar, as wide as its share of the track: its right edge follows `amount`
// (0 to 1), so the rounded ends of the sliced fill keep their shape.
class BarFill : public Component {
public:
    float amount() const { return amount_; }
    void amount(float value);
    static void Describe(Type<BarFill>& type);

private:
    float amount_ = 1;
};

// Turns its object clockwise at 100 degrees a second of game time.
class InfiniteSpin : public Component {
public:
    static constexpr float kDegreesPerSecond = 100;
    static void Describe(Type<InfiniteSpin>&) {}

protected:
    void Update() override;
};

// Holds one copy of a template, which a binding chooses by name; a new name replaces the copy.
class InstanciableObject : public Component {
public:
    std::string templateName() const { return {}; }
    void templateName(const std::string& name);
    Object* Instance() const { return oldReference_.Get(); }
    static void Describe(Type<InstanciableObject>& type);

private:
    Handle<Object> oldReference_;
};

// An image that takes its sprite's own size whenever the sprite changes.
class NativeSizeImage : public Image {
public:
    std::string sprite() const { return SpritePath(); }
    void sprite(const std::string& path);
    static void Describe(Type<NativeSizeImage>& type);
};

// Keeps its rectangle on the screen's safe area, following the screen as it turns or resizes.
class SafeAreaFitter : public Component {
public:
    static void Describe(Type<SafeAreaFitter>&) {}

protected:
    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }
    void Update() override;

private:
    void Apply();
    Rect lastSafe_{};
    Vec2 lastRes_{0, 0};
};

}  // namespace vashtel
