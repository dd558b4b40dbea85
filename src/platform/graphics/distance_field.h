#pragma once

#include <cstdint>
#include <vector>

namespace vashtel {

// Turns an anti-aliased coverage bitmap into a signed distance field with `spread` pixels of margin
// on each side: 128 on the outline, rising inside and falling outside by 16 a pixel (so the field
// reaches 0 and 255 at `spread` = 8). Coverage gives the edge's place within a pixel, so the field
// is smooth at the bitmap's own resolution.
std::vector<std::uint8_t> DistanceField(const std::uint8_t* coverage, int width, int height, int pitch, int spread);

}  // namespace vashtel
