/*
 * Walks the player through the level-up screens and supplies their texts, stats and rewards. The
 * steps read the last combat result, while the first one also reads the shared fighter for the
 * level before. From the common step the path goes to "LevelUp.Step3" when the rewards hold a
 * lootbox and straight to "LevelUp.Step4" when they do not; step 4 then leads back to
 * "MainScreen". The reward widget receives its rewards as JSON text through the value traits
 * defined here.
 */
#include "lobby/rewards/level_up_steps.h"

#include "figures/menu_figures.h"
#include "lobby/rewards/level_up_widgets.h"
#include "lobby/rewards/reward_effects.h"
#include "lobby/rewards/reward_names.h"
#include "platform/core/log.h"
#include "platform/device/localization.h"
#include "platform/scene/object.h"

namespace vashtel {
namespace {

// Each rarity frame's front has its card beside it.
std::string BackOf(const std::string& frame) {
    // The last "/front" is replaced and anything after it dropped: "frames/rare/front" becomes
    // "frames/rare/back". A path without it, such as the empty one of a missing reward, gives an
    // empty text.
    auto at = frame.rfind("/front");
    return at == std::string::npos ? "" : frame.substr(0, at) + "/back";
}

void Show(const std::string& path, bool stacked) {
    if (auto* root = RootShowBehaviour::Instance()) root->Show(path, stacked);
}

// The offset derives a neighbouring level from the one in the result: for a fighter now at level
// 7, 0 gives "7" and -1 gives "6". Without a fighter the text is empty.
std::string LevelText(const CombatResultResponse& result, int offset) {
    return result.fighter ? std::to_string(result.fighter->Level + offset) : "";
}

}  // namespace

bool LevelUpStepController::HasLootbox() { return FirstOf(Result().rewards, {RewardType::Lootbox}) != nullptr; }

// The third step is entered only for a lootbox, so a result without one skips it.
void LevelUpStepController::OnNextStep() { Show(HasLootbox() ? "LevelUp.Step3" : "LevelUp.Step4", false); }

CharacterData LevelUpStepController::characterData() const {
    return Result().fighter ? Result().fighter->CharacterData : CharacterData{};
}

void LevelUpStepController::Describe(Type<LevelUpStepController>& type) {
    type.Method("OnNextStep", &LevelUpStepController::OnNextStep)
        .Property("characterData", &LevelUpStepController::characterData);
}

std::string LevelUpStep1Controller::fighterName() const { return SharedFighter().Name.value_or(""); }
std::string LevelUpStep1Controller::FighterLevel() const { return LevelText(Result(), 0); }
// Here the old level comes from the shared fighter and the new one from the result, so the pair
// differs only while the shared fighter has not yet taken on the new level. Step 4 does not depend
// on that: it takes 1 off the level in the result.
std::string LevelUpStep1Controller::FighterPrevLevel() const { return std::to_string(SharedFighter().Level); }

void LevelUpStep1Controller::Start() { PlaySound(SoundType::LevelUp); }

void LevelUpStep1Controller::OnSkip() {
    // Without a level bar below this object there is nothing to skip and the call has no effect.
    if (auto* bar = GetObject().GetComponentInChildren<ProgressiveLevelController>()) bar->Skip();
}

void LevelUpStep1Controller::Describe(Type<LevelUpStep1Controller>& type) {
    using C = LevelUpStep1Controller;
    type.Property("fighterName", &C::fighterName)
        .Property("FighterLevel", &C::FighterLevel)
        .Property("FighterPrevLevel", &C::FighterPrevLevel)
        .Method("OnSkip", &C::OnSkip);
}

// Replaces the branch of the base step, which would find the same lootbox in the result and show
// this step again.
void LevelUpStep3Controller::OnNextStep() { Show("LevelUp.Step4", false); }

std::string LevelUpStep4Controller::FighterName() const {
    return Result().fighter ? Result().fighter->Name.value_or("") : "";
}
std::string LevelUpStep4Controller::FighterLevel() const { return LevelText(Result(), 0); }
std::string LevelUpStep4Controller::FighterPrevLevel() const { return LevelText(Result(), -1); }

// True when the chest gave an item of one of these types. A repeated reward comes first and rules
// out every type, so the item views and the repeated amount do not show together.
bool LevelUpStep4Controller::ItemIs(std::initializer_list<RewardType> types) const {
    if (isRepeated() || !lootboxReward) return false;
    for (RewardType type : types)
        if (lootboxReward->type == type) return true;
    return false;
}

std::string LevelUpStep4Controller::skillName() const {
    // The item id completes the localization key: an id "Dash" looks up "Skill_Dash" here and
    // "Skill_Dash_Desc" for the description.
    return isSkill() ? Localization::Get("Skill_" + lootboxReward->id.value_or("")) : "";
}

std::string LevelUpStep4Controller::skillDesc() const {
    return isSkill() ? Localization::Get("Skill_" + lootboxReward->id.value_or("") + "_Desc") : "";
}

// The first flag that is set wins, in the order coins, metals, prisms. Without one, the amount of
// the item is shown only above 1: three pieces read "+3", a single one shows no text.
std::string LevelUpStep4Controller::repeatedAmount() const {
    if (isCoins) return "+" + coins;
    if (isMetals) return "+" + metals;
    if (isPrisms) return "+" + prisms;
    if (lootboxReward && lootboxReward->amount > 1) return "+" + std::to_string(lootboxReward->amount);
    return "";
}

void LevelUpStep4Controller::OnNextStep() {
    if (auto* root = RootShowBehaviour::Instance()) {
        // The earlier screens are cleared before the main screen is shown, so the finished steps
        // do not stay beneath it.
        root->Clear("MainScreen");
        root->Show("MainScreen", true);
    }
}

// Resets every figure, fills them from the result and only then calls the base Raise, so bindings
// do not see a half-filled state. An exception is logged and the raise still happens, with the
// values read up to that point and the defaults for the rest.
void LevelUpStep4Controller::Raise() {
    // Every figure comes from the answer being shown: a later level-up in the same lobby would
    // otherwise show the gems or the chest item of an earlier one.
    isMetals = isPrisms = isCoins = false;
    attributePoints = hardCoins = coins = metals = prisms = "0";
    lootboxReward.reset();
    try {
        const auto& result = Result();
        if (result.rewards) {
            for (const Reward& reward : *result.rewards) {
                // Amounts are set, not added: of two gem lines with 5 and 10, the second leaves
                // "10".
                if (reward.type == RewardType::Gems) hardCoins = std::to_string(reward.amount);
                if (reward.type == RewardType::AttributePoints) attributePoints = std::to_string(reward.amount);
            }
        }
        // A chest with a single RepeatedCoins line of 50 sets coins to "50" and isCoins to true
        // and leaves lootboxReward empty, so repeatedAmount gives "+50".
        if (result.lootbox) {
            bool taken = false;
            for (const Reward& reward : *result.lootbox) {
                switch (reward.type) {
                    case RewardType::RepeatedMetals:
                        metals = std::to_string(reward.amount);
                        isMetals = true;
                        break;
                    case RewardType::RepeatedPrisms:
                        prisms = std::to_string(reward.amount);
                        isPrisms = true;
                        break;
                    case RewardType::RepeatedCoins:
                        coins = std::to_string(reward.amount);
                        isCoins = true;
                        break;
                    default:
                        // The item that the opening showed, not a bonus line after it.
                        if (!taken) lootboxReward = reward;
                        taken = true;
                }
            }
        }
    } catch (const std::exception& error) {
        Log::Error("ERROR EN MOSTRAR RECOMPENSAS {}", error.what());
    }
    LevelUpStepController::Raise();
}

void LevelUpStep4Controller::Describe(Type<LevelUpStep4Controller>& type) {
    using C = LevelUpStep4Controller;
    type.Property("FighterName", &C::FighterName)
        .Property("FighterLevel", &C::FighterLevel)
        .Property("FighterPrevLevel", &C::FighterPrevLevel)
        .Property("attributePoints", &C::attributePoints)
        .Property("hardCoins", &C::hardCoins)
        .Property("coins", &C::coins)
        .Property("metals", &C::metals)
        .Property("prisms", &C::prisms)
        .Property("isCoins", &C::isCoins)
        .Property("isMetals", &C::isMetals)
        .Property("isPrisms", &C::isPrisms)
        .Property("isRepeated", &C::isRepeated)
        .Property("isWeapon", &C::isWeapon)
        .Property("isSpirit", &C::isSpirit)
        .Property("isSkill", &C::isSkill)
        .Property("skillName", &C::skillName)
        .Property("skillDesc", &C::skillDesc)
        .Property("lootboxReward", &C::lootboxReward)
        .Property("hasItem", &C::hasItem)
        .Property("repeatedAmount", &C::repeatedAmount);
}

// A missing reward is written as an empty text, which Parse reads back as no reward, so the two
// must keep to the same convention.
Value ValueTraits<std::optional<Reward>>::To(const std::optional<Reward>& reward) {
    return reward ? ToJson(*reward).dump() : std::string();
}

bool ValueTraits<std::optional<Reward>>::From(const Value& value, std::optional<Reward>& out) {
    const auto* text = std::get_if<std::string>(&value);
    // A value that holds anything but a string is refused and leaves out as it was.
    return text && Parse(*text, out);
}

// Empty text is a valid answer that clears the reward, while malformed text returns false and
// keeps the old one.
bool ValueTraits<std::optional<Reward>>::Parse(std::string_view text, std::optional<Reward>& out) {
    if (text.empty()) {
        out.reset();
        return true;
    }
    // The last argument turns parse exceptions off. Bad text then yields a discarded value, which
    // is not an object and so falls to the next test together with arrays and plain numbers.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return false;
    // Read into a local first, so out changes only once the conversion has finished without
    // throwing.
    Reward reward;
    FromJson(json, reward);
    out = std::move(reward);
    return true;
}

std::string UILevelUpRewardController::iconReward1() const { return reward1 ? ItemIcon(*reward1) : ""; }
std::string UILevelUpRewardController::iconReward2() const { return reward2 ? ItemIcon(*reward2) : ""; }
std::string UILevelUpRewardController::frameReward1() const { return reward1 ? ItemFrame(*reward1) : ""; }
std::string UILevelUpRewardController::frameReward2() const { return reward2 ? ItemFrame(*reward2) : ""; }

// Derived from the frame, so without a reward the back is empty as well.
std::string UILevelUpRewardController::backReward1() const { return BackOf(frameReward1()); }
std::string UILevelUpRewardController::backReward2() const { return BackOf(frameReward2()); }

void UILevelUpRewardController::Describe(Type<UILevelUpRewardController>& type) {
    using C = UILevelUpRewardController;
    type.Property("reward1", &C::Reward1, &C::SetReward1)
        .Property("reward2", &C::Reward2, &C::SetReward2)
        .Property("isActiveReward1", &C::isActiveReward1)
        .Property("isActiveReward2", &C::isActiveReward2)
        .Property("iconReward1", &C::iconReward1)
        .Property("iconReward2", &C::iconReward2)
        .Property("frameReward1", &C::frameReward1)
        .Property("frameReward2", &C::frameReward2)
        .Property("backReward1", &C::backReward1)
        .Property("backReward2", &C::backReward2)
        .Property("hasFrameReward1", &C::hasFrameReward1)
        .Property("hasFrameReward2", &C::hasFrameReward2);
}

// Gives an empty text when there is no fighter in the result or its stat list is too short for the
// index, so a missing stat shows blank and not as zero.
std::string UILevelUpStatsController::Stat(int index) const {
    const auto& result = LastCombatResult::Instance();
    if (!result.fighter || index < 0 || index >= static_cast<int>(result.fighter->Stats.size())) return "";
    return std::to_string(result.fighter->Stats[static_cast<std::size_t>(index)]);
}

void UILevelUpStatsController::Describe(Type<UILevelUpStatsController>& type) {
    using C = UILevelUpStatsController;
    // The names are tied to positions in the fighter's Stats, from 0 for hpValue to 13 for
    // iniValue. If the order of that list changes, these indices must change with it, or a label
    // shows another stat's number.
    type.Property("hpValue", &C::StatAt<0>)
        .Property("srtValue", &C::StatAt<1>)
        .Property("touValue", &C::StatAt<2>)
        .Property("agiValue", &C::StatAt<3>)
        .Property("accValue", &C::StatAt<4>)
        .Property("speValue", &C::StatAt<5>)
        .Property("mhtValue", &C::StatAt<6>)
        .Property("couValue", &C::StatAt<7>)
        .Property("antValue", &C::StatAt<8>)
        .Property("grpValue", &C::StatAt<9>)
        .Property("powValue", &C::StatAt<10>)
        .Property("indValue", &C::StatAt<11>)
        .Property("mitValue", &C::StatAt<12>)
        .Property("iniValue", &C::StatAt<13>);
}

// No step counts as active while there is no root to ask.
bool UIStepTrackController::Active(const std::string& path) {
    auto* root = RootShowBehaviour::Instance();
    return root && root->IsActive(path);
}

void UIStepTrackController::Describe(Type<UIStepTrackController>& type) {
    using C = UIStepTrackController;
    type.Property("IsStep1", &C::IsStep1).Property("IsStep3", &C::IsStep3).Property("IsStep4", &C::IsStep4);
}

}  // namespace vashtel
