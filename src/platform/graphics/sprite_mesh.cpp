/*
 * Turns a sprite, a target rectangle and a matrix into vertices on a draw list. The simple, sliced
 * and linear filled forms all end in AddRect, which emits one quad, while the radial fill builds
 * its own fan of triangles. Corners are computed in local space and moved by the quad's matrix
 * only when they are written, in Corner.
 */
#include "platform/graphics/sprite_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace vashtel {

namespace {

// The third column of the matrix is the translation, and the bottom row is taken to be (0, 0, 1).
Vec2 Transform(const glm::mat3& m, Vec2 p) {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0], m[0][1] * p.x + m[1][1] * p.y + m[2][1]};
}

// The texture coordinates of the sprite's corners, flipped as asked.
glm::vec4 Uv(const SpriteQuad& quad) {
    // Flipping exchanges texture edges and leaves the positions alone, so the sprite keeps its
    // rectangle and pivot. Without a sprite the whole texture is used.
    glm::vec4 uv = quad.sprite ? quad.sprite->uv : glm::vec4(0, 0, 1, 1);
    if (quad.flipX) std::swap(uv.x, uv.z);
    if (quad.flipY) std::swap(uv.y, uv.w);
    return uv;
}

void Corner(Vertex& v, const SpriteQuad& quad, Vec2 local, Vec2 uv, std::uint32_t color) {
    v.position = Transform(quad.matrix, local);
    v.uv = uv;
    v.color = color;
}

// Maps a point of the rectangle to its texture coordinate by plain interpolation.
Vec2 LerpUv(const Rect& rect, const glm::vec4& uv, Vec2 p) {
    // A rectangle without width or height would divide by zero, so it takes the first edge of the
    // texture range instead.
    float tx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    float ty = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    return {uv.x + (uv.z - uv.x) * tx, uv.y + (uv.w - uv.y) * ty};
}

void AddRect(DrawList& list, const DrawState& state, const SpriteQuad& quad, Rect r, glm::vec4 uv,
             std::uint32_t color) {
    // The four vertices run counter-clockwise from the lower left, before the matrix is applied.
    Vertex* v = list.AddQuad(state);
    Corner(v[0], quad, {r.x, r.y}, {uv.x, uv.y}, color);
    Corner(v[1], quad, {r.Right(), r.y}, {uv.z, uv.y}, color);
    Corner(v[2], quad, {r.Right(), r.Top()}, {uv.z, uv.w}, color);
    Corner(v[3], quad, {r.x, r.Top()}, {uv.x, uv.w}, color);
}

}  // namespace

Rect NativeRect(const Sprite& sprite, float scale) {
    Vec2 size = sprite.size * scale;
    return {-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y};
}

void AddSimple(DrawList& list, const DrawState& state, const SpriteQuad& quad) {
    AddRect(list, state, quad, quad.rect, Uv(quad), PackColor(quad.tint));
}

void AddSliced(DrawList& list, const DrawState& state, const SpriteQuad& quad) {
    // Returning here for a missing sprite also guards the dereference on the next line.
    if (!quad.sprite || !quad.sprite->IsSliced()) return AddSimple(list, state, quad);
    const Sprite& sprite = *quad.sprite;
    const Rect& r = quad.rect;
    // Brings the borders into the rectangle's units: with a borderScale of 0.01, a 20 pixel border
    // is 0.2 wide.
    glm::vec4 b = sprite.border * quad.borderScale;  // left, bottom, right, top
    // Borders wider than the rectangle shrink together, so the corners meet without overlapping.
    float sx = b.x + b.z > std::abs(r.width) ? std::abs(r.width) / (b.x + b.z) : 1;
    // For example, borders of 30 and 30 on a height of 40 scale by 40/60, so each becomes 20 and
    // the middle row has no height left.
    float sy = b.y + b.w > std::abs(r.height) ? std::abs(r.height) / (b.y + b.w) : 1;
    std::array<float, 4> xs{r.x, r.x + b.x * sx, r.Right() - b.z * sx, r.Right()};
    std::array<float, 4> ys{r.y, r.y + b.y * sy, r.Top() - b.w * sy, r.Top()};
    glm::vec4 uv = Uv(quad);
    // The texture's borders are fixed fractions of the sprite, whatever the drawn size.
    float du = (uv.z - uv.x) / sprite.size.x, dv = (uv.w - uv.y) / sprite.size.y;
    std::array<float, 4> us{uv.x, uv.x + sprite.border.x * du, uv.z - sprite.border.z * du, uv.z};
    std::array<float, 4> vs{uv.y, uv.y + sprite.border.y * dv, uv.w - sprite.border.w * dv, uv.w};
    if (quad.flipX) std::swap(us[1], us[2]);
    if (quad.flipY) std::swap(vs[1], vs[2]);
    std::uint32_t color = PackColor(quad.tint);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // A side without a border gives an empty row or column, which needs no quad.
            if (cell.width == 0 || cell.height == 0) continue;
            AddRect(list, state, quad, cell, {us[column], vs[row], us[column + 1], vs[row + 1]}, color);
        }
    }
}

