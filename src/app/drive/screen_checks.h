#pragma once

#include <string>
#include <vector>

namespace vashtel {

class Object;

// What a player would call broken on the screen as it was last drawn: a text that does not fit its
// box even after shrinking, a text key shown instead of its text, and a control that lies off the
// screen or is too small for a finger. Each finding names the object's path and what is wrong.
class ScreenChecks {
public:
    // A touch area's short side, in canvas units, below which a finger misses it.
    static constexpr float kMinimumTouch = 96;

    // Every finding on the shown objects of the active and the persistent scene.
    static std::vector<std::string> Run();

    // Whether a text reads as a key rather than as words: a key of the text tables that means
    // something else, or a token such as "Lobby.Play", "UI_General_Accept" or "Tutorial/Intro".
    static bool LooksLikeKey(const std::string& text);

private:
    static void CheckTexts(const Object& object, std::vector<std::string>& findings);
    static void CheckControls(std::vector<std::string>& findings);
};

}  // namespace vashtel
