#pragma once

#include "platform/scene/component.h"

#include <string>
#include <string_view>

namespace vashtel {

class Object;
class TextRenderer;

// A number or word that pops up over a fighter, rises, fades and removes its object. It sits on a
// template with a TextRenderer; Spawn makes one from the template at a world position.
class FloatingNumber : public Component {
public:
    float rise = 1.2f;       // world units over its life
    float duration = 1.0f;   // seconds of game time
    float fadeTime = 0.35f;  // the last part of its life, fading out
    float popScale = 1.4f;   // its size at the start, easing down to 1

    // Makes the template under the parent at the world position and shows the text on it; null,
    // with an error, when the template has no FloatingNumber.
    static FloatingNumber* Spawn(std::string_view templateName, Object& parent, Vec2 worldPosition, std::string text);
    void Show(std::string text);
    float Age() const { return age_; }

    static void Describe(Type<FloatingNumber>& type);

protected:
    void Start() override;
    void Update() override;

private:
    TextRenderer* text_ = nullptr;
    Vec2 origin_{0, 0};
    Vec2 baseScale_{1, 1};
    float age_ = 0;
    bool started_ = false;
};

}  // namespace vashtel
