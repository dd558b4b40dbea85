#pragma once

#include "foundation/binding/control.h"

#include <string>

namespace vashtel {

class CanvasGroup;
class Object;

// Switches the main screen between its own layer and the current fighter's layer, and folds the
// fighter's detailed and additional stats in and out. The layers are named objects of the scene,
// each with a canvas group (one is added where a layer has none), so that a hidden layer neither
// shows nor catches taps.
class MainScreenFighterController : public BaseControlModelNoDataModel {
public:
    std::string mainScreenCanvas = "MainScreenCanvas";
    std::string fighterCanvas = "FighterCanvas";
    std::string detailedStatsCanvas = "DetailedStatsCanvas";
    std::string additionalStatsCanvas = "AdditionalStatsCanvas";
    bool detailedStatsVisible = false;
    bool fighterVisible = false;

    void ToggleFighterCanvas();
    void ToggleDetailedStatsVisible();
    void ToggleAdditionalStatsVisible();

    static void Describe(Type<MainScreenFighterController>& type);

private:
    Object* Find(const std::string& name) const;
    void Reveal(const std::string& name, bool visible) const;
};

}  // namespace vashtel
