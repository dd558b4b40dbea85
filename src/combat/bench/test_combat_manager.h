#pragma once

#include "platform/scene/component.h"

#include <string>

namespace vashtel {

// The test scene's controller: it makes two fighters with the generator (seeded, so that a scene
// shows the same fight each time), computes their fight and plays it on the scene's combat stage.
class TestCombatManager : public Component {
public:
    int seed = 7;
    int characterLevel1 = 12, characterLevel2 = 12;
    // Species index of each fighter.
    int CharacterType1 = 3, CharacterType2 = 0;
    std::string FighterName1 = "Kaito", FighterName2 = "Brakka";
    // Skill ids, "Theft,Plea".
    std::string skillsEquipedPlayer1, skillsEquipedPlayer2;
    std::string p1Spirit, p2Spirit;

    static void Describe(Type<TestCombatManager>& type);

protected:
    void Start() override;
};

}  // namespace vashtel
