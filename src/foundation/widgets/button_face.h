#pragma once

#include "platform/core/value.h"
#include "platform/scene/component.h"

#include <string>

namespace vashtel {

class Button;
class Image;
class Label;
class RectTransform;

// The look of a kit button in its three states: the face of its colour family, the pressed face
// (lower and darker, without shadow and glint) while held, and the grey face while it cannot be
// pressed. It drives the children named "Face", "Shadow", "Glint" and "Label": the label sinks with
// the pressed face and turns grey with the disabled one. An icon button gives only
// `sprite`, the whole picture, and has a "-pressed" (and perhaps a "-disabled") twin of it.
class ButtonFace : public Component {
public:
    std::string family = "gold";
    std::string size = "medium";
    std::string sprite;  // a whole icon button instead of a sliced face
    // What a tap plays: "ButtonClick" for confirming buttons, "ButtonBackClick" for back and close.
    std::string sound = "ButtonClick";
    // Content may name only a kind of sound that exists.
    void SetSound(const std::string& name);
    std::string Sound() const { return sound; }

    // Makes every tap of a button with a face play its sound through the audio service.
    static void InstallClickSounds();

    std::string FaceSprite() const;
    static void Describe(Type<ButtonFace>& type);

protected:
    void Awake() override;
    void OnEnable() override { Show(); }
    void LateUpdate() override;

private:
    void Show();

    Button* button_ = nullptr;
    Image* face_ = nullptr;
    Object* shadow_ = nullptr;
    Object* glint_ = nullptr;
    Label* label_ = nullptr;
    RectTransform* labelRect_ = nullptr;
    // The label as the content made it, to return to after the pressed and disabled looks.
    Color labelColor_, labelOutline_, labelShadow_;
    Vec2 labelPosition_;
    int state_ = -1;
};

}  // namespace vashtel
