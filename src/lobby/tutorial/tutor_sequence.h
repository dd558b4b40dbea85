#pragma once

#include "platform/core/record.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vashtel {

// A rectangle of a text panel in canvas units: an offset from its anchor and a size.
struct TutorRect {
    float x = 0, y = 0, width = 0, height = 0;
    static constexpr auto Fields() {
        return std::tuple{Field("x", &TutorRect::x), Field("y", &TutorRect::y), Field("width", &TutorRect::width),
                          Field("height", &TutorRect::height)};
    }
};

// What every step has: whether it plays at all, and the registered target it is about.
struct BaseStep {
    bool active = true;
    std::string target;
};

// Lets the target's button be pressed, or stops it from being pressed.
struct ActivateObjetcStep : BaseStep {
    bool activate = false;
    static constexpr auto Fields() {
        return std::tuple{Field("active", &BaseStep::active), Field("target", &BaseStep::target),
                          Field("activate", &ActivateObjetcStep::activate)};
    }
};

// Opens the hole over the target: one that lets presses through, or one that only shows the way.
struct AreaStep : BaseStep {
    bool goThrough = false;
    static constexpr auto Fields() {
        return std::tuple{Field("active", &BaseStep::active), Field("target", &BaseStep::target),
                          Field("goThrough", &AreaStep::goThrough)};
    }
};

// Points the hand at the target's button and waits until it is pressed.
struct ButtonStep : BaseStep {
    float handRotation = 45;
    static constexpr auto Fields() {
        return std::tuple{Field("active", &BaseStep::active), Field("target", &BaseStep::target),
                          Field("handRotation", &ButtonStep::handRotation)};
    }
};

// The mentor speaks from a panel at a fixed place on the screen.
struct NPCTextStep : BaseStep {
    TutorRect rect;
    bool waitClick = false;
    std::string localizationKey;
    static constexpr auto Fields() {
        return std::tuple{Field("active", &BaseStep::active), Field("target", &BaseStep::target),
                          Field("rect", &NPCTextStep::rect), Field("waitClick", &NPCTextStep::waitClick),
                          Field("localizationKey", &NPCTextStep::localizationKey)};
    }
};

// A speech bubble beside the target, on its left, or on its right when flipped.
struct TextStep : BaseStep {
    TutorRect rect;
    bool horizontalFlip = false;
    bool waitClick = false;
    std::string localizationKey;
    static constexpr auto Fields() {
        return std::tuple{
            Field("active", &BaseStep::active),       Field("target", &BaseStep::target),
            Field("rect", &TextStep::rect),           Field("horizontalFlip", &TextStep::horizontalFlip),
            Field("waitClick", &TextStep::waitClick), Field("localizationKey", &TextStep::localizationKey)};
    }
};

// Waits until a screen reports that something has happened.
struct WaitSignal : BaseStep {
    std::string signalName = "continue";
    static constexpr auto Fields() {
        return std::tuple{Field("active", &BaseStep::active), Field("target", &BaseStep::target),
                          Field("signalName", &WaitSignal::signalName)};
    }
};

// A pause, so that a screen can settle before the next step.
struct WaitStep : BaseStep {
    float seconds = 1;
    static constexpr auto Fields() {
        return std::tuple{Field("active", &BaseStep::active), Field("target", &BaseStep::target),
                          Field("seconds", &WaitStep::seconds)};
    }
};

using TutorStep = std::variant<ActivateObjetcStep, AreaStep, ButtonStep, NPCTextStep, TextStep, WaitSignal, WaitStep>;

const BaseStep& StepBase(const TutorStep& step);
std::string_view StepKind(const TutorStep& step);

// The steps of one tutorial, in the order they play.
struct TutorSequence {
    std::vector<TutorStep> steps;

    // Reads {"steps": [{"kind": ..., fields...}, ...]}; an unknown kind or field is a ContentError.
    static TutorSequence Parse(std::string_view json, const std::string& source);
    // The sequence of a tutorial id, from the tutorials folder of the content.
    static TutorSequence Load(const std::string& id);
    static std::string PathOf(const std::string& id) { return "tutorials/" + id + ".json"; }
};

}  // namespace vashtel
