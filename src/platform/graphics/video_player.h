#pragma once

#include "platform/graphics/renderer.h"
#include "platform/graphics/video_decoder.h"

#include <string>

namespace vashtel {

// Plays a video file from the content folder onto a quad in the world, or for an interface image
// through its texture, and announces when it reaches its end.
class VideoPlayer : public Renderer {
public:
    bool playOnAwake = true;
    bool loop = false;
    Vec2 size{0, 0};  // world units; zero uses the video's pixels over pixelsPerUnit
    float pixelsPerUnit = 100;
    Color color;

    const std::string& Clip() const { return clip_; }
    void SetClip(std::string path);

    void Play();
    void Pause() { playing_ = false; }
    void Stop();
    bool IsPlaying() const { return playing_; }
    double Time() const { return time_; }
    // The current frame, for interface images; null before a clip opens.
    const Texture* Frame() const { return decoder_.Frame().get(); }
    const VideoDecoder& Decoder() const { return decoder_; }

    // Raised each time the video reaches its end, looping or not.
    Signal<> Finished;

    void Render(DrawList& list) override;
    static void Describe(Type<VideoPlayer>& type);

protected:
    void Start() override;
    void Update() override;

private:
    bool Open();

    std::string clip_;
    VideoDecoder decoder_;
    bool opened_ = false;
    bool playing_ = false;
    double time_ = 0;
};

}  // namespace vashtel
