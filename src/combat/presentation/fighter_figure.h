#pragma once

#include "backend/records/fighter_data.h"
#include "figures/character_look.h"
#include "platform/scene/component.h"

#include <string>

namespace vashtel {

class SkeletonGraphic;

// A fighter's whole figure inside the interface (the versus opening, the end screens): its look,
// given as the look record's JSON so that a view can bind it, and an entry animation that runs into
// a looping one. The skeleton draws on the "SkeletonGraphic" of its own object.
class FighterFigure : public Component {
public:
    // The skeleton of each species, by species index, as the stage names them.
    std::string skeletons = "bull,gorilla,crocodile,human,robot,albatross,gecko,red-panda,nimix";

    const std::string& look() const { return look_; }
    void look(const std::string& json);
    const std::string& animation() const { return animation_; }
    void animation(const std::string& name);
    const std::string& loopAnimation() const { return loop_; }
    void loopAnimation(const std::string& name);
    Vec2 figureScale() const { return scale_; }
    void figureScale(Vec2 scale);

    // The look record as the views bind it, and back.
    static std::string LookText(const CharacterData& data);
    // The animation of our skeletons that a content name stands for: its last part, without
    // dashes, starting in lower case ("General/EndBattle/Victory/Victory-Entry" is "victoryEntry").
    static std::string SkeletonAnimation(std::string_view name);

    static void Describe(Type<FighterFigure>& type);

protected:
    void Awake() override;

private:
    void Build();
    void Animate();

    std::string look_, animation_, loop_;
    Vec2 scale_{1, 1};
    bool awake_ = false;
    CharacterLookController builder_;
};

}  // namespace vashtel
