#pragma once

#include "foundation/navigation/show_behaviour.h"

namespace vashtel {

// The root of the lobby's screens: it opens with an empty screen stack, and the lobby's music starts
// when the scene does (it keeps playing when it already is).
class LobbyShowBehaviour : public RootShowBehaviour {
public:
    LobbyShowBehaviour() { clearOnWake = true; }
    static void Describe(Type<LobbyShowBehaviour>&) {}

protected:
    void Start() override;
};

}  // namespace vashtel
