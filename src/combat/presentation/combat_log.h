#pragma once

#include "platform/core/value.h"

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
// colour and the extra text in the colour of its kind. The playback writes every line here, whether
// or not the log is open; the log popup shows them.
class LogSingleton {
public:
    struct Line {
        std::string text;
        // Whether the left fighter attacked when the line was written.
        bool playerTurn = true;
    };

    // The log of the fight being played, or none.
    static LogSingleton* Instance();

    // Names and side of the two fighters, and the translation of a text key.
    std::string char1Id, char1Name, char2Name;
    std::function<std::string(const std::string& key)> translate;
    std::function<bool()> isChar1Attacking;

    // The colours of the names of each side, and of the extra text of the kinds that carry one.
    Color MyPlayerColorText = Color::FromHex(0x6FD3FF);
    Color EnemyColorText = Color::FromHex(0xFF7A6B);
    Color DamageColorText = Color::FromHex(0xFFFFFF);
    Color CriticalColorText = Color::FromHex(0xFFC83D);
    Color HealColorText = Color::FromHex(0x7CE07C);
    Color NewWeaponColorText = Color::FromHex(0xE8D9B0);
    Color SkillColorText = Color::FromHex(0xC59BFF);

    void FillAction(const ActionContext& context);
    const std::vector<Line>& Lines() const { return lines_; }

    // The text key of a kind, or empty for the kinds that nothing writes.
    static const char* KeyOf(ActionTypeHighlight kind);
    // Writes a kind's name to the developer log, for tracing what the stage writes.
    static void LogActionTypeHighlight(ActionTypeHighlight kind);
    // A text in a colour, as the log's lines mark it up: "<color=#RRGGBBAA>text</color>".
    static std::string Colored(Color color, const std::string& text);

private:
    std::vector<Line> lines_;
};

}  // namespace vashtel
