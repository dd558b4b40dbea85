/*
 * Runs a video on its own clock and draws the decoder's latest frame as a sprite. SetClip stores
 * the path and the file is opened on the first Play. While playing, Update adds real time to time_
 * and has the decoder catch up; a false answer means the end, where the player starts over or
 * stops and then emits Finished.
 */
#include "platform/graphics/video_player.h"

#include "platform/graphics/sprite_mesh.h"
#include "platform/scene/content.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace vashtel {

void VideoPlayer::SetClip(std::string path) {
    clip_ = std::move(path);
    // The decoder is left alone and may still hold the old clip's frame, which is why Render
    // checks opened_ too.
    opened_ = false;
    playing_ = false;
    time_ = 0;
}

bool VideoPlayer::Open() {
    if (!opened_ && !clip_.empty()) {
        std::filesystem::path file = clip_;
        opened_ = decoder_.Open(file.is_absolute() ? file : Content::Path(clip_));
    }
    return opened_;
}

void VideoPlayer::Play() {
    if (!Open()) return;
    if (decoder_.HasEnded()) {
        decoder_.Rewind();
        time_ = 0;
    }
    playing_ = true;
    decoder_.AdvanceTo(time_);
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0;
    if (opened_) decoder_.Rewind();
}

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

void VideoPlayer::Update() {
    if (!playing_) return;
    // A video keeps to the clock on the wall, whatever the game's speed.
    time_ += Engine::UnscaledDeltaTime();
    if (decoder_.AdvanceTo(time_)) return;
    if (loop) {
        decoder_.Rewind();
        time_ = 0;
        decoder_.AdvanceTo(0);
    } else {
        playing_ = false;
    }
    // Emitted last, so a handler that calls Play or SetClip has its changes kept.
    Finished.Emit();
}

void VideoPlayer::Render(DrawList& list) {
    const Texture* frame = Frame();
    if (!frame || !opened_) return;
    // Both sides must be positive for size to count. Otherwise 1920 by 1080 pixels at 100 per unit
    // give 19.2 by 10.8 units.
    Vec2 drawn = size.x > 0 && size.y > 0 ? size : Vec2(frame->Width(), frame->Height()) / pixelsPerUnit;
    DrawState state = State();
    state.texture = frame;
    // Frames are stored from the top row down, so v runs from 1 at the bottom to 0 at the top.
    Sprite whole{.texture = frame, .uv = {0, 1, 1, 0}};
    AddSimple(list, state,
              {.sprite = &whole,
               .rect = {-drawn.x / 2, -drawn.y / 2, drawn.x, drawn.y},
               .matrix = GetObject().WorldMatrix(),
               .tint = color});
}

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Property("clip", &VideoPlayer::Clip, &VideoPlayer::SetClip)
        .Property("playOnAwake", &VideoPlayer::playOnAwake)
        .Property("loop", &VideoPlayer::loop)
        .Property("size", &VideoPlayer::size)
        .Property("pixelsPerUnit", &VideoPlayer::pixelsPerUnit)
        .Property("color", &VideoPlayer::color)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop)
        .Event("Finished", &VideoPlayer::Finished);
}

}  // namespace vashtel
