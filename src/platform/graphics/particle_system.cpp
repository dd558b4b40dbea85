#include "platform/graphics/particle_system.h"

#include "platform/graphics/atlas.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/material.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

#include <random>

namespace vashtel {

namespace {
std::uint32_t Seed() {
    static std::uint32_t next = 0x9E3779B9u;
    next = next * 1664525u + 1013904223u;
    return next;
}

// A field of the settings as a field of the component, for its description.
template <class M>
M ParticleSystem::* Own(M EmitterSettings::* field) {
    return field;
}

}  // namespace

ParticleSystem::ParticleSystem() : emitter_(Seed()) { emitter_.UseSettings(this); }

void ParticleSystem::Play() {
    if (burstCount > 0 && bursts.empty()) bursts.push_back({burstTime, burstCount});
    emitter_.Play();
}

void ParticleSystem::SetSpritePath(std::string path) {
    Graphics::LoadContent();
    spritePath_ = std::move(path);
    sprite_ = Sprites::Resolve(spritePath_);
}

void ParticleSystem::SetMaterialName(std::string shader) {
    material_ = Graphics::RequireMaterial(shader);
    materialName_ = std::move(shader);
}

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Vec2 origin = GetObject().WorldPosition();
    emitter_.Advance(static_cast<float>(Engine::DeltaTime()), origin);
}

void ParticleSystem::Render(DrawList& list) {
    if (emitter_.Particles().empty()) return;
    DrawState state = State();
    state.material = material_.get();
    emitter_.Draw(list, state, sprite_, GetObject().WorldPosition());
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Property("playOnAwake", &ParticleSystem::playOnAwake)
        .Property("duration", Own(&EmitterSettings::duration))
        .Property("loop", Own(&EmitterSettings::loop))
        .Property("rate", Own(&EmitterSettings::rate))
        .Property("burstCount", &ParticleSystem::burstCount)
        .Property("burstTime", &ParticleSystem::burstTime)
        .Property("lifetime", Own(&EmitterSettings::lifetime))
        .Property("speed", Own(&EmitterSettings::speed))
        .Property("direction", Own(&EmitterSettings::direction))
        .Property("spread", Own(&EmitterSettings::spread))
        .Property("radius", Own(&EmitterSettings::radius))
        .Property("gravity", Own(&EmitterSettings::gravity))
        .Property("startColor", Own(&EmitterSettings::startColor))
        .Property("endColor", Own(&EmitterSettings::endColor))
        .Property("startSize", Own(&EmitterSettings::startSize))
        .Property("endSize", Own(&EmitterSettings::endSize))
        .Property("spin", Own(&EmitterSettings::spin))
        .Property("maxParticles", Own(&EmitterSettings::maxParticles))
        .Property("worldSpace", Own(&EmitterSettings::worldSpace))
        .Property("sprite", &ParticleSystem::SpritePath, &ParticleSystem::SetSpritePath)
        .Property("material", &ParticleSystem::MaterialName, &ParticleSystem::SetMaterialName)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("StopAndClear", &ParticleSystem::StopAndClear);
}

}  // namespace vashtel
