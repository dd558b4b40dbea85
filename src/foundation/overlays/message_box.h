#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"

#include <functional>
#include <string>

namespace vashtel {

class CanvasGroup;

// The app's modal question: a title, a body and one or two buttons, opened by anyone through the
// static operations with localisation keys (or ready texts in the raw forms). It finds its parts
// by name below its object: "Title", "Body", "Positive" and "Negative", each button with a
// "Label". It draws above every other overlay.
class MessageBox : public Component {
public:
    using OnButtonCalback = std::function<void()>;

    static MessageBox* Instance() { return instance_.Get(); }

    static void ShowAccept(const std::string& titleKey, const std::string& bodyKey, const std::string& buttonKey,
                           OnButtonCalback callback = {});
    static void ShowCancel(const std::string& titleKey, const std::string& bodyKey, const std::string& buttonKey,
                           OnButtonCalback callback = {});
    static void ShowRaw(const std::string& titleText, const std::string& bodyText, const std::string& buttonText,
                        OnButtonCalback callback = {});
    static void ShowAcceptCancel(const std::string& titleKey, const std::string& bodyKey,
                                 const std::string& positiveButtonKey, OnButtonCalback positiveCallback,
                                 const std::string& negativeButtonKey, OnButtonCalback negativeCallback);
    static void ShowAcceptCancelBodyRaw(const std::string& titleKey, const std::string& bodyRaw,
                                        const std::string& positiveButtonKey, OnButtonCalback positiveCallback,
                                        const std::string& negativeButtonKey, OnButtonCalback negativeCallback);

    void OnPositiveClick();
    void OnNegativeClick();

    bool IsShown() const;
    std::string Title() const;
    std::string Body() const;
    static void Describe(Type<MessageBox>& type);

protected:
    void Awake() override;

private:
    // A static operation without a registered box has nobody to ask: it says so in the log.
    static MessageBox* Box();
    void Open();
    void Close();
    void TitleAndBody(const std::string& titleText, const std::string& bodyText);
    void PositiveButton(const std::string& buttonText, OnButtonCalback callback);
    void NegativeButton(const std::string& buttonText, OnButtonCalback callback);
    void HidePositiveButton();
    void HideNegativeButton();

    static inline Handle<MessageBox> instance_;

    Handle<CanvasGroup> canvasGroup_;
    Object* title_ = nullptr;
    Object* body_ = nullptr;
    Object* positiveButton_ = nullptr;
    Object* negativeButton_ = nullptr;
    OnButtonCalback onPositive_;
    OnButtonCalback onNegative_;
    Connections clicks_;
};

}  // namespace vashtel
