/*
 * Works out where children go inside a group and how large a rectangle should be for its content.
 * Entries gathers the children that take part with the sizes they ask for; Preferred adds these up
 * without moving anything, while Arrange turns them into positions and hands each to PlaceChild.
 * Rows and columns share one algorithm that swaps the axes, and the grid uses cells of a fixed
 * size instead. ContentFit takes Preferred, or a graphic's own wish, and writes it to its
 * rectangle, so it has to run before the Arrange that reads that size.
 */
#include "platform/ui/layout_group.h"

#include "platform/scene/object.h"
#include "platform/ui/graphic.h"

#include <cmath>
#include <stdexcept>

namespace vashtel {

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Property("ignoreLayout", &LayoutElement::ignoreLayout)
        .Property("preferredWidth", &LayoutElement::preferredWidth)
        .Property("preferredHeight", &LayoutElement::preferredHeight)
        .Property("flexibleWidth", &LayoutElement::flexibleWidth)
        .Property("flexibleHeight", &LayoutElement::flexibleHeight);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Requires<RectTransform>()
        .Property("spacing", &LayoutGroup::spacing)
        .Property("padding", &LayoutGroup::PaddingText, &LayoutGroup::SetPaddingText)
        .Property("align", &LayoutGroup::AlignText, &LayoutGroup::SetAlignText)
        .Property("alignment", &LayoutGroup::alignment)
        .Property("stretch", &LayoutGroup::stretchCross);
}

void Grid::Describe(Type<Grid>& type) {
    type.Property("cellSize", &Grid::cellSize)
        .Property("cellSpacing", &Grid::cellSpacing)
        .Property("columns", &Grid::columns);
}

void ContentFit::Describe(Type<ContentFit>& type) {
    type.Requires<RectTransform>().Property("fit", &ContentFit::FitText, &ContentFit::SetFitText);
}

void LayoutGroup::SetAlignText(const std::string& align) {
    // An axis that no word names stays centred: "left" gives (0, 0.5) and "top left" gives (0, 1).
    // The result is stored only after the check, so a failed call keeps the old alignment.
    Vec2 a{0.5f, 0.5f};
    bool known = align == "center";
    auto part = [&](std::string_view word, Vec2 set, bool x) {
        if (align.find(word) == std::string::npos) return;
        (x ? a.x : a.y) = x ? set.x : set.y;
        known = true;
    };
    part("left", {0, 0}, true);
    part("right", {1, 0}, true);
    part("top", {0, 1}, false);
    part("bottom", {0, 0}, false);
    if (!known) throw std::invalid_argument("unknown alignment '" + align + "'");
    alignment = a;
}

void LayoutGroup::SetPaddingText(const std::string& text) {
    if (!ParseInsets(text, padding)) throw std::invalid_argument("padding is 'all', 'x y' or 'left top right bottom'");
}

void ContentFit::SetFitText(const std::string& fit) {
    if (fit == "width")
        fitWidth = true, fitHeight = false;
    else if (fit == "height")
        fitWidth = false, fitHeight = true;
    else if (fit == "both")
        fitWidth = fitHeight = true;
    else
        throw std::invalid_argument("fit is width, height or both, not " + fit);
}

std::vector<LayoutGroup::Entry> LayoutGroup::Entries() const {
    std::vector<Entry> entries;
    for (const auto& child : GetObject().Children()) {
        // Skipped children take no room and no spacing, and their rectangles are left untouched.
        if (!child->IsActiveSelf() || child->IsDestroyed()) continue;
        RectTransform* rect = RectOf(*child);
        if (!rect) continue;
        Entry entry{rect, rect->Size(), {0, 0}};
        if (auto* element = child->GetComponent<LayoutElement>()) {
            if (element->ignoreLayout) continue;
            // Zero is a real wish for no width; only a negative value keeps the rectangle's own
            // size.
            if (element->preferredWidth >= 0) entry.size.x = element->preferredWidth;
            if (element->preferredHeight >= 0) entry.size.y = element->preferredHeight;
            entry.flexible = {element->flexibleWidth, element->flexibleHeight};
        }
        entries.push_back(entry);
    }
    return entries;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 lowerLeft, Vec2 size) {
    // Anchored at the group's lower-left corner, so the group's own rectangle decides nothing more.
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({0, 0});
    child.SetSizeDelta(size);
    // The anchored position is that of the pivot, not the corner: a child of 100 by 40 at (10, 20)
    // with a centred pivot goes to (60, 40).
    child.SetAnchoredPosition(lowerLeft + size * child.Pivot());
}

Vec2 LinearLayout::Preferred() const {
    Vec2 total{padding.left + padding.right, padding.top + padding.bottom};
    float along = 0, across = 0;
    auto entries = Entries();
    for (const auto& entry : entries) {
        along += vertical_ ? entry.size.y : entry.size.x;
        across = std::max(across, vertical_ ? entry.size.x : entry.size.y);
    }
    // There is one gap fewer than children. The check matters because the count is unsigned, and
    // zero minus one would wrap to a huge number.
    if (!entries.empty()) along += spacing * float(entries.size() - 1);
    return total + (vertical_ ? Vec2(across, along) : Vec2(along, across));
}

