#pragma once

#include "platform/graphics/draw_list.h"

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Window;

namespace vashtel {

// What the device did in one frame, for the driver's statistics and the tests.
struct DrawStats {
    std::size_t drawCalls = 0;
    std::size_t vertices = 0;
    std::size_t triangles = 0;
    std::size_t textureUploads = 0;
};

// The OpenGL ES 3 device: the only code that touches it. It uploads textures as they change, makes
// one program per shader, streams the frame's vertices and draws each batch with one call.
class GraphicsDevice {
public:
    // Asks SDL for an OpenGL ES 3 context; called before the window is made.
    static void SetContextAttributes();
    // A context on a window made with SDL_WINDOW_OPENGL; null, with an error logged, on failure.
    static std::unique_ptr<GraphicsDevice> Create(SDL_Window* window);
    // A hidden window of this size on SDL's offscreen driver, for runs without a display.
    static std::unique_ptr<GraphicsDevice> CreateHeadless(int width, int height);
    ~GraphicsDevice();

    void Draw(const DrawList& list, double time);
    void Present();
    // Waits until the device has drawn all it was asked to: a software driver draws only when its
    // work is needed, so a frame is timed whole only with this.
    void Finish();
    // A new scene stands: once it has drawn for a while, the pages read from files that it has not
    // drawn with are let go, and read again if a later frame needs them.
    void SceneChanged();
    // How many bytes of texture the device holds, for the driver's statistics and the tests.
    std::size_t TextureBytes() const;
    const DrawStats& Stats() const { return stats_; }

    int Width() const;
    int Height() const;
    // The drawn frame as RGBA rows from the top, and as a PNG file.
    std::vector<std::uint8_t> ReadPixels() const;
    bool SavePicture(const std::filesystem::path& path) const;

    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

private:
    struct Program;
    struct GpuTexture {
        unsigned name = 0;
        std::uint32_t version = 0;
        std::uint64_t lastDrawn = 0;
        std::size_t bytes = 0;
        bool fromFile = false;
    };

    GraphicsDevice() = default;
    bool Initialise();
    unsigned TextureName(const Texture& texture);
    void DropPagesNotDrawnSince(std::uint64_t frame);
    Program* ProgramFor(const Shader& shader);
    void Apply(Program& program, const Material* material, const View& view, double time);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sharedContext_ = false;
    unsigned framebuffer_ = 0, colorBuffer_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::unordered_map<std::uint32_t, GpuTexture> textures_;
    std::unordered_map<const Shader*, std::unique_ptr<Program>> programs_;
    std::vector<std::shared_ptr<const Shader>> keepShaders_;
    DrawStats stats_;
    std::uint64_t frame_ = 0;
    std::uint64_t sceneStart_ = 0, sweepAt_ = 0;
};

}  // namespace vashtel
