#include "lobby/house/house_claim.h"

#include "backend/gateway/cloud_functions.h"
#include "backend/models/table_lookups.h"
#include "foundation/navigation/show_behaviour.h"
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
constexpr Screen kScreens[] = {{RewardType::Coins, "OpenReward.CoinsReward"},
                               {RewardType::Gems, "OpenReward.GemsReward"},
                               {RewardType::Metals, "OpenReward.MetalsReward"},
                               {RewardType::Prisms, "OpenReward.PrismsReward"}};

}  // namespace

void UIMainOpenReward::OnEnable() { StartRoutine(Claim()); }

Task<> UIMainOpenReward::Claim() {
    fighterIndex = -1;
    auto& answer = RewardToOpen::Instance();
    // The previous claim is not shown again.
    if (answer.rewards) answer.rewards->clear();
    auto next = DojoLevelUpRewards::GetLevel(SharedDojo().ClaimedLevel + 1);
    if (next.RewardType != static_cast<int>(RewardType::Lootbox)) {
        co_await CloudFunctions::ClaimDojo(0);
    } else if (FighterData::fighters.size() > 1) {
        Show("OpenReward.SelectFighter");
    } else if (!FighterData::fighters.empty()) {
        co_await CloudFunctions::ClaimDojo(FighterData::fighters.front()->Idx);
    }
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
            Show("OpenReward.OpenLootbox");
        }
    }
    BaseControlModel<RewardToOpen>::Raise();
}

void UIMainOpenReward::OnChangeFighterItem(ItemDataModel* item) {
    if (auto* row = dynamic_cast<UIRewardFighterDataModel*>(item)) fighterIndex = row->slot;
    Raise();
}

Task<> UIMainOpenReward::OnOpen() {
    if (!canOpen()) co_return;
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

void UIRewardFighterListController::OnEnable() {
    if (auto* panel = GetObject().GetComponentInParent<UIMainOpenReward>()) {
        Handle<UIMainOpenReward> owner(panel);
        toPanel_ = onValueChange.Connect([owner](ItemDataModel* item) {
            if (auto* alive = owner.Get()) alive->OnChangeFighterItem(item);
        });
    }
    BaseListControlModel<CurrentFighterData>::OnEnable();
}

void UIRewardFighterListController::OnDisable() {
    BaseListControlModel<CurrentFighterData>::OnDisable();
    toPanel_.Disconnect();
}

void UIRewardFighterListController::RefreshItems() {
    // Rows outlive a shorter list, since cells that are put away still point at them.
    count_ = FighterData::fighters.size();
    if (items_.size() < count_) items_.resize(count_);
    for (std::size_t i = 0; i < count_; ++i) {
        if (!items_[i]) items_[i] = std::make_unique<UIRewardFighterDataModel>();
        const FighterData& fighter = *FighterData::fighters[i];
        items_[i]->slot = fighter.Idx;
        items_[i]->name = fighter.Name.value_or("");
        items_[i]->level = fighter.Level;
    }
}

std::vector<IDataModel*> UIRewardFighterListController::GetEnumerator() {
    std::vector<IDataModel*> all;
    all.reserve(count_);
    for (std::size_t i = 0; i < count_; ++i) all.push_back(items_[i].get());
    return all;
}

void UIRewardFighterItemController::Describe(Type<UIRewardFighterItemController>& type) {
    using C = UIRewardFighterItemController;
    DescribeItem(type);
    type.Property("Name", &C::Name).Property("Level", &C::Level).Property("Selected", &C::Selected);
}

}  // namespace vashtel
