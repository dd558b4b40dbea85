#pragma once

#include "backend/models/shared_models.h"
#include "foundation/binding/control.h"

#include <string>

namespace vashtel {

// The house claim's answer, as the claim panel reads it.
using RewardToOpen = LastClaimDojoResult;

// The claim of the next house level: it claims at once, or first asks which fighter takes a chest,
// and then shows the currency received or hands over to the chest's opening.
class UIMainOpenReward : public BaseControlModel<RewardToOpen> {
public:
    int fighterIndex = -1;
    std::string Amount;
    std::string Icon;

    bool canOpen() const { return fighterIndex != -1; }
    // The fighter picked in the roster choice; a slot without a fighter takes no chest.
    void OnChangeFighterItem(ItemDataModel* item);
    Task<> OnOpen();
    void OnClose();

    void Raise() override;
    static void Describe(Type<UIMainOpenReward>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> Claim();
    Connection choice_;
};

}  // namespace vashtel
