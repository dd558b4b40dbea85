/*
 * Draws a finished DrawList with OpenGL ES 3, either into an SDL window or into a framebuffer of
 * its own. Initialise sets up the context, vertex layout and blending that Draw relies on. Draw
 * then uploads the list's vertices and indices and walks its views and batches, and on the way
 * ProgramFor compiles shaders and TextureName uploads textures at their first use. Both caches
 * live as long as the device, but textures also leave when they are released or, for pages read
 * from files, some time after SceneChanged. Present shows a window's frame, while ReadPixels and
 * SavePicture copy the picture back.
 */
#include "platform/graphics/graphics_device.h"

#include "platform/core/log.h"
#include "platform/graphics/texture_source.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <stb/stb_image_write.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace vashtel {

// A linked shader program with the uniform locations Draw needs. A name of 0 marks a shader that
// failed to compile or link; the entry is kept, so the failure is remembered. A location of -1
// means that the program has no such active uniform.
struct GraphicsDevice::Program {
    GLuint name = 0;
    GLint viewProjection = -1, mainTexture = -1, time = -1;
    std::unordered_map<std::string, GLint> uniforms;

    // Asks GL once per name and remembers the answer, -1 included, so a property the shader does
    // not use costs one map lookup afterwards instead of a driver call.
    GLint Uniform(const std::string& uniform) {
        auto it = uniforms.find(uniform);
        if (it != uniforms.end()) return it->second;
        GLint location = glGetUniformLocation(name, uniform.c_str());
        uniforms.emplace(uniform, location);
        return location;
    }
};

namespace {

// GL takes offsets into the bound buffer where its older forms took pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Returns 0 on failure, which GL never gives to a real shader, so ProgramFor can test the result
// as a condition. The name serves the log alone.
GLuint Compile(GLenum kind, const char* source, const std::string& name) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("shader '{}' does not compile: {}", name, log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// SDL reads these attributes when it creates a window or a context, so they must be set
// beforehand; setting them later does not change a context that exists.
void GraphicsDevice::SetContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}

// The caller keeps ownership of the window: the destructor deletes the context made for it but
// leaves the window alone, so the window must outlive the device.
std::unique_ptr<GraphicsDevice> GraphicsDevice::Create(SDL_Window* window) {
    std::unique_ptr<GraphicsDevice> device(new GraphicsDevice());
    device->window_ = window;
    if (!device->Initialise()) return nullptr;
    return device;
}

std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateHeadless(int width, int height) {
    // One hidden window and context serve every headless device of the process, and stay until it
    // ends: the software driver loses memory when a context is torn down, which the leak checker of
    // the test builds would report.
    static SDL_Window* window = nullptr;
    static void* context = nullptr;
    if (!window) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error("no video driver: {}", SDL_GetError());
            return nullptr;
        }
        SetContextAttributes();
        window = SDL_CreateWindow("vashtel", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) {
            Log::Error("no offscreen window: {}", SDL_GetError());
            return nullptr;
        }
        context = SDL_GL_CreateContext(window);
        if (!context) {
            Log::Error("no OpenGL ES 3 context: {}", SDL_GetError());
            SDL_DestroyWindow(window);
            // Back to null, so that the next call starts over instead of taking the half-made pair
            // for a working one.
            window = nullptr;
            return nullptr;
        }
    }
    SDL_GL_MakeCurrent(window, context);
    std::unique_ptr<GraphicsDevice> device(new GraphicsDevice());
    device->window_ = window;
    // With the context already set, Initialise skips creating one and only makes this device's
    // buffers and state. The shared flag then keeps the destructor from deleting a context that
    // other headless devices use.
    device->context_ = context;
    device->sharedContext_ = true;
    device->Initialise();
    // The picture is drawn into a framebuffer of its own, whatever size the hidden window has.
    device->targetWidth_ = width;
    device->targetHeight_ = height;
    glGenRenderbuffers(1, &device->colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, device->colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &device->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, device->framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, device->colorBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("no offscreen framebuffer of {}x{}", width, height);
        return nullptr;
    }
    return device;
}

