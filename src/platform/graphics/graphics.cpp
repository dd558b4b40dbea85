#include "platform/graphics/graphics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/scheduler.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics_device.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/content.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/engine.h"

#include <filesystem>
#include <stdexcept>

namespace vashtel {

namespace {
struct State {
    std::vector<Renderer*> renderers;
    DrawList list;
    GraphicsDevice* device = nullptr;
    Vec2 viewport{1920, 1080};
    Connection step, sceneLoaded;
    bool contentLoaded = false;
};
State& Get() {
    static State state;
    return state;
}
}  // namespace

Signal<DrawList&> Graphics::AddToWorld;
Signal<DrawList&> Graphics::AddViews;

void Graphics::Install() {
    State& state = Get();
    if (!state.step.IsConnected()) state.step = Engine::AddStep(FrameStep::Draw, [] { DrawFrame(); });
    // The pages a scene drew with go with it, unless the next one draws with them too.
    if (!state.sceneLoaded.IsConnected()) {
        state.sceneLoaded = Engine::SceneLoaded.Connect([](Scene&) {
            if (GraphicsDevice* device = Get().device) device->SceneChanged();
        });
    }
}

void Graphics::LoadContent() {
    State& state = Get();
    if (state.contentLoaded) return;
    state.contentLoaded = true;
    if (Content::Exists("shaders")) Shader::SetFolder(Content::Path("shaders"));
    if (Content::Exists("atlases")) Sprites::LoadFolder(Content::Path("atlases"));
    LoadFonts();
}

void Graphics::LoadFonts() {
    // The bake lists each family's weights, each with its files in fallback order (Latin first,
    // then the extended set for the letters it lacks). A family is known by its name, its lightest
    // weight standing for it, and by "<name> <weight>".
    if (!Content::Exists("fonts/fonts.json")) return;
    try {
        auto list = nlohmann::json::parse(Content::ReadText("fonts/fonts.json"));
        for (const auto& [family, weights] : list.items()) {
            bool first = true;
            for (const auto& [weight, files] : weights.items()) {
                std::vector<std::filesystem::path> paths;
                for (const auto& file : files) paths.push_back(Content::Path("fonts/" + file.get<std::string>()));
                auto font = Font::Load(paths);
                if (!font) continue;
                // The build renders each face's alphabet ahead; without it the glyphs are rendered
                // as texts meet them.
                auto glyphs = std::filesystem::path(paths.front()).replace_extension(".glyphs");
                if (std::filesystem::exists(glyphs)) font->LoadGlyphs(glyphs);
                if (first) Fonts::Register(family, font);
                first = false;
                Fonts::Register(fmt::format("{} {}", family, weight), std::move(font));
            }
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Error("fonts/fonts.json: {}", error.what());
        return;
    }
    // The names the interface's type scale uses.
    if (auto heading = Fonts::TryFind("Lilita One")) Fonts::Register("heading", heading);
    if (auto body = Fonts::TryFind("Nunito 700")) Fonts::Register("body", body);
    if (auto heavy = Fonts::TryFind("Nunito 800")) Fonts::Register("bodyHeavy", heavy);
}

std::shared_ptr<Material> Graphics::RequireMaterial(std::string_view shader) {
    LoadContent();
    if (shader.empty()) return nullptr;
    if (!Shader::Exists(shader)) {
        if (ContentLoader::IsChecking()) throw std::invalid_argument(fmt::format("no shader named '{}'", shader));
        Log::Warning("no shader named '{}'; drawing with the plain one", shader);
        return nullptr;
    }
    return Material::Shared(shader);
}

std::shared_ptr<Font> Graphics::RequireFont(std::string_view name) {
    LoadContent();
    if (auto font = Fonts::TryFind(name)) return font;
    if (ContentLoader::IsChecking()) throw std::invalid_argument(fmt::format("no font named '{}'", name));
    Log::Warning("no font named '{}'; using the body font", name);
    return Fonts::TryFind("body");
}

void Graphics::SetDevice(GraphicsDevice* device) { Get().device = device; }
GraphicsDevice* Graphics::Device() { return Get().device; }
void Graphics::SetViewport(Vec2 pixels) { Get().viewport = pixels; }
Vec2 Graphics::Viewport() { return Get().viewport; }
const DrawList& Graphics::LastFrame() { return Get().list; }

void Graphics::BuildFrame() {
    State& state = Get();
    state.list.Clear();
    SceneCamera* main = SceneCamera::Main();
    Camera camera = main ? main->View(state.viewport) : Camera{.viewport = state.viewport};
    state.list.BeginView(camera, true);
    // A renderer may disable another while rendering; the index walk tolerates a shrinking list.
    for (std::size_t i = 0; i < state.renderers.size(); ++i) state.renderers[i]->Render(state.list);
    AddToWorld.Emit(state.list);
    AddViews.Emit(state.list);
    state.list.Finish();
}

void Graphics::DrawFrame() {
    BuildFrame();
    State& state = Get();
    if (state.device) state.device->Draw(state.list, Scheduler::GameTime());
}

void Graphics::Register(Renderer& renderer) {
    auto& renderers = Get().renderers;
    if (renderer.slot_ != SIZE_MAX) return;
    renderer.slot_ = renderers.size();
    renderers.push_back(&renderer);
}

void Graphics::Unregister(Renderer& renderer) {
    auto& renderers = Get().renderers;
    if (renderer.slot_ == SIZE_MAX) return;
    // The last renderer takes the leaver's slot; submission order within a sorting order is
    // therefore not guaranteed across enable changes, only the sorting layer and order are.
    Renderer* last = renderers.back();
    renderers[renderer.slot_] = last;
    last->slot_ = renderer.slot_;
    renderers.pop_back();
    renderer.slot_ = SIZE_MAX;
}

void Renderer::OnEnable() { Graphics::Register(*this); }
void Renderer::OnDisable() { Graphics::Unregister(*this); }

void Renderer::Describe(Type<Renderer>& type) {
    type.Property("sortingLayer", &Renderer::sortingLayer).Property("sortingOrder", &Renderer::sortingOrder);
}

}  // namespace vashtel
