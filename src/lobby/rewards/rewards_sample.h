#pragma once

#include "foundation/binding/control.h"

namespace vashtel {

// The reward screens' lab: a fighter that has just risen a level with a chest, and a house that has
// just risen one, for pictures of the screens without a match. Each next chest is one rarity up.
class RewardsSample : public BaseControlModelNoDataModel {
public:
    int rarity = 0;
    // Fills the answer with a chest whose first item has the next rarity, and opens it.
    void OnNextChest();
    // Shows the house's level-up over the same answer.
    void OnHouseLevelUp();
    static void Describe(Type<RewardsSample>& type);

protected:
    void Awake() override;

private:
    void Fill();
};

}  // namespace vashtel
