/*
 * Keeps a text in step with the current language and gives a slider its sound. LocalizedText
 * remembers a term and a flag; the language signal and the public setters both end in Show, which
 * writes the translation only while the flag is set. SFXSlider knows no slider class and finds its
 * event through the type registry.
 */
#include "foundation/widgets/localized_text.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/overlays/overlay.h"
#include "platform/device/localization.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"

namespace vashtel {

void LocalizedText::Awake() {
    // The callback holds a handle and tests it, so a language change does not reach into a
    // component that is gone.
    Handle<LocalizedText> self(this);
    changed_ = Localization::LanguageChanged.Connect([self] {
        if (self) self->Show();
    });
}

void LocalizedText::Show() {
    if (localizing_) SetText(&GetObject(), Localization::Get(term_));
}

void LocalizedText::ChangeTextColor(Color color) {
    if (auto* graphic = GetObject().GetComponent<Graphic>()) graphic->color = color;
}

void LocalizedText::LocalizeText(const std::string& termKey) {
    // Show reads both the term and the flag, so both are set before it runs.
    term_ = termKey;
    localizing_ = true;
    Show();
}

void LocalizedText::UpdateTextAndColor(const std::string& termKey, Color color) {
    ChangeTextColor(color);
    LocalizeText(termKey);
}

void LocalizedText::ResetTextToDefault(const std::string& defaultText) {
    // With the flag off, a later language change leaves the ready text alone; the old term stays
    // readable through Term().
    localizing_ = false;
    SetText(&GetObject(), defaultText);
    ChangeTextColor({1, 1, 1, 1});
}

void LocalizedText::Describe(Type<LocalizedText>& type) {
    type.Method("ChangeTextColor", &LocalizedText::ChangeTextColor)
        .Method("LocalizeText", &LocalizedText::LocalizeText)
        .Method("UpdateTextAndColor", &LocalizedText::UpdateTextAndColor)
        .Method("ResetTextToDefault", &LocalizedText::ResetTextToDefault);
}

void SFXSlider::Start() {
    for (const auto& component : GetObject().Components()) {
        const TypeInfo* type = Types::OfObject(*component);
        const EventInfo* changed = type ? type->FindEvent("onValueChanged") : nullptr;
        // Components without the event are passed over, and the first one that has it gets the
        // only connection.
        if (!changed) continue;
        changed_ = changed->connect(*component, [](const Value&) {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundType::SliderSound);
        });
        return;
    }
}

}  // namespace vashtel
