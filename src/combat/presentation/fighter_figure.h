#pragma once

#include "backend/records/fighter_data.h"
#include "figures/character_look.h"
#include "platform/scene/component.h"

#include <memory>
#include <string>
#include <string_view>

namespace vashtel {

class SkeletonData;
class SkeletonGraphic;

// A fighter's whole figure inside the interface (the versus opening, the end screens): its look,
// given as the look record's JSON so that a view can bind it, and an entry animation that runs into
// a looping one. The skeleton draws on the "SkeletonGraphic" of its own object.
class FighterFigure : public Component {
public:
    // The skeleton of each species, by species index, as the stage names them.
    std::string skeletons = "bull,gorilla,crocodile,human,robot,albatross,gecko,red-panda,nimix";
    // 1 when the figure looks right, -1 when it looks left (the opponent's side).
    float facing = 1;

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
    // The middle of the box round a pose's bones, in the skeleton's units from its root; an empty
    // name stands for the rest pose.
    static Vec2 PoseCentre(std::shared_ptr<const SkeletonData> data, std::string_view animation);

    static void Describe(Type<FighterFigure>& type);

protected:
    void Awake() override;

private:
    void Build();
    void Animate();
    void Centre();

    std::string look_, animation_, loop_;
    Vec2 scale_{1, 1};
    Vec2 centre_{0, 0}, shifted_{0, 0};
    bool awake_ = false;
    CharacterLookController builder_;
};

}  // namespace vashtel
