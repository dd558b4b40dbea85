/*
 * Claims the next house level and leads the player to the screen that fits the reward. Enabling
 * the panel starts Claim, which asks the backend at once or opens the fighter choice first; the
 * answer lands in the shared RewardToOpen, and Raise reads it to pick a screen. When a choice is
 * needed, the roster's selection sets fighterIndex, and OnOpen sends the claim with it.
 */
#include "lobby/house/house_claim.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/models/table_lookups.h"
#include "foundation/navigation/show_behaviour.h"
#include "lobby/panels/roster.h"
#include "lobby/rewards/reward_effects.h"
#include "lobby/rewards/reward_names.h"
#include "platform/scene/object.h"

namespace vashtel {
namespace {

void Show(const std::string& path) {
    if (auto* root = RootShowBehaviour::Instance()) root->Show(path, false);
}

struct Screen {
    RewardType type;
    const char* path;
};
// The order is a priority: Raise takes the first entry whose type is among the rewards, wherever
// that reward stands in the answer.
constexpr Screen kScreens[] = {{RewardType::Coins, "OpenReward.CoinsReward"},
                               {RewardType::Gems, "OpenReward.GemsReward"},
                               {RewardType::Metals, "OpenReward.MetalsReward"},
                               {RewardType::Prisms, "OpenReward.PrismsReward"}};

}  // namespace

void UIMainOpenReward::OnEnable() {
    // The choice is the roster's selection of the house's fighters; each claim starts with none
    // picked, as the open button does.
    if (auto* list = GetObject().GetComponentInChildren<BaseListControlModel<CurrentFighterData>>(true)) {
        // The roster may signal after this panel is gone, so the callback goes through a handle.
        Handle<UIMainOpenReward> self(this);
        choice_ = list->onValueChange.Connect([self](ItemDataModel* item) {
            if (auto* alive = self.Get()) alive->OnChangeFighterItem(item);
        });
        list->SelectItem(nullptr, false);
    }
    StartRoutine(Claim());
}

void UIMainOpenReward::OnDisable() {
    choice_.Disconnect();
    BaseControlModel<RewardToOpen>::OnDisable();
}

Task<> UIMainOpenReward::Claim() {
    // No fighter is chosen yet, so canOpen stays false until a valid pick.
    fighterIndex = -1;
    auto& answer = RewardToOpen::Instance();
    // The previous claim is not shown again.
    if (answer.rewards) answer.rewards->clear();
    // The reward of the level after the last claimed one decides the path: with level 4 claimed,
    // level 5 is looked up.
    auto next = DojoLevelUpRewards::GetLevel(SharedDojo().ClaimedLevel + 1);
    if (next.RewardType != static_cast<int>(RewardType::Lootbox)) {
        co_await CloudFunctions::ClaimDojo(0);
    } else if (FighterData::fighters.size() > 1) {
        // With several fighters nothing is claimed here; the claim waits for OnOpen. A single
        // fighter takes the chest without being asked, and with none no claim is sent.
        Show("OpenReward.SelectFighter");
    } else if (!FighterData::fighters.empty()) {
        co_await CloudFunctions::ClaimDojo(FighterData::fighters.front()->Idx);
    }
    // The base is enabled last, after any claim made above has been answered, rather than from
    // OnEnable itself.
    BaseControlModel<RewardToOpen>::OnEnable();
}

void UIMainOpenReward::Raise() {
    const auto& answer = RewardToOpen::Instance();
    if (answer.rewards && !answer.rewards->empty()) {
        const Reward& first = answer.rewards->front();
        Amount = std::to_string(first.amount);
        const Screen* chosen = nullptr;
        const Reward* shown = nullptr;
        for (const Screen& screen : kScreens) {
            // The search goes screen by screen, not reward by reward: if the answer lists gems
            // before coins, the coins screen still opens.
            shown = FirstOf(answer.rewards, {screen.type});
            if (shown) {
                chosen = &screen;
                break;
            }
        }
        if (chosen) {
            // The screen of a currency tells its own amount, not that of another reward before it.
            Amount = RewardsAmountText(shown->type, shown->amount);
            Icon = RewardTypeIcon(shown->type);
            Show(chosen->path);
            PlaySound(SoundType::LevelUp);
        } else if (FirstOf(answer.rewards, {RewardType::Lootbox})) {
            // Reached only when none of the listed currencies is among the rewards.
            Show("OpenReward.OpenLootbox");
        }
    }
    BaseControlModel<RewardToOpen>::Raise();
}

void UIMainOpenReward::OnChangeFighterItem(ItemDataModel* item) {
    // A slot with no fighter in it would send the chest to nobody.
    fighterIndex = -1;
    // Slot and id must both match a current fighter, so a cell whose slot now holds someone else
    // does not count.
    if (auto* cell = dynamic_cast<UIRosterDataModel*>(item)) {
        for (const auto& fighter : FighterData::fighters)
            if (fighter && fighter->Idx == cell->slot && fighter->Id.value_or("") == cell->id)
                fighterIndex = cell->slot;
    }
    // Claim emptied the rewards before the choice opened, so while the player picks, this
    // refreshes the bindings without opening a reward screen.
    Raise();
}

Task<> UIMainOpenReward::OnOpen() {
    if (!canOpen()) co_return;
    // The chest opens only after a successful claim; on failure the choice stays as it was.
    if (co_await CloudFunctions::ClaimDojo(fighterIndex)) Show("OpenReward.OpenLootbox");
}

void UIMainOpenReward::OnClose() {
    if (auto* root = RootShowBehaviour::Instance()) root->Hide("OpenReward");
}

void UIMainOpenReward::Describe(Type<UIMainOpenReward>& type) {
    using C = UIMainOpenReward;
    type.Property("Amount", &C::Amount)
        .Property("Icon", &C::Icon)
        .Property("canOpen", &C::canOpen)
        .Method("OnOpen", &C::OnOpen)
        .Method("OnClose", &C::OnClose);
}

}  // namespace vashtel
