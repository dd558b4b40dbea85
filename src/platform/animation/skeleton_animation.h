#pragma once

#include "platform/animation/skeleton_holder.h"
#include "platform/animation/skeleton_mesh.h"
#include "platform/scene/component.h"

#include <vector>

namespace vashtel {

class SkeletonPartRenderer;

// A skeleton figure in the world (the stage's fighters and spirits), drawn with a sorting layer and
// order like any sprite. Part renderers may take some of its slots and draw them at orders of their
// own; it draws the rest.
class SkeletonAnimation : public SkeletonHolder<Component> {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    Color color{1, 1, 1, 1};
    const Material* material = nullptr;
    // The material of the slots that multiply over what lies below (tinted areas); none draws them plainly.
    const Material* multiplyMaterial = nullptr;

    // Adds the figure and its parts to the list, in the space of the object's root.
    void Draw(DrawList& list) const;
    // Draws every live world figure.
    static void DrawAll(DrawList& list);

    const std::vector<SkeletonPartRenderer*>& Parts() const { return parts_; }

    static void Describe(Type<SkeletonAnimation>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SkeletonPartRenderer;
    SkeletonDraw DrawWith(DrawList& list, int layer, int order) const;

    std::vector<SkeletonPartRenderer*> parts_;
};

// Draws a part of a skeleton figure at its own sorting order: the slots of one layer of the figure
// ("rear", "body", "front") or a range of slots in drawing order. It sits on the figure's object or
// below it, so that a weapon or an effect can sort between the arm and the body.
class SkeletonPartRenderer : public Component {
public:
    std::string layer;
    std::string firstSlot, lastSlot;
    int sortingLayer = 0;
    int sortingOrder = 0;

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    // The slots it takes, one entry per slot of the figure's skeleton.
    void Mark(const Skeleton& skeleton, std::vector<char>& mask) const;
    SkeletonAnimation* Figure() const { return figure_.Get(); }

    static void Describe(Type<SkeletonPartRenderer>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<SkeletonAnimation> figure_;
};

}  // namespace vashtel