// Needs window_ set, and leaves the new or given context current with the fixed GL state in place.
// Draw does not set blending, depth, culling or pixel alignment again, so code that changes them
// on this context must put them back.
bool GraphicsDevice::Initialise() {
    if (!context_) {
        SetContextAttributes();
        context_ = SDL_GL_CreateContext(window_);
        // A window shows at its display's pace where the driver can wait for it.
        if (context_) SDL_GL_SetSwapInterval(1);
    }
    if (!context_) {
        Log::Error("no OpenGL ES 3 context: {}", SDL_GetError());
        return false;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array must be bound first: it records the index buffer binding and the attribute
    // layout below, which Draw brings back by binding vao_.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // No attribute locations are bound by name, so the numbers 0 to 4 must agree with those in the
    // vertex shader's source. The two colours and aux are four bytes each and normalised, so a
    // byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(offsetof(Vertex, color2)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(offsetof(Vertex, aux)));
    glEnable(GL_BLEND);
    // Blending for premultiplied colour: the source is added as it stands and the target is scaled
    // by one minus the source's alpha. Half-transparent white, stored as 0.5 in all four channels,
    // over white gives 0.5 + 1 * 0.5 = 1.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Rows are tightly packed. With GL's default alignment of 4, a single-channel texture 5 pixels
    // wide would be read as 8 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    return true;
}

// Without a context nothing was created, as after a failed Initialise, so no GL call is made. The
// context goes last because the deletions before it need it.
GraphicsDevice::~GraphicsDevice() {
    if (context_) {
        for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture.name);
        for (auto& [shader, program] : programs_) glDeleteProgram(program->name);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteVertexArrays(1, &vao_);
        if (framebuffer_) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glDeleteFramebuffers(1, &framebuffer_);
            glDeleteRenderbuffers(1, &colorBuffer_);
        }
        if (!sharedContext_) SDL_GL_DeleteContext(context_);
    }
}

// A headless device reports the size it was made with. A window is asked each time, in drawable
// pixels rather than window units, so a resize takes effect at the next Draw.
int GraphicsDevice::Width() const {
    if (framebuffer_) return targetWidth_;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GraphicsDevice::Height() const {
    if (framebuffer_) return targetHeight_;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

// Returns the GL name for a texture, uploading it when it is new here or its version has changed.
// An upload binds the texture to whichever unit is active, so callers select their unit before
// calling.
unsigned GraphicsDevice::TextureName(const Texture& texture) {
    GpuTexture& gpu = textures_[texture.Id()];
    // Marked before the early return, so that a page which needs no upload still counts as drawn
    // in this frame when the sweep compares frames.
    gpu.lastDrawn = frame_;
    if (gpu.name && gpu.version == texture.Version()) return gpu.name;
    if (!gpu.name) glGenTextures(1, &gpu.name);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    GLint filter = texture.Smooth() ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A page read from a file goes from the decoder to the device, and the device holds the only copy.
    TextureSource::Pixels fromFile = TextureSource::Read(texture);
    gpu.fromFile = fromFile != nullptr;
    // GL copies the pixels during glTexImage2D, so what the decoder returned need only live until
    // then. A texture with no file behind it is uploaded from its own pixels.
    const std::uint8_t* pixels = fromFile ? fromFile.get() : texture.Pixels().data();
    if (texture.IsSingleChannel()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        gpu.bytes = std::size_t(texture.Width()) * texture.Height();
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
        gpu.bytes = std::size_t(texture.Width()) * texture.Height() * 4;
    }
    // An upload replaces the whole image under the same name, however small the change. Storing
    // the version here is what lets later calls skip it.
    gpu.version = texture.Version();
    ++stats_.textureUploads;
    return gpu.name;
}

void GraphicsDevice::SceneChanged() {
    // Two seconds at sixty frames: the new scene's first screen and its opening have drawn by then,
    // and a page the old scene left is no longer on screen.
    constexpr std::uint64_t kSettleFrames = 120;
    // Draw raises frame_ before it draws, so the new scene's first frame is frame_ + 1. With
    // frame_ at 500, the sweep comes at the start of frame 620 and drops file pages last drawn in
    // frame 500 or earlier. Another scene change before then overwrites both numbers and so puts
    // the sweep off.
    sceneStart_ = frame_ + 1;
    sweepAt_ = frame_ + kSettleFrames;
}

// Only pages read from a file are dropped. If one is drawn again, TextureName finds no entry for
// it and reads the file anew. Erasing returns the next iterator, so the loop steps forward only
// when it keeps an entry.
void GraphicsDevice::DropPagesNotDrawnSince(std::uint64_t frame) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.fromFile && it->second.lastDrawn < frame) {
            glDeleteTextures(1, &it->second.name);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t GraphicsDevice::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, texture] : textures_) bytes += texture.bytes;
    return bytes;
}

