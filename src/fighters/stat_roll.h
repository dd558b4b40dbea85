#pragma once

#include "backend/models/shared_models.h"
#include "foundation/binding/control.h"
#include "platform/core/random.h"
#include "platform/core/task.h"

#include <string>
#include <vector>

namespace vashtel {

// The gains that one attribute point may bring to a stat of a tier; health gains come seven at a time.
struct StatGainRange {
    int min = 0, max = 0, mul = 1;
    static StatGainRange Of(Stat stat, int tier);
};

// The numbers of the roll's strip: thirty draws in the range, no two neighbours alike unless the
// range holds one value, then the gain less one and the gain, where the strip stops.
std::vector<int> StatRollStrip(const StatGainRange& range, int gain, RandomSource& random);

// The attribute-point screen: one point spent on one primary stat, the server draws the gain and
// the strip of numbers rolls to it. Closing is refused only while a roll is under way, and a failed
// roll returns the screen to its ready state.
class UIUpgradeStatsController : public BaseControlModel<LastUpgradeStatResult> {
public:
    bool IsFinished() const { return isFinished; }
    bool IsNotFinished() const { return !isFinished; }
    bool IsRullete() const { return isRullete; }
    bool IsNotRullete() const { return !isRullete; }
    bool CanClose() const { return isFinished || !isRullete; }
    std::string Instructions() const { return instructions; }
    std::string StatName() const;
    std::string Icon() const;
    std::string Tier() const;
    std::string Increment() const;
    std::string EndValue() const;
    // The number under the strip's window and the stat's displayed value as it counts up.
    std::string Rolling() const { return rolling_; }
    std::string StatValue() const { return statValue_; }
    // The background's colour by the size of the gain once the roll stops.
    Color Background() const { return background_; }

    Task<> PlaySlotRoll();
    void OnClose();

    void Raise() override;
    static void Describe(Type<UIUpgradeStatsController>& type);

    bool isFinished = false;
    bool isRullete = false;
    std::string instructions;
    float numberTime = 1.68f / 32;

protected:
    void OnEnable() override;

private:
    Stat stat() const { return static_cast<Stat>(LastUpgradeStatResult::stat); }
    int tierOf() const;

    std::string rolling_ = "-", statValue_;
    Color background_{0.29f, 0.23f, 0.5f, 1};
};

}  // namespace vashtel
