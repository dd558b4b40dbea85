/*
 * Shows a fighter's weapons, spirit and skill on the HUD by finding child objects by name and
 * changing their pictures, colours and visibility. The weapon slots are searched for once and then
 * kept, while the spirit and the skill look up their children on each call. A child or image that
 * is not there is passed over, so a layout may leave parts out. The spirit and the skill hide
 * themselves in Awake and appear when they are initialized, so that call has to come after Awake.
 */
#include "combat/presentation/hud_icons.h"

#include "combat/presentation/log_panels.h"
#include "platform/core/log.h"

#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace vashtel {

void UIWeaponsStates::Describe(Type<UIWeaponsStates>& type) {
    type.Property("used", &UIWeaponsStates::used)
        .Property("notUsed", &UIWeaponsStates::notUsed)
        .Property("current", &UIWeaponsStates::current);
}

// The walk ends at the first missing number: with Slot1, Slot2 and Slot4 only two are kept. Index
// 0 is Slot1. The flag, not an empty list, marks the search as done, so slots added later are not
// picked up and the kept pointers need the slots to stay alive.
std::vector<Object*>& UIWeaponsStates::Slots() {
    if (!gathered_) {
        gathered_ = true;
        for (int i = 1;; ++i) {
            Object* slot = GetObject().Find("Slot" + std::to_string(i));
            if (!slot) break;
            slots_.push_back(slot);
        }
    }
    return slots_;
}

int UIWeaponsStates::SlotCount() { return static_cast<int>(Slots().size()); }

// Hides whole slots, frame and icon together; SwitchState is what shows them again.
void UIWeaponsStates::HideIcons() {
    for (Object* slot : Slots()) slot->SetActive(false);
}

// A count above the number of slots does no harm, since SwitchState ignores the excess. Slots past
// the count keep their state: with a count of 2, Slot3 stays as it was.
void UIWeaponsStates::InitializeWeapons(int count) {
    for (int i = 0; i < count; ++i) SwitchState(i, UIWeaponsStatesEnum::NotUsed);
}

void UIWeaponsStates::SwitchState(int slot, UIWeaponsStatesEnum state) {
    // A fighter may hold more weapons than the HUD has slots (a stolen one); those go unpictured.
    if (slot < 0 || slot >= SlotCount()) return;
    Object* object = Slots()[static_cast<std::size_t>(slot)];
    // Any state shows the slot, even one that has no Image to change.
    object->SetActive(true);
    Image* image = object->GetComponent<Image>();
    if (!image) return;
    switch (state) {
        case UIWeaponsStatesEnum::Used: image->SetSprite(used); break;
        case UIWeaponsStatesEnum::Using: image->SetSprite(current); break;
        case UIWeaponsStatesEnum::NotUsed: image->SetSprite(notUsed); break;
    }
    // A spent weapon fades, so the slots still to draw stand out.
    if (Object* icon = object->Find("Icon")) {
        // The alpha is written for every state, so a slot that leaves Used gets its full strength
        // back.
        if (auto* picture = icon->GetComponent<Image>())
            picture->SetAlpha(state == UIWeaponsStatesEnum::Used ? 0.35f : 1);
    }
    if (Object* cross = object->Find("Spent")) cross->SetActive(state == UIWeaponsStatesEnum::Used);
}

// Changes only the icon inside the slot; the frame and the slot's own visibility belong to
// SwitchState. An empty sprite hides the icon.
void UIWeaponsStates::SetIcon(int slot, const std::string& sprite) {
    if (slot < 0 || slot >= SlotCount()) return;
    Object* icon = Slots()[static_cast<std::size_t>(slot)]->Find("Icon");
    Image* picture = icon ? icon->GetComponent<Image>() : nullptr;
    if (!picture) return;
    picture->SetSprite(sprite);
    icon->SetActive(!sprite.empty());
}

// Gives the sprite of the slot's frame, not of the weapon icon, and an empty string for a slot out
// of range or without an Image.
std::string UIWeaponsStates::SlotSprite(int slot) {
    if (slot < 0 || slot >= SlotCount()) return {};
    Image* image = Slots()[static_cast<std::size_t>(slot)]->GetComponent<Image>();
    return image ? image->SpritePath() : std::string();
}

bool UIWeaponsStates::IsSlotShown(int slot) {
    return slot >= 0 && slot < SlotCount() && Slots()[static_cast<std::size_t>(slot)]->IsActiveSelf();
}

void UISpiritCombat::Describe(Type<UISpiritCombat>& type) {
    type.Property("colorUsed", &UISpiritCombat::colorUsed).Property("numAttacks", &UISpiritCombat::numAttacks);
}

Image* UISpiritCombat::Picture() {
    Object* image = GetObject().Find("Image");
    return image ? image->GetComponent<Image>() : nullptr;
}

Label* UISpiritCombat::Count() {
    Object* count = GetObject().Find("Count");
    return count ? count->GetComponentInChildren<Label>(true) : nullptr;
}

// Sets the spent look and a zero count, then hides the object, so values given before this would
// be overwritten.
void UISpiritCombat::Awake() {
    if (Image* image = Picture()) image->color = colorUsed;
    if (Label* count = Count()) count->SetText("0");
    GetObject().SetActive(false);
}

void UISpiritCombat::InitializeSpirit(int attacks, const std::string& icon) {
    numAttacks = attacks;
    GetObject().SetActive(true);
    if (Image* image = Picture()) {
        // Without an icon the picture keeps the sprite it had; the white below still removes the
        // spent tint.
        if (!icon.empty()) image->SetSprite(icon);
        image->color = Color{1, 1, 1, 1};
    }
    if (Label* count = Count()) count->SetText(Text());
}

// The tint is applied at zero or below and is not lifted here: going from 0 back to 2 changes the
// text, but only InitializeSpirit restores the white.
void UISpiritCombat::UpdateNumAttacks(int value) {
    numAttacks = value;
    if (Image* image = Picture(); image && value <= 0) image->color = colorUsed;
    // Text reads numAttacks, so the field has to be stored before this.
    if (Label* count = Count()) count->SetText(Text());
}

std::string UISpiritCombat::Text() { return std::to_string(numAttacks); }

void UISkillCombat::Describe(Type<UISkillCombat>& type) {
    type.Property("skillImage", &UISkillCombat::skillImage).Method("InitializeSkill", &UISkillCombat::InitializeSkill);
}

Image* UISkillCombat::Picture() {
    Object* image = GetObject().Find(skillImage);
    return image ? image->GetComponent<Image>() : nullptr;
}

void UISkillCombat::Awake() { GetObject().SetActive(false); }

void UISkillCombat::InitializeSkill(const std::string& skillId) {
    const std::string icon = SkillLooks::Icon(skillId);
    // An empty frame over the HUD would read as a skill without a picture; there is none to show.
    if (icon.empty()) {
        Log::Warning("[ZVQ] La habilidad {} no tiene icono", skillId);
        return;
    }
    // The object is shown only once an icon is known, so an unknown skill does not bring up a
    // hidden one.
    GetObject().SetActive(true);
    if (Image* image = Picture()) image->SetSprite(icon);
}

// Gives an empty string when the child or its Image is missing.
std::string UISkillCombat::Icon() {
    Image* image = Picture();
    return image ? image->SpritePath() : std::string();
}

}  // namespace vashtel
