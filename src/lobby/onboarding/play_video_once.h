#pragma once

#include "platform/scene/component.h"
#include "platform/ui/graphic.h"

#include <string>

namespace vashtel {

class Preferences;
class VideoPlayer;

// The intro film, played to its end once per installation: the music steps back while it plays and
// returns to the player's own volume afterwards. A film interrupted before its end plays again at
// the next start; one that cannot be opened is passed over.
class PlayVideoOnce : public Component {
public:
    static constexpr float kMusicWhilePlaying = 0.3f;

    std::string videoID = "IntroCinematic";
    std::string prefKey;
    // What waits behind the film, by its path from the film's parent: shown once the film is over or
    // is not played, so that it does not run unseen.
    std::string after;

    // Where the seen flag is kept; the app hands in the player's preferences.
    static void SetStore(Preferences* store);
    bool IsPlaying() const { return playing_; }

    static void Describe(Type<PlayVideoOnce>& type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnVideoEnd();
    void RestoreMusic();
    void Done();
    VideoPlayer* Player() const;

    Connection finished_;
    bool playing_ = false;
};

// Shows the frames of the video player on its object inside the interface.
class UIVideoImage : public Graphic {
public:
    void Populate(UIDrawContext& context) override;
    static void Describe(Type<UIVideoImage>&) {}
};

}  // namespace vashtel
