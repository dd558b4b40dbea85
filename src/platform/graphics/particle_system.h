#pragma once

#include "platform/graphics/particles.h"
#include "platform/graphics/renderer.h"

#include <string>

namespace vashtel {

// A particle effect on a scene object: it emits from the object's place, plays on waking when
// asked, and can stop emitting (the living particles fade out) or be cleared at once.
class ParticleSystem : public Renderer, public EmitterSettings {
public:
    ParticleSystem();

    bool playOnAwake = true;
    // Starts as if it had been running for a particle's longest life (weather that is already falling).
    bool prewarm = false;
    // One burst, as content sets it; code may fill the bursts list instead.
    int burstCount = 0;
    float burstTime = 0;

    void Play();
    void Stop() { emitter_.Stop(); }
    void Clear() { emitter_.Clear(); }
    // Stops emitting and removes every particle, as the effect does when it is put away.
    void StopAndClear() {
        emitter_.Stop();
        emitter_.Clear();
    }
    bool IsPlaying() const { return emitter_.IsEmitting(); }
    // Emitting, or still showing particles (IsAlive is the component's own life).
    bool IsShowing() const { return emitter_.IsAlive(); }
    std::size_t ParticleCount() const { return emitter_.Particles().size(); }

    const std::string& SpritePath() const { return spritePath_; }
    void SetSpritePath(std::string path);
    // The effect file (content/effects/<name>.json) whose settings the system took; attributes
    // written after it change them further.
    const std::string& EffectName() const { return effectName_; }
    void SetEffect(std::string name);
    const std::string& MaterialName() const { return materialName_; }
    void SetMaterialName(std::string shader);

    void Render(DrawList& list) override;
    static void Describe(Type<ParticleSystem>& type);

protected:
    void Start() override;
    void Update() override;

private:
    ParticleEmitter emitter_;
    std::string effectName_;
    std::string spritePath_;
    const Sprite* sprite_ = nullptr;
    std::string materialName_;
    std::shared_ptr<Material> material_;
};

}  // namespace vashtel
