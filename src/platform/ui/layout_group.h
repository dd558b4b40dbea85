#pragma once

#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

#include <optional>

namespace vashtel {

// How a child takes part in its parent's layout: sizes it asks for, a share of the space left over,
// or none at all.
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1, preferredHeight = -1;  // negative: the child's own size
    float flexibleWidth = 0, flexibleHeight = 0;      // shares of the space left over

    static void Describe(Type<LayoutElement>& type);
};

// Arranges its children one after another along an axis, in the order of the hierarchy, with
// spacing and padding; the run as a whole is placed by the alignment.
class LayoutGroup : public Component {
public:
    float spacing = 0;
    Insets padding;
    Vec2 alignment{0.5f, 0.5f};  // where the run sits in the free space: 0 left or bottom, 1 right or top
    bool stretchCross = false;   // children fill the group across the axis

    // The size that fits the children and the padding.
    virtual Vec2 Preferred() const = 0;
    // Places the children within the group's rectangle; the interface system calls this before
    // it places the children themselves.
    virtual void Arrange() = 0;

    static void Describe(Type<LayoutGroup>& type);

protected:
    // The children that take part, with the size each asks for.
    struct Entry {
        RectTransform* rect;
        Vec2 size;
        Vec2 flexible;
    };
    std::vector<Entry> Entries() const;
    // Puts a child's rectangle with its lower-left corner at a point of the group's rectangle.
    static void PlaceChild(RectTransform& child, Vec2 lowerLeft, Vec2 size);

private:
    std::string AlignText() const { return {}; }
    void SetAlignText(const std::string& align);
    std::string PaddingText() const { return {}; }
    void SetPaddingText(const std::string& padding);
};

// Children from left to right, or top to bottom.
class LinearLayout : public LayoutGroup {
public:
    Vec2 Preferred() const override;
    void Arrange() override;

protected:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class Row final : public LinearLayout {
public:
    Row() : LinearLayout(false) {}
    static void Describe(Type<Row>&) {}
};

class Column final : public LinearLayout {
public:
    Column() : LinearLayout(true) {}
    static void Describe(Type<Column>&) {}
};

// Children in cells of one size, filling rows from the top left.
class Grid final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 cellSpacing{0, 0};
    int columns = 0;  // zero: as many as fit the width

    Vec2 Preferred() const override;
    void Arrange() override;
    static void Describe(Type<Grid>& type);

private:
    int Columns(float width) const;
};

// Sizes its rectangle to its content: the children of its layout group, or its graphic (a text's
// lines, a picture's own size).
class ContentFit final : public Component {
public:
    bool fitWidth = false, fitHeight = true;
    // Makes the size fit now; the interface system calls this bottom-up before placing.
    void Fit();
    static void Describe(Type<ContentFit>& type);

private:
    std::string FitText() const { return {}; }
    void SetFitText(const std::string& fit);
};

}  // namespace vashtel
