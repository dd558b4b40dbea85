/*
 * Turns the JSON text of a tutorial into a list of typed steps. Parse walks the "steps" list and
 * hands each entry to ReadStep, which offers it to TryRead for one step type after another until
 * the kind matches. Keys are checked against the type's own field list before its values are read,
 * so a misspelt field stops the load. Failures inside Parse leave it as a ContentError carrying
 * the source.
 */
#include "lobby/tutorial/tutor_sequence.h"

#include "platform/scene/content.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace vashtel {

namespace {

template <class T>
std::string_view KindName();
template <>
std::string_view KindName<ActivateObjetcStep>() {
    return "ActivateObjetcStep";
}
template <>
std::string_view KindName<AreaStep>() {
    return "AreaStep";
}
template <>
std::string_view KindName<ButtonStep>() {
    return "ButtonStep";
}
template <>
std::string_view KindName<NPCTextStep>() {
    return "NPCTextStep";
}
template <>
std::string_view KindName<TextStep>() {
    return "TextStep";
}
template <>
std::string_view KindName<WaitSignal>() {
    return "WaitSignal";
}
template <>
std::string_view KindName<WaitStep>() {
    return "WaitStep";
}

// Gathers the keys that T declares in Fields() and throws on the first key of the object outside
// that set. "kind" is put in by hand because no step type declares it.
template <class T>
void CheckKeys(const nlohmann::json& json, const std::string& where) {
    std::set<std::string, std::less<>> known{"kind"};
    ForEachField<T>([&](const auto& field) { known.insert(std::string(field.key)); });
    for (const auto& [key, value] : json.items())
        if (!known.contains(key)) throw std::runtime_error(fmt::format("{} has no field \"{}\"", where, key));
}

template <class T>
bool TryRead(const nlohmann::json& json, std::string_view kind, const std::string& where, TutorStep& out) {
    if (kind != KindName<T>()) return false;
    CheckKeys<T>(json, where);
    // The check above sees only the outer keys, so the nested rectangle gets its own pass. A
    // "rect" on a kind without that field has already been refused.
    if (auto rect = json.find("rect"); rect != json.end()) CheckKeys<TutorRect>(*rect, where + " rect");
    T step;
    try {
        FromJson(json, step);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(where + ": " + error.what());
    }
    out = std::move(step);
    return true;
}

TutorStep ReadStep(const nlohmann::json& json, const std::string& where) {
    if (!json.is_object() || !json.contains("kind") || !json["kind"].is_string())
        throw std::runtime_error(where + " needs a \"kind\"");
    const std::string kind = json["kind"];
    TutorStep step;
    // The chain stops at the first type whose name equals the kind; a type that doesn't match
    // returns false before touching the step.
    if (TryRead<ActivateObjetcStep>(json, kind, where, step) || TryRead<AreaStep>(json, kind, where, step) ||
        TryRead<ButtonStep>(json, kind, where, step) || TryRead<NPCTextStep>(json, kind, where, step) ||
        TryRead<TextStep>(json, kind, where, step) || TryRead<WaitSignal>(json, kind, where, step) ||
        TryRead<WaitStep>(json, kind, where, step))
        return step;
    throw std::runtime_error(where + " has an unknown kind \"" + kind + "\"");
}

}  // namespace

const BaseStep& StepBase(const TutorStep& step) {
    // The spelled-out return type matters: with a deduced one the lambda would return a copy, and
    // the caller would hold a reference to a dead temporary. The result is valid only as long as
    // the step itself.
    return std::visit([](const auto& s) -> const BaseStep& { return s; }, step);
}

std::string_view StepKind(const TutorStep& step) {
    return std::visit([](const auto& s) { return KindName<std::decay_t<decltype(s)>>(); }, step);
}

TutorSequence TutorSequence::Parse(std::string_view text, const std::string& source) {
    TutorSequence sequence;
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        const auto& steps = json.at("steps");
        if (!steps.is_array()) throw std::runtime_error("\"steps\" must be a list");
        // Steps are numbered from one in messages, so a fault in steps[2] is reported as "step 3".
        for (std::size_t i = 0; i < steps.size(); ++i)
            sequence.steps.push_back(ReadStep(steps[i], "step " + std::to_string(i + 1)));
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        throw ContentError(source, 0, error.what());
    }
    return sequence;
}

TutorSequence TutorSequence::Load(const std::string& id) {
    const std::string path = PathOf(id);
    return Parse(Content::ReadText(path), path);
}

}  // namespace vashtel
