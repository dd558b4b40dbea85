/*
 * Registers the two figure placeholders and the animation player as components, each under its
 * class name as a string.
 */
#include "figures/menu_figures.h"
#include "figures/ui_character_animation.h"

namespace vashtel {

void RegisterFigureTypes() {
    Types::Register<InstanciableUICharacter, Component>("InstanciableUICharacter");
    Types::Register<InstanciableUISpirit, Component>("InstanciableUISpirit");
    Types::Register<UICharacterSkeletonAnimation, Component>("UICharacterSkeletonAnimation");
}

}  // namespace vashtel
