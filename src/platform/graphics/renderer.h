#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/scene/component.h"

namespace vashtel {

// The base of every component that draws in the world: it sorts by layer and order, and adds its
// quads to the frame's draw list while it is enabled.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    virtual void Render(DrawList& list) = 0;
    DrawState State() const { return {.layer = sortingLayer, .order = sortingOrder}; }

    static void Describe(Type<Renderer>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;
    std::size_t slot_ = SIZE_MAX;
};

}  // namespace vashtel
