#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"

#include <string>

namespace vashtel {

// A text that views can localise, recolour and reset by name: it shows its term in the current
// language, again whenever the language changes, until a ready text replaces it.
class LocalizedText : public Component {
public:
    void ChangeTextColor(Color color);
    void LocalizeText(const std::string& termKey);
    void UpdateTextAndColor(const std::string& termKey, Color color);
    void ResetTextToDefault(const std::string& defaultText);

    const std::string& Term() const { return term_; }
    static void Describe(Type<LocalizedText>& type);

protected:
    void Awake() override;
    void OnDestroy() override { changed_.Disconnect(); }

private:
    void Show();

    std::string term_;
    bool localizing_ = false;
    Connection changed_;
};

// A slider that ticks when its value changes. It listens to the "onValueChanged" event of the
// slider on its object.
class SFXSlider : public Component {
public:
    static void Describe(Type<SFXSlider>&) {}

protected:
    void Start() override;

private:
    Connection changed_;
};

}  // namespace vashtel
