#pragma once

#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/texture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vashtel {

// One corner of a drawn triangle. Colours are packed RGBA bytes with straight alpha.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t color = 0xFFFFFFFF;
    std::uint32_t color2 = 0;
    std::uint32_t aux = 0;  // four bytes of per-shader settings (text: bold, outline, softness)
};

std::uint32_t PackColor(Color color);
std::uint32_t PackAux(float x, float y = 0, float z = 0, float w = 0);

// How an item is drawn and where it sorts. Lower layers draw first; within a layer, lower orders;
// within an order, the order of submission.
struct DrawState {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    int layer = 0;
    int order = 0;
    int clip = -1;  // an index from DrawList::AddClip, or -1
};

// A run of sorted items that the device draws with one call.
struct Batch {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    int clip = -1;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// What one camera shows: its sorted items, merged into batches by Finish.
struct View {
    Camera camera;
    bool clear = false;
    std::vector<Batch> batches;
};

// The frame's drawing, built by components and systems during the frame and handed to the device
// at its end. Items are quads or small meshes; Finish sorts them and merges into one batch the items
// that share a texture, a material and a clip, when they are neighbours or nothing between them overlaps.
// An item that lies wholly inside its clip batches as if unclipped, and one wholly outside is dropped.
class DrawList {
public:
    // Items added after this belong to the camera's view; views draw in the order they begin.
    void BeginView(const Camera& camera, bool clear = false);
    // A clip rectangle in the current view's world units; items outside it are cut.
    int AddClip(Rect rect);
    // Four vertices to fill, counter-clockwise from the lower left; the two triangles are implied.
    Vertex* AddQuad(const DrawState& state);
    // Vertices and triangles, the indices counted from the first of these vertices.
    Vertex* AddMesh(const DrawState& state, std::size_t vertexCount, std::span<const std::uint32_t> indices);

    // Sorts each view and builds its batches and the final index buffer.
    void Finish();
    void Clear();

    const std::vector<View>& Views() const { return views_; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Rect>& Clips() const { return clips_; }
    std::size_t ItemCount() const { return items_.size(); }

private:
    struct Item {
        DrawState state;
        std::uint32_t sequence;
        std::uint32_t view;
        std::uint32_t firstVertex;
        std::uint32_t firstIndex;  // into pending_
        std::uint32_t indexCount;
    };

    // The rectangle an item's vertices cover, in its view's units.
    Rect Bounds(const Item& item) const;

    std::vector<View> views_;
    std::vector<Item> items_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> pending_;  // each item's indices, relative to its first vertex
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint32_t> order_;
    std::vector<Rect> clips_;
};

}  // namespace vashtel
