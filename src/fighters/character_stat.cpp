#include "fighters/character_stat.h"

#include "platform/core/log.h"
#include "platform/scene/object.h"

namespace vashtel {

std::string UICharacterStat::value() const {
    const Label* label = valueStat.Get(GetObject());
    return label ? label->Text() : std::string();
}

void UICharacterStat::value(const std::string& text) {
    if (Label* label = valueStat.Get(GetObject())) {
        label->SetText(text);
        return;
    }
    // A row without its text is a mistake in content, not a value to drop quietly.
    Log::Warning("UICharacterStat: {} has no value text at '{}'", GetObject().Path(), valueStat.Path());
}

void UICharacterStat::Describe(Type<UICharacterStat>& type) {
    using C = UICharacterStat;
    type.Property("valueStat", &C::ValueStatPath, &C::SetValueStatPath)
        .Property("value", static_cast<std::string (C::*)() const>(&C::value),
                  static_cast<void (C::*)(const std::string&)>(&C::value));
}

}  // namespace vashtel
