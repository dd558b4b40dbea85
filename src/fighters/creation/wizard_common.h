#pragma once

#include "fighters/creation/create_fighter_model.h"
#include "foundation/binding/control.h"

#include <string>

namespace vashtel {

// The base of the wizard's steps: a control over the shared creation model, with the moves every
// step makes (show a path of the scene, play the button sound).
class CreationStep : public BaseControlModel<CreateFighterModel> {
public:
    CreateFighterModel& Model() const { return CreateFighterModel::Instance(); }

    // Shows a path of the scene's tree, without the screen stack; nothing while the scene has no root.
    static void Show(const std::string& path);
    static bool IsActive(const std::string& path);
    static void Click();
};

// The skeleton file of a species, named after its table row ("RedPanda" is "red-panda").
std::string SkeletonName(int specieIdx);
// The translated name of a class and of a species.
std::string ClassName(ClassType type);
std::string SpeciesName(int specieIdx);
// A scale that grows a chosen card a little.
inline Vec2 ChosenScale(bool chosen) { return Vec2(1, 1) * (chosen ? 1.05f : 1.0f); }

}  // namespace vashtel
