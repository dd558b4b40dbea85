#pragma once

#include "foundation/navigation/show_behaviour.h"
#include "platform/core/task.h"

namespace vashtel {

// The root of the lobby's screens. It opens with an empty screen stack and chooses the first screen:
// the level-up steps when the last combat raised the fighter's level, its default otherwise. The
// lobby's music starts with the scene (it keeps playing when it already is), and the cover of the
// scene change comes down. A debug action plays a fight on the server alone and opens the lobby
// again, so that the return from a fight can be tried without fighting.
class LobbyShowBehaviour : public RootShowBehaviour {
public:
    static constexpr const char* kLevelUp = "LevelUp";

    // Whether the last combat's answer carries the current fighter at a higher level.
    static bool FighterRoseALevel();
    // Whether the current scene's root has a screen of that command among its children.
    static bool HasScreen(const std::string& command);

    // Asks the server for a won test fight, whose rewards and result wait for the lobby as a real
    // fight's do, then loads the lobby afresh; a refused call leaves the lobby as it is.
    Task<> FakeCombat();

    static void Describe(Type<LobbyShowBehaviour>& type) { type.Method("FakeCombat", &LobbyShowBehaviour::FakeCombat); }

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace vashtel
