/*
 * Encodes short Theora clips into the temporary directory and plays them back, first through the
 * decoder alone, then through the player component inside running engine frames. The first test
 * reads one pixel from the middle of a frame to tell the red half of a clip from the blue. A
 * clip's name varies only with the process id, so a second call overwrites the first clip, and a
 * test must be done with its file before another is written. The player test works on the engine's
 * shared state and shuts it down itself, as no fixture does so.
 */
#include "platform/graphics/video_player.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <fstream>

namespace vashtel {
namespace {

namespace fs = std::filesystem;

// Encodes a small video: the first half of its frames red, the rest blue.
fs::path WriteVideo(int frames, int fps) {
    fs::path path = fs::temp_directory_path() / ("vashtel-video-" + std::to_string(::getpid()) + ".ogv");
    std::ofstream out(path, std::ios::binary);
    // Theora codes frames in blocks of 16 x 16, so with these sides the picture fills the coded
    // frame and needs no cropping.
    const int width = 32, height = 16;
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = width;
    info.frame_height = info.pic_height = height;
    info.fps_numerator = fps;
    info.fps_denominator = 1;
    info.aspect_numerator = info.aspect_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = 48;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);
    auto write = [&](bool flush) {
        ogg_page page;
        // A flush forces out whatever is queued, while pageout waits until a page's worth has
        // gathered; the loop runs because one call may leave more pages behind.
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            out.write(reinterpret_cast<char*>(page.header), page.header_len);
            out.write(reinterpret_cast<char*>(page.body), page.body_len);
        }
    };
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    bool first = true;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&stream, &packet);
        if (first) write(true);  // the first header has a page of its own
        first = false;
    }
    write(true);
    // In 4:2:0 the two colour planes have half the width and half the height: 512 bytes of
    // brightness, 128 for each colour.
    std::vector<unsigned char> y(width * height), cb(width * height / 4), cr(width * height / 4);
    for (int frame = 0; frame < frames; ++frame) {
        bool red = frame < frames / 2;
        std::fill(y.begin(), y.end(), red ? 81 : 41);
        std::fill(cb.begin(), cb.end(), red ? 90 : 240);
        std::fill(cr.begin(), cr.end(), red ? 240 : 110);
        th_ycbcr_buffer planes = {{width, height, width, y.data()},
                                  {width / 2, height / 2, width / 2, cb.data()},
                                  {width / 2, height / 2, width / 2, cr.data()}};
        // The encoder is drained after each picture before it takes the next. On the last picture
        // the flag marks the closing packet as the end of the stream.
        th_encode_ycbcr_in(encoder, planes);
        while (th_encode_packetout(encoder, frame == frames - 1, &packet) > 0) ogg_stream_packetin(&stream, &packet);
        write(false);
    }
    write(true);
    th_comment_clear(&comment);
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return path;
}

std::array<int, 3> Centre(const Texture& frame) {
    // Four bytes a pixel, row after row: for 32 x 16 this is pixel 8 * 32 + 16 = 272, at byte
    // 1088.
    const std::uint8_t* p = &frame.Pixels()[(std::size_t(frame.Height() / 2) * frame.Width() + frame.Width() / 2) * 4];
    return {p[0], p[1], p[2]};
}

TEST(Video, DecodesFramesOnTimeUntilTheEnd) {
    fs::path file = WriteVideo(10, 10);
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(file));
    EXPECT_EQ(decoder.Width(), 32);
    EXPECT_EQ(decoder.Height(), 16);
    EXPECT_DOUBLE_EQ(decoder.FrameRate(), 10);
    EXPECT_TRUE(decoder.AdvanceTo(0));
    EXPECT_EQ(decoder.FramesShown(), 1u);
    auto red = Centre(*decoder.Frame());
    EXPECT_GT(red[0], 200);
    EXPECT_LT(red[2], 60);
    // At 10 frames a second 0.75 s falls in frame 7, the eighth shown and one of the blue ones (5
    // to 9). The count includes the frames passed over in the jump.
    EXPECT_TRUE(decoder.AdvanceTo(0.75));
    EXPECT_EQ(decoder.FramesShown(), 8u);
    auto blue = Centre(*decoder.Frame());
    EXPECT_GT(blue[2], 200);
    EXPECT_LT(blue[0], 60);
    EXPECT_FALSE(decoder.AdvanceTo(5));
    EXPECT_TRUE(decoder.HasEnded());
    EXPECT_EQ(decoder.FramesShown(), 10u);
    ASSERT_TRUE(decoder.Rewind());
    EXPECT_TRUE(decoder.AdvanceTo(0));
    EXPECT_GT(Centre(*decoder.Frame())[0], 200);

    VideoDecoder missing;
    EXPECT_FALSE(missing.Open(file.parent_path() / "absent.ogv"));
    fs::path notVideo = file.parent_path() / "vashtel-not-video.ogv";
    // The unnamed stream closes at the end of this statement, so the text is on disk before Open
    // reads it.
    std::ofstream(notVideo) << "not a video at all";
    EXPECT_FALSE(missing.Open(notVideo));
}

TEST(Video, ThePlayerAnnouncesItsEndOnceOrOnEveryLoop) {
    fs::path file = WriteVideo(5, 10);
    for (bool loop : {false, true}) {
        Object& object = Engine::ActiveScene().CreateObject("Video");
        auto& player = object.AddComponent<VideoPlayer>();
        player.loop = loop;
        player.SetClip(file.string());
        int ends = 0;
        Connection connection = player.Finished.Connect([&] { ++ends; });
        for (int frame = 0; frame < 24; ++frame) Engine::Frame(0.05);  // 1.2 s of a 0.5 s video
        // Looping, the ends fall at 0.5 s and 1.0 s, and a third would need 1.5 s.
        EXPECT_EQ(ends, loop ? 2 : 1) << loop;
        EXPECT_EQ(player.IsPlaying(), loop);
        EXPECT_NE(player.Frame(), nullptr);
        object.Destroy();
        Engine::Frame(0.05);
    }
    Engine::Shutdown();
}

}  // namespace
}  // namespace vashtel
