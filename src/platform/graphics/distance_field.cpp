#include "platform/graphics/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vashtel {

namespace {

constexpr double kFar = 1e20;

// The squared distance transform of one line in place (the lower envelope of parabolas, after
// Felzenszwalb and Huttenlocher), reading every `stride`th value from `offset`.
void Transform1D(std::vector<double>& grid, int offset, int stride, int length, std::vector<double>& f,
                 std::vector<double>& z, std::vector<int>& v) {
    for (int q = 0; q < length; ++q) f[q] = grid[offset + q * stride];
    v[0] = 0;
    z[0] = -kFar;
    z[1] = kFar;
    for (int q = 1, k = 0; q < length; ++q) {
        // Drops the parabolas that the new one hides, then puts it on the envelope.
        auto meet = [&](int r) { return (f[q] - f[r] + double(q) * q - double(r) * r) / (2.0 * (q - r)); };
        double s = meet(v[k]);
        // z[0] is minus infinity, so the walk always stops by the first parabola.
        while (k > 0 && s <= z[k]) {
            --k;
            s = meet(v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kFar;
    }
    for (int q = 0, k = 0; q < length; ++q) {
        while (z[k + 1] < q) ++k;
        int r = v[k];
        grid[offset + q * stride] = f[r] + double(q - r) * (q - r);
    }
}

void Transform2D(std::vector<double>& grid, int width, int height) {
    int longest = std::max(width, height);
    std::vector<double> f(longest), z(longest + 1);
    std::vector<int> v(longest);
    for (int x = 0; x < width; ++x) Transform1D(grid, x, width, height, f, z, v);
    for (int y = 0; y < height; ++y) Transform1D(grid, y * width, 1, width, f, z, v);
}

}  // namespace

std::vector<std::uint8_t> DistanceField(const std::uint8_t* coverage, int width, int height, int pitch, int spread) {
    int w = width + 2 * spread, h = height + 2 * spread;
    std::vector<double> outside(std::size_t(w) * h, kFar), inside(std::size_t(w) * h, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double a = coverage[y * pitch + x] / 255.0;
            std::size_t i = std::size_t(y + spread) * w + (x + spread);
            // A partly covered pixel holds the edge: half coverage sits on it.
            if (a >= 1) {
                outside[i] = 0;
                inside[i] = kFar;
            } else if (a > 0) {
                outside[i] = std::pow(std::max(0.0, 0.5 - a), 2);
                inside[i] = std::pow(std::max(0.0, a - 0.5), 2);
            }
        }
    }
    Transform2D(outside, w, h);
    Transform2D(inside, w, h);
    std::vector<std::uint8_t> field(std::size_t(w) * h);
    double perPixel = 128.0 / spread;
    for (std::size_t i = 0; i < field.size(); ++i) {
        double distance = std::sqrt(outside[i]) - std::sqrt(inside[i]);  // positive outside
        field[i] = std::uint8_t(std::clamp(std::lround(128 - distance * perPixel), 0L, 255L));
    }
    return field;
}

}  // namespace vashtel
