/*
 * Ties a particle emitter to a scene object. The component is itself the settings that the emitter
 * reads, so a changed property acts from the next step. Start may call Play, Update advances the
 * emitter by the frame time from the object's current place, and Render draws what is alive.
 * Effect files are applied through the same property parsers that Describe registers, so both
 * accept the same names and text forms.
 */
#include "platform/graphics/particle_system.h"

#include "platform/graphics/atlas.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/material.h"
#include "platform/scene/content.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace vashtel {

namespace {
// Steps a shared 32-bit generator, whose overflow wraps, so that systems made one after another
// differ, while a run that makes them in the same order gives each the same seed.
std::uint32_t Seed() {
    static std::uint32_t next = 0x9E3779B9u;
    next = next * 1664525u + 1013904223u;
    return next;
}

// A field of the settings as a field of the component, for its description.
template <class M>
M ParticleSystem::* Own(M EmitterSettings::* field) {
    // The address of an inherited field has the type of the base's member even when written
    // through ParticleSystem. Returning it converts it to a member of ParticleSystem, the class
    // being described.
    return field;
}

// A setting of an effect file as the text an attribute would hold: "0.5", "1 2", "#FFC145".
std::string SettingText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number()) return fmt::format("{}", value.get<double>());
    // The array [1, 2] becomes "1 2". An item that is not a number makes the whole text empty, and
    // the property's parser then decides on that.
    std::string text;
    for (const auto& item : value) {
        if (!item.is_number()) return {};
        text += fmt::format("{}{}", text.empty() ? "" : " ", item.get<double>());
    }
    return text;
}

}  // namespace

void ParticleSystem::SetEffect(std::string name) {
    std::string path = "effects/" + name + ".json";
    // With exceptions turned off, malformed JSON comes back as a discarded value, which is not an
    // object, so it meets the same error as a file holding a list or a number.
    nlohmann::json settings = nlohmann::json::parse(Content::ReadText(path), nullptr, false);
    if (!settings.is_object()) throw ContentError(path, 0, "an effect is one JSON object of settings");
    const TypeInfo* type = Types::Find("ParticleSystem");
    for (const auto& [key, value] : settings.items()) {
        if (key == "bursts") {
            bursts.clear();
            for (const auto& burst : value) {
                if (!burst.is_array() || burst.size() != 2 || !burst[0].is_number() || !burst[1].is_number())
                    throw ContentError(path, 0, "a burst is [seconds, count]");
                bursts.push_back({burst[0].get<float>(), burst[1].get<int>()});
            }
            continue;
        }
        // An effect may not name another effect: the setter would call SetEffect again, without
        // end if a file named itself.
        const PropertyInfo* property = key == "effect" ? nullptr : type->FindProperty(key);
        if (!property || !property->parse) throw ContentError(path, 0, fmt::format("no setting '{}'", key));
        std::string text = SettingText(value);
        if (!property->parse(*this, text)) {
            throw ContentError(path, 0, fmt::format("'{}' cannot be {}", key, value.dump()));
        }
    }
    effectName_ = std::move(name);
}

// The emitter keeps a pointer to this component, so the component must stay at one address while
// the emitter is in use.
ParticleSystem::ParticleSystem() : emitter_(Seed()) { emitter_.UseSettings(this); }

void ParticleSystem::Play() {
    // The single burst is used only when the list is empty, so bursts from an effect file or code
    // win, and a second Play does not add it again.
    if (burstCount > 0 && bursts.empty()) bursts.push_back({burstTime, burstCount});
    emitter_.Play();
    if (!prewarm) return;
    constexpr float kStep = 1 / 30.0f;
    Vec2 origin = GetObject().WorldPosition();
    // Small steps give the particles different ages and places, since Advance creates them at age
    // zero at the end of its work. A longest life of 2 seconds takes about 60 steps, fewer if an
    // emitter that does not loop ends its cycle first.
    for (float t = 0; t < lifetime.y && emitter_.IsEmitting(); t += kStep) emitter_.Advance(kStep, origin);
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
    // The draw state gets a plain pointer; the component keeps the material alive.
    state.material = material_.get();
    emitter_.Draw(list, state, sprite_, GetObject().WorldPosition());
}

// These names are also the keys an effect file may use, so renaming one breaks the files that set
// it. The bursts list is absent because SetEffect reads it by itself.
void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Property("playOnAwake", &ParticleSystem::playOnAwake)
        .Property("prewarm", &ParticleSystem::prewarm)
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
        .Property("box", Own(&EmitterSettings::box))
        .Property("gravity", Own(&EmitterSettings::gravity))
        .Property("startColor", Own(&EmitterSettings::startColor))
        .Property("endColor", Own(&EmitterSettings::endColor))
        .Property("startSize", Own(&EmitterSettings::startSize))
        .Property("endSize", Own(&EmitterSettings::endSize))
        .Property("spin", Own(&EmitterSettings::spin))
        .Property("startRotation", Own(&EmitterSettings::startRotation))
        .Property("alignToVelocity", Own(&EmitterSettings::alignToVelocity))
        .Property("maxParticles", Own(&EmitterSettings::maxParticles))
        .Property("worldSpace", Own(&EmitterSettings::worldSpace))
        .Property("effect", &ParticleSystem::EffectName, &ParticleSystem::SetEffect)
        .Property("sprite", &ParticleSystem::SpritePath, &ParticleSystem::SetSpritePath)
        .Property("material", &ParticleSystem::MaterialName, &ParticleSystem::SetMaterialName)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("StopAndClear", &ParticleSystem::StopAndClear);
}

}  // namespace vashtel
