#pragma once

#include "platform/scene/component.h"

#include <string>

namespace vashtel {

// Opens a combat scene on a stored record of the content, as the battle history opens a stored
// fight: it reads the record into the last battle and the server's answer into the last result,
// gives each fighter the league standing it is told (the record itself never carries one; the
// first fighter's is also the active fighter's), and loads the scene.
class StoredBattleLoader : public Component {
public:
    std::string record;
    // The server's answer to the fight, when the end screens should show one.
    std::string answer;
    std::string scene = "SC_Combat";
    // League text ("L3T1") and place of each fighter; an empty text leaves the fighter without one.
    std::string league1, league2;
    int position1 = 0, position2 = 0;

    static void Describe(Type<StoredBattleLoader>& type);

protected:
    void Start() override;
};

}  // namespace vashtel
