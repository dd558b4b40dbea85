#pragma once

#include "foundation/navigation/show_behaviour.h"

namespace vashtel {

// The root of the lobby's screens. It opens with an empty screen stack and chooses the first screen:
// the level-up steps when the last combat raised the fighter's level, its default otherwise. The
// lobby's music starts with the scene (it keeps playing when it already is), and the cover of the
// scene change comes down.
class LobbyShowBehaviour : public RootShowBehaviour {
public:
    static constexpr const char* kLevelUp = "LevelUp";

    // Whether the last combat's answer carries the current fighter at a higher level.
    static bool FighterRoseALevel();
    // Whether the current scene's root has a screen of that command among its children.
    static bool HasScreen(const std::string& command);

    static void Describe(Type<LobbyShowBehaviour>&) {}

protected:
    void Awake() override;
    void Start() override;

private:
    bool HasChild(const std::string& command) const;
};

}  // namespace vashtel