// Looks programs up by the shader's address, so materials with the same shader share one. A
// program that fails is stored as well, which keeps a broken shader from being compiled and logged
// again in every frame. The returned pointer stays good while the map grows, since the map holds
// the program through a unique_ptr.
GraphicsDevice::Program* GraphicsDevice::ProgramFor(const Shader& shader) {
    auto it = programs_.find(&shader);
    if (it != programs_.end()) return it->second.get();
    auto program = std::make_unique<Program>();
    GLuint vertex = Compile(GL_VERTEX_SHADER, Shader::VertexSource(), shader.Name());
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, shader.Fragment().c_str(), shader.Name());
    if (vertex && fragment) {
        program->name = glCreateProgram();
        glAttachShader(program->name, vertex);
        glAttachShader(program->name, fragment);
        glLinkProgram(program->name);
        GLint ok = 0;
        glGetProgramiv(program->name, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048];
            glGetProgramInfoLog(program->name, sizeof log, nullptr, log);
            Log::Error("shader '{}' does not link: {}", shader.Name(), log);
            glDeleteProgram(program->name);
            program->name = 0;
        }
    }
    // GL keeps an attached shader until its program is deleted, so the linked program is
    // unaffected. This also frees the one shader that compiled when the other did not.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    program->viewProjection = program->name ? glGetUniformLocation(program->name, "_ViewProjection") : -1;
    program->mainTexture = program->name ? glGetUniformLocation(program->name, "_MainTex") : -1;
    program->time = program->name ? glGetUniformLocation(program->name, "_Time") : -1;
    return programs_.emplace(&shader, std::move(program)).first->second.get();
}

// Uniform calls act on the program in use, so glUseProgram comes first. Values stay with the
// program between draws, which is why Draw calls this again for each change of view or material.
void GraphicsDevice::Apply(Program& program, const Material* material, const View& view, double time) {
    glUseProgram(program.name);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(view.camera.ViewProjection()));
    glUniform1i(program.mainTexture, 0);
    glUniform1f(program.time, static_cast<float>(time));
    if (!material) return;
    // Unit 0 belongs to the batch's main texture, so a material's own textures take units 1, 2 and
    // so on. A property the shader lacks is skipped before it can use up a unit.
    int unit = 1;
    for (const auto& entry : material->Properties()) {
        GLint location = program.Uniform(entry.name);
        if (location < 0) continue;
        if (auto* f = std::get_if<float>(&entry.value)) {
            glUniform1f(location, *f);
        } else if (auto* c = std::get_if<Color>(&entry.value)) {
            glUniform4f(location, c->r, c->g, c->b, c->a);
        } else if (auto* v = std::get_if<glm::vec4>(&entry.value)) {
            glUniform4f(location, v->x, v->y, v->z, v->w);
        } else if (auto* t = std::get_if<std::shared_ptr<const Texture>>(&entry.value); t && *t) {
            // The unit is chosen before TextureName because an upload binds there too. Afterwards
            // unit 0 is made active again, so the main texture does not land on a material's unit.
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, TextureName(**t));
            glUniform1i(location, unit++);
            glActiveTexture(GL_TEXTURE0);
        }
    }
}

