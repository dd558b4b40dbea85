#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

namespace vashtel {

// Where a graphic draws this frame: the list, its place in the canvas's order and the fading and
// clipping that its parents apply.
struct UIDrawContext {
    DrawList& list;
    glm::mat3 matrix;  // the object's space to the canvas
    float alpha = 1;
    int layer = 0;
    int order = 0;
    int clip = -1;

    DrawState State(const Texture* texture, const Material* material = nullptr) const {
        return {.texture = texture, .material = material, .layer = layer, .order = order, .clip = clip};
    }
};

// Something the interface draws within its object's rectangle: a picture, a text, a shape. It is also
// what the pointer hits, unless it says it is not a target.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    const Material* material = nullptr;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // Whether a canvas point hits the graphic; by default its whole rectangle does.
    virtual bool Hits(Vec2 localPoint) const;
    // Adds the graphic's geometry to the list.
    virtual void Populate(UIDrawContext& context) = 0;
    // The size the graphic would like, for layouts and fitting; none by default.
    virtual std::optional<Vec2> PreferredSize() const { return std::nullopt; }

    // Its rectangle, found (or made) on first use, which may come before the graphic wakes.
    RectTransform& Rect() const;
    // The colour with the parents' fading applied.
    Color Tint(const UIDrawContext& context) const { return color.WithAlpha(color.a * context.alpha); }

    static void Describe(Type<Graphic>& type);

protected:
    void Awake() override;

private:
    mutable RectTransform* rect_ = nullptr;
};

}  // namespace vashtel
