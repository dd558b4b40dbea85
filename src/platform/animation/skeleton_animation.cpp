/*
 * Draws skeleton figures into the world's draw list. Enabled figures enter one shared list of raw
 * pointers, and DrawAll, connected to the graphics signal, walks it. Enabled part renderers enter
 * the list of the figure above them; Draw lets them mark and draw their slots first and then draws
 * what nobody took. Both lists depend on OnDisable removing what OnEnable added.
 */
#include "platform/animation/skeleton_animation.h"

#include "platform/graphics/graphics.h"

#include <algorithm>

namespace vashtel {

namespace {

std::vector<SkeletonAnimation*>& WorldFigures() {
    static std::vector<SkeletonAnimation*> figures;
    return figures;
}

}  // namespace

void SkeletonAnimation::Describe(Type<SkeletonAnimation>& type) {
    DescribeSkeleton(type);
    type.Property("sortingLayer", &SkeletonAnimation::sortingLayer)
        .Property("sortingOrder", &SkeletonAnimation::sortingOrder)
        .Property("color", &SkeletonAnimation::color);
}

void SkeletonAnimation::OnEnable() {
    SkeletonHolder::OnEnable();
    // The connection below is static, so it is made once, by the first figure enabled; one for
    // each figure would draw the whole list several times a frame.
    WorldFigures().push_back(this);
    // The figures draw in the world's view of each frame, after the plain renderers.
    static Connection drawing = Graphics::AddToWorld.Connect(DrawAll);
}

void SkeletonAnimation::OnDisable() {
    std::erase(WorldFigures(), this);
    SkeletonHolder::OnDisable();
}

SkeletonDraw SkeletonAnimation::DrawWith(DrawList& list, int layer, int order) const {
    return {.list = list,
            .state = {.material = material, .layer = layer, .order = order},
            .matrix = GetObject().WorldMatrix(),
            .tint = color,
            .multiply = multiplyMaterial};
}

void SkeletonAnimation::Draw(DrawList& list) const {
    const Skeleton* skeleton = Figure().GetSkeleton();
    if (!skeleton) return;
    std::vector<char> taken(skeleton->Slots().size(), 0);
    for (const SkeletonPartRenderer* part : parts_) {
        std::vector<char> mask;
        part->Mark(*skeleton, mask);
        AddSkeleton(DrawWith(list, part->sortingLayer, part->sortingOrder), *skeleton, &mask);
        // Only collects what was taken: a slot marked by two parts is drawn by both.
        for (std::size_t i = 0; i < mask.size(); ++i) taken[i] |= mask[i];
    }
    // Turns taken slots into remaining ones: with parts on slots 1 and 2 of four, 0 1 1 0 becomes
    // 1 0 0 1.
    for (char& slot : taken) slot = !slot;
    AddSkeleton(DrawWith(list, sortingLayer, sortingOrder), *skeleton, &taken);
}

void SkeletonAnimation::DrawAll(DrawList& list) {
    for (const SkeletonAnimation* figure : WorldFigures()) {
        if (figure->IsActiveAndEnabled()) figure->Draw(list);
    }
}

void SkeletonPartRenderer::Describe(Type<SkeletonPartRenderer>& type) {
    type.Property("layer", &SkeletonPartRenderer::layer)
        .Property("firstSlot", &SkeletonPartRenderer::firstSlot)
        .Property("lastSlot", &SkeletonPartRenderer::lastSlot)
        .Property("sortingLayer", &SkeletonPartRenderer::sortingLayer)
        .Property("sortingOrder", &SkeletonPartRenderer::sortingOrder);
}

void SkeletonPartRenderer::Mark(const Skeleton& skeleton, std::vector<char>& mask) const {
    // A layer name wins; the slot range counts only when the layer is empty.
    if (!layer.empty()) {
        MarkSlotLayer(skeleton, layer, mask);
    } else {
        MarkSlotRange(skeleton, firstSlot, lastSlot, mask);
    }
}

void SkeletonPartRenderer::OnEnable() {
    SkeletonAnimation* figure = GetObject().GetComponentInParent<SkeletonAnimation>();
    // Without a figure above it the part stays unattached and draws nothing.
    if (!figure) return;
    figure_ = figure;
    figure->parts_.push_back(this);
}

void SkeletonPartRenderer::OnDisable() {
    // The figure may be gone before its part, so the handle is asked again.
    if (SkeletonAnimation* figure = figure_.Get()) std::erase(figure->parts_, this);
    figure_ = nullptr;
}

}  // namespace vashtel
