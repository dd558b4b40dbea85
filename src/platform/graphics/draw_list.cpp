#include "platform/graphics/draw_list.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace vashtel {

namespace {
std::uint32_t Byte(float value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
// How many batches back an item may look for one to join.
constexpr std::size_t kLookBack = 16;

// The bounds of an item without vertices: it overlaps nothing.
constexpr Rect kNothing{0, 0, -1, -1};

// Edges that only touch count as overlapping: a quad's edge pixels blend with its neighbour's.
bool Overlaps(const Rect& a, const Rect& b) {
    if (a.width < 0 || b.width < 0) return false;
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.width < 0) return b;
    if (b.width < 0) return a;
    float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

// Whether inner lies inside outer, edges included.
bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Rectangles that only touch along an edge share no pixel that either draws.
bool Disjoint(const Rect& a, const Rect& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
}

// A few rectangles that together cover every item of a batch. A new item grows the area it touches
// (or lies close to, so the letters of one line share one area); with no room left it grows the area
// that grows least.
class Areas {
public:
    void Add(const Rect& rect) {
        if (rect.width < 0) return;
        const float reach = std::min(rect.width, rect.height);
        for (Rect& area : areas_) {
            if (Overlaps(Grown(area, reach), rect)) {
                area = Union(area, rect);
                return;
            }
        }
        if (areas_.size() < kMost) {
            areas_.push_back(rect);
            return;
        }
        Rect* best = &areas_[0];
        float growth = Growth(*best, rect);
        for (Rect& area : areas_) {
            if (float g = Growth(area, rect); g < growth) {
                best = &area;
                growth = g;
            }
        }
        *best = Union(*best, rect);
    }
    bool Meet(const Rect& rect) const {
        return std::any_of(areas_.begin(), areas_.end(), [&](const Rect& area) { return Overlaps(area, rect); });
    }

private:
    static constexpr std::size_t kMost = 8;
    static Rect Grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
    static float Growth(const Rect& area, const Rect& rect) {
        Rect joined = Union(area, rect);
        return joined.width * joined.height - area.width * area.height;
    }
    std::vector<Rect> areas_;
};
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
    // Batches are gathered before the index buffer is written: an item joins the earliest batch of its
    // state that it can reach without passing a batch that overlaps it, since drawing it earlier then
    // changes no pixel. How far back it looks is bounded, so a long list stays linear. A batch keeps
    // a few areas that cover its items rather than one box round them all, so that a label in one
    // corner does not stand in the way of a picture in another.
    struct Gathered {
        Batch batch;
        std::uint32_t view;
        Areas areas;
        std::vector<std::uint32_t> items;
    };
    std::vector<Gathered> gathered;
    for (std::uint32_t index : order_) {
        const Item& item = items_[index];
        const Texture* texture = item.state.texture ? item.state.texture : &Texture::White();
        const Rect bounds = Bounds(item);
        // A clip matters only to an item across its edge: one wholly cut away draws nothing, and one
        // wholly inside draws the same in any batch whose own clip, if any, holds it too.
        bool free = item.state.clip < 0;
        if (!free && bounds.width >= 0) {
            const Rect& cut = clips_[static_cast<std::size_t>(item.state.clip)];
            if (Disjoint(cut, bounds)) continue;
            free = Contains(cut, bounds);
        }
        auto joins = [&](const Batch& batch) {
            if (batch.texture != texture || batch.material != item.state.material) return false;
            if (batch.clip == item.state.clip) return true;
            return free && (batch.clip < 0 || Contains(clips_[static_cast<std::size_t>(batch.clip)], bounds));
        };
        Gathered* target = nullptr;
        std::size_t first = gathered.size() > kLookBack ? gathered.size() - kLookBack : 0;
        for (std::size_t at = gathered.size(); at-- > first;) {
            Gathered& candidate = gathered[at];
            if (candidate.view != item.view) break;
            if (joins(candidate.batch)) target = &candidate;
            if (candidate.areas.Meet(bounds)) break;
        }
        if (!target) {
            gathered.push_back({{texture, item.state.material, item.state.clip, 0, 0}, item.view, {}, {}});
            target = &gathered.back();
        }
        target->areas.Add(bounds);
        target->items.push_back(index);
    }
    indices_.clear();
    indices_.reserve(pending_.size());
    for (auto& view : views_) view.batches.clear();
    for (Gathered& group : gathered) {
        group.batch.firstIndex = static_cast<std::uint32_t>(indices_.size());
        for (std::uint32_t index : group.items) {
            const Item& item = items_[index];
            for (std::uint32_t i = 0; i < item.indexCount; ++i) {
                indices_.push_back(item.firstVertex + pending_[item.firstIndex + i]);
            }
            group.batch.indexCount += item.indexCount;
        }
        views_[group.view].batches.push_back(group.batch);
    }
}

Rect DrawList::Bounds(const Item& item) const {
    std::size_t end = item.sequence + 1 < items_.size() ? items_[item.sequence + 1].firstVertex : vertices_.size();
    if (end == item.firstVertex) return kNothing;
    Vec2 low = vertices_[item.firstVertex].position, high = low;
    for (std::size_t v = item.firstVertex + 1; v < end; ++v) {
        low = glm::min(low, vertices_[v].position);
        high = glm::max(high, vertices_[v].position);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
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
