#include "platform/graphics/draw_list.h"

#include <algorithm>
#include <cmath>

namespace vashtel {

namespace {
std::uint32_t Byte(float value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
}  // namespace

std::uint32_t PackColor(Color c) { return Byte(c.r) | Byte(c.g) << 8 | Byte(c.b) << 16 | Byte(c.a) << 24; }
std::uint32_t PackAux(float x, float y, float z, float w) {
    return Byte(x) | Byte(y) << 8 | Byte(z) << 16 | Byte(w) << 24;
}

void DrawList::BeginView(const Camera& camera, bool clear) { views_.push_back({camera, clear, {}}); }

int DrawList::AddClip(Rect rect) {
    clips_.push_back(rect);
    return static_cast<int>(clips_.size() - 1);
}

Vertex* DrawList::AddQuad(const DrawState& state) { return AddMesh(state, 4, kQuad); }

Vertex* DrawList::AddMesh(const DrawState& state, std::size_t vertexCount, std::span<const std::uint32_t> indices) {
    if (views_.empty()) BeginView(Camera{});
    auto first = static_cast<std::uint32_t>(vertices_.size());
    items_.push_back({state, static_cast<std::uint32_t>(items_.size()), static_cast<std::uint32_t>(views_.size() - 1),
                      first, static_cast<std::uint32_t>(pending_.size()), static_cast<std::uint32_t>(indices.size())});
    pending_.insert(pending_.end(), indices.begin(), indices.end());
    vertices_.resize(vertices_.size() + vertexCount);
    return &vertices_[first];
}

void DrawList::Finish() {
    order_.resize(items_.size());
    for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        const Item& x = items_[a];
        const Item& y = items_[b];
        if (x.view != y.view) return x.view < y.view;
        if (x.state.layer != y.state.layer) return x.state.layer < y.state.layer;
        if (x.state.order != y.state.order) return x.state.order < y.state.order;
        return x.sequence < y.sequence;
    });
    indices_.clear();
    indices_.reserve(pending_.size());
    for (auto& view : views_) view.batches.clear();
    Batch* open = nullptr;
    std::uint32_t openView = ~0u;
    for (std::uint32_t index : order_) {
        const Item& item = items_[index];
        const Texture* texture = item.state.texture ? item.state.texture : &Texture::White();
        View& view = views_[item.view];
        bool merges = open && openView == item.view && open->texture == texture &&
                      open->material == item.state.material && open->clip == item.state.clip;
        if (!merges) {
            view.batches.push_back(
                {texture, item.state.material, item.state.clip, static_cast<std::uint32_t>(indices_.size()), 0});
            open = &view.batches.back();
            openView = item.view;
        }
        for (std::uint32_t i = 0; i < item.indexCount; ++i) {
            indices_.push_back(item.firstVertex + pending_[item.firstIndex + i]);
        }
        open->indexCount += item.indexCount;
    }
}

void DrawList::Clear() {
    views_.clear();
    items_.clear();
    vertices_.clear();
    pending_.clear();
    indices_.clear();
    clips_.clear();
}

}  // namespace vashtel
