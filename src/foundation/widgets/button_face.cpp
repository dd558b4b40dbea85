/*
 * Keeps a button's face, shadow, glint and label matched to whether it is normal, pressed or
 * disabled. Awake records the parts and the label's original look, and LateUpdate polls the button
 * through Show, which redraws only when the state has changed. A single listener for all buttons
 * plays the click sound named by the clicked button's face.
 */
#include "foundation/widgets/button_face.h"

#include "foundation/audio/audio_manager.h"
#include "platform/graphics/atlas.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace vashtel {
namespace {

enum State { Normal, Pressed, Disabled };

// How far the pressed face sits below the normal one, and the disabled label's grey and stroke.
constexpr float kPressedDrop = 8;
const Color kDisabledFill = Color::FromHex(0xCFCADF);
const Color kDisabledStroke = Color::FromHex(0x453F5C);

}  // namespace

void ButtonFace::Awake() {
    button_ = GetObject().GetComponent<Button>();
    Object* face = GetObject().Find("Face");
    face_ = face ? face->GetComponent<Image>() : GetObject().GetComponent<Image>();
    shadow_ = GetObject().Find("Shadow");
    glint_ = GetObject().Find("Glint");
    if (Object* label = GetObject().Find("Label")) {
        label_ = label->GetComponent<Label>();
        labelRect_ = label->GetComponent<RectTransform>();
    }
    // Saved before Show first recolours the label, because these values are what it restores when
    // the button leaves the disabled state.
    if (label_) {
        labelColor_ = label_->color;
        labelOutline_ = label_->outlineColor;
        labelShadow_ = label_->shadowColor;
    }
    if (labelRect_) labelPosition_ = labelRect_->AnchoredPosition();
}

std::string ButtonFace::FaceSprite() const {
    // Disabled wins over pressed, and an object without a button counts as normal.
    State state = !button_ || button_->Interactable() ? (button_ && button_->IsPressed() ? Pressed : Normal) : Disabled;
    if (!sprite.empty()) {
        if (state == Pressed) return sprite + "-pressed";
        // Only some icon buttons have a drawn disabled face; the others keep theirs.
        if (state == Disabled && Sprites::TryFind(sprite + "-disabled")) return sprite + "-disabled";
        return sprite;
    }
    // The disabled face replaces the family but keeps the size: family "red" and size "large" give
    // "ui/button/red/large", with "-pressed" added while held, and "ui/button/disabled/large" when
    // disabled.
    std::string base = "ui/button/" + (state == Disabled ? std::string("disabled") : family) + "/" + size;
    return state == Pressed ? base + "-pressed" : base;
}

void ButtonFace::Show() {
    int state = !button_ || button_->Interactable() ? (button_ && button_->IsPressed() ? Pressed : Normal) : Disabled;
    if (state == state_) return;
    state_ = state;
    if (face_) face_->SetSprite(FaceSprite());
    if (shadow_) shadow_->SetActive(state != Pressed);
    if (glint_) glint_->SetActive(state == Normal);
    if (label_) {
        bool grey = state == Disabled;
        // The grey takes over the label's own alpha, so a translucent label stays as translucent
        // when disabled.
        label_->color = grey ? kDisabledFill.WithAlpha(labelColor_.a) : labelColor_;
        label_->outlineColor = grey ? kDisabledStroke : labelOutline_;
        label_->shadowColor = grey ? kDisabledStroke : labelShadow_;
    }
    // Measured from the saved position and not the current one, so repeated presses do not add up:
    // a label at y 20 goes to 12 and back to 20.
    if (labelRect_) labelRect_->SetAnchoredPosition(labelPosition_ - Vec2{0, state == Pressed ? kPressedDrop : 0});
}

void ButtonFace::LateUpdate() { Show(); }

void ButtonFace::SetSound(const std::string& name) {
    // Checked before the assignment, so a rejected name leaves the earlier sound in place.
    if (!SoundTypeByName(name)) throw std::invalid_argument("no sound of the kind '" + name + "'");
    sound = name;
}

void ButtonFace::InstallClickSounds() {
    // The static local is initialised once, so calling this again does not connect a second
    // listener and double the sound.
    static Connection clicks = Button::AnyClicked.Connect([](Button& button) {
        auto* face = button.GetObject().GetComponent<ButtonFace>();
        AudioManager* audio = AudioManager::Instance();
        if (!face || !audio) return;
        if (auto kind = SoundTypeByName(face->sound)) audio->PlaySound(*kind);
    });
}

void ButtonFace::Describe(Type<ButtonFace>& type) {
    type.Property("family", &ButtonFace::family)
        .Property("size", &ButtonFace::size)
        .Property("sprite", &ButtonFace::sprite)
        .Property("sound", &ButtonFace::Sound, &ButtonFace::SetSound);
}

}  // namespace vashtel
