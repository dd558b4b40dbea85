#include "platform/graphics/video_decoder.h"

#include "platform/core/log.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vashtel {

struct VideoDecoder::State {
    std::ifstream file;
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool streamOpen = false;
    int serial = 0;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    ogg_packet pending{};
    bool hasPending = false;  // the first picture packet, read while looking for the headers

    State() {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~State() {
        if (decoder) th_decode_free(decoder);
        if (setup) th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (streamOpen) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }

    // The next page of the file, or false at its end.
    bool ReadPage(ogg_page& page) {
        while (ogg_sync_pageout(&sync, &page) != 1) {
            char* buffer = ogg_sync_buffer(&sync, 4096);
            file.read(buffer, 4096);
            std::streamsize got = file.gcount();
            if (got <= 0) return false;
            ogg_sync_wrote(&sync, long(got));
        }
        return true;
    }
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() { Settle(); }

void VideoDecoder::Settle() {
    if (ahead_.valid()) ahead_.get();
}

bool VideoDecoder::ReadPacket(void* out) {
    auto* packet = static_cast<ogg_packet*>(out);
    for (;;) {
        if (ogg_stream_packetout(&state_->stream, packet) == 1) return true;
        ogg_page page;
        if (!state_->ReadPage(page)) return false;
        if (ogg_page_serialno(&page) == state_->serial) ogg_stream_pagein(&state_->stream, &page);
    }
}

bool VideoDecoder::Open(const std::filesystem::path& path) {
    Settle();
    path_ = path;
    state_ = std::make_unique<State>();
    ended_ = false;
    framesShown_ = 0;
    state_->file.open(path, std::ios::binary);
    if (!state_->file) {
        Log::Error("cannot read the video {}", path.string());
        return false;
    }
    // The headers come first: find the stream whose first packet is a Theora header.
    ogg_page page;
    while (!state_->streamOpen && state_->ReadPage(page)) {
        if (!ogg_page_bos(&page)) break;
        ogg_stream_state probe;
        ogg_stream_init(&probe, ogg_page_serialno(&page));
        ogg_stream_pagein(&probe, &page);
        ogg_packet packet;
        if (ogg_stream_packetout(&probe, &packet) == 1 &&
            th_decode_headerin(&state_->info, &state_->comment, &state_->setup, &packet) > 0) {
            state_->stream = probe;
            state_->serial = ogg_page_serialno(&page);
            state_->streamOpen = true;
        } else {
            ogg_stream_clear(&probe);
        }
    }
    if (!state_->streamOpen) {
        Log::Error("{} holds no Theora video", path.string());
        return false;
    }
    ogg_packet packet;
    for (;;) {
        if (!ReadPacket(&packet)) {
            Log::Error("{} ends inside its headers", path.string());
            return false;
        }
        int result = th_decode_headerin(&state_->info, &state_->comment, &state_->setup, &packet);
        if (result == 0) {
            state_->pending = packet;
            state_->hasPending = true;
            break;
        }
        if (result < 0) {
            Log::Error("{} has a broken video header", path.string());
            return false;
        }
    }
    state_->decoder = th_decode_alloc(&state_->info, state_->setup);
    width_ = int(state_->info.pic_width);
    height_ = int(state_->info.pic_height);
    if (state_->info.fps_denominator > 0) {
        frameRate_ = double(state_->info.fps_numerator) / state_->info.fps_denominator;
    }
    // Rewinding keeps the texture, so that whoever shows it keeps showing it.
    if (!frame_ || frame_->Width() != width_ || frame_->Height() != height_) {
        frame_ = std::make_shared<Texture>(width_, height_);
    }
    std::fill(frame_->Pixels().begin(), frame_->Pixels().end(), 0);
    spare_.assign(frame_->Pixels().size(), 0);
    return state_->decoder != nullptr;
}

bool VideoDecoder::Rewind() { return Open(path_); }

VideoDecoder::Step VideoDecoder::DecodePacket() {
    ogg_packet packet;
    if (state_->hasPending) {
        packet = state_->pending;
        state_->hasPending = false;
    } else if (!ReadPacket(&packet)) {
        return Step::End;
    }
    int result = th_decode_packetin(state_->decoder, &packet, nullptr);
    if (result == 0) return Step::Picture;
    return result == TH_DUPFRAME ? Step::SameFrame : Step::Nothing;
}

VideoDecoder::Ahead VideoDecoder::DecodeNextFrame() {
    for (;;) {
        Step step = DecodePacket();
        if (step == Step::End) return Ahead::End;
        if (step == Step::SameFrame) return Ahead::SameFrame;
        if (step == Step::Picture) {
            Convert(spare_);
            return Ahead::Picture;
        }
    }
}

bool VideoDecoder::AdvanceTo(double seconds) {
    if (!state_ || !state_->decoder || ended_) return false;
    // The frame shown at a moment is the last one whose time has come.
    auto due = static_cast<std::size_t>(seconds * frameRate_) + 1;
    if (framesShown_ >= due) return true;
    // The frame after the one shown was decoded while the game went on; the packets it read are the
    // ones this call would read first, so the frames shown are those a decoding in turn gives.
    bool decoded = false, inSpare = false;
    if (ahead_.valid()) {
        switch (ahead_.get()) {
            case Ahead::End: ended_ = true; break;
            case Ahead::Picture: decoded = inSpare = true; [[fallthrough]];
            case Ahead::SameFrame: ++framesShown_; break;
        }
    }
    while (!ended_ && framesShown_ < due) {
        Step step = DecodePacket();
        if (step == Step::End) ended_ = true;
        if (step == Step::Picture) {
            decoded = true;
            inSpare = false;
        }
        if (step == Step::Picture || step == Step::SameFrame) ++framesShown_;
    }
    if (decoded) {
        if (inSpare) {
            std::swap(frame_->Pixels(), spare_);
        } else {
            Convert(frame_->Pixels());
        }
        frame_->Touch();
    }
    // A frame of a 720p film takes milliseconds to decode and convert; doing it on a worker keeps
    // them out of the game's frame.
    if (!ended_) ahead_ = std::async(std::launch::async, [this] { return DecodeNextFrame(); });
    return !ended_;
}

namespace {

// BT.601 studio range, as Theora stores it. Red and blue each depend on the luma and one chroma
// value, so they are looked up whole; green adds up looked-up terms. The sums are the ones a
// pixel-by-pixel conversion makes, so the picture is the same to the bit, in a fraction of the time
// (a frame of the intro film is converted inside a frame of the game).
struct ColourTables {
    std::vector<std::uint8_t> red, blue;  // [luma * 256 + chroma]
    float luma[256], greenU[256], greenV[256];

    ColourTables() : red(256 * 256), blue(256 * 256) {
        auto clamp = [](float value) { return std::uint8_t(std::clamp(value, 0.0f, 255.0f)); };
        for (int y = 0; y < 256; ++y) {
            float l = 1.164f * float(y - 16);
            luma[y] = l;
            for (int c = 0; c < 256; ++c) {
                float chroma = float(c) - 128;
                red[std::size_t(y) * 256 + c] = clamp(l + 1.596f * chroma);
                blue[std::size_t(y) * 256 + c] = clamp(l + 2.017f * chroma);
            }
        }
        for (int c = 0; c < 256; ++c) {
            greenU[c] = 0.392f * (float(c) - 128);
            greenV[c] = 0.813f * (float(c) - 128);
        }
    }
};

const ColourTables& Tables() {
    static const ColourTables tables;
    return tables;
}

}  // namespace

void VideoDecoder::Convert(std::vector<std::uint8_t>& pixels) {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(state_->decoder, planes);
    const th_info& info = state_->info;
    const ColourTables& tables = Tables();
    int xShift = !(info.pixel_fmt & 1), yShift = !(info.pixel_fmt & 2);
    for (int y = 0; y < height_; ++y) {
        int py = y + int(info.pic_y);
        const unsigned char* luma = planes[0].data + py * planes[0].stride + info.pic_x;
        const unsigned char* cb = planes[1].data + (py >> yShift) * planes[1].stride;
        const unsigned char* cr = planes[2].data + (py >> yShift) * planes[2].stride;
        std::uint8_t* out = &pixels[std::size_t(y) * width_ * 4];
        for (int x = 0; x < width_; ++x) {
            int px = (x + int(info.pic_x)) >> xShift;
            unsigned l = luma[x], u = cb[px], v = cr[px];
            out[x * 4 + 0] = tables.red[l * 256 + v];
            out[x * 4 + 1] =
                std::uint8_t(std::clamp(tables.luma[l] - tables.greenU[u] - tables.greenV[v], 0.0f, 255.0f));
            out[x * 4 + 2] = tables.blue[l * 256 + u];
            out[x * 4 + 3] = 255;
        }
    }
}

}  // namespace vashtel
