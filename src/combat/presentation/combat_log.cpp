/*
 * Turns each event of the fight into one marked-up line and appends it to a list that the log
 * popup reads by position. An event's kind selects a text key, whose name its {0} takes and which
 * colour its {1} takes; the translated pattern is then filled with both. Kinds without a key still
 * add an empty line, and a missing or malformed translation falls back to raw text, so one call
 * adds one line in each of these cases.
 */
#include "combat/presentation/combat_log.h"

#include "combat/presentation/combat_visualizer.h"
#include "platform/core/log.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vashtel {

namespace {

// Whether {0} of a kind names the receiver rather than the executor.
bool NamesReceiver(ActionTypeHighlight kind) {
    return kind == ActionTypeHighlight::MissHit || kind == ActionTypeHighlight::Damage ||
           kind == ActionTypeHighlight::DamageCritic || kind == ActionTypeHighlight::BlockedHit;
}

}  // namespace

// The log belongs to the visualizer, so the pointer must not be kept beyond that visualizer's
// life.
LogSingleton* LogSingleton::Instance() {
    CombatVisualizer* visualizer = CombatVisualizer::Instance();
    return visualizer ? &visualizer->Log() : nullptr;
}

std::string LogSingleton::Colored(Color color, const std::string& text) {
    // Clamping first keeps each channel at two hex digits: 0.25 gives 63.75, rounds to 64 and
    // prints 40, while 1.5 prints FF.
    auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", channel(color.r), channel(color.g),
                       channel(color.b), channel(color.a), text);
}

const char* LogSingleton::KeyOf(ActionTypeHighlight kind) {
    switch (kind) {
        case ActionTypeHighlight::MissHit: return "Combat_Log_Dodge";
        case ActionTypeHighlight::DisarmamentSuccess: return "Combat_Log_Disarm";
        case ActionTypeHighlight::TakeNewWeapon: return "Combat_Log_New_Weapon";
        case ActionTypeHighlight::ConsecutiveHit: return "Combat_Log_Multihit";
        case ActionTypeHighlight::Damage: return "Combat_Log_Attack";
        case ActionTypeHighlight::DamageCritic: return "Combat_Log_Critic";
        case ActionTypeHighlight::BrokenWeapon: return "Combat_Log_Broken";
        case ActionTypeHighlight::CounterAttack: return "Combat_Log_Counter";
        case ActionTypeHighlight::EarlyHit: return "Combat_Log_Early";
        case ActionTypeHighlight::BlockedHit: return "Combat_Log_Block";
        case ActionTypeHighlight::Death: return "Combat_Log_Victory";
        case ActionTypeHighlight::SpiritualAttack: return "Combat_Log_Spirit";
        case ActionTypeHighlight::Skill: return "Combat_Log_Ability";
        case ActionTypeHighlight::Heal: return "Combat_Log_Heal";
        // Empty rather than null, because FillAction reads the first character to tell whether the
        // kind has a key.
        default: return "";
    }
}

void LogSingleton::FillAction(const ActionContext& context) {
    // Without a callback the line counts as the left fighter's.
    const bool playerTurn = !isChar1Attacking || isChar1Attacking();
    const char* key = KeyOf(context.ActionType);
    if (!*key) {
        // The popup steps over lines with empty text but still counts them, so its position stays
        // in step with the list.
        lines_.push_back({"", playerTurn});
        return;
    }
    const std::string& who = NamesReceiver(context.ActionType) ? context.Receiver : context.Executor;
    // An id that is neither fighter's (or none) names the second fighter.
    std::string name =
        !who.empty() && who == char1Id ? Colored(MyPlayerColorText, char1Name) : Colored(EnemyColorText, char2Name);
    const Color* color = nullptr;
    switch (context.ActionType) {
        case ActionTypeHighlight::Damage: color = &DamageColorText; break;
        case ActionTypeHighlight::DamageCritic: color = &CriticalColorText; break;
        case ActionTypeHighlight::Heal: color = &HealColorText; break;
        case ActionTypeHighlight::TakeNewWeapon: color = &NewWeaponColorText; break;
        case ActionTypeHighlight::Skill: color = &SkillColorText; break;
        default: break;
    }
    // Kinds without a colour drop their additional message: {1} in their pattern becomes empty.
    std::string extra = color ? Colored(*color, context.AdditionalMessage) : std::string();
    std::string format = translate ? translate(key) : std::string();
    if (format.empty()) {
        if (translate) Log::Warning("[ZVQ] Falta el texto de {}", key);
        // The key has no braces, so formatting returns it unchanged and it shows in the log
        // itself.
        format = key;
    }
    std::string text;
    try {
        fmt::dynamic_format_arg_store<fmt::format_context> args;
        args.push_back(name);
        args.push_back(extra);
        text = fmt::vformat(format, args);
    } catch (const fmt::format_error&) {
        // A pattern with a stray brace, or one asking for {2}, throws; the line then shows the
        // pattern unfilled instead of ending the playback.
        text = format;
    }
    lines_.push_back({"- " + text, playerTurn});
}

void LogSingleton::LogActionTypeHighlight(ActionTypeHighlight kind) {
    // By the kind's number; the kinds without a name here trace as unknown.
    static constexpr const char* kNames[] = {
        nullptr,          "WhoAttack",  nullptr,        nullptr,          "DisarmamentSuccess", "TakeNewWeapon",
        "ConsecutiveHit", "Damage",     "DamageCritic", "BrokenWeapon",   "CounterAttack",      "CounterAttackCritic",
        "EarlyHit",       "BlockedHit", "Death",        "SpiritualAttack"};
    const auto index = static_cast<std::size_t>(kind);
    // The bound matters: the table has 16 entries, so Skill (16) and Heal (17) lie past its end
    // and trace as unknown.
    const char* name = index < std::size(kNames) ? kNames[index] : nullptr;
    Log::Debug("[ZVQ] {}", name ? name : "Unknown ActionTypeHighlight");
}

}  // namespace vashtel
