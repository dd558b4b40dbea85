#pragma once

#include "foundation/audio/sound_type.h"

namespace vashtel {

class Object;

// Plays a sound of the library when the sound service runs.
void PlaySound(SoundType type);

// Starts the effects held under an object: it shows, its particles emit and its timelines play.
void PlayEffect(Object* effect);
// Stops them again and hides the object.
void StopEffect(Object* effect);

// The entrance of a reward: the object's canvas group fades in and the reward pops from nothing to
// its scale, both over half a second.
void RevealReward(Object& panel, Object* reward, float scale);

}  // namespace vashtel
