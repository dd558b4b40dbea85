#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vashtel {

// The kind of one line of the combat log.
enum class ActionTypeHighlight : int {
    None = 0,
    WhoAttack,
    AccuracyHitSuccess,
    MissHit,
    DisarmamentSuccess,
    TakeNewWeapon,
    ConsecutiveHit,
    Damage,
    DamageCritic,
    BrokenWeapon,
    CounterAttack,
    CounterAttackCritic,
    EarlyHit,
    BlockedHit,
    Death,
    SpiritualAttack,
    Skill,
    Heal
};

// One event of the fight as a writer describes it.
struct ActionContext {
    ActionTypeHighlight ActionType = ActionTypeHighlight::None;
    std::string Executor;
    std::string Receiver;
    std::string AdditionalMessage;
};

// The running log of a fight: one short line per event, with the fighters' names in their side's
// colour and the extra text in the colour of its kind.
class LogSingleton {
public:
    struct Line {
        std::string text;
        // Whether the left fighter attacked when the line was written.
        bool playerTurn = true;
    };

    // Names and side of the two fighters, and the translation of a text key.
    std::string char1Id, char1Name, char2Name;
    std::function<std::string(const std::string& key)> translate;
    std::function<bool()> isChar1Attacking;

    void FillAction(const ActionContext& context);
    const std::vector<Line>& Lines() const { return lines_; }

    // The text key of a kind, or empty for the kinds that nothing writes.
    static const char* KeyOf(ActionTypeHighlight kind);
    // Writes a kind's name to the developer log, for tracing what the stage writes.
    static void LogActionTypeHighlight(ActionTypeHighlight kind);

private:
    std::vector<Line> lines_;
};

}  // namespace vashtel
