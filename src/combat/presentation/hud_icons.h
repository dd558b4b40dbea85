#pragma once

#include "combat/presentation/stage_fighter.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

namespace vashtel {

class Image;
class Label;

// The weapon slots of a fighter's HUD: one picture per slot, "Slot1" to "Slot3" below the object,
// each showing whether its weapon is in hand, spent or still to draw, with the weapon's icon in its
// "Icon" child.
class UIWeaponsStates : public Component {
public:
    std::string used = "ui/button/disabled/small";
    std::string notUsed = "ui/cell/row";
    std::string current = "ui/cell/row-selected";

    void HideIcons();
    void InitializeWeapons(int count);
    void SwitchState(int slot, UIWeaponsStatesEnum state);
    // The weapon pictured in a slot, or none.
    void SetIcon(int slot, const std::string& sprite);
    int SlotCount();
    // The picture a slot shows now, for checks.
    std::string SlotSprite(int slot);
    bool IsSlotShown(int slot);

    static void Describe(Type<UIWeaponsStates>& type);

private:
    std::vector<Object*>& Slots();
    std::vector<Object*> slots_;
    bool gathered_ = false;
};

// The spirit's strikes left on a fighter's HUD: its picture, greyed once spent, and the count
// ("Count" below the object, the picture on the object's "Image").
class UISpiritCombat : public Component {
public:
    Color colorUsed{0.45f, 0.42f, 0.55f, 1};
    int numAttacks = 0;

    void InitializeSpirit(int attacks, const std::string& icon);
    void UpdateNumAttacks(int value);
    std::string Text();

    static void Describe(Type<UISpiritCombat>& type);

protected:
    void Awake() override;

private:
    Image* Picture();
    Label* Count();
};

// A skill's icon on a fighter's HUD, the picture of its "Image" child; hidden until a skill is
// given.
class UISkillCombat : public Component {
public:
    std::string skillImage = "Image";

    // Shows the icon of a skill by its id; a skill without an icon leaves the place empty.
    void InitializeSkill(const std::string& skillId);
    // The icon shown now, for checks.
    std::string Icon();

    static void Describe(Type<UISkillCombat>& type);

protected:
    void Awake() override;

private:
    Image* Picture();
};

}  // namespace vashtel
