#pragma once

#include "platform/scene/component.h"
#include "platform/ui/child_ref.h"
#include "platform/ui/label.h"

#include <string>

namespace vashtel {

// One stat row of a fighter sheet: a control's value key is bound to `value`, which the row writes
// into its value text (`valueStat`, a descendant named by its path), so every sheet shows its
// numbers the same way whichever panel feeds it.
class UICharacterStat final : public Component {
public:
    ChildRef<Label> valueStat;

    // What the row shows now; content only ever writes it.
    std::string value() const;
    void value(const std::string& text);

    static void Describe(Type<UICharacterStat>& type);

private:
    std::string ValueStatPath() const { return valueStat.Path(); }
    void SetValueStatPath(const std::string& path) { valueStat.SetPath(path); }
};

}  // namespace vashtel
