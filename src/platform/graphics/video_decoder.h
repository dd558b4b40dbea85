#pragma once

#include "platform/graphics/texture.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <vector>

namespace vashtel {

// Reads a Theora video in an Ogg file frame by frame into a texture. Sound tracks in the file are
// skipped: the game plays a video's sound, if any, through the audio layer.
class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // False, with an error logged, for a file that is missing or holds no Theora stream.
    bool Open(const std::filesystem::path& path);
    // Goes back to the first frame.
    bool Rewind();

    // Decodes every frame due by this many seconds from the start; false once the video has ended.
    bool AdvanceTo(double seconds);
    bool HasEnded() const { return ended_; }

    double FrameRate() const { return frameRate_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::size_t FramesShown() const { return framesShown_; }
    // The latest frame, opaque RGBA.
    const std::shared_ptr<Texture>& Frame() const { return frame_; }

private:
    struct State;
    // What one packet gave, and what the decoding of the next frame found.
    enum class Step { Nothing, Picture, SameFrame, End };
    enum class Ahead { Picture, SameFrame, End };
    bool ReadPacket(void* packet);
    Step DecodePacket();
    Ahead DecodeNextFrame();
    void Convert(std::vector<std::uint8_t>& pixels);
    // Waits for the frame being decoded ahead, before the decoder's state is touched.
    void Settle();

    std::unique_ptr<State> state_;
    std::filesystem::path path_;
    std::shared_ptr<Texture> frame_;
    double frameRate_ = 30;
    int width_ = 0, height_ = 0;
    std::size_t framesShown_ = 0;
    bool ended_ = false;
    // The next frame, decoded on a worker into `spare_` while the game draws the one shown.
    std::vector<std::uint8_t> spare_;
    std::future<Ahead> ahead_;
};

}  // namespace vashtel