void AddFilled(DrawList& list, const DrawState& state, const SpriteQuad& quad, const Fill& fill) {
    float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const Rect& r = quad.rect;
    glm::vec4 uv = Uv(quad);
    std::uint32_t color = PackColor(quad.tint);
    if (fill.method != FillMethod::Radial360) {
        Rect part = r;
        if (fill.method == FillMethod::Horizontal) {
            part.width = r.width * amount;
            if (fill.reverse) part.x = r.Right() - part.width;
        } else {
            part.height = r.height * amount;
            if (fill.reverse) part.y = r.Top() - part.height;
        }
        // The texture range is cut along with the rectangle, so the picture is revealed and not
        // squeezed. A width of 100 at 0.3 in reverse covers 70 to 100 and shows the last 30
        // percent of the texture.
        Vec2 lo = LerpUv(r, uv, {part.x, part.y}), hi = LerpUv(r, uv, {part.Right(), part.Top()});
        AddRect(list, state, quad, part, {lo.x, lo.y, hi.x, hi.y}, color);
        return;
    }
    // A fan around the centre, from twelve o'clock, through every corner the sweep passes.
    Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    auto edgePoint = [&](float angle) {
        // The angle runs clockwise from the top; the point is where that ray leaves the rectangle.
        Vec2 dir{std::sin(angle), std::cos(angle)};
        float hx = r.width / 2, hy = r.height / 2;
        // The nearer of the vertical and horizontal sides stops the ray. The huge value stands for
        // a side the ray runs parallel to and never meets.
        float t = std::min(dir.x != 0 ? hx / std::abs(dir.x) : 1e30f, dir.y != 0 ? hy / std::abs(dir.y) : 1e30f);
        return Vec2{centre.x + dir.x * t, centre.y + dir.y * t};
    };
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    float sweep = amount * kTurn;
    float sign = fill.reverse ? -1.0f : 1.0f;
    std::vector<float> angles{0};
    // The angle from twelve o'clock to the upper right corner; the other three corners follow by
    // symmetry. The list is in ascending order, which the fan relies on. Mirroring the angles for
    // a reverse fill lands on corners again, so the same list serves both directions.
    float cornerAngle = std::atan2(r.width, r.height);
    for (float corner : {cornerAngle, kTurn / 2 - cornerAngle, kTurn / 2 + cornerAngle, kTurn - cornerAngle}) {
        if (corner < sweep) angles.push_back(corner);
    }
    angles.push_back(sweep);
    std::vector<std::uint32_t> indices;
    // Vertex 0 is the centre and vertex i + 1 belongs to angles[i]. A square at amount 0.5 has the
    // angles 0, 45, 135 and 180 degrees, which makes five vertices and three triangles.
    for (std::uint32_t i = 1; i < angles.size(); ++i) indices.insert(indices.end(), {0, i, i + 1});
    Vertex* v = list.AddMesh(state, angles.size() + 1, indices);
    Corner(v[0], quad, centre, LerpUv(r, uv, centre), color);
    for (std::size_t i = 0; i < angles.size(); ++i) {
        Vec2 p = edgePoint(sign * angles[i]);
        Corner(v[i + 1], quad, p, LerpUv(r, uv, p), color);
    }
}

}  // namespace vashtel
