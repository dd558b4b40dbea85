/*
 * Keeps pixels in memory and gives each texture an id that outlives it. Destruction puts the id on
 * a shared list, which TakeReleased hands over and empties. The factories go through the one
 * constructor and then adjust the private fields, so the size and the pixel buffer agree only as
 * far as each factory makes them.
 */
#include "platform/graphics/texture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace vashtel {
namespace {
// The atomic counter keeps ids distinct when textures are made on several threads; the first id is
// 1.
std::uint32_t NextId() {
    static std::atomic<std::uint32_t> next{1};
    return next++;
}
// Kept for the whole run: textures held by other statics die after any local static would.
std::vector<std::uint32_t>& Released() {
    static auto* released = new std::vector<std::uint32_t>();
    return *released;
}
}  // namespace

Texture::Texture(int width, int height, bool smooth)
    : id_(NextId()), width_(width), height_(height), smooth_(smooth), pixels_(std::size_t(width) * height * 4, 0) {}

Texture::~Texture() { Released().push_back(id_); }

std::vector<std::uint32_t> Texture::TakeReleased() { return std::exchange(Released(), {}); }

std::shared_ptr<Texture> Texture::SingleChannel(int width, int height) {
    auto texture = std::make_shared<Texture>(width, height, true);
    texture->singleChannel_ = true;
    // The constructor made room for four bytes a pixel; this cuts it to one, so 256 by 256 drops
    // from 262144 bytes to 65536.
    texture->pixels_.assign(std::size_t(width) * height, 0);
    return texture;
}

std::shared_ptr<Texture> Texture::Unfilled(int width, int height) {
    // Built as 0 by 0 so that the constructor allocates no pixels. Until someone fills it,
    // Pixels() is empty although Width() and Height() are not.
    auto texture = std::make_shared<Texture>(0, 0, true);
    texture->width_ = width;
    texture->height_ = height;
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& path, bool premultiplied) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* data = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    if (!data) throw std::runtime_error("cannot read " + path.string() + ": " + stbi_failure_reason());
    // Filled straight from the decoded picture, not zeroed first and then overwritten.
    auto texture = Unfilled(width, height);
    texture->pixels_.assign(data, data + std::size_t(width) * height * 4);
    stbi_image_free(data);
    if (!premultiplied) {
        auto& p = texture->pixels_;
        for (std::size_t i = 0; i + 3 < p.size(); i += 4) {
            unsigned alpha = p[i + 3];
            // Adding 127 rounds to the nearest value: 200 at alpha 127 gives 25527 / 255 = 100,
            // where plain division would give 99.
            for (std::size_t c = 0; c < 3; ++c) p[i + c] = static_cast<std::uint8_t>((p[i + c] * alpha + 127) / 255);
        }
    }
    return texture;
}

void Texture::Resize(int width, int height) {
    std::size_t channels = singleChannel_ ? 1 : 4;
    std::vector<std::uint8_t> grown(std::size_t(width) * height * channels, 0);
    int rows = std::min(height, height_), columns = std::min(width, width_);
    // Copied row by row because a row's length in bytes changes with the width. The old width_
    // locates the source rows, so the fields are set only afterwards.
    for (int y = 0; y < rows; ++y) {
        std::copy_n(&pixels_[std::size_t(y) * width_ * channels], columns * channels,
                    &grown[std::size_t(y) * width * channels]);
    }
    pixels_ = std::move(grown);
    width_ = width;
    height_ = height;
    Touch();
}

const Texture& Texture::White() {
    static const Texture* white = [] {
        // Never destroyed: every frame may use it, up to the last.
        auto* t = new Texture(1, 1, false);
        std::fill(t->pixels_.begin(), t->pixels_.end(), 255);
        return t;
    }();
    return *white;
}

}  // namespace vashtel
