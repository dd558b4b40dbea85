// A busy screen: 2,000 objects that move every frame, most of them sprites and some of them labels,
// updated and turned into the frame's sorted, batched draw list without a device.
#include "platform/graphics/font.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/text_layout.h"
#include "platform/graphics/text_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace vashtel {
namespace {

// Moves its object on a small circle, so that every matrix changes every frame.
class Orbit : public Component {
public:
    float phase = 0;

protected:
    void Update() override {
        phase += static_cast<float>(Engine::DeltaTime());
        GetObject().SetPosition({std::cos(phase) * 0.1f + origin.x, std::sin(phase) * 0.1f + origin.y});
    }

public:
    Vec2 origin{0, 0};
};

std::shared_ptr<Font> BenchFont() {
    const char* root = std::getenv("VASHTEL_ROOT");
    auto files = std::filesystem::path(root ? root : ".") / "node_modules/@fontsource/nunito/files";
    return Font::Load({files / "nunito-latin-700-normal.woff2"});
}

void BM_UpdateAndBuildDrawList(benchmark::State& state) {
    const int objects = int(state.range(0));
    const int labels = objects / 10;
    static Texture page(256, 256);
    static Sprite sprites[4];
    for (int i = 0; i < 4; ++i) {
        sprites[i] = {.name = "bench/" + std::to_string(i),
                      .texture = &page,
                      .uv = {i * 0.25f, 0, i * 0.25f + 0.25f, 0.25f},
                      .size = {64, 64}};
    }
    auto font = BenchFont();
    if (font) Fonts::Register("body", font);
    Scene& scene = Engine::ActiveScene();
    for (int i = 0; i < objects; ++i) {
        Object& object = scene.CreateObject("Item");
        auto& orbit = object.AddComponent<Orbit>();
        orbit.origin = {float(i % 50) * 0.4f - 10, float(i / 50) * 0.3f - 6};
        orbit.phase = float(i);
        if (font && i < labels) {
            auto& text = object.AddComponent<TextRenderer>();
            text.SetText(std::to_string(i * 7));
            text.sortingOrder = 10;
        } else {
            auto& sprite = object.AddComponent<SpriteRenderer>();
            sprite.SetSprite(&sprites[i % 4]);
            sprite.sortingOrder = i % 3;
        }
    }
    Engine::Frame(1 / 60.0);
    for (auto _ : state) {
        Engine::Frame(1 / 60.0);
        Graphics::BuildFrame();
        benchmark::DoNotOptimize(Graphics::LastFrame().Indices().data());
    }
    state.counters["batches"] = double(Graphics::LastFrame().Views()[0].batches.size());
    state.counters["quads"] = double(Graphics::LastFrame().Indices().size() / 6);
    Engine::Shutdown();
}
BENCHMARK(BM_UpdateAndBuildDrawList)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vashtel

namespace vashtel {
namespace {

// The first use of a letter renders its distance field; this is what a new screen of text costs.
void BM_RenderGlyphFields(benchmark::State& state) {
    RichText text = RichText::Parse("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    for (auto _ : state) {
        auto font = BenchFont();
        if (!font) {
            state.SkipWithError("the body font is missing; run from the project folder");
            return;
        }
        TextLayout layout = LayOut(text, {.font = font, .size = 32});
        for (const SetGlyph& glyph : layout.glyphs) font->Glyph(glyph.face, glyph.glyph);
        benchmark::DoNotOptimize(font->Atlas().Pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(text.text.size()));
}
BENCHMARK(BM_RenderGlyphFields)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vashtel
