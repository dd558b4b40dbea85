/*
 * Registers the component types by name, each with its base type, and puts Renderer before the
 * types that derive from it. ParticleSystem::SetEffect finds its property table through the name
 * "ParticleSystem", so the two strings must match.
 */
#include "platform/graphics/floating_number.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/scene_camera.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/text_renderer.h"
#include "platform/graphics/video_player.h"

namespace vashtel {

void RegisterGraphicsTypes() {
    Types::Register<Renderer, Component>("Renderer");
    Types::Register<SpriteRenderer, Renderer>("SpriteRenderer");
    Types::Register<TextRenderer, Renderer>("TextRenderer");
    Types::Register<ParticleSystem, Renderer>("ParticleSystem");
    Types::Register<VideoPlayer, Renderer>("VideoPlayer");
    Types::Register<SceneCamera, Component>("SceneCamera");
    Types::Register<FloatingNumber, Component>("FloatingNumber");
}

}  // namespace vashtel