void LinearLayout::Arrange() {
    auto* self = RectOf(GetObject());
    auto entries = Entries();
    if (!self || entries.empty()) return;
    Vec2 size = self->Size();
    Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    float available = vertical_ ? inner.y : inner.x;
    float used = spacing * float(entries.size() - 1), flexible = 0;
    for (const auto& e : entries) {
        used += vertical_ ? e.size.y : e.size.x;
        flexible += vertical_ ? e.flexible.y : e.flexible.x;
    }
    // A row 300 wide without padding, holding two children of 100 and spacing 10, uses 210 and has
    // 90 to spare. Centred, it starts at 45. When children need more than there is, they are not
    // shrunk: the run starts at the padding and passes the far edge.
    float spare = available - used;
    // Flexible children share what is left; otherwise the run sits by the alignment.
    float offset = flexible > 0 || spare <= 0 ? 0 : spare * (vertical_ ? 1 - alignment.y : alignment.x);
    // In a column the cursor measures down from the top, which is why alignment.y is turned round
    // above: 1, the top, gives no offset.
    float cursor = (vertical_ ? padding.top : padding.left) + offset;
    for (auto& e : entries) {
        Vec2 childSize = e.size;
        float share = vertical_ ? e.flexible.y : e.flexible.x;
        // With 90 to spare and shares of 1 and 2, the children grow by 30 and 60.
        if (flexible > 0 && spare > 0 && share > 0) (vertical_ ? childSize.y : childSize.x) += spare * share / flexible;
        if (stretchCross) (vertical_ ? childSize.x : childSize.y) = vertical_ ? inner.x : inner.y;
        Vec2 lowerLeft;
        if (vertical_) {
            float x = padding.left + (inner.x - childSize.x) * alignment.x;
            // Turns the distance from the top into a lower edge: in a height of 200, a child 40
            // high at cursor 10 sits at 150.
            lowerLeft = {x, size.y - cursor - childSize.y};
            cursor += childSize.y + spacing;
        } else {
            float y = padding.bottom + (inner.y - childSize.y) * alignment.y;
            lowerLeft = {cursor, y};
            cursor += childSize.x + spacing;
        }
        PlaceChild(*e.rect, lowerLeft, childSize);
    }
}

int Grid::Columns(float width) const {
    if (columns > 0) return columns;
    float step = cellSize.x + cellSpacing.x;
    // A row of n cells has n - 1 gaps, so one gap is added to make whole steps. For a width of
    // 320, cells of 100 and gaps of 10, 330 / 110 gives 3 columns, where 320 / 110 would give 2.
    float inner = width - padding.left - padding.right + cellSpacing.x;
    // At least one column, because the callers divide by the result.
    return std::max(1, step > 0 ? int(std::floor(inner / step)) : 1);
}

Vec2 Grid::Preferred() const {
    auto* self = RectOf(GetObject());
    std::size_t count = Entries().size();
    int perRow = Columns(self ? self->Size().x : 0);
    // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows, and no children give 0.
    auto rows = int((count + std::size_t(perRow) - 1) / std::size_t(perRow));
    float width = padding.left + padding.right + float(perRow) * cellSize.x + float(perRow - 1) * cellSpacing.x;
    float height =
        padding.top + padding.bottom + float(rows) * cellSize.y + float(std::max(rows - 1, 0)) * cellSpacing.y;
    return {width, height};
}

void Grid::Arrange() {
    auto* self = RectOf(GetObject());
    if (!self) return;
    Vec2 size = self->Size();
    int perRow = Columns(size.x);
    float rowWidth = float(perRow) * cellSize.x + float(perRow - 1) * cellSpacing.x;
    // The share is taken of the full row's width, so a last row with fewer cells still starts at
    // the same left edge as the others.
    float left = padding.left + (size.x - padding.left - padding.right - rowWidth) * alignment.x;
    int index = 0;
    for (auto& e : Entries()) {
        int column = index % perRow, row = index / perRow;
        // Rows count down from the top: in a height of 300, with cells of 100, a gap of 10 and no
        // padding, row 1 has its lower edge at 90.
        Vec2 lowerLeft{left + float(column) * (cellSize.x + cellSpacing.x),
                       size.y - padding.top - float(row + 1) * cellSize.y - float(row) * cellSpacing.y};
        PlaceChild(*e.rect, lowerLeft, cellSize);
        ++index;
    }
}

void ContentFit::Fit() {
    auto* rect = RectOf(GetObject());
    if (!rect) return;
    std::optional<Vec2> wanted;
    // The group goes first, so an object with both a layout group and a picture is sized by its
    // children, not by the picture.
    if (auto* group = GetObject().GetComponent<LayoutGroup>()) {
        wanted = group->Preferred();
    } else if (auto* graphic = GetObject().GetComponent<Graphic>()) {
        wanted = graphic->PreferredSize();
    }
    if (!wanted) return;
    // Only the fitted sides change; a stretched side keeps filling its parent.
    if (fitWidth) rect->SetWidth(wanted->x);
    if (fitHeight) rect->SetHeight(wanted->y);
}

}  // namespace vashtel
