#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace vashtel {

// Pixels that the draw step puts on the device: RGBA with premultiplied alpha, kept on the CPU side
// so that the device can be rebuilt and tests can look without one. A change bumps the version, and
// the device uploads again before the next draw.
class Texture {
public:
    Texture(int width, int height, bool smooth = true);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Reads a PNG; straight alpha is premultiplied on the way in unless the file is already so.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& path, bool premultiplied);
    // A texture of this size that holds no pixels yet: a page still in its file costs nothing here.
    static std::shared_ptr<Texture> Unfilled(int width, int height);

    std::uint32_t Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Smooth() const { return smooth_; }
    std::uint32_t Version() const { return version_; }

    std::vector<std::uint8_t>& Pixels() { return pixels_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Marks the pixels as changed; the device reloads them before the next draw.
    void Touch() { ++version_; }
    // Grows the texture, keeping what it held in the top-left corner.
    void Resize(int width, int height);

    // Single-channel textures (glyph distance fields) hold one byte a pixel.
    bool IsSingleChannel() const { return singleChannel_; }
    static std::shared_ptr<Texture> SingleChannel(int width, int height);

    // A 1x1 opaque white texture, for untextured quads.
    static const Texture& White();

    // The ids of textures destroyed since the last call, so that the device can free their copies.
    static std::vector<std::uint32_t> TakeReleased();

private:
    std::uint32_t id_;
    int width_, height_;
    bool smooth_;
    bool singleChannel_ = false;
    std::uint32_t version_ = 1;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace vashtel
