#pragma once

#include "platform/core/signal.h"
#include "platform/graphics/draw_list.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vashtel {

class GraphicsDevice;
class Renderer;

// The draw step of the frame: it asks every enabled renderer for its quads under the main camera,
// lets the layers above add their own views (the interface canvas), sorts and batches the list and,
// when there is a device, draws it. Without a device (tests, the driver without pictures) the list
// is still built, so that what would be drawn can be checked.
class Graphics {
public:
    // Hooks the draw step into the engine's frame.
    static void Install();
    // Reads the baked atlases, shaders and fonts from the content folder; quick when done.
    static void LoadContent();
    // Reads the baked fonts by their family names, weights and the type scale's names.
    static void LoadFonts();

    static void SetDevice(GraphicsDevice* device);
    static GraphicsDevice* Device();
    // The viewport in pixels that cameras fill.
    static void SetViewport(Vec2 pixels);
    static Vec2 Viewport();

    // Builds the frame's draw list, and draws it when a device is set.
    static void DrawFrame();
    static void BuildFrame();
    static const DrawList& LastFrame();

    // Raised while the frame's list is built: world drawing of the layers above (skeleton figures)
    // under the main camera, then their views of their own (the interface canvas).
    static Signal<DrawList&> AddToWorld;
    static Signal<DrawList&> AddViews;

    // What content names, looked up after the content is loaded. A name that resolves to nothing is
    // an error with its file and line while content is checked, and a warning with a fallback
    // (the plain material, the body font) in a running game.
    static std::shared_ptr<class Material> RequireMaterial(std::string_view shader);
    static std::shared_ptr<class Font> RequireFont(std::string_view name);

    static void Register(Renderer& renderer);
    static void Unregister(Renderer& renderer);
};

// The types of this layer that content may name.
void RegisterGraphicsTypes();

}  // namespace vashtel
