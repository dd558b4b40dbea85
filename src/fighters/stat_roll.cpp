/*
 * Spends one attribute point and shows the gain as a strip of rolling numbers. OnEnable takes the
 * stat's old value and clears the shared LastUpgradeStatResult; PlaySlotRoll then waits for the
 * cloud call and reads the outcome from that same record. On success it plays the strip, picks a
 * colour by the gain and counts the value up from the old one. Two flags guard the order:
 * isRullete blocks a second roll, and isFinished lets OnClose through, which passes the updated
 * fighter on.
 */
#include "fighters/stat_roll.h"

#include "backend/catalogs/catalogs.h"
#include "backend/gateway/cloud_functions.h"
#include "backend/startup/equipment_sync.h"
#include "backend/tables/statics.h"
#include "backend/tables/table_cache.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/navigation/show_behaviour.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"

#include <algorithm>

namespace vashtel {

namespace {
void Play(SoundType sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

// The background by the size of the gain: the tier colours from D to S.
Color GainColor(int index) {
    static const std::uint32_t kColors[] = {0x5F6688, 0x17806E, 0x2667C2, 0x6A31B5, 0xC4571B};
    // An index outside 0 to 4 takes the nearest end colour instead of reading past the table.
    return Color::FromHex(kColors[std::clamp(index, 0, 4)]);
}
}  // namespace

StatGainRange StatGainRange::Of(Stat stat, int tier) {
    const auto& ranges = CacheableData<Statics>::Instance().TierUpgradeRanges;
    StatGainRange range;
    // A table range of 2 to 4 becomes 14 to 28 for health once callers multiply by mul; min and
    // max themselves stay unmultiplied.
    range.mul = stat == Stat::HP ? 7 : 1;
    // Tiers count from 1. A tier outside the table leaves min and max at 0.
    if (tier >= 1 && tier <= static_cast<int>(ranges.size())) {
        range.min = ranges[tier - 1].min;
        range.max = ranges[tier - 1].max;
    }
    return range;
}

std::vector<int> StatRollStrip(const StatGainRange& range, int gain, RandomSource& random) {
    int low = range.min * range.mul, high = range.max * range.mul;
    std::vector<int> strip;
    for (int i = 0; i < 30; ++i) {
        int number = random.Range(low, high + 1);
        // With one value in the range a neighbour cannot differ, so it may repeat.
        while (low < high && !strip.empty() && number == strip.back()) number = random.Range(low, high + 1);
        strip.push_back(number);
    }
    strip.push_back(gain - 1);
    strip.push_back(gain);
    return strip;
}

int UIUpgradeStatsController::tierOf() const {
    int index = static_cast<int>(stat());
    // Zero stands for no tier: Tier() then returns an empty string and Raise() leaves the
    // instructions alone.
    return index >= 0 && index < 6 ? SelectedFighterData::Instance().Tiers[index] : 0;
}

std::string UIUpgradeStatsController::StatName() const {
    int index = static_cast<int>(stat());
    return index >= 0 && index < 6 ? Localization::Get("Stats_Info_" + std::string(EnumName(stat()))) : "";
}

std::string UIUpgradeStatsController::Icon() const {
    const auto& icons = CharacterManager::Instance().Data().stats;
    int index = static_cast<int>(stat());
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[index] : "";
}

std::string UIUpgradeStatsController::Tier() const {
    const auto& icons = CharacterManager::Instance().Data().tiersIcons;
    int index = tierOf() - 1;
    return index >= 0 && index < static_cast<int>(icons.size()) ? icons[index] : "";
}

std::string UIUpgradeStatsController::Increment() const {
    return std::to_string(LastUpgradeStatResult::Instance().value);
}

std::string UIUpgradeStatsController::EndValue() const {
    const auto& response = LastUpgradeStatResult::Instance();
    int index = static_cast<int>(stat());
    if (!response.fighter || index < 0 || index >= 6) return "";
    return std::to_string(response.fighter->Stats[index]);
}

void UIUpgradeStatsController::OnEnable() {
    isFinished = isRullete = false;
    rolling_ = "-";
    int index = static_cast<int>(stat());
    // PlaySlotRoll parses this text back to a number and counts up from it, so it must be the
    // value before the gain.
    statValue_ = index >= 0 && index < 6 ? std::to_string(SelectedFighterData::Instance().Stats[index]) : "";
    background_ = {0.29f, 0.23f, 0.5f, 1};
    // An earlier roll's result must be gone by now, because PlaySlotRoll takes hasData as the sign
    // that the point was spent.
    LastUpgradeStatResult::Clear();
    BaseControlModel<LastUpgradeStatResult>::OnEnable();
}

void UIUpgradeStatsController::Raise() {
    // Once a result is in, the text is no longer rebuilt, so it keeps the range that the roll was
    // started with.
    if (!LastUpgradeStatResult::Instance().hasData && tierOf() >= 1 && tierOf() <= 5) {
        StatGainRange range = StatGainRange::Of(stat(), tierOf());
        instructions = FormatText(Localization::Get("UI_UpgradeStatsInfo"), "<color=#7571C0>" + StatName() + "</color>",
                                  "<color=#7571C0>" + std::string(EnumName(static_cast<Tiers>(tierOf()))) + "</color>",
                                  range.min * range.mul, range.max * range.mul);
    }
    BaseControlModel<LastUpgradeStatResult>::Raise();
}

Task<> UIUpgradeStatsController::PlaySlotRoll() {
    // A second press while a roll runs would spend a second point.
    if (isRullete) co_return;
    // The controller can be destroyed during a wait, so self is tested before members are touched
    // again.
    Handle<UIUpgradeStatsController> self(this);
    Play(SoundType::ButtonClick);
    isRullete = true;
    Raise();
    Stat chosen = stat();
    try {
        co_await CloudFunctionsBehaviour::CheckDataToSend();
        co_await CloudFunctions::UpgradeStat(SelectedFighterData::Instance().Idx, chosen);
    } catch (const std::exception& failure) {
        // The failure is only logged; hasData below decides whether the roll goes on.
        Log::Info("The stat roll failed: {}", failure.what());
    }
    if (!self) co_return;
    const auto& response = LastUpgradeStatResult::Instance();
    if (!response.hasData) {
        // The point was not spent; the screen may be closed or tried again.
        isRullete = false;
        Raise();
        co_return;
    }
    int gain = response.value;
    StatGainRange range = StatGainRange::Of(chosen, tierOf());
    std::vector<int> strip = StatRollStrip(range, gain, Random::Shared());
    Play(SoundType::Roulette);
    for (std::size_t i = 0; i < strip.size(); ++i) {
        rolling_ = std::to_string(strip[i]);
        BaseControlModel<LastUpgradeStatResult>::Raise();
        // The strip slows down towards its end, as a wheel does.
        double slow = 1.0 + 3.0 * static_cast<double>(i * i) / static_cast<double>(strip.size() * strip.size());
        // With 32 entries slow grows from 1 at i = 0 to 1.75 at i = 16 and about 3.8 at i = 31.
        co_await Wait(numberTime * slow);
        if (!self) co_return;
    }
    Play(SoundType::ClickLootbox);
    // isRullete stays true, so closing is allowed from here on but another roll needs OnEnable to
    // reset the flags.
    isFinished = true;
    // A health gain of 21 gives 21 / 7 - 1 = 2, the same colour as a gain of 3 on another stat.
    background_ = GainColor(gain / range.mul - 1);
    Raise();
    int start = std::atoi(statValue_.c_str());
    for (int i = 1; i <= gain; ++i) {
        statValue_ = std::to_string(start + i);
        BaseControlModel<LastUpgradeStatResult>::Raise();
        // Dividing by mul makes a health gain of 21 take as long as a gain of 3: both add up to
        // 0.45.
        co_await Wait(0.15 / range.mul);
        if (!self) co_return;
    }
}

void UIUpgradeStatsController::OnClose() {
    if (!CanClose()) return;
    const auto& response = LastUpgradeStatResult::Instance();
    // The fighter with the new stats is handed on at closing; without a result there is nothing to
    // pass.
    if (response.hasData && response.fighter) CloudFunctions::UpdatePlayer(*response.fighter);
    Play(SoundType::ButtonBackClick);
    if (RootShowBehaviour* root = RootShowBehaviour::Instance()) root->Hide("Fighter.Details.UpgradeStats");
}

void UIUpgradeStatsController::Describe(Type<UIUpgradeStatsController>& type) {
    using C = UIUpgradeStatsController;
    type.Property("isFinished", &C::IsFinished)
        .Property("isNotFinished", &C::IsNotFinished)
        .Property("isRullete", &C::IsRullete)
        .Property("isNotRullete", &C::IsNotRullete)
        .Property("canClose", &C::CanClose)
        .Property("instructions", &C::Instructions)
        .Property("statName", &C::StatName)
        .Property("icon", &C::Icon)
        .Property("tier", &C::Tier)
        .Property("increment", &C::Increment)
        .Property("endValue", &C::EndValue)
        .Property("rolling", &C::Rolling)
        .Property("statValue", &C::StatValue)
        .Property("background", &C::Background)
        .Method("PlaySlotRoll", &C::PlaySlotRoll)
        .Method("OnClose", &C::OnClose);
}

}  // namespace vashtel
