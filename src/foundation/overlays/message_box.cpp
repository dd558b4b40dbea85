/*
 * Runs one shared question box that is filled anew for each question. The first box to wake
 * registers itself, finds its parts by name, connects the button clicks and switches its object
 * off. A static operation fetches that box, sets the texts, buttons and callbacks, and opens it
 * last; there is no queue, so a question asked while another is open replaces it. A click plays a
 * sound, closes the box and then runs the stored callback.
 */
#include "foundation/overlays/message_box.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/overlays/overlay.h"
#include "platform/core/log.h"
#include "platform/device/localization.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace vashtel {
namespace {

// Without an audio manager the click is silent and the rest of the handler still runs.
void Play(SoundType sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace

void MessageBox::Awake() {
    // A second box destroys its own object and returns before it connects anything, so the
    // registered one stays in charge. Once that one is gone the handle is empty, and the next box
    // to wake takes its place.
    if (MessageBox* other = instance_.Get(); other && other != this) {
        GetObject().Destroy();
        return;
    }
    instance_ = this;
    Object& root = GetObject();
    canvasGroup_ = root.GetComponent<CanvasGroup>();
    if (!canvasGroup_) canvasGroup_ = &root.AddComponent<CanvasGroup>();
    title_ = root.FindDeep("Title");
    body_ = root.FindDeep("Body");
    positiveButton_ = root.FindDeep("Positive");
    negativeButton_ = root.FindDeep("Negative");
    Handle<MessageBox> self(this);
    // A missing part is tolerated: without the object or its Button nothing is connected. The
    // handler tests its handle, so a click after the box is gone does nothing.
    if (auto* button = positiveButton_ ? positiveButton_->GetComponent<Button>() : nullptr) {
        clicks_ += button->onClick.Connect([self] {
            if (self) self->OnPositiveClick();
        });
    }
    if (auto* button = negativeButton_ ? negativeButton_->GetComponent<Button>() : nullptr) {
        clicks_ += button->onClick.Connect([self] {
            if (self) self->OnNegativeClick();
        });
    }
    SetOverlayOrder(root, OverlayOrder::MessageBox);
    root.SetActive(false);
}

// Callers must test the result. When it is null they return, and the callback they were given is
// never run.
MessageBox* MessageBox::Box() {
    MessageBox* box = instance_.Get();
    if (!box) Log::Error("[ZVQ] No message box in this scene to show");
    return box;
}

// One button on the positive side. The other is hidden first, since an earlier question may have
// left it visible.
void MessageBox::ShowAccept(const std::string& titleKey, const std::string& bodyKey, const std::string& buttonKey,
                            OnButtonCalback callback) {
    MessageBox* box = Box();
    if (!box) return;
    box->HideNegativeButton();
    box->TitleAndBody(Localization::Get(titleKey), Localization::Get(bodyKey));
    box->PositiveButton(Localization::Get(buttonKey), std::move(callback));
    box->Open();
}

void MessageBox::ShowCancel(const std::string& titleKey, const std::string& bodyKey, const std::string& buttonKey,
                            OnButtonCalback callback) {
    MessageBox* box = Box();
    if (!box) return;
    box->HidePositiveButton();
    box->TitleAndBody(Localization::Get(titleKey), Localization::Get(bodyKey));
    box->NegativeButton(Localization::Get(buttonKey), std::move(callback));
    box->Open();
}

// Uses the negative button, as ShowCancel does, so its click plays the back sound; the texts skip
// the localisation lookup.
void MessageBox::ShowRaw(const std::string& titleText, const std::string& bodyText, const std::string& buttonText,
                         OnButtonCalback callback) {
    MessageBox* box = Box();
    if (!box) return;
    box->HidePositiveButton();
    box->TitleAndBody(titleText, bodyText);
    box->NegativeButton(buttonText, std::move(callback));
    box->Open();
}

void MessageBox::ShowAcceptCancel(const std::string& titleKey, const std::string& bodyKey,
                                  const std::string& positiveButtonKey, OnButtonCalback positiveCallback,
                                  const std::string& negativeButtonKey, OnButtonCalback negativeCallback) {
    // Only the body is translated here. The title and button texts go on as keys, because the raw
    // form looks those up itself.
    ShowAcceptCancelBodyRaw(titleKey, Localization::Get(bodyKey), positiveButtonKey, std::move(positiveCallback),
                            negativeButtonKey, std::move(negativeCallback));
}

// No button needs hiding: setting each one also switches it on, which brings back a button that
// ShowAccept or ShowCancel hid.
void MessageBox::ShowAcceptCancelBodyRaw(const std::string& titleKey, const std::string& bodyRaw,
                                         const std::string& positiveButtonKey, OnButtonCalback positiveCallback,
                                         const std::string& negativeButtonKey, OnButtonCalback negativeCallback) {
    MessageBox* box = Box();
    if (!box) return;
    box->TitleAndBody(Localization::Get(titleKey), bodyRaw);
    box->PositiveButton(Localization::Get(positiveButtonKey), std::move(positiveCallback));
    box->NegativeButton(Localization::Get(negativeButtonKey), std::move(negativeCallback));
    box->Open();
}

void MessageBox::OnPositiveClick() {
    Play(SoundType::ButtonClick);
    Close();
    // The box is already closed, so the callback may open it again with new contents.
    if (OnButtonCalback callback = onPositive_) callback();
}

void MessageBox::OnNegativeClick() {
    Play(SoundType::ButtonBackClick);
    Close();
    // The callback is copied before it runs. If it opens the box with a new question, onNegative_
    // is replaced while the old function is still running, and the copy keeps that one alive. An
    // empty callback is skipped, so the click just closes the box.
    if (OnButtonCalback callback = onNegative_) callback();
}

// Reads the active flag that Open and Close switch, not the opacity.
bool MessageBox::IsShown() const { return GetObject().IsActiveSelf(); }
std::string MessageBox::Title() const { return GetText(title_); }
std::string MessageBox::Body() const { return GetText(body_); }

void MessageBox::Open() {
    GetObject().SetActive(true);
    if (CanvasGroup* group = canvasGroup_.Get()) {
        group->alpha = 1;
        group->blocksRaycasts = true;
    }
}

// Leaves the texts and callbacks in place. The click handlers read their callback after this call,
// so clearing it here would lose the answer.
void MessageBox::Close() {
    GetObject().SetActive(false);
    if (CanvasGroup* group = canvasGroup_.Get()) {
        group->alpha = 0;
        group->blocksRaycasts = false;
    }
}

void MessageBox::TitleAndBody(const std::string& titleText, const std::string& bodyText) {
    SetText(title_, titleText);
    SetText(body_, bodyText);
}

// Without the button the callback is not stored. Otherwise the button appears last, when its label
// and callback already belong to the new question.
void MessageBox::PositiveButton(const std::string& buttonText, OnButtonCalback callback) {
    if (!positiveButton_) return;
    SetText(positiveButton_->FindDeep("Label"), buttonText);
    onPositive_ = std::move(callback);
    positiveButton_->SetActive(true);
}

void MessageBox::NegativeButton(const std::string& buttonText, OnButtonCalback callback) {
    if (!negativeButton_) return;
    SetText(negativeButton_->FindDeep("Label"), buttonText);
    onNegative_ = std::move(callback);
    negativeButton_->SetActive(true);
}

// The old callback stays stored behind the hidden button until the next PositiveButton call
// replaces it.
void MessageBox::HidePositiveButton() {
    if (positiveButton_) positiveButton_->SetActive(false);
}

void MessageBox::HideNegativeButton() {
    if (negativeButton_) negativeButton_->SetActive(false);
}

// Makes both click handlers reachable by name, besides the direct connections made in Awake.
void MessageBox::Describe(Type<MessageBox>& type) {
    type.Method("OnPositiveClick", &MessageBox::OnPositiveClick)
        .Method("OnNegativeClick", &MessageBox::OnNegativeClick);
}

}  // namespace vashtel
