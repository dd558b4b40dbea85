#pragma once

#include "app/game.h"
#include "foundation/binding/content_binding.h"
#include "platform/device/localization.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/content.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"

#include <string>

namespace vashtel {

// Readies a test program to build the game's scenes from the content folder as the game does: every
// type of the game, the baked pictures, the templates' bindings and the content's scene builder.
inline void ReadyGameScenes() {
    RegisterGameTypes();
    Graphics::LoadContent();
    ContentBinding::Install();
    Engine::SetSceneBuilder(ContentLoader::BuildScene);
}

// The game's texts, shown in one language.
inline void LoadGameTexts(const std::string& language) {
    Localization::LoadFolder(Content::Path("text"));
    Localization::SetLanguage(language);
}

}  // namespace vashtel
