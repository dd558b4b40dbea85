#pragma once

#include "platform/scene/component.h"

#include <string>

namespace vashtel {

// Names a rectangle of a screen so that a tutorial can point at it. The runner gathers every target
// of the loaded scenes, hidden ones too, when a tutorial starts; the first of a name wins.
class TutorTarget : public Component {
public:
    std::string targetName;
    static void Describe(Type<TutorTarget>& type) { type.Property("targetName", &TutorTarget::targetName); }
};

// A target on a list cell, which registers while it is enabled under its name, a dot and the name of
// its object ("Weapons.Cell2"), for a cell that exists only once the list is filled.
class TutorDynamicTarget : public Component {
public:
    std::string targetName;
    std::string RegisteredName() const;
    static void Describe(Type<TutorDynamicTarget>& type) {
        type.Property("targetName", &TutorDynamicTarget::targetName);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Tells the tutorial that something has happened when its object is shown: a screen part that appears
// once a search is over, say, carries one with the signal a step waits for.
class TutorSignal : public Component {
public:
    std::string signalName = "continue";
    static void Describe(Type<TutorSignal>& type) { type.Property("signalName", &TutorSignal::signalName); }

protected:
    void OnEnable() override;
};

}  // namespace vashtel