void GraphicsDevice::Draw(const DrawList& list, double time) {
    stats_ = {};
    ++frame_;
    // Textures released since they were last collected. An id without an entry was not uploaded by
    // this device, so there is nothing to delete.
    for (std::uint32_t id : Texture::TakeReleased()) {
        auto it = textures_.find(id);
        if (it == textures_.end()) continue;
        glDeleteTextures(1, &it->second.name);
        textures_.erase(it);
    }
    // Runs before this frame's batches, so it judges pages by earlier frames alone. Zero means
    // that no sweep is due.
    if (sweepAt_ && frame_ >= sweepAt_) {
        DropPagesNotDrawnSince(sceneStart_);
        sweepAt_ = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    int width = Width(), height = Height();
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    glBindVertexArray(vao_);
    // Orphaning the buffers lets the driver hand out fresh memory instead of waiting on last frame.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data());
    stats_.vertices = vertices.size();
    stats_.triangles = indices.size() / 3;

    const Material& fallback = *Material::Shared("sprite");
    for (const View& view : list.Views()) {
        if (view.clear) {
            const Color& c = view.camera.background;
            // Multiplied by alpha to match the premultiplied blending: a red of 0.8 at alpha 0.5
            // is cleared as 0.4.
            glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        // Forgotten at each view, so the first batch calls Apply with this view's matrix even when
        // its material is the one the previous view ended with.
        const Material* current = nullptr;
        Program* program = nullptr;
        int clip = -1;
        for (const Batch& batch : view.batches) {
            const Material* material = batch.material ? batch.material : &fallback;
            if (material != current || !program) {
                program = ProgramFor(material->GetShader());
                Apply(*program, material, view, time);
                current = material;
            }
            // The shader did not build, so its batches are left out and the rest of the frame is
            // still drawn.
            if (!program->name) continue;
            if (batch.clip != clip) {
                clip = batch.clip;
                if (clip < 0) {
                    glDisable(GL_SCISSOR_TEST);
                } else {
                    const Rect& r = list.Clips()[std::size_t(clip)];
                    Vec2 lo = view.camera.WorldToScreen({r.x, r.y}),
                         hi = view.camera.WorldToScreen({r.Right(), r.Top()});
                    // Clips are scaled from the camera's viewport to the target's pixels and
                    // rounded outwards, so that partly covered pixels stay in. With a viewport
                    // 1920 wide and a target of 960, edges at 101 and 301 become 50.5 and 150.5,
                    // then 50 and 151, a width of 101. The y values are passed on unflipped, so
                    // WorldToScreen must count from the bottom, as glScissor does.
                    float sx = width / view.camera.viewport.x, sy = height / view.camera.viewport.y;
                    auto x0 = GLint(std::floor(lo.x * sx)), y0 = GLint(std::floor(lo.y * sy));
                    auto x1 = GLint(std::ceil(hi.x * sx)), y1 = GLint(std::ceil(hi.y * sy));
                    glEnable(GL_SCISSOR_TEST);
                    // glScissor rejects a negative size, so a clip turned inside out becomes an
                    // empty one that hides its batches.
                    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
                }
            }
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, TextureName(*batch.texture));
            // The last argument is an offset in bytes, while firstIndex counts indices: a batch
            // that starts at index 6 begins at byte 24.
            glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                           BufferOffset(std::size_t(batch.firstIndex) * sizeof(std::uint32_t)));
            ++stats_.drawCalls;
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

void GraphicsDevice::Present() {
    // A headless device has no visible window to swap; its picture stays in the framebuffer for
    // ReadPixels.
    if (!framebuffer_) SDL_GL_SwapWindow(window_);
}

// Blocks until the device has carried out every command given so far.
void GraphicsDevice::Finish() { glFinish(); }

// Returns tightly packed RGBA bytes, top row first. For a window it must run before Present, since
// the back buffer's contents are undefined after a swap.
std::vector<std::uint8_t> GraphicsDevice::ReadPixels() const {
    int width = Width(), height = Height();
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The device counts rows from the bottom; pictures count them from the top.
    std::vector<std::uint8_t> flipped(pixels.size());
    std::size_t row = std::size_t(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With a height of 3, row 0 of the result comes from row 2 of what GL returned, and row 1
        // stays where it is.
        std::copy_n(&pixels[std::size_t(height - 1 - y) * row], row, &flipped[std::size_t(y) * row]);
    }
    return flipped;
}

bool GraphicsDevice::SavePicture(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> pixels = ReadPixels();
    // The frame holds premultiplied colour over an opaque clear, so it is written as it stands.
    return stbi_write_png(path.string().c_str(), Width(), Height(), 4, pixels.data(), Width() * 4) != 0;
}

}  // namespace vashtel
